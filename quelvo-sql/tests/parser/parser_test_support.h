#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dialect/mysql.h"
#include "dialect/postgresql.h"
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

// How "Expected: {}, found: {}" errors read, with the position when known.
inline std::string syntax_error(std::string_view expected, std::string_view found,
                                std::string_view position = "") {
  return "sql parser error: Expected: " + std::string(expected) + ", found: " +
         std::string(found) + std::string(position);
}

// The position suffix of an error message.
inline std::string at(int line, int column) {
  return " at Line: " + std::to_string(line) + ", Column: " + std::to_string(column);
}

}  // namespace qsql::testing
