// CREATE PROCEDURE name [(parameters)] [LANGUAGE lang] AS statements.

#include "ast/function_def.h"
#include "ast/keyword_enums.h"
#include "ast/statement.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

Result<Statement> Parser::parse_create_procedure(bool or_alter) {
  Statement::CreateProcedure procedure;
  procedure.or_alter = or_alter;
  procedure.name = TRY(parse_object_name(false, false));
  procedure.params = TRY(parse_optional_procedure_parameters());
  if (parse_keyword(Keyword::LANGUAGE)) procedure.language = TRY(parse_identifier());
  TRY(expect_keyword_is(Keyword::AS));
  static constexpr Keyword kEnd[] = {Keyword::END};
  procedure.body = TRY(parse_conditional_statements(*this, kEnd));
  return Statement{Box<Statement::CreateProcedure>(std::move(procedure))};
}

// A comma may stand with nothing before it and before ")": only a parameter
// followed by neither is refused.
Result<std::optional<std::vector<ProcedureParam>>> Parser::parse_optional_procedure_parameters() {
  std::vector<ProcedureParam> params;
  if (!consume_token(TokenKind::LParen) || consume_token(TokenKind::RParen)) {
    return std::optional(std::move(params));
  }
  while (true) {
    if (peek_token().token.kind == TokenKind::Word) {
      params.push_back(TRY(parse_procedure_param()));
    }
    const bool comma = consume_token(TokenKind::Comma);
    if (consume_token(TokenKind::RParen)) return std::optional(std::move(params));
    if (!comma) return expected("',' or ')' after parameter definition", peek_token());
  }
}

Result<ProcedureParam> Parser::parse_procedure_param() {
  ProcedureParam param;
  if (parse_keyword(Keyword::IN)) {
    param.mode = ArgMode::In;
  } else if (parse_keyword(Keyword::OUT)) {
    param.mode = ArgMode::Out;
  } else if (parse_keyword(Keyword::INOUT)) {
    param.mode = ArgMode::InOut;
  }
  param.name = TRY(parse_identifier());
  param.data_type = TRY(parse_data_type());
  if (consume_token(TokenKind::Eq)) param.default_ = TRY(parse_expr());
  return param;
}

}  // namespace qsql
