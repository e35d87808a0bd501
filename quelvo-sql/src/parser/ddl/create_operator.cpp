// CREATE OPERATOR, CREATE OPERATOR FAMILY and CREATE OPERATOR CLASS.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "ast/operator_def.h"
#include "dialect/keywords.h"
#include "parser/common/common.h"
#include "parser/ddl/ddl.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace qsql {

namespace {

// parse_operator_option accepts exactly these words. Both switches below leave one of them to
// their default branch, MERGES in option_already_given and JOIN in parse_operator_option, so a
// keyword added here needs a case in each.
constexpr Keyword kOperatorOptionKeywords[] = {
    Keyword::FUNCTION,   Keyword::PROCEDURE, Keyword::LEFTARG,  Keyword::RIGHTARG, Keyword::COMMUTATOR,
    Keyword::NEGATOR,    Keyword::RESTRICT,  Keyword::JOIN,     Keyword::HASHES,   Keyword::MERGES};

// OPERATOR(name) or a bare operator name. OPERATOR opens the form only with
// its "(" after it: the bare name OPERATOR._ is written back as it is.
Result<ObjectName> parse_operator_reference(Parser& p) {
  // Looks at two tokens before taking either, so a bare name that begins with OPERATOR reaches
  // parse_operator_name whole.
  if (!p.peek_token_ref().token.is_keyword(Keyword::OPERATOR) ||
      p.peek_nth_token_ref(1).token.kind != TokenKind::LParen) {
    return parse_operator_name(p);
  }
  p.next_token();
  TRY(p.expect_token(TokenKind::LParen));
  ObjectName name = parse_operator_name(p);
  TRY(p.expect_token(TokenKind::RParen));
  return name;
}

// The slot an option fills: FUNCTION and PROCEDURE share one, each other
// keyword has its own.
bool option_already_given(const CreateOperator& op, bool function_given, Keyword keyword) {
  // The argument serves only for its type: has(OperatorOption::Join{}) asks whether some stored
  // option is a Join, whatever its contents.
  auto has = [&](auto kind) {
    for (const OperatorOption& option : op.options) {
      if (holds_alternative<decltype(kind)>(option.kind)) return true;
    }
    return false;
  };
  switch (keyword) {
    case Keyword::FUNCTION:
    // Answered from the caller's flag, which is set once either keyword has been read, so
    // PROCEDURE after FUNCTION counts as a duplicate.
    case Keyword::PROCEDURE: return function_given;
    case Keyword::LEFTARG: return op.left_arg.has_value();
    case Keyword::RIGHTARG: return op.right_arg.has_value();
    case Keyword::COMMUTATOR: return has(OperatorOption::Commutator{});
    case Keyword::NEGATOR: return has(OperatorOption::Negator{});
    case Keyword::RESTRICT: return has(OperatorOption::Restrict{});
    case Keyword::JOIN: return has(OperatorOption::Join{});
    case Keyword::HASHES: return has(OperatorOption::Hashes{});
    default: return has(OperatorOption::Merges{});
  }
}

// Reads one option and puts it where it belongs: the function and the argument types have fields
// of their own, the others are appended to op.options in written order.
Result<void> parse_operator_option(Parser& p, CreateOperator& op, bool& function_given) {
  TRY_ASSIGN(Keyword keyword, p.expect_one_of_keywords(kOperatorOptionKeywords));
  // Tested before the value is read: in `LEFTARG = int, LEFTARG = text` the second LEFTARG is
  // refused at its keyword and int is not overwritten.
  if (option_already_given(op, function_given, keyword)) {
    return ParserError::syntax(fmt::format("Duplicate or unexpected keyword {} in CREATE OPERATOR",
                                           keyword_name(keyword)));
  }
  // These two are plain flags with no value, so they must be handled before "=" is demanded.
  if (keyword == Keyword::HASHES || keyword == Keyword::MERGES) {
    op.options.push_back(keyword == Keyword::HASHES ? OperatorOption{OperatorOption::Hashes{}}
                                                    : OperatorOption{OperatorOption::Merges{}});
    return Result<void>();
  }
  TRY(p.expect_token(TokenKind::Eq));
  switch (keyword) {
    case Keyword::FUNCTION:
    case Keyword::PROCEDURE:
      op.function = TRY(parse_object_name(p, false, false));
      // Keeps which of the two keywords was written, as both store the name in the same field.
      op.is_procedure = keyword == Keyword::PROCEDURE;
      function_given = true;
      break;
    case Keyword::LEFTARG: op.left_arg = TRY(parse_data_type(p)); break;
    case Keyword::RIGHTARG: op.right_arg = TRY(parse_data_type(p)); break;
    case Keyword::COMMUTATOR:
      // COMMUTATOR and NEGATOR name operators, so they go through parse_operator_reference and may
      // use the OPERATOR(...) form; RESTRICT and JOIN below read ordinary object names.
      op.options.push_back(OperatorOption{OperatorOption::Commutator{TRY(parse_operator_reference(p))}});
      break;
    case Keyword::NEGATOR:
      op.options.push_back(OperatorOption{OperatorOption::Negator{TRY(parse_operator_reference(p))}});
      break;
    case Keyword::RESTRICT:
      op.options.push_back(OperatorOption{OperatorOption::Restrict{TRY(parse_object_name(p, false, false))}});
      break;
    default:
      op.options.push_back(OperatorOption{OperatorOption::Join{TRY(parse_object_name(p, false, false))}});
      break;
  }
  return Result<void>();
}

// "(" type [, type ...] ")" of a support function, "()" being empty; a comma
// before ")" is accepted only where `trailing_comma` says so.
Result<std::vector<DataType>> parse_type_list(Parser& p, bool trailing_comma) {
  std::vector<DataType> types;
  TRY(p.expect_token(TokenKind::LParen));
  // Needed before the loop, which reads a type first and would fail on "()".
  if (p.consume_token(TokenKind::RParen)) return types;
  while (true) {
    types.push_back(TRY(parse_data_type(p)));
    if (!p.consume_token(TokenKind::Comma)) break;
    // With trailing_comma set, `(int,)` ends here with one type. Without it, the ")" after the
    // comma goes to parse_data_type as if another type were due.
    if (trailing_comma && p.consume_token(TokenKind::RParen)) return types;
  }
  TRY(p.expect_token(TokenKind::RParen));
  return types;
}

// Reads what follows the word OPERATOR, for example `1 < (int, text) FOR SEARCH`: strategy number
// 1, operator <, left type int, right type text, purpose ForSearch.
Result<OperatorClassItem> parse_operator_item(Parser& p) {
  OperatorClassItem::Operator item;
  item.strategy_number = TRY(parse_literal_uint(p));
  item.operator_name = parse_operator_name(p);
  // Once "(" is there, exactly two types are required; without it op_types stays unset.
  if (p.consume_token(TokenKind::LParen)) {
    OperatorArgTypes types;
    types.left = TRY(parse_data_type(p));
    TRY(p.expect_token(TokenKind::Comma));
    types.right = TRY(parse_data_type(p));
    TRY(p.expect_token(TokenKind::RParen));
    item.op_types = std::move(types);
  }
  if (p.parse_keyword(Keyword::FOR)) {
    if (p.parse_keyword(Keyword::SEARCH)) {
      item.purpose = OperatorPurpose{OperatorPurpose::ForSearch{}};
    } else if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
      item.purpose =
          OperatorPurpose{OperatorPurpose::ForOrderBy{TRY(parse_object_name(p, false, false))}};
    } else {
      // FOR has already been taken, so anything but SEARCH or ORDER BY must be an error. Without
      // FOR the purpose stays unset.
      return p.expected("SEARCH or ORDER BY after FOR", p.peek_token());
    }
  }
  return OperatorClassItem{std::move(item)};
}

