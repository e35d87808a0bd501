// The sub-clauses of table factors: samples, MATCH_RECOGNIZE's parts, the IN
// source of PIVOT, and the columns of JSON_TABLE, OPENJSON and XMLTABLE. All
// of it is written plain, into its parent's template.
#include "ast/order_by.h"
#include "ast/query.h"
#include "ast/table_functions.h"
#include "ast/table_sample.h"
#include "ast/match_recognize.h"
#include "util/ascii.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {

// The bucket stands where the quantity would, inside the parentheses that
// the seed follows: a seed written before it would not read back.
void TableSample::fmt(Writer& w) const {
  // Only the modifier is unconditional. Each later piece brings its own leading blank, so an
  // absent one leaves no gap. A name with a parenthesized quantity of 10 goes on as the name, then
  // (10).
  w.put(to_sql(modifier));
  if (name) w.fill(" {}", to_sql(*name));
  if (quantity) w.fill(" {}", *quantity);
  if (bucket) w.fill(" ({})", *bucket);
  if (seed) w.fill(" {}", *seed);
  if (offset) w.fill(" OFFSET {}", *offset);
}

void TableSampleKind::fmt(Writer& w) const {
  // The held alternative is not visible in this text, since they all write just their sample. It
  // matters to fmt_table and put_after_alias_sample, which test it to choose the side of the alias
  // and supply the blank in front.
  qsql::visit([&](const auto& placed) { w.put(placed.sample); }, kind);
}

void TableSampleQuantity::fmt(Writer& w) const {
  // The flag is tested twice so that the unit falls inside the parentheses: 10 with a unit gives
  // (10 UNIT), or 10 UNIT without the flag.
  if (parenthesized) w.write("(");
  w.put(value);
  if (unit) w.fill(" {}", to_sql(*unit));
  if (parenthesized) w.write(")");
}

void TableSampleSeed::fmt(Writer& w) const { w.fill("{} ({})", to_sql(modifier), value); }

void TableSampleBucket::fmt(Writer& w) const {
  // Bucket 3 of 16 on id gives BUCKET 3 OUT OF 16 ON id. The parentheses around it come from
  // TableSample::fmt.
  w.fill("BUCKET {} OUT OF {}", bucket, total);
  if (on) w.fill(" ON {}", *on);
}

void Measure::fmt(Writer& w) const { w.fill("{} AS {}", expr, alias); }

void SymbolDefinition::fmt(Writer& w) const { w.fill("{} AS {}", symbol, definition); }

void RowsPerMatch::fmt(Writer& w) const {
  // A mode belongs to AllRows alone; whatever else the kind holds is written as one row per match.
  if (const auto* all = get_if<AllRows>(&kind)) {
    w.write("ALL ROWS PER MATCH");
    if (all->mode) w.fill(" {}", to_sql(*all->mode));
  } else {
    w.write("ONE ROW PER MATCH");
  }
}

void AfterMatchSkip::fmt(Writer& w) const {
  w.write("AFTER MATCH SKIP ");
  qsql::visit(
      [&](const auto& skip) {
        using S = std::decay_t<decltype(skip)>;
        // The last branch takes whatever alternative is left, so a new one that has a symbol would
        // compile and come out as TO LAST unless it gets a branch before it.
        if constexpr (std::is_same_v<S, PastLastRow>) {
          w.write("PAST LAST ROW");
        } else if constexpr (std::is_same_v<S, ToNextRow>) {
          w.write("TO NEXT ROW");
        } else if constexpr (std::is_same_v<S, ToFirst>) {
          w.fill("TO FIRST {}", skip.symbol);
        } else {
          w.fill("TO LAST {}", skip.symbol);
        }
      },
      kind);
}

void MatchRecognizeSymbol::fmt(Writer& w) const {
  if (const auto* named = get_if<Named>(&kind)) {
    w.put(named->name);
  } else {
    // An anchor, not a name: the start of the partition is ^, and the alternative that is neither
    // Named nor Start is its end, $.
    w.write(holds_alternative<Start>(kind) ? "^" : "$");
  }
}

void RepetitionQuantifier::fmt(Writer& w) const {
  qsql::visit(
      [&](const auto& q) {
        using Q = std::decay_t<decltype(q)>;
        if constexpr (std::is_same_v<Q, ZeroOrMore>) {
          w.write("*");
        } else if constexpr (std::is_same_v<Q, OneOrMore>) {
          w.write("+");
        } else if constexpr (std::is_same_v<Q, AtMostOne>) {
          w.write("?");
        } else if constexpr (std::is_same_v<Q, Exactly>) {
          // In these templates only the pair {} is a slot and a brace on its own is plain text,
          // unlike std::format, where a doubled brace is an escape. A count of 3 gives {3} here,
          // {3,} for AtLeast and {,3} for AtMost.
          w.fill("{{}}", q.count);
        } else if constexpr (std::is_same_v<Q, AtLeast>) {
          w.fill("{{},}", q.count);
        } else if constexpr (std::is_same_v<Q, AtMost>) {
          w.fill("{,{}}", q.count);
        } else {
          // Both bounds are present: 2 and 5 give {2,5}.
          w.fill("{{},{}}", q.lower, q.upper);
        }
      },
      kind);
}

