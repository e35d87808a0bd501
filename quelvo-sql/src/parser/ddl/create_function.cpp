// CREATE FUNCTION in its PostgreSQL form, the argument definitions of routine
// signatures and the argument list of an aggregate signature.

#include <fmt/core.h>

#include "ast/ast_statements.h"
#include "ast/expr.h"
#include "ast/function_def.h"
#include "ast/keyword_enums.h"
#include "ast/operate_function_arg.h"
#include "ast/short_clauses.h"
#include "parser/common/common.h"
#include "parser/common/name_building.h"
#include "parser/ddl/ddl.h"
#include "parser/ddl/function_set_param.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Callers pass either a bare keyword or a whole choice such as "SECURITY { DEFINER | INVOKER }",
// which becomes the start of the message.
ParserError specified_more_than_once(std::string_view option) {
  return ParserError::syntax(fmt::format("{} specified more than once", option));
}

// Sets `field` once; a second setting is the option's repeat error.
template <class T>
Result<void> set_once(std::optional<T>& field, T value, std::string_view repeat_text) {
  // Tested before the write, so a repeat leaves the first value in place and only the error comes
  // out.
  if (field) return specified_more_than_once(repeat_text);
  field = std::move(value);
  return Result<void>();
}

constexpr std::string_view kAsRepeat = "AS";
// Names all three keywords because they fill one field: IMMUTABLE followed by STABLE is refused
// just like IMMUTABLE given twice.
constexpr std::string_view kBehaviorRepeat = "IMMUTABLE | STABLE | VOLATILE";
constexpr std::string_view kCalledOnNullRepeat =
    "CALLED ON NULL INPUT | RETURNS NULL ON NULL INPUT | STRICT";

// One pass of the option loop: false when the next token starts no option.
Result<bool> parse_function_option(Parser& p, CreateFunction& function) {
  if (p.parse_keyword(Keyword::AS)) {
    // AS and RETURN both fill function_body, so either one after the other is also a repeat. The
    // message names the later keyword, and the test comes before the second body is read.
    if (function.function_body) return specified_more_than_once(kAsRepeat);
    function.function_body = TRY(parse_create_function_body_string(p));
  } else if (p.parse_keyword(Keyword::LANGUAGE)) {
    if (function.language) return specified_more_than_once("LANGUAGE");
    function.language = TRY(parse_identifier(p));
  } else if (p.parse_keyword(Keyword::IMMUTABLE)) {
    TRY(set_once(function.behavior, FunctionBehavior::Immutable, kBehaviorRepeat));
  } else if (p.parse_keyword(Keyword::STABLE)) {
    TRY(set_once(function.behavior, FunctionBehavior::Stable, kBehaviorRepeat));
  } else if (p.parse_keyword(Keyword::VOLATILE)) {
    TRY(set_once(function.behavior, FunctionBehavior::Volatile, kBehaviorRepeat));
  } else if (p.parse_keywords({Keyword::CALLED, Keyword::ON, Keyword::NULL_, Keyword::INPUT})) {
    TRY(set_once(function.called_on_null, FunctionCalledOnNull::CalledOnNullInput,
                 kCalledOnNullRepeat));
  } else if (p.parse_keywords({Keyword::RETURNS, Keyword::NULL_, Keyword::ON, Keyword::NULL_,
                               Keyword::INPUT})) {
    // This form and STRICT are kept as different enum values, so the spelling survives, yet they
    // share one field and cannot be combined with each other or with CALLED ON NULL INPUT.
    TRY(set_once(function.called_on_null, FunctionCalledOnNull::ReturnsNullOnNullInput,
                 kCalledOnNullRepeat));
  } else if (p.parse_keyword(Keyword::STRICT)) {
    TRY(set_once(function.called_on_null, FunctionCalledOnNull::Strict, kCalledOnNullRepeat));
  } else if (p.parse_keyword(Keyword::PARALLEL)) {
    // Checked as soon as PARALLEL is read, so a second PARALLEL gives the repeat error whatever
    // word follows it.
    if (function.parallel) return specified_more_than_once("PARALLEL { UNSAFE | RESTRICTED | SAFE }");
    if (p.parse_keyword(Keyword::UNSAFE)) {
      function.parallel = FunctionParallel::Unsafe;
    } else if (p.parse_keyword(Keyword::RESTRICTED)) {
      function.parallel = FunctionParallel::Restricted;
    } else if (p.parse_keyword(Keyword::SAFE)) {
      function.parallel = FunctionParallel::Safe;
    } else {
      // PARALLEL has been taken by now, so a wrong word has to be an error: returning false would
      // end the option loop with the keyword lost.
      return p.expected("one of UNSAFE | RESTRICTED | SAFE", p.peek_token());
    }
  } else if (p.parse_keyword(Keyword::SECURITY)) {
    if (function.security) return specified_more_than_once("SECURITY { DEFINER | INVOKER }");
    if (p.parse_keyword(Keyword::DEFINER)) {
      function.security = FunctionSecurity::Definer;
    } else if (p.parse_keyword(Keyword::INVOKER)) {
      function.security = FunctionSecurity::Invoker;
    } else {
      return p.expected("DEFINER or INVOKER", p.peek_token());
    }
  } else if (p.parse_keyword(Keyword::SET)) {
    // SET is the one option that may repeat; each setting is appended in written order.
    function.set_params.push_back(TRY(parse_function_set_param(p)));
  } else if (p.parse_keyword(Keyword::RETURN)) {
    if (function.function_body) return specified_more_than_once("RETURN");
    function.function_body = CreateFunctionBody{CreateFunctionBody::Return{TRY(parse_expr(p))}};
  } else {
    // Nothing has been taken on this path, so the token that ended the options is still there for
    // whoever reads on after the statement.
    return false;
  }
  return true;
}