// The place of a type list decides its meaning: in `1 (int, text) f(int, int)` the list before the
// name becomes op_types and the one after it argument_types. Either may be missing.
Result<OperatorClassItem> parse_function_item(Parser& p) {
  OperatorClassItem::Function item;
  item.support_number = TRY(parse_literal_uint(p));
  // Only peeks, since parse_type_list expects to take the "(" itself.
  if (p.peek_token().token.kind == TokenKind::LParen) {
    item.op_types = TRY(parse_type_list(p, false));
  }
  item.function_name = TRY(parse_object_name(p, false, false));
  if (p.peek_token().token.kind == TokenKind::LParen) {
    // A trailing comma is allowed in the argument list but not in the operator types above.
    item.argument_types = TRY(parse_type_list(p, true));
  }
  return OperatorClassItem{std::move(item)};
}

// One item after AS, or none when the next word starts none.
Result<std::optional<OperatorClassItem>> parse_operator_class_item(Parser& p) {
  // The leading keyword picks the item reader. Once it is taken, a failure inside the item is an
  // error, and only the last return means "no item".
  if (p.parse_keyword(Keyword::OPERATOR)) return std::optional(TRY(parse_operator_item(p)));
  if (p.parse_keyword(Keyword::FUNCTION)) return std::optional(TRY(parse_function_item(p)));
  if (p.parse_keyword(Keyword::STORAGE)) {
    return std::optional(OperatorClassItem{OperatorClassItem::Storage{TRY(parse_data_type(p))}});
  }
  return std::optional<OperatorClassItem>();
}

}  // namespace

