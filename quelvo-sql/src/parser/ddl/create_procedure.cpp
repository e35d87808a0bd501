// CREATE PROCEDURE name [(parameters)] [LANGUAGE lang] AS statements.

#include "ast/ast_statements.h"
#include "ast/function_def.h"
#include "ast/keyword_enums.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/utility/utility.h"

namespace qsql {

// Builds one CREATE PROCEDURE statement from the name through to the body. The name, the optional
// parameter list and the optional LANGUAGE are read in that order, then AS must follow, and the
// statements after it are read with END as the keyword that closes them. A failure in a step
// returns at once through TRY, and the half-filled node is dropped.
Result<Statement> parse_create_procedure(Parser& p, bool or_alter) {
  CreateProcedure procedure;
  procedure.or_alter = or_alter;
  procedure.name = TRY(parse_object_name(p, false, false));
  procedure.params = TRY(parse_optional_procedure_parameters(p));
  if (p.parse_keyword(Keyword::LANGUAGE)) procedure.language = TRY(parse_identifier(p));
  TRY(p.expect_keyword_is(Keyword::AS));
  static constexpr Keyword kEnd[] = {Keyword::END};
  procedure.body = TRY(parse_conditional_statements(p, kEnd));
  return Statement{Box<CreateProcedure>(std::move(procedure))};
}

// A comma may stand with nothing before it and before ")": only a parameter
// followed by neither is refused.
Result<std::optional<std::vector<ProcedureParam>>> parse_optional_procedure_parameters(Parser& p) {
  std::vector<ProcedureParam> params;
  // No list at all and an empty () give the same result, a set optional holding an empty vector,
  // so a caller cannot tell the two apart.
  if (!p.consume_token(TokenKind::LParen) || p.consume_token(TokenKind::RParen)) {
    return std::optional(std::move(params));
  }
  while (true) {
    if (p.peek_token().token.kind == TokenKind::Word) {
      params.push_back(TRY(parse_procedure_param(p)));
    }
    const bool comma = p.consume_token(TokenKind::Comma);
    // Tested whether or not a comma came just before, so (a INT,) ends here on the first pass with
    // one parameter.
    if (p.consume_token(TokenKind::RParen)) return std::optional(std::move(params));
    // Going round again therefore needs a comma, which keeps the loop moving forward.
    if (!comma) return p.expected("',' or ')' after parameter definition", p.peek_token());
  }
}

Result<ProcedureParam> parse_procedure_param(Parser& p) {
  ProcedureParam param;
  if (p.parse_keyword(Keyword::IN)) {
    param.mode = ArgMode::In;
  } else if (p.parse_keyword(Keyword::OUT)) {
    param.mode = ArgMode::Out;
  } else if (p.parse_keyword(Keyword::INOUT)) {
    param.mode = ArgMode::InOut;
  }
  param.name = TRY(parse_identifier(p));
  param.data_type = TRY(parse_data_type(p));
  if (p.consume_token(TokenKind::Eq)) param.default_ = TRY(parse_expr(p));
  return param;
}

}  // namespace qsql