// The name or the type of an argument, read as a type first: a second type
// after it makes the first reading the argument's name, its word written
// back as a quoted name would be: with its quotes, and a quote inside them
// doubled, so that the name reads back as the same word. A name is one word:
// a first reading of several tokens (in_key.character, int[]) before a second
// type is refused, where taking its last word alone would lose the rest. No
// second reading is tried before one of `stop_words`.
Result<std::pair<std::optional<Ident>, DataType>> parse_name_and_type(
    Parser& p, std::initializer_list<Keyword> stop_words) {
  // Remembers where the first token is stored, not its text, so that the check below can tell
  // whether the first reading took exactly one token. This relies on peek_token_ref and p.tokens()
  // referring to the same storage, which must stay in place meanwhile.
  const TokenWithSpan* const first_token = &p.peek_token_ref();
  TRY_ASSIGN(DataType first, parse_data_type(p));
  const Token& next = p.peek_token().token;
  for (Keyword stop : stop_words) {
    // A plain word can read as a type, which is how an argument name gets through the first
    // reading. Without this stop, `int DEFAULT 0` could come out as an argument named int of type
    // DEFAULT.
    if (next.is_keyword(stop)) return std::pair{std::optional<Ident>(), std::move(first)};
  }
  const std::size_t after_first = p.index();
  // A failed second reading is not an error here: it yields an empty optional. For `int)` the ")"
  // starts no type, so int is the type and there is no name.
  TRY_ASSIGN(std::optional<DataType> second,
             p.maybe_parse([](Parser& q) { return parse_data_type(q); }));
  if (!second) return std::pair{std::optional<Ident>(), std::move(first)};
  // The index after the first reading is one past its last token. For `a int`, the token before
  // that index is a, the same object as first_token, so a becomes the name and int the type.
  const TokenWithSpan& last = p.tokens()[after_first - 1];
  const std::optional<Word> word = last.token.word();
  // A last token that is no word, such as the "]" of int[], fails the first test; a first reading
  // longer than one token fails the second.
  if (!word || &last != first_token) return p.expected("a name or type", last);
  const Ident as_written{std::string(word->value), word->quote_style, {}};
  return std::pair{std::optional<Ident>(new_ident(to_string(as_written))), std::move(*second)};
}

}  // namespace