Result<Statement> parse_create_operator(Parser& p) {
  CreateOperator op;
  op.name = parse_operator_name(p);
  TRY(p.expect_token(TokenKind::LParen));
  bool function_given = false;
  // At least one option is required. After a comma another option keyword must follow, so a comma
  // before ")" is an error.
  do {
    TRY(parse_operator_option(p, op, function_given));
  } while (p.consume_token(TokenKind::Comma));
  TRY(p.expect_token(TokenKind::RParen));
  // Can be checked only after the whole list, because the options come in any order and FUNCTION
  // or PROCEDURE may be the last one.
  if (!function_given) return ParserError::syntax("CREATE OPERATOR requires FUNCTION parameter");
  return Statement{Box<CreateOperator>(std::move(op))};
}

Result<Statement> parse_create_operator_family(Parser& p) {
  CreateOperatorFamily family;
  family.name = TRY(parse_object_name(p, false, false));
  TRY(p.expect_keyword(Keyword::USING));
  family.using_ = TRY(parse_identifier(p));
  return Statement{Box<CreateOperatorFamily>(std::move(family))};
}

// All parts before AS have a fixed order, with DEFAULT and FAMILY optional; the items after AS may
// come in any order and are kept as written.
Result<Statement> parse_create_operator_class(Parser& p) {
  CreateOperatorClass op_class;
  op_class.name = TRY(parse_object_name(p, false, false));
  op_class.default_ = p.parse_keyword(Keyword::DEFAULT);
  TRY(p.expect_keyword_is(Keyword::FOR));
  TRY(p.expect_keyword_is(Keyword::TYPE));
  op_class.for_type = TRY(parse_data_type(p));
  TRY(p.expect_keyword(Keyword::USING));
  op_class.using_ = TRY(parse_identifier(p));
  if (p.parse_keyword(Keyword::FAMILY)) op_class.family = TRY(parse_object_name(p, false, false));
  TRY(p.expect_keyword_is(Keyword::AS));
  // The list ends at a word that starts no item, or after an item with no comma behind it. An
  // error inside an item returns from the function instead.
  while (true) {
    TRY_ASSIGN(std::optional<OperatorClassItem> item, parse_operator_class_item(p));
    if (!item) break;
    op_class.items.push_back(std::move(*item));
    if (!p.consume_token(TokenKind::Comma)) break;
  }
  return Statement{Box<CreateOperatorClass>(std::move(op_class))};
}

}  // namespace qsql
