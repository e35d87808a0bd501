// EXPLAIN / DESCRIBE, the cursor statements, the prepared-statement statements
// and ASSERT.
#include "ast/ast_statements.h"
#include "util/writer.h"

namespace qsql {

// Turns parsed nodes back into SQL by appending pieces to one Writer in a fixed clause order.
// Optional parts are tested in turn and bring their own blank, so an absent part leaves no doubled
// space. Nodes with several forms hold a variant, and the alternative held picks the keywords.
// Larger nodes reach smaller ones through placeholders, as Explain does with its options and
// DeclareStatement with its declarations.
void AnalyzeFormatKind::fmt(Writer& w) const {
  if (const auto* keyword = get_if<Keyword>(&kind)) {
    w.fill("FORMAT {}", to_sql(keyword->format));
  } else {
    w.fill("FORMAT={}", to_sql(get<Assignment>(kind).format));
  }
}

void UtilityOption::fmt(Writer& w) const {
  w.put(name);
  if (arg) w.fill(" {}", *arg);
}

// The explained statement renders in plain mode whatever the caller's mode.
void Explain::fmt(Writer& w) const {
  // Each optional word ends with a blank because the statement always follows. With analyze and
  // verbose set, the alias is followed by "ANALYZE VERBOSE " and then the statement.
  w.fill("{} ", to_sql(describe_alias));
  if (query_plan) w.write("QUERY PLAN ");
  if (analyze) w.write("ANALYZE ");
  if (estimate) w.write("ESTIMATE ");
  if (verbose) w.write("VERBOSE ");
  if (format) w.fill("{} ", *format);
  if (options) w.fill("({}) ", SeparatedList(*options, ", "));
  w.fill("{}", statement);
}

void ExplainTable::fmt(Writer& w) const {
  w.fill("{} ", to_sql(describe_alias));
  if (hive_format) w.fill("{} ", to_sql(*hive_format));
  if (has_table_keyword) w.write("TABLE ");
  w.fill("{}", table_name);
}

void DeclareAssignment::fmt(Writer& w) const {
  // Each branch writes only the word or sign that introduces the value, and the shared last line
  // writes the value. A form with no branch here therefore comes out as the bare value.
  qsql::visit(
      [&w](const auto& form) {
        using Form = std::decay_t<decltype(form)>;
        if constexpr (std::is_same_v<Form, Default>) {
          w.write("DEFAULT ");
        } else if constexpr (std::is_same_v<Form, DuckAssignment>) {
          w.write(":= ");
        } else if constexpr (std::is_same_v<Form, For>) {
          w.write("FOR ");
        } else if constexpr (std::is_same_v<Form, MsSqlAssignment>) {
          w.write("= ");
        }
        w.put_plain(form.value);
      },
      kind);
}

void Declare::fmt(Writer& w) const {
  w.fill("{}", SeparatedList(names, ", "));
  // An absent and a false binary both write nothing. The next options differ: for sensitive,
  // scroll and hold, absent writes nothing while false writes the opposite keyword, so the two
  // must not be merged.
  if (binary.value_or(false)) w.write(" BINARY");
  if (sensitive) w.write(*sensitive ? " INSENSITIVE" : " ASENSITIVE");
  if (scroll) w.write(*scroll ? " SCROLL" : " NO SCROLL");
  if (declare_type) w.fill(" {}", to_sql(*declare_type));
  if (hold) w.write(*hold ? " WITH HOLD" : " WITHOUT HOLD");
  // The cursor query comes before the type and the assignment. A plain variable skips all the
  // cursor parts, as in "x INT := 5".
  if (for_query) w.fill(" FOR {}", *for_query);
  if (data_type) w.fill(" {}", *data_type);
  if (assignment) w.fill(" {}", *assignment);
}

// DECLARE is written once, and the declarations after the first follow a semicolon without
// repeating it.
void DeclareStatement::fmt(Writer& w) const { w.fill("DECLARE {}", SeparatedList(stmts, "; ")); }

void FetchDirection::fmt(Writer& w) const {
  qsql::visit(
      [&w](const auto& direction) {
        using Direction = std::decay_t<decltype(direction)>;
        if constexpr (std::is_same_v<Direction, Count>) {
          w.put(direction.limit);
        } else if constexpr (std::is_same_v<Direction, Next>) {
          w.write("NEXT");
        } else if constexpr (std::is_same_v<Direction, Prior>) {
          w.write("PRIOR");
        } else if constexpr (std::is_same_v<Direction, First>) {
          w.write("FIRST");
        } else if constexpr (std::is_same_v<Direction, Last>) {
          w.write("LAST");
        } else if constexpr (std::is_same_v<Direction, Absolute>) {
          w.fill("ABSOLUTE {}", direction.limit);
        } else if constexpr (std::is_same_v<Direction, Relative>) {
          w.fill("RELATIVE {}", direction.limit);
        } else if constexpr (std::is_same_v<Direction, All>) {
          w.write("ALL");
        } else if constexpr (std::is_same_v<Direction, Forward>) {
          w.write("FORWARD");
          // No limit leaves the bare word, which is a separate form from FORWARD ALL; BACKWARD
          // works the same way.
          if (direction.limit) w.fill(" {}", *direction.limit);
        } else if constexpr (std::is_same_v<Direction, ForwardAll>) {
          w.write("FORWARD ALL");
        } else if constexpr (std::is_same_v<Direction, Backward>) {
          w.write("BACKWARD");
          if (direction.limit) w.fill(" {}", *direction.limit);
        } else {
          // Stops the build if the variant gains an alternative without a branch above, which
          // would otherwise be written as BACKWARD ALL.
          static_assert(std::is_same_v<Direction, BackwardAll>);
          w.write("BACKWARD ALL");
        }
      },
      kind);
}

void FetchStatement::fmt(Writer& w) const {
  w.fill("FETCH {} {} {}", direction, to_sql(position), name);
  if (into) w.fill(" INTO {}", *into);
}

void OpenStatement::fmt(Writer& w) const { w.fill("OPEN {}", cursor_name); }

void CloseCursor::fmt(Writer& w) const {
  if (const auto* specific = get_if<Specific>(&kind)) {
    w.put(specific->name);
  } else {
    w.write("ALL");
  }
}

void Close::fmt(Writer& w) const { w.fill("CLOSE {}", cursor); }

void Prepare::fmt(Writer& w) const {
  w.fill("PREPARE {} ", name);
  // An empty type list drops the parentheses too: "PREPARE p AS ..." against "PREPARE p (INT,
  // TEXT) AS ...".
  if (!data_types.empty()) w.fill("({}) ", SeparatedList(data_types, ", "));
  w.fill("AS {}", statement);
}

void Execute::fmt(Writer& w) const {
  // The opening text depends on what precedes it. A name takes the parenthesis directly, as in
  // "EXECUTE p(1, 2)", and without a name a blank separates it from the keyword. Without
  // parentheses a blank is written only if there are parameters, giving "EXECUTE p 1, 2" or just
  // "EXECUTE p".
  std::string_view open = has_parentheses ? (name ? "(" : " (") : (parameters.empty() ? "" : " ");
  std::string_view close = has_parentheses ? ")" : "";
  w.write("EXECUTE");
  if (immediate) w.write(" IMMEDIATE");
  if (name) w.fill(" {}", *name);
  w.fill("{}{}{}", open, SeparatedList(parameters, ", "), close);
  if (!into.empty()) w.fill(" INTO {}", SeparatedList(into, ", "));
  // Written by hand because each item may have its own alias. USING comes from the first pass of
  // the loop, so an empty list writes no keyword.
  for (std::size_t i = 0; i < using_.size(); ++i) {
    w.write(i == 0 ? " USING " : ", ");
    w.put_plain(using_[i].expr);
    if (using_[i].alias) w.fill(" AS {}", *using_[i].alias);
  }
  if (output) w.write(" OUTPUT");
  if (default_) w.write(" DEFAULT");
}

void Deallocate::fmt(Writer& w) const {
  w.fill("DEALLOCATE {}{}", prepare ? "PREPARE " : "", name);
}

void Assert::fmt(Writer& w) const {
  w.fill("ASSERT {}", condition);
  if (message) w.fill(" AS {}", *message);
}

}  // namespace qsql
