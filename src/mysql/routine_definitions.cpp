/*
 * Tells from its opening words whether a statement creates a stored routine, and which kind. For
 * raw tokens a small reader steps over the optional words after CREATE until one decides; a block
 * of several statements is split at its semicolons and each start is tried with that same reader.
 * A statement that was parsed already is told by its node type instead.
 */
#include "mysql/routine_definitions.h"

#include <optional>

#include "ast/ast_statements.h"
#include "chunks/significant_tokens.h"
#include "dialect/keywords.h"
#include "lexer/token.h"
#include "util/variant.h"

namespace qlint {

namespace {

using qsql::Keyword;

std::string_view routine_word(Keyword keyword) {
  switch (keyword) {
    case Keyword::PROCEDURE:
      return "PROCEDURE";
    case Keyword::FUNCTION:
      return "FUNCTION";
    case Keyword::TRIGGER:
      return "TRIGGER";
    case Keyword::EVENT:
      return "EVENT";
    default:
      return {};
  }
}

// Walks the tokens after CREATE; a DEFINER's user (`root`@`localhost`,
// 'u'@'%', CURRENT_USER) is the run of tokens after "=" up to white space.
class RoutineHeader {
 public:
  RoutineHeader(qsql::TokenRange tokens, std::size_t start) : tokens_(tokens), at_(start) {}

  std::string_view kind() {
    if (next_keyword() != Keyword::CREATE) return {};
    // Each turn consumes a token or ends: at the end of the tokens next_keyword gives NoKeyword,
    // which routine_word turns into the empty answer. CREATE DEFINER=`root`@`localhost` TRIGGER
    // skips the user and answers TRIGGER, while CREATE TABLE stops at TABLE with an empty answer.
    while (true) {
      const Keyword keyword = next_keyword();
      if (keyword == Keyword::DEFINER) {
        skip_definer_user();
      } else if (keyword != Keyword::OR && keyword != Keyword::REPLACE && keyword != Keyword::AGGREGATE) {
        return routine_word(keyword);
      }
    }
  }

 private:
  void skip_white_space() {
    while (at_ < tokens_.size() && tokens_[at_].token.is_whitespace()) ++at_;
  }

  // The next token's keyword; none for any token that is no bare word, or
  // at the end.
  Keyword next_keyword() {
    skip_white_space();
    if (at_ == tokens_.size()) return Keyword::NoKeyword;
    return keyword_of(tokens_[at_++].token);
  }

  void skip_definer_user() {
    skip_white_space();
    if (at_ < tokens_.size() && tokens_[at_].token.kind == qsql::TokenKind::Eq) ++at_;
    skip_white_space();
    while (at_ < tokens_.size() && !tokens_[at_].token.is_whitespace()) ++at_;
  }

  qsql::TokenRange tokens_;
  std::size_t at_;
};

}  // namespace

std::string_view routine_kind(qsql::TokenRange tokens) { return RoutineHeader(tokens, 0).kind(); }

std::optional<RoutineStart> first_routine(qsql::TokenRange tokens) {
  std::size_t start = 0;
  for (std::size_t at = 0; at <= tokens.size(); ++at) {
    // The index one past the last token counts as a closing semicolon, so a last statement without
    // one is tried too.
    if (at < tokens.size() && tokens[at].token.kind != qsql::TokenKind::SemiColon) continue;
    while (start < at && tokens[start].token.is_whitespace()) ++start;
    if (start < at) {
      if (const std::string_view kind = RoutineHeader(tokens, start).kind(); !kind.empty()) {
        // In DROP PROCEDURE IF EXISTS p; CREATE PROCEDURE p, with single spaces, the DROP fails at
        // its first word and the result is PROCEDURE at token 11.
        return RoutineStart{kind, start};
      }
    }
    start = at + 1;
  }
  return std::nullopt;
}

std::string_view routine_kind(const qsql::Statement& statement) {
  if (qsql::holds_alternative<qsql::Box<qsql::CreateProcedure>>(statement.kind)) return "PROCEDURE";
  if (qsql::holds_alternative<qsql::Box<qsql::CreateFunction>>(statement.kind)) return "FUNCTION";
  if (qsql::holds_alternative<qsql::Box<qsql::CreateTrigger>>(statement.kind)) return "TRIGGER";
  return {};
}

}  // namespace qlint
