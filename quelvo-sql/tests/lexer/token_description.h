#pragma once

// Compact, readable descriptions of token lists, so that tables of cases can
// state whole scans on one line: "Word(a) Period Word(b)".

#include <string>
#include <string_view>
#include <vector>

#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "lexer/token.h"
#include "lexer/tokenizer.h"

namespace qsql::testing {

enum class Sql { Postgres, MySql };
inline constexpr Sql PG = Sql::Postgres;
inline constexpr Sql MY = Sql::MySql;

// One row of a scan table: the input and the description of its tokens.
struct ScanCase {
  Sql sql;
  std::string_view input;
  std::string_view expected;
};

const Dialect& dialect_of(Sql sql);

// One token: the kind, then its payload in parentheses; control characters in
// payloads shown as \n, \r, \t, \0, \xNN.
std::string describe(const Token& token);
std::string describe(const std::vector<Token>& tokens);
// Each token followed by its span, as in "Word(a)@1:1-1:2".
std::string describe_with_spans(const TokenList& tokens);

// The description of the scan of `input`, or "error: " and the error text.
std::string scan(Sql sql, std::string_view input, bool unescape = true);
std::string scan_with_spans(Sql sql, std::string_view input);

}  // namespace qsql::testing
