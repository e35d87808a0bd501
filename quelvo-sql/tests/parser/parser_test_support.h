#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "dialect/string_backslashes.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql::testing {

inline const PostgreSqlDialect& postgres() {
  static const PostgreSqlDialect dialect;
  return dialect;
}

inline const MySqlDialect& mysql() {
  static const MySqlDialect dialect;
  return dialect;
}

// MySQL under ANSI_QUOTES: double quotes delimit names.
inline const MySqlAnsiQuotesDialect& mysql_ansi_quotes() {
  static const MySqlAnsiQuotesDialect dialect;
  return dialect;
}

// The rendering of `tree` for a reader of `dialect`: a backslash in a string
// doubled where that reader takes it as an escape.
template <class Tree>
std::string rendered_for(const Dialect& dialect, const Tree& tree, RenderMode mode = RenderMode::Plain) {
  Result<std::string> text = render(tree, mode, string_backslashes_of(dialect));
  return text.ok() ? std::move(text).value() : to_string(text.error());
}

// A parser loaded with `sql`, positioned at its first token.
inline Parser loaded_parser(const Dialect& dialect, std::string_view sql) {
  Parser parser(dialect);
  Result<void> loaded = parser.load_sql(sql);
  if (!loaded.ok()) ADD_FAILURE() << "could not tokenize: " << loaded.error().message;
  return parser;
}

// The rendered error of a failed result, or a note that it succeeded.
template <class T>
std::string error_text(const Result<T>& result) {
  if (result.ok()) return "<no error>";
  return to_string(result.error());
}

// The one statement of a text, or the error (also when it holds another count).
Result<Statement> parse_one(const Dialect& dialect, std::string_view sql);

// The position part of an error message.
inline std::string at(int line, int column) {
  return " at Line: " + std::to_string(line) + ", Column: " + std::to_string(column);
}

// How "Expected: {}, found: {}" errors read, with the position when known.
inline std::string syntax_error(std::string_view expected, std::string_view found,
                                std::string_view position = "") {
  return "sql parser error: Expected: " + std::string(expected) + ", found: " +
         std::string(found) + std::string(position);
}

}  // namespace qsql::testing
