// SHOW in its forms, with its filter and option clauses.
#include "ast/ast_statements.h"
#include "util/quote_escape.h"
#include "util/writer.h"

namespace qsql {
namespace {

// Renders the SHOW statements as SQL text. The simpler forms end in an optional filter through
// write_optional_filter, while those that list objects hand their whole tail to
// ShowStatementOptions::fmt, which places the filter, the IN part and the limits. Optional words
// go through flag, whose text carries its own blank on one side, so an unset word leaves no stray
// blank behind.
const char* flag(bool set, const char* text) { return set ? text : ""; }

// Supplies the blank that ShowStatementFilter::fmt does not write itself, and only when a filter
// follows.
void write_optional_filter(Writer& w, const std::optional<ShowStatementFilter>& filter) {
  if (filter) w.fill(" {}", *filter);
}

}  // namespace

void ShowStatementFilter::fmt(Writer& w) const {
  // Patterns are stored unquoted and get their quotes here, with inner quotes doubled: a'b becomes
  // LIKE 'a''b'. The last branch writes the bare literal with no keyword before it.
  if (const auto* like = get_if<Like>(&kind)) {
    w.fill("LIKE {}", QuotedText{like->pattern, '\''});
  } else if (const auto* ilike = get_if<ILike>(&kind)) {
    w.fill("ILIKE {}", QuotedText{ilike->pattern, '\''});
  } else if (const auto* where = get_if<Where>(&kind)) {
    w.fill("WHERE {}", where->expr);
  } else {
    w.put(QuotedText{get<NoKeyword>(kind).pattern, '\''});
  }
}

// Starts without a blank, so the caller has to add one. The parent type and name are independent,
// and either may be missing.
void ShowStatementIn::fmt(Writer& w) const {
  w.write(to_sql(clause));
  if (parent_type) w.fill(" {}", to_sql(*parent_type));
  if (parent_name) w.fill(" {}", *parent_name);
}

void ShowStatementOptions::fmt(Writer& w) const {
  // Both pointers look into the same variant, so at most one is set and the filter is written
  // once. With LIMIT 5 and LIKE 'a%', infix gives " LIKE 'a%' LIMIT 5" and suffix gives " LIMIT 5
  // LIKE 'a%'".
  const auto* infix = filter_position
                          ? get_if<ShowStatementFilterPosition::Infix>(&filter_position->kind)
                          : nullptr;
  const auto* suffix =
      filter_position ? get_if<ShowStatementFilterPosition::Suffix>(&filter_position->kind)
                      : nullptr;
  if (infix) w.fill(" {}", infix->filter);
  if (show_in) w.fill(" {}", *show_in);
  if (starts_with) w.fill(" STARTS WITH {}", *starts_with);
  if (limit) w.fill(" LIMIT {}", *limit);
  if (limit_from) w.fill(" FROM {}", *limit_from);
  if (suffix) w.fill(" {}", suffix->filter);
}

void ShowFunctions::fmt(Writer& w) const {
  w.write("SHOW FUNCTIONS");
  write_optional_filter(w, filter);
}

void ShowCollation::fmt(Writer& w) const {
  w.write("SHOW COLLATION");
  write_optional_filter(w, filter);
}

void ShowVariable::fmt(Writer& w) const {
  w.write("SHOW");
  // The words of the name are joined by blanks, not commas; an empty list leaves a bare SHOW.
  if (!variable.empty()) w.fill(" {}", SeparatedList(variable, " "));
}

void ShowStatus::fmt(Writer& w) const {
  // Here the blank leads each flag word, so global alone gives SHOW GLOBAL STATUS and neither
  // gives SHOW STATUS.
  w.fill("SHOW{}{} STATUS", flag(global, " GLOBAL"), flag(session, " SESSION"));
  write_optional_filter(w, filter);
}

void ShowVariables::fmt(Writer& w) const {
  w.fill("SHOW{}{} VARIABLES", flag(global, " GLOBAL"), flag(session, " SESSION"));
  write_optional_filter(w, filter);
}

void ShowCreate::fmt(Writer& w) const {
  w.fill("SHOW CREATE {} {}", to_sql(obj_type), obj_name);
}

void ShowColumns::fmt(Writer& w) const {
  // No blank stands before the last placeholder, since each part of show_options begins with its
  // own.
  w.fill("SHOW {}{}COLUMNS{}", flag(extended, "EXTENDED "), flag(full, "FULL "), show_options);
}

void ShowCatalogs::fmt(Writer& w) const {
  // TERSE precedes the noun and carries a trailing blank; HISTORY follows it and carries a leading
  // one.
  w.fill("SHOW {}CATALOGS{}{}", flag(terse, "TERSE "), flag(history, " HISTORY"), show_options);
}

void ShowDatabases::fmt(Writer& w) const {
  w.fill("SHOW {}DATABASES{}{}", flag(terse, "TERSE "), flag(history, " HISTORY"), show_options);
}

void ShowSchemas::fmt(Writer& w) const {
  w.fill("SHOW {}SCHEMAS{}{}", flag(terse, "TERSE "), flag(history, " HISTORY"), show_options);
}

void ShowProcessList::fmt(Writer& w) const {
  w.fill("SHOW {}PROCESSLIST", flag(full, "FULL "));
}

void ShowCharset::fmt(Writer& w) const {
  w.write(is_shorthand ? "SHOW CHARSET" : "SHOW CHARACTER SET");
  write_optional_filter(w, filter);
}

void ShowObjects::fmt(Writer& w) const {
  w.fill("SHOW {}OBJECTS{}", flag(terse, "TERSE "), show_options);
}

void ShowTables::fmt(Writer& w) const {
  // With terse and history set, this gives SHOW TERSE TABLES HISTORY, followed by the options.
  w.fill("SHOW {}{}{}{}TABLES{}{}", flag(terse, "TERSE "), flag(extended, "EXTENDED "),
         flag(full, "FULL "), flag(external, "EXTERNAL "), flag(history, " HISTORY"), show_options);
}

void ShowViews::fmt(Writer& w) const {
  w.fill("SHOW {}{}VIEWS{}", flag(terse, "TERSE "), flag(materialized, "MATERIALIZED "),
         show_options);
}

}  // namespace qsql