// Reads what follows SET: a name, then FROM CURRENT, or "=" or TO with DEFAULT or a list of
// values. `SET x TO a, b` gives Values with two expressions, `SET x = DEFAULT` gives Default.
Result<FunctionDefinitionSetParam> parse_function_set_param(Parser& p) {
  FunctionDefinitionSetParam param;
  param.name = TRY(parse_object_name(p, false, false));
  // Tried before the "=" or TO check because this form has neither.
  if (p.parse_keywords({Keyword::FROM, Keyword::CURRENT})) {
    param.value.kind = FunctionSetValue::FromCurrent{};
    return param;
  }
  if (!p.consume_token(TokenKind::Eq) && !p.parse_keyword(Keyword::TO)) {
    return p.expected("= or TO", p.peek_token());
  }
  // Has to come before the expression list, so that the bare word DEFAULT becomes its own kind of
  // value and is not handed to parse_expr.
  if (p.parse_keyword(Keyword::DEFAULT)) {
    param.value.kind = FunctionSetValue::Default{};
  } else {
    param.value.kind = FunctionSetValue::Values{
        TRY(p.parse_comma_separated(parse_expr, p.options().trailing_commas))};
  }
  return param;
}

// The fixed parts are read first, in the order name, arguments, RETURNS; the options that follow
// may come in any order and are gathered by parse_function_option straight into the statement.
Result<Statement> parse_create_function(Parser& p, bool /*or_alter*/, bool or_replace,
                                                bool temporary) {
  if (!p.is_dialect(DialectTypeId::PostgreSql)) {
    // Steps back one token so that the error reports the word just taken instead of the one after
    // it.
    p.prev_token();
    return p.expected("an object type after CREATE", p.peek_token());
  }
  CreateFunction function;
  function.or_replace = or_replace;
  function.temporary = temporary;
  function.name = TRY(parse_object_name(p, false, false));
  TRY(p.expect_token(TokenKind::LParen));
  // Created before any argument is read, so `f()` holds a present but empty list, which differs
  // from having no list at all.
  function.args.emplace();
  // The list reader is called only when something stands before ")", so an empty pair of
  // parentheses is accepted.
  if (p.peek_token().token.kind != TokenKind::RParen) {
    *function.args =
        TRY(p.parse_comma_separated(parse_operate_function_arg, p.options().trailing_commas));
  }
  TRY(p.expect_token(TokenKind::RParen));
  // The return type is read only here, ahead of the options. Inside the option loop RETURNS
  // matches only as the start of RETURNS NULL ON NULL INPUT.
  if (p.parse_keyword(Keyword::RETURNS)) {
    const bool set_of = p.parse_keyword(Keyword::SETOF);
    TRY_ASSIGN(DataType type, parse_data_type(p));
    function.return_type =
        set_of ? FunctionReturnType{FunctionReturnType::SetOf{std::move(type)}}
               : FunctionReturnType{FunctionReturnType::DataType{std::move(type)}};
  }
  // The work is done in the condition: each call reads one option, false ends the loop, and TRY
  // returns any error from the whole function.
  while (TRY(parse_function_option(p, function))) {
  }
  return Statement{Box<CreateFunction>(std::move(function))};
}

