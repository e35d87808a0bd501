// Pipe stages after a query; the query writes " |> " before each. Every part
// is written plain.
#include "ast/ast_statements.h"
#include "util/writer.h"

namespace qsql {

namespace {

// A query of a set-operation stage, in its own parentheses.
struct ParenthesizedQuery {
  // Held by reference, so the wrapper must not outlive the stage that owns the query. It is built
  // as a temporary for a single write.
  const Query& query;

  void fmt(Writer& w) const { w.fill("({})", query); }
};

// Shared by UNION, INTERSECT and EXCEPT, which differ only in keyword. With the ALL quantifier and
// two queries, UNION gives "UNION ALL (q1), (q2)"; with None the quantifier and its blank are left
// out.
template <class SetStage>
void fmt_set_stage(Writer& w, std::string_view keyword, const SetStage& stage) {
  w.write(keyword);
  if (stage.set_quantifier != SetQuantifier::None) w.fill(" {}", to_sql(stage.set_quantifier));
  w.write(' ');
  for (std::size_t i = 0; i < stage.queries.size(); ++i) {
    if (i != 0) w.write(", ");
    w.put_plain(ParenthesizedQuery{stage.queries[i]});
  }
}

// The leading blank belongs to the alias, so a stage without one ends cleanly after its last
// token.
void fmt_optional_alias(Writer& w, const std::optional<Ident>& alias) {
  if (alias) w.fill(" AS {}", *alias);
}

}  // namespace

void ExprWithAliasAndOrderBy::fmt(Writer& w) const {
  // No separator is written here between the expression and its ordering, so a blank between them
  // is left to the rendering of order_by.
  w.put_plain(expr);
  w.put_plain(order_by);
}

void PipeOperator::fmt(Writer& w) const {
  // The stage type is matched at compile time, so each branch may use members that only its own
  // stage has. A new alternative of kind needs a branch here before the final else.
  qsql::visit(
      [&w](const auto& stage) {
        using Stage = std::decay_t<decltype(stage)>;
        if constexpr (std::is_same_v<Stage, Limit>) {
          w.fill("LIMIT {}", stage.expr);
          if (stage.offset) w.fill(" OFFSET {}", *stage.offset);
        } else if constexpr (std::is_same_v<Stage, Where>) {
          w.fill("WHERE {}", stage.expr);
        } else if constexpr (std::is_same_v<Stage, OrderBy>) {
          w.fill("ORDER BY {}", SeparatedList(stage.exprs, ", "));
        } else if constexpr (std::is_same_v<Stage, Select>) {
          w.fill("SELECT {}", SeparatedList(stage.exprs, ", "));
        } else if constexpr (std::is_same_v<Stage, Extend>) {
          w.fill("EXTEND {}", SeparatedList(stage.exprs, ", "));
        } else if constexpr (std::is_same_v<Stage, Drop>) {
          w.fill("DROP {}", SeparatedList(stage.columns, ", "));
        } else if constexpr (std::is_same_v<Stage, As>) {
          w.fill("AS {}", stage.alias);
        } else if constexpr (std::is_same_v<Stage, Aggregate>) {
          // Either list may be empty, and each brings its own leading blank: "AGGREGATE SUM(x)
          // GROUP BY y" with both, "AGGREGATE GROUP BY y" with grouping alone.
          w.write("AGGREGATE");
          if (!stage.full_table_exprs.empty()) {
            w.fill(" {}", SeparatedList(stage.full_table_exprs, ", "));
          }
          if (!stage.group_by_expr.empty()) {
            w.fill(" GROUP BY {}", SeparatedList(stage.group_by_expr, ", "));
          }
        } else if constexpr (std::is_same_v<Stage, Rename>) {
          w.fill("RENAME {}", SeparatedList(stage.mappings, ", "));
        } else if constexpr (std::is_same_v<Stage, Union>) {
          fmt_set_stage(w, "UNION", stage);
        } else if constexpr (std::is_same_v<Stage, Intersect>) {
          fmt_set_stage(w, "INTERSECT", stage);
        } else if constexpr (std::is_same_v<Stage, Except>) {
          fmt_set_stage(w, "EXCEPT", stage);
        } else if constexpr (std::is_same_v<Stage, Call>) {
          w.fill("CALL {}", stage.function);
          fmt_optional_alias(w, stage.alias);
        } else if constexpr (std::is_same_v<Stage, Unpivot>) {
          // The inner parentheses hold the column list and the outer pair the whole stage, so the
          // alias comes after both: "UNPIVOT(v FOR n IN (a, b)) AS u".
          w.fill("UNPIVOT({} FOR {} IN ({}))", stage.value_column, stage.name_column,
                 SeparatedList(stage.unpivot_columns, ", "));
          fmt_optional_alias(w, stage.alias);
        } else if constexpr (std::is_same_v<Stage, TableSample>) {
          w.put_plain(stage.sample);
        } else if constexpr (std::is_same_v<Stage, Pivot>) {
          // The stage is written in steps because the parts of value_column are joined by "." and
          // go through put_plain. The parenthesis opened here is closed by the second ")" after
          // value_source.
          w.fill("PIVOT({} FOR ", SeparatedList(stage.aggregate_functions, ", "));
          w.put_plain(SeparatedList(stage.value_column, "."));
          w.fill(" IN ({}))", stage.value_source);
          fmt_optional_alias(w, stage.alias);
        } else if constexpr (std::is_same_v<Stage, Set>) {
          w.fill("SET {}", SeparatedList(stage.assignments, ", "));
        } else {
          // Join is the only stage left for this branch. Any other type arriving here stops the
          // build, so a stage cannot be added without its rendering.
          static_assert(std::is_same_v<Stage, Join>, "every pipe stage has its rendering");
          w.put_plain(stage);
        }
      },
      kind);
}

}  // namespace qsql
