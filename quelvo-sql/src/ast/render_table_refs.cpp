// FROM items: table factors with their aliases, arguments, versions and index
// hints, and the joins between them.
#include "ast/query.h"
#include "ast/table_ref.h"
#include "dialect/keywords.h"
#include "util/writer.h"

namespace qsql {

namespace {

// " {}" with the alias when there is one: every factor ends with it.
void put_alias(Writer& w, const std::optional<TableAlias>& alias) {
  if (alias) w.fill(" {}", *alias);
}

void put_after_alias_sample(Writer& w, const std::optional<TableSampleKind>& sample) {
  // Counterpart of the BeforeTableAlias test in fmt_table: the two conditions exclude each other,
  // so a table's sample is never written twice.
  if (sample && holds_alternative<TableSampleKind::AfterTableAlias>(sample->kind)) {
    w.fill(" {}", *sample);
  }
}

// A table read from a stage: its name opens with "@", as no other table's
// bare name does.
bool is_stage_name(const ObjectName& name) {
  // Only an unquoted first part counts. A quoted name that starts with @ is an ordinary name, and
  // a first part that is no Ident yields null and so false.
  if (name.parts.empty()) return false;
  const Ident* first = get_if<Ident>(&name.parts.front().kind);
  return first != nullptr && !first->quote_style && first->value.starts_with('@');
}

void fmt_table(Writer& w, const TableFactor::Table& t) {
  w.put(t.name);
  // The mark has to follow the name directly, before the JSON path or any other piece reaches the
  // writer.
  if (is_stage_name(t.name)) w.end_stage_name();
  if (t.json_path) w.put(*t.json_path);
  if (!t.partitions.empty()) w.fill(" PARTITION ({})", SeparatedList(t.partitions, ", "));
  // The version is read straight after the name and its partitions, before
  // any arguments or alias; written anywhere later it would not read back.
  if (t.version) w.fill(" {}", *t.version);
  // Present but empty arguments differ from absent ones: the first gives t(), a call, the second
  // plain t.
  if (t.args) w.fill("({})", *t.args);
  if (t.with_ordinality) w.write(" WITH ORDINALITY");
  // This side is for samples that precede the alias; the others wait for the call at the end,
  // after the hints.
  if (t.sample && holds_alternative<TableSampleKind::BeforeTableAlias>(t.sample->kind)) {
    w.fill(" {}", *t.sample);
  }
  put_alias(w, t.alias);
  // Index hints each carry their own parentheses and stand side by side, while the WITH hints
  // share one comma-separated list.
  if (!t.index_hints.empty()) w.fill(" {}", SeparatedList(t.index_hints, " "));
  if (!t.with_hints.empty()) w.fill(" WITH ({})", SeparatedList(t.with_hints, ", "));
  put_after_alias_sample(w, t.sample);
}

void fmt_derived(Writer& w, const TableFactor::Derived& d) {
  if (d.lateral) w.write("LATERAL ");
  w.write("(");
  // Pretty output puts the subquery on indented lines of its own between the parentheses;
  // otherwise it stays on the line.
  if (w.pretty()) {
    w.put(NewlineIfPretty{}, Indented(d.subquery), NewlineIfPretty{});
  } else {
    w.put(d.subquery);
  }
  w.write(")");
  put_alias(w, d.alias);
  put_after_alias_sample(w, d.sample);
}

void fmt_function(Writer& w, const TableFactor::Function& f) {
  if (f.lateral) w.write("LATERAL ");
  // The parentheses do not depend on the arguments, so an empty list gives f().
  w.fill("{}({})", f.name, SeparatedList(f.args, ", "));
  if (f.with_ordinality) w.write(" WITH ORDINALITY");
  put_alias(w, f.alias);
}

void fmt_unnest(Writer& w, const TableFactor::UNNEST& u) {
  w.fill("UNNEST({})", SeparatedList(u.array_exprs, ", "));
  if (u.with_ordinality) w.write(" WITH ORDINALITY");
  put_alias(w, u.alias);
  // The offset follows the alias of the elements and has an alias of its own. That alias is tested
  // separately from the flag, so a tree that sets it must set with_offset too, or the name would
  // stand there without its keywords.
  if (u.with_offset) w.write(" WITH OFFSET");
  if (u.with_offset_alias) w.fill(" {}", *u.with_offset_alias);
}

void fmt_open_json(Writer& w, const TableFactor::OpenJsonTable& t) {
  // The parenthesis stays open until the optional path is in: OPENJSON(x) or OPENJSON(x, '$.a').
  // Without columns there is no WITH clause at all.
  w.fill("OPENJSON({}", t.json_expr);
  if (t.json_path) w.fill(", {}", *t.json_path);
  w.write(")");
  if (!t.columns.empty()) w.fill(" WITH ({})", SeparatedList(t.columns, ", "));
  put_alias(w, t.alias);
}

// The first part of a name, or null for any other expression.
const Ident* leading_name_part(const Expr& e) {
  // The result points into the expression and is valid only as long as that lives. For a.b it is
  // a; a compound without parts gives null.
  if (const Ident* ident = get_if<Ident>(&e.kind)) return ident;
  const auto* compound = get_if<Expr::CompoundIdentifier>(&e.kind);
  if (compound && !compound->idents.empty()) return &compound->idents.front();
  return nullptr;
}

// The value columns after FOR. A lone column goes bare when it is a name that
// opens with no keyword. Any other expression keeps the parentheses of a
// column list, which read back as the same one-column list: bare, a text that
// opens with "(" would be taken for that list (((a)), or the (a AND b) that
// MySQL's a && b holds), and a NOT, as an operator or as a name, would take
// the IN that follows into its operand.
void put_pivot_value_columns(Writer& w, const std::vector<Expr>& columns) {
  // With several columns, or none, the name stays null and the list form is used.
  const Ident* name = columns.size() == 1 ? leading_name_part(columns.front()) : nullptr;
  // The quote style goes into the lookup along with the text, since quoting affects whether a word
  // counts as a keyword. A compound name is judged by its first part alone. So region gives FOR
  // region IN, while an unquoted column named NOT gives FOR (NOT) IN.
  if (name && lookup_keyword(name->value, name->quote_style) == Keyword::NoKeyword) {
    w.put_plain(columns.front());
  } else {
    w.fill("({})", SeparatedList(columns, ", "));
  }
}

void fmt_pivot(Writer& w, const TableFactor::Pivot& p) {
  // The template stops after FOR because the value columns decide on their own parentheses. The
  // one opened after PIVOT closes only after DEFAULT ON NULL, as in t PIVOT(SUM(x) FOR m IN ('a',
  // 'b')).
  w.fill("{} PIVOT({} FOR ", p.table, SeparatedList(p.aggregate_functions, ", "));
  put_pivot_value_columns(w, p.value_column);
  w.fill(" IN ({})", p.value_source);
  if (p.default_on_null) w.fill(" DEFAULT ON NULL ({})", *p.default_on_null);
  w.write(")");
  put_alias(w, p.alias);
}

void fmt_unpivot(Writer& w, const TableFactor::Unpivot& u) {
  w.fill("{} UNPIVOT", u.table);
  // The blanks on both sides belong to the option: without it the parenthesis follows UNPIVOT
  // directly, with it the keywords stand apart from both.
  if (u.null_inclusion) w.fill(" {} ", to_sql(*u.null_inclusion));
  w.fill("({} FOR {} IN ({}))", u.value, u.name, SeparatedList(u.columns, ", "));
  put_alias(w, u.alias);
}

void fmt_match_recognize(Writer& w, const TableFactor::MatchRecognize& m) {
  // Inside the parentheses each optional clause ends with a blank instead of starting with one, so
  // whichever comes first sits right after the opening parenthesis. With none of them the text is
  // t MATCH_RECOGNIZE(PATTERN (A) DEFINE A AS x > 1).
  w.fill("{} MATCH_RECOGNIZE(", m.table);
  if (!m.partition_by.empty()) w.fill("PARTITION BY {} ", SeparatedList(m.partition_by, ", "));
  if (!m.order_by.empty()) w.fill("ORDER BY {} ", SeparatedList(m.order_by, ", "));
  if (!m.measures.empty()) w.fill("MEASURES {} ", SeparatedList(m.measures, ", "));
  if (m.rows_per_match) w.fill("{} ", *m.rows_per_match);
  if (m.after_match_skip) w.fill("{} ", *m.after_match_skip);
  // PATTERN and DEFINE are not conditional, and this template also closes the parenthesis opened
  // above.
  w.fill("PATTERN ({}) DEFINE {})", m.pattern, SeparatedList(m.symbols, ", "));
  put_alias(w, m.alias);
}

void fmt_xml_table(Writer& w, const TableFactor::XmlTable& x) {
  w.write("XMLTABLE(");
  // The comma belongs to the namespaces, so without them the row expression is the first thing in
  // the parentheses.
  if (!x.namespaces.empty()) w.fill("XMLNAMESPACES({}), ", SeparatedList(x.namespaces, ", "));
  // There is no blank between the first two slots because XmlPassingClause::fmt writes its own, or
  // nothing when it has no arguments.
  w.fill("{}{} COLUMNS {})", x.row_expression, x.passing, SeparatedList(x.columns, ", "));
  put_alias(w, x.alias);
}

void fmt_semantic_view(Writer& w, const TableFactor::SemanticView& v) {
  // The parenthesis stays open while the clauses add themselves in a fixed order, each with a
  // leading blank and skipped when empty.
  w.fill("SEMANTIC_VIEW({}", v.name);
  if (!v.dimensions.empty()) w.fill(" DIMENSIONS {}", SeparatedList(v.dimensions, ", "));
  if (!v.metrics.empty()) w.fill(" METRICS {}", SeparatedList(v.metrics, ", "));
  if (!v.facts.empty()) w.fill(" FACTS {}", SeparatedList(v.facts, ", "));
  if (v.where_clause) w.fill(" WHERE {}", *v.where_clause);
  w.write(")");
  put_alias(w, v.alias);
}

// "NATURAL " before the join keywords of a natural join.
std::string_view natural_prefix(const JoinConstraint& constraint) {
  // The trailing blank is part of the prefix, so callers glue it to the join keywords and an empty
  // prefix leaves no gap. Both results are string literals, so the view stays valid.
  return holds_alternative<JoinConstraint::Natural>(constraint.kind) ? "NATURAL " : "";
}

// The keywords of the joins that carry a constraint and take the NATURAL
// prefix, STRAIGHT_JOIN aside.
std::string_view constrained_join_keywords(const JoinOperator& op) {
  // The cases are positions in the variant of JoinOperator, so reordering or inserting an
  // alternative there changes the keywords without a compile error. Position 7 has no case and
  // falls to the default.
  switch (op.kind.index()) {
    case 0: return "JOIN";
    case 1: return "INNER JOIN";
    case 2: return "LEFT JOIN";
    case 3: return "LEFT OUTER JOIN";
    case 4: return "RIGHT JOIN";
    case 5: return "RIGHT OUTER JOIN";
    case 6: return "FULL JOIN";
    case 8: return "SEMI JOIN";
    case 9: return "LEFT SEMI JOIN";
    case 10: return "RIGHT SEMI JOIN";
    case 11: return "ANTI JOIN";
    case 12: return "LEFT ANTI JOIN";
    case 13: return "RIGHT ANTI JOIN";
    // Meant for the kinds that Join::fmt writes in branches of their own, where this function is
    // not called. A new kind that reaches the last branch there needs a case here, or its join
    // keywords would be missing.
    default: return "";
  }
}

}  // namespace

void TableWithJoins::fmt(Writer& w) const {
  w.put(relation);
  // The separator goes before each join, so a relation without joins ends cleanly.
  for (const Join& join : joins) w.put(NewlineOrSpace{}, join);
}

void Join::fmt(Writer& w) const {
  if (global) w.write("GLOBAL ");
  qsql::visit(
      [&](const auto& op) {
        using Op = std::decay_t<decltype(op)>;
        if constexpr (std::is_same_v<Op, JoinOperator::CrossJoin>) {
          // The constraint slot follows without a blank because JoinConstraint::fmt starts with
          // one whenever it writes anything. The same holds for the other joins below.
          w.fill("CROSS JOIN {}{}", relation, op.constraint);
        } else if constexpr (std::is_same_v<Op, JoinOperator::StraightJoin>) {
          // NATURAL may stand before STRAIGHT_JOIN too; without it the
          // join would read back with no constraint.
          w.fill("{}STRAIGHT_JOIN {}{}", natural_prefix(op.constraint), relation, op.constraint);
        } else if constexpr (std::is_same_v<Op, JoinOperator::AsOf>) {
          // The match condition stands between the relation and the ON or USING constraint.
          w.fill("ASOF JOIN {} MATCH_CONDITION ({}){}", relation, op.match_condition, op.constraint);
        } else if constexpr (std::is_same_v<Op, JoinOperator::CrossApply>) {
          w.fill("CROSS APPLY {}", relation);
        } else if constexpr (std::is_same_v<Op, JoinOperator::OuterApply>) {
          w.fill("OUTER APPLY {}", relation);
        } else if constexpr (std::is_same_v<Op, JoinOperator::ArrayJoin>) {
          w.fill("ARRAY JOIN {}", relation);
        } else if constexpr (std::is_same_v<Op, JoinOperator::LeftArrayJoin>) {
          w.fill("LEFT ARRAY JOIN {}", relation);
        } else if constexpr (std::is_same_v<Op, JoinOperator::InnerArrayJoin>) {
          w.fill("INNER ARRAY JOIN {}", relation);
        } else {
          // The keywords are looked up from join_operator because the function needs the position
          // in the variant, which op alone does not tell. A natural left join of t gives NATURAL
          // LEFT JOIN t, and the constraint slot then stays empty.
          w.fill("{}{} {}{}", natural_prefix(op.constraint), constrained_join_keywords(join_operator),
                 relation, op.constraint);
        }
      },
      join_operator.kind);
}

void JoinConstraint::fmt(Writer& w) const {
  // Neither test matches a natural join or a missing constraint, so nothing is written after the
  // relation; NATURAL has already gone in front through natural_prefix.
  if (const auto* on = get_if<On>(&kind)) w.fill(" ON {}", on->expr);
  if (const auto* using_ = get_if<Using>(&kind)) w.fill(" USING({})", SeparatedList(using_->names, ", "));
}

void TableFactor::fmt(Writer& w) const {
  qsql::visit(
      [&](const auto& f) {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, Table>) {
          fmt_table(w, f);
        } else if constexpr (std::is_same_v<F, Derived>) {
          fmt_derived(w, f);
        } else if constexpr (std::is_same_v<F, TableFunction>) {
          w.fill("TABLE({})", f.expr);
          put_alias(w, f.alias);
        } else if constexpr (std::is_same_v<F, Function>) {
          fmt_function(w, f);
        } else if constexpr (std::is_same_v<F, UNNEST>) {
          fmt_unnest(w, f);
        } else if constexpr (std::is_same_v<F, JsonTable>) {
          // No comma separates the path from COLUMNS, unlike the expression and the path before
          // it.
          w.fill("JSON_TABLE({}, {} COLUMNS({}))", f.json_expr, f.json_path,
                 SeparatedList(f.columns, ", "));
          put_alias(w, f.alias);
        } else if constexpr (std::is_same_v<F, OpenJsonTable>) {
          fmt_open_json(w, f);
        } else if constexpr (std::is_same_v<F, NestedJoin>) {
          // The parentheses keep the inner joins one unit, so the alias after them names the whole
          // group and not its last table.
          w.fill("({})", f.table_with_joins);
          put_alias(w, f.alias);
        } else if constexpr (std::is_same_v<F, Pivot>) {
          fmt_pivot(w, f);
        } else if constexpr (std::is_same_v<F, Unpivot>) {
          fmt_unpivot(w, f);
        } else if constexpr (std::is_same_v<F, MatchRecognize>) {
          fmt_match_recognize(w, f);
        } else if constexpr (std::is_same_v<F, XmlTable>) {
          fmt_xml_table(w, f);
        } else {
          // The remaining alternative is taken to be a semantic view; a new table factor needs its
          // own branch before this one.
          fmt_semantic_view(w, f);
        }
      },
      kind);
}