Result<OperateFunctionArg> parse_operate_function_arg(Parser& p) {
  OperateFunctionArg arg;
  if (std::optional<Keyword> mode =
          p.parse_one_of_keywords({Keyword::IN, Keyword::OUT, Keyword::INOUT, Keyword::VARIADIC})) {
    // The final branch can only be VARIADIC, as the call above accepts just these four keywords.
    // Without a mode keyword the field stays as constructed.
    arg.mode = *mode == Keyword::IN      ? ArgMode::In
               : *mode == Keyword::OUT   ? ArgMode::Out
               : *mode == Keyword::INOUT ? ArgMode::InOut
                                         : ArgMode::Variadic;
  }
  // DEFAULT is a stop word because it could otherwise read as a type. "=" needs no such entry,
  // being a symbol that starts no type.
  TRY_ASSIGN(auto name_and_type, parse_name_and_type(p, {Keyword::DEFAULT}));
  arg.name = std::move(name_and_type.first);
  arg.data_type = std::move(name_and_type.second);
  // DEFAULT and "=" store the same expression, and which of them was written is not recorded.
  if (p.parse_keyword(Keyword::DEFAULT) || p.consume_token(TokenKind::Eq)) {
    arg.default_expr = Box<Expr>(TRY(parse_expr(p)));
  }
  return arg;
}

// Reads one or more arguments; unlike parse_operate_function_arg it takes no mode but IN and no
// default value. The do-while means an empty list is not accepted here.
Result<std::vector<OperateFunctionArg>> parse_aggregate_signature(Parser& p) {
  std::vector<OperateFunctionArg> args;
  do {
    OperateFunctionArg arg;
    if (p.parse_keyword(Keyword::IN)) {
      arg.mode = ArgMode::In;
    } else if (const TokenWithSpan& next = p.peek_token();
               next.token.is_keyword(Keyword::OUT) || next.token.is_keyword(Keyword::INOUT) ||
               next.token.is_keyword(Keyword::VARIADIC)) {
      // Refused before the type is read, since these words could otherwise pass as a type or an
      // argument name.
      return p.expected("IN or argument type in aggregate signature", next);
    }
    // ORDER is a stop word so that in `int ORDER BY ...` int remains the type instead of becoming
    // the name of an argument of type ORDER.
    TRY_ASSIGN(auto name_and_type,
               parse_name_and_type(p, {Keyword::DEFAULT, Keyword::ORDER}));
    arg.name = std::move(name_and_type.first);
    arg.data_type = std::move(name_and_type.second);
    // The token is only looked at, so the error points at the DEFAULT or "=" itself.
    if (const TokenWithSpan& next = p.peek_token();
        next.token.is_keyword(Keyword::DEFAULT) || next.token.kind == TokenKind::Eq) {
      return p.expected("',' or ')' or ORDER BY after aggregate argument type", next);
    }
    args.push_back(std::move(arg));
  } while (!p.is_comma_separated_end(p.options().trailing_commas));
  return args;
}

Result<CreateFunctionBody> parse_create_function_body_string(Parser& p) {
  CreateFunctionBody::AsBeforeOptions body;
  body.body = TRY(parse_function_body_literal(p));
  // A second literal after a comma is the link symbol: `AS 'lib', 'sym'` gives body 'lib' and
  // link_symbol 'sym'.
  if (p.consume_token(TokenKind::Comma)) body.link_symbol = TRY(parse_function_body_literal(p));
  return CreateFunctionBody{std::move(body)};
}

Result<Expr> parse_function_body_literal(Parser& p) {
  const TokenWithSpan& next = p.peek_token();
  // Copied before any token is taken, so both branches give the value the position of the literal
  // itself.
  const Span span = next.span;
  // Dollar quoting is kept as its own kind of value; anything parse_literal_string reads below is
  // stored as a single-quoted string.
  if (std::optional<DollarQuotedString> dollar = next.token.dollar_quoted()) {
    p.next_token();
    return Expr{ValueWithSpan{Value{Box<DollarQuotedString>(std::move(*dollar))}, span}};
  }
  TRY_ASSIGN(std::string text, parse_literal_string(p));
  return Expr{ValueWithSpan{Value{Value::SingleQuotedString{std::move(text)}}, span}};
}

}  // namespace qsql