void MatchRecognizePattern::fmt(Writer& w) const {
  qsql::visit(
      [&](const auto& p) {
        using P = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<P, Symbol>) {
          w.put(p.symbol);
        } else if constexpr (std::is_same_v<P, Exclude>) {
          w.fill("{- {} -}", p.symbol);
        } else if constexpr (std::is_same_v<P, Permute>) {
          w.fill("PERMUTE({})", SeparatedList(p.symbols, ", "));
        } else if constexpr (std::is_same_v<P, Concat>) {
          // The members render themselves through this same method, and no parentheses are added
          // for precedence. An alternation within a sequence has to sit in a Group: without one, A
          // followed by B | C would be written A B | C, which reads as (A B) | C.
          w.put(SeparatedList(p.patterns, " "));
        } else if constexpr (std::is_same_v<P, Group>) {
          w.fill("( {} )", p.pattern);
        } else if constexpr (std::is_same_v<P, Alternation>) {
          w.put(SeparatedList(p.patterns, " | "));
        } else {
          // What remains is a repetition. The quantifier applies to the one item before it, so
          // repeating a whole sequence needs a Group, as in ( A B )+.
          w.put(p.pattern, p.quantifier);
        }
      },
      kind);
}

void PivotValueSource::fmt(Writer& w) const {
  // The parentheses after IN are written by fmt_pivot, so none of the three sources brings its
  // own, not even the subquery.
  if (const auto* list = get_if<List>(&kind)) {
    w.put(SeparatedList(list->values, ", "));
  } else if (const auto* any = get_if<Any>(&kind)) {
    w.write("ANY");
    if (!any->order_by.empty()) w.fill(" ORDER BY {}", SeparatedList(any->order_by, ", "));
  } else {
    w.put(get<Subquery>(kind).query);
  }
}

void JsonTableColumn::fmt(Writer& w) const {
  qsql::visit(
      [&](const auto& column) {
        // ForOrdinality has just a name and no type or path, so it is written here; the other
        // column kinds have a fmt of their own.
        if constexpr (std::is_same_v<std::decay_t<decltype(column)>, ForOrdinality>) {
          w.fill("{} FOR ORDINALITY", column.name);
        } else {
          w.put(column);
        }
      },
      kind);
}

void JsonTableNamedColumn::fmt(Writer& w) const {
  // The EXISTS slot carries its own leading blank, which keeps the spacing right either way: n INT
  // PATH '$.a' or n INT EXISTS PATH '$.a'.
  w.fill("{} {}{} PATH {}", name, type, exists ? " EXISTS" : "", path);
  // The handlers write only their action, such as DEFAULT 0 or NULL; the event it answers is added
  // here, ON EMPTY before ON ERROR.
  if (on_empty) w.fill(" {} ON EMPTY", *on_empty);
  if (on_error) w.fill(" {} ON ERROR", *on_error);
}

void JsonTableNestedColumn::fmt(Writer& w) const {
  w.fill("NESTED PATH {} COLUMNS ({})", path, SeparatedList(columns, ", "));
}

void JsonTableColumnErrorHandling::fmt(Writer& w) const {
  if (const auto* value = get_if<Default>(&kind)) {
    w.fill("DEFAULT {}", value->value);
  } else {
    w.write(holds_alternative<Null>(kind) ? "NULL" : "ERROR");
  }
}

void OpenJsonTableColumn::fmt(Writer& w) const {
  w.fill("{} {}", name, type);
  // The path is held as bare text, so QuotedText has to supply the single quotes and deal with any
  // quote inside it.
  if (path) w.fill(" {}", QuotedText{*path, '\''});
  if (as_json) w.write(" AS JSON");
}

void XmlTableColumn::fmt(Writer& w) const {
  w.put(name);
  // An ordinality column has no type, path or default. Returning here is also what lets the get
  // below assume NamedInfo.
  if (holds_alternative<XmlTableColumnOption::ForOrdinality>(option.kind)) {
    w.write(" FOR ORDINALITY");
    return;
  }
  const auto& info = get<XmlTableColumnOption::NamedInfo>(option.kind);
  w.fill(" {}", info.type);
  if (info.path) w.fill(" PATH {}", *info.path);
  if (info.default_) w.fill(" DEFAULT {}", *info.default_);
  // Only the restriction is written; a nullable column gets no keyword.
  if (!info.nullable) w.write(" NOT NULL");
}

void XmlNamespaceDefinition::fmt(Writer& w) const { w.fill("{} AS {}", uri, name); }

void XmlPassingClause::fmt(Writer& w) const {
  // The leading blank is written here and not by fmt_xml_table, so that an empty clause leaves
  // nothing between the row expression and COLUMNS.
  if (!arguments.empty()) w.fill(" PASSING {}", SeparatedList(arguments, ", "));
}

namespace {

// Whether the text begins with the word BY, which a PASSING argument's reader
// takes as the start of BY VALUE, and drops when VALUE does not follow.
bool starts_with_by(std::string_view text) {
  // The third byte decides whether the word ends there: by and BY.x match, while bytes does not,
  // because its t continues the word.
  return text.size() >= 2 && (text[0] == 'B' || text[0] == 'b') && (text[1] == 'Y' || text[1] == 'y') &&
         (text.size() == 2 || !is_word_byte(text[2]));
}

}  // namespace

void XmlPassingArgument::fmt(Writer& w) const {
  // Without BY VALUE the expression is rendered twice: once into a string that is only examined,
  // then into the writer. A column named by comes out as BY by.
  if (by_value) {
    w.write("BY VALUE ");
  } else if (starts_with_by(to_string(expr))) {
    // A lone BY is read and dropped, so the expression's own BY (a column
    // named BY) is read as the expression.
    w.write("BY ");
  }
  w.put(expr);
  if (alias) w.fill(" AS {}", *alias);
}

}  // namespace qsql