void TableAlias::fmt(Writer& w) const {
  // explicit_ keeps the two spellings apart, AS t and plain t. The blank in front of either comes
  // from put_alias.
  w.fill("{}{}", explicit_ ? "AS " : "", name);
  if (!columns.empty()) w.fill(" ({})", SeparatedList(columns, ", "));
  if (at) w.fill(" AT {}", *at);
}

void TableAliasColumnDef::fmt(Writer& w) const {
  w.put(name);
  // The type is optional for each column, so a list may mix both forms: (a INT, b).
  if (data_type) w.fill(" {}", *data_type);
}

void TableFunctionArgs::fmt(Writer& w) const {
  w.put(SeparatedList(args, ", "));
  if (!settings) return;
  // The comma is needed only after real arguments: x, SETTINGS k with one, and SETTINGS k with
  // none.
  if (!args.empty()) w.write(", ");
  w.fill("SETTINGS {}", SeparatedList(*settings, ", "));
}

void TableVersion::fmt(Writer& w) const {
  qsql::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, ForSystemTimeAsOf>) {
          w.fill("FOR SYSTEM_TIME AS OF {}", v.expr);
        } else if constexpr (std::is_same_v<V, TimestampAsOf>) {
          w.fill("TIMESTAMP AS OF {}", v.expr);
        } else if constexpr (std::is_same_v<V, VersionAsOf>) {
          w.fill("VERSION AS OF {}", v.expr);
        } else if constexpr (std::is_same_v<V, Function>) {
          w.put_plain(v.expr);
        } else {
          // The remaining form is made of a changes part, a starting point and an optional end, in
          // that order.
          w.fill("{} {}", v.changes, v.at);
          if (v.end) w.fill(" {}", *v.end);
        }
      },
      kind);
}

void TableIndexHints::fmt(Writer& w) const {
  w.fill("{} {} ", to_sql(hint_type), to_sql(index_type));
  if (for_clause) w.fill("FOR {} ", to_sql(*for_clause));
  // The list is not tested for being empty: MySQL accepts USE INDEX (), which means that no index
  // is to be used, so the parentheses must stay.
  w.fill("({})", SeparatedList(index_names, ", "));
}

}  // namespace qsql
