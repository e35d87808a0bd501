#pragma once
// The procedural CASE and IF statements and the options of RAISERROR.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ast/expr.h"
#include "ast/procedural_block.h"
#include "lexer/token.h"
#include "util/members.h"

namespace qsql {

// The procedural CASE statement; the closing token tells END from END CASE.
struct CaseStatement {
  TokenWithSpan case_token;
  std::optional<Expr> match_expr;
  std::vector<ConditionalStatementBlock> when_blocks;
  std::optional<ConditionalStatementBlock> else_block;
  TokenWithSpan end_case_token;

  QSQL_MEMBERS(case_token, match_expr, when_blocks, else_block, end_case_token)
  bool operator==(const CaseStatement&) const = default;
  void fmt(Writer& w) const;
};

// The procedural IF statement; the end token is the word after END, when written.
struct IfStatement {
  ConditionalStatementBlock if_block;
  std::vector<ConditionalStatementBlock> elseif_blocks;
  std::optional<ConditionalStatementBlock> else_block;
  std::optional<TokenWithSpan> end_token;

  QSQL_MEMBERS(if_block, elseif_blocks, else_block, end_token)
  bool operator==(const IfStatement&) const = default;
  void fmt(Writer& w) const;
};

enum class RaisErrorOption : std::uint8_t { Log, NoWait, SetError };
inline constexpr auto kRaisErrorOptionTexts =
    std::to_array<std::string_view>({"LOG", "NOWAIT", "SETERROR"});
static_assert(kRaisErrorOptionTexts.size() ==
              static_cast<std::size_t>(RaisErrorOption::SetError) + 1);
constexpr std::string_view to_sql(RaisErrorOption value) {
  return kRaisErrorOptionTexts[static_cast<std::size_t>(value)];
}

// The boxed types of this header, compiled once in special_members_statement_records.cpp.
#define QSQL_STMT_BLOCK_BOXES(X) X(CaseStatement) X(IfStatement)
QSQL_STMT_BLOCK_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
