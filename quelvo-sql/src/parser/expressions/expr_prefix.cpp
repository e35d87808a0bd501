// The operand at the start of every expression: literals, typed literals,
// prefix operators, parenthesised forms, arrays and words.

#include <algorithm>

#include "parser/common/common.h"
#include "parser/expressions/data_type_keywords.h"
#include "parser/expressions/expr_failure_memo.h"
#include "parser/common/name_building.h"
#include "ast/ast.h"
#include "parser/dialect_hooks.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "util/ascii.h"

namespace qsql {

namespace {

bool is_plain_literal_token(TokenKind kind) {
  switch (kind) {
    case TokenKind::Number:
    case TokenKind::SingleQuotedString:
    case TokenKind::DoubleQuotedString:
    case TokenKind::TripleSingleQuotedString:
    case TokenKind::TripleDoubleQuotedString:
    case TokenKind::DollarQuotedString:
    case TokenKind::SingleQuotedByteStringLiteral:
    case TokenKind::DoubleQuotedByteStringLiteral:
    case TokenKind::TripleSingleQuotedByteStringLiteral:
    case TokenKind::TripleDoubleQuotedByteStringLiteral:
    case TokenKind::SingleQuotedRawStringLiteral:
    case TokenKind::DoubleQuotedRawStringLiteral:
    case TokenKind::TripleSingleQuotedRawStringLiteral:
    case TokenKind::TripleDoubleQuotedRawStringLiteral:
    case TokenKind::NationalStringLiteral:
    case TokenKind::QuoteDelimitedStringLiteral:
    case TokenKind::NationalQuoteDelimitedStringLiteral:
    case TokenKind::HexStringLiteral:
    case TokenKind::UnicodeStringLiteral:
    case TokenKind::Colon:
    case TokenKind::Placeholder:
      return true;
    default:
      return false;
  }
}

bool is_xml_word(const Word& word) {
  return !word.quote_style && ascii_eq_ignore_case(word.value, "xml");
}

// The one type name that may prefix a literal although it is no type keyword.
bool is_xml_type(const DataType& type) {
  const auto* custom = get_if<DataType::Custom>(&type.kind);
  if (custom == nullptr || custom->name.parts.size() != 1 || !custom->modifiers.empty()) {
    return false;
  }
  const auto* ident = get_if<Ident>(&custom->name.parts[0].kind);
  return ident != nullptr && is_xml_word(Word{ident->value, ident->quote_style, {}});
}

// The reading of the word as something other than a typed literal never
// fails the attempt here; it only tells whether the attempt can succeed.
bool may_start_typed_literal(const Token& token, bool xml_typed_strings) {
  const std::optional<Word> word = token.word();
  if (!word) return false;
  return is_data_type_keyword(word->keyword) || (xml_typed_strings && is_xml_word(*word));
}

ParserError not_a_typed_literal() { return ParserError::syntax("not a typed literal"); }

bool reads_double_ampersand_as_and(const Dialect& dialect) {
  return dialect.dialect_type_id() != DialectTypeId::PostgreSql &&
         dialect.supports_double_ampersand_operator();
}

// MySQL reads "&&" as AND, and "||" as OR under its default sql_mode, and the
// tree writes them back as the words. NOT, and BINARY where it casts, read the
// expression after them: written before AND or OR, such a word takes the word
// as its operand. So before "&&" or "||" it is no name either, and stays the
// operator that lacks its operand.
bool is_operator_word_before_and(const Dialect& dialect, const Word& word, const Token& next) {
  const bool logical = (next.kind == TokenKind::Overlap && reads_double_ampersand_as_and(dialect)) ||
                       (next.kind == TokenKind::StringConcat && dialect.supports_double_pipe_as_or());
  if (!logical) return false;
  return word.keyword == Keyword::NOT ||
         (word.keyword == Keyword::BINARY && dialect.supports_binary_keyword_as_cast());
}

// AS stands after an expression in every form that writes it, CAST(x AS t)
// or an alias, so it starts none: read as a name, it would become the
// operand of a word written before it, as NOT in CAST(NOT AS BINARY). MySQL
// writes the AND it reads for "&&" back in parentheses, where SELECT or WITH
// at the start of its left operand would open a query, so under MySQL these
// start no expression either. Nor does the AND written back: read as a name,
// it would become the operand of BINARY(1) written before it.
bool starts_no_expression(const Dialect& dialect, const Word& word) {
  if (word.keyword == Keyword::AS) return true;
  return reads_double_ampersand_as_and(dialect) &&
         (word.keyword == Keyword::SELECT || word.keyword == Keyword::WITH ||
          word.keyword == Keyword::AND);
}

// NOT, and MySQL's BINARY where it casts, read the expression after them.
// Where that reading fails on what starts an expression (a word that may be a
// name, a literal, "[", "(" or a sign), neither word is a name itself: read
// so, what follows it becomes a subscript, an operator or its operand, and the
// rendering of those can start the word's own reading again, which then
// succeeds. NOT RLIKE x && y, read as the name NOT, writes NOT RLIKE (x AND
// y): NOT over a call. NOT-2:a[1:b:] writes NOT - 2: a[1: b]: NOT over a path.
bool starts_operand(const Dialect& dialect, const Token& next) {
  switch (next.kind) {
    case TokenKind::LBracket:
    case TokenKind::LParen:
    case TokenKind::Minus:
    case TokenKind::Plus:
    case TokenKind::Tilde: return true;
    default: break;
  }
  // A colon after NOT is the path it is the root of, as in NOT: a.
  if (next.kind != TokenKind::Colon && is_plain_literal_token(next.kind)) return true;
  const std::optional<Word> word = next.word();
  return word && !dialect.is_reserved_for_identifier(word->keyword) &&
         !starts_no_expression(dialect, *word);
}

// In LIMIT's value a bare OFFSET opens the clause after it, so that a word
// read as a name before it (LIMIT NOT OFFSET 5) does not take it as its
// operand.
bool opens_offset_after_limit(ParserMode mode, const Token& next) {
  return mode == ParserMode::LimitValue && next.is_keyword(Keyword::OFFSET);
}

// The operand of MySQL's BINARY, which binds tighter than every operator
// but INTERVAL and COLLATE: BINARY a = b compares the cast a. A length in
// parentheses after the word is no length but the operand: BINARY(1) + b
// casts 1.
Result<Expr> parse_binary_operand(Parser& p) {
  return parse_subexpr_with_stack_check(p, p.dialect().precedence_value(Precedence::AtTimeZone));
}

// BINARY casts what follows it.
bool binary_cast_meets_operand(Parser& parser) {
  const std::size_t start = parser.index();
  Result<DataType> type = parse_data_type(parser);
  const bool binary = type.ok() && holds_alternative<DataType::Binary>(type.value().kind);
  parser.set_index(start);
  parser.next_token();
  const Token& next = parser.peek_token_ref().token;
  const bool meets =
      binary && starts_operand(parser.dialect(), next) && !opens_offset_after_limit(parser.mode(), next);
  parser.set_index(start);
  return meets;
}

// A CONVERT call is read as a function only when the CONVERT form fails on
// it. With two plain arguments it has the form's shape, and the second one
// may be written back as a type although it was none: MySQL's BINARY x
// writes CAST(x AS BINARY), which reads back as a type named CAST. Such a
// call is no function either, and the form's error stands.
bool has_convert_form_shape(const Word& word, const Expr& call) {
  if (word.keyword != Keyword::CONVERT) return false;
  const auto* function = get_if<Box<Function>>(&call.kind);
  const auto* list = function ? get_if<FunctionArgumentList>(&(*function)->args.kind) : nullptr;
  return list != nullptr && !list->duplicate_treatment && list->clauses.empty() &&
         list->args.size() == 2 && std::ranges::all_of(list->args, [](const FunctionArg& arg) {
           return holds_alternative<FunctionArg::Unnamed>(arg.kind);
         });
}

}  // namespace

Result<Expr> parse_prefix(Parser& p) {
  if (std::optional<Result<Expr>> own = hooks_of(p.dialect()).parse_prefix(p)) return std::move(*own);
  if (std::optional<Expr> typed = TRY(parse_typed_literal(p))) return std::move(*typed);
  const TokenWithSpan& token = p.next_token();
  const TokenKind kind = token.token.kind;
  const bool postgres = p.is_dialect(DialectTypeId::PostgreSql);
  if (is_plain_literal_token(kind) || (kind == TokenKind::EscapedStringLiteral && postgres) ||
      (kind == TokenKind::AtSign && !postgres)) {
    p.prev_token();
    return Expr{TRY(parse_value(p))};
  }
  switch (kind) {
    case TokenKind::Word: return parse_prefix_word(p, token);
    case TokenKind::Plus: return parse_prefix_operator(p, UnaryOperator::Plus, Precedence::MulDivMod);
    case TokenKind::Minus:
      return parse_prefix_operator(p, UnaryOperator::Minus, Precedence::MulDivMod);
    case TokenKind::Tilde:
      return parse_prefix_operator(p, UnaryOperator::BitwiseNot, Precedence::PlusMinus);
    case TokenKind::LBracket: return parse_array_expr(p, false);
    case TokenKind::LBrace:
      p.prev_token();
      return parse_odbc_escape(p);
    case TokenKind::LParen: return parse_parenthesized_prefix(p);
    default: break;
  }
  if (postgres) {
    switch (kind) {
      case TokenKind::PGSquareRoot:
        return parse_prefix_operator(p, UnaryOperator::PGSquareRoot, Precedence::PlusMinus);
      case TokenKind::PGCubeRoot:
        return parse_prefix_operator(p, UnaryOperator::PGCubeRoot, Precedence::PlusMinus);
      case TokenKind::DoubleExclamationMark:
        return parse_prefix_operator(p, UnaryOperator::PGPrefixFactorial, Precedence::PlusMinus);
      case TokenKind::AtSign:
        return parse_prefix_operator(p, UnaryOperator::PGAbs, Precedence::PlusMinus);
      default: break;
    }
  }
  if (p.dialect().supports_geometric_types()) {
    switch (kind) {
      case TokenKind::Sharp:
        return parse_prefix_operator(p, UnaryOperator::Hash, Precedence::PlusMinus);
      case TokenKind::AtDashAt:
        return parse_prefix_operator(p, UnaryOperator::AtDashAt, Precedence::PlusMinus);
      case TokenKind::QuestionMarkDash:
        return parse_prefix_operator(p, UnaryOperator::QuestionDash, Precedence::PlusMinus);
      case TokenKind::AtAt:
        return parse_prefix_operator(p, UnaryOperator::DoubleAt, Precedence::PlusMinus);
      case TokenKind::QuestionPipe:
        return parse_prefix_operator(p, UnaryOperator::QuestionPipe, Precedence::PlusMinus);
      default: break;
    }
  }
  return p.expected_at("an expression", p.index() - 1);
}

Result<std::optional<Expr>> parse_typed_literal(Parser& p) {
  if (!may_start_typed_literal(p.peek_token_ref().token, p.dialect().supports_xml_typed_string())) {
    return std::optional<Expr>();
  }
  const std::size_t start = p.index();
  const std::uint64_t key = p.failure_key(Parser::ExprAttempt::TypedLiteral);
  Result<Expr> typed = p.remembering_failure(key, [&]() -> Result<Expr> {
    TRY_ASSIGN(DataType type, parse_data_type(p));
    if (holds_alternative<DataType::Binary>(type.kind) &&
   p.dialect().supports_binary_keyword_as_cast()) {
      p.set_index(start);
      p.next_token();
      if (opens_offset_after_limit(p.mode(), p.peek_token_ref().token)) {
        return p.expected("the operand of BINARY", p.peek_token_ref());
      }
      TRY_ASSIGN(Expr operand, parse_binary_operand(p));
      return Expr{Box<Expr::Cast>(Expr::Cast{CastKind::Cast, std::move(operand),
                                             DataType{DataType::Binary{}}, false, std::nullopt})};
    }
    if (holds_alternative<DataType::Interval>(type.kind)) {
      // The literal is read again from just after the word INTERVAL.
      p.set_index(start);
      p.next_token();
      return parse_interval(p);
    }
    if (holds_alternative<DataType::Custom>(type.kind) &&
   !(is_xml_type(type) && p.dialect().supports_xml_typed_string())) {
      return not_a_typed_literal();
    }
    TRY_ASSIGN(ValueWithSpan value, parse_value(p));
    return Expr{Box<TypedString>(TypedString{std::move(type), std::move(value), false})};
  });
  if (typed.ok()) return std::optional<Expr>(std::move(typed).value());
  p.set_index(start);
  if (typed.error().ends_the_parse() ||
      (p.dialect().supports_binary_keyword_as_cast() && binary_cast_meets_operand(p))) {
    return std::move(typed).error();
  }
  return std::optional<Expr>();
}

Result<Expr> parse_prefix_operator(Parser& p, UnaryOperator op, Precedence operand_precedence) {
  TRY_ASSIGN(Expr operand,
             parse_subexpr_with_stack_check(p, p.dialect().precedence_value(operand_precedence)));
  return Expr{Expr::UnaryOp{op, std::move(operand)}};
}

Result<Expr> parse_parenthesized_prefix(Parser& p) {
  const Token& next = p.peek_token_ref().token;
  const ParserMode outer_mode = p.mode();
  p.set_mode(ParserMode::Normal);
  if (next.is_keyword(Keyword::SELECT) || next.is_keyword(Keyword::WITH)) {
    Result<Box<Query>> query = parse_query_with_stack_check(p);
    p.set_mode(outer_mode);
    TRY_ASSIGN(Box<Query> read, std::move(query));
    TRY(p.expect_token(TokenKind::RParen));
    return Expr{std::move(read)};
  }
  auto items = p.parse_comma_separated(parse_expr, p.options().trailing_commas);
  p.set_mode(outer_mode);
  TRY_ASSIGN(std::vector<Expr> exprs, std::move(items));
  Expr result = exprs.size() == 1 ? Expr{Expr::Nested{std::move(exprs.front())}}
                                  : Expr{Expr::Tuple{std::move(exprs)}};
  TRY(p.expect_token(TokenKind::RParen));
  return result;
}

Result<Expr> parse_array_expr(Parser& p, bool named) {
  TRY_ASSIGN(std::vector<Expr> elements, parse_comma_separated_until(p, TokenKind::RBracket));
  TRY(p.expect_token(TokenKind::RBracket));
  return Expr{Array{std::move(elements), named}};
}

Result<Expr> parse_prefix_word(Parser& p, const TokenWithSpan& token) {
  const Word word = *token.token.word();
  if (starts_no_expression(p.dialect(), word)) return p.expected("an expression", token);
  const std::size_t after_word = p.index();
  ++p.open_form_attempts_;
  Result<std::optional<Expr>> form = p.remembering_failure(
      p.failure_key(Parser::ExprAttempt::ReservedWordForm),
      [&] { return parse_prefix_by_reserved_word(p, word, token.span); });
  --p.open_form_attempts_;
  if (form.ok()) {
    if (form.value()) return std::move(*form.value());
    return parse_prefix_by_unreserved_word(p, word, token.span);
  }
  p.set_index(after_word);
  // A form that ran out of recursion budget is no reason to read its word as
  // a name: a CASE nested past the limit would read on as other arms.
  if (form.error().ends_the_parse() ||
      p.dialect().is_reserved_for_identifier(word.keyword)) {
    return std::move(form).error();
  }
  // A NOT EXISTS without its subquery is no name with the alias EXISTS: the
  // rendering, NOT AS EXISTS, reads back as the operator over AS.
  const Token& next = p.peek_token_ref().token;
  if (word.keyword == Keyword::NOT &&
      (next.is_keyword(Keyword::EXISTS) ||
       (starts_operand(p.dialect(), next) && !opens_offset_after_limit(p.mode(), next)))) {
    return std::move(form).error();
  }
  // Nor is ARRAY, whose elements a "[" after it starts, a name with a
  // subscript: written back, the subscript reads as its elements.
  if (word.keyword == Keyword::ARRAY && next.kind == TokenKind::LBracket) {
    return std::move(form).error();
  }
  Result<std::optional<Expr>> fallback =
      p.maybe_parse([&](Parser& p) { return parse_prefix_by_unreserved_word(p, word, token.span); });
  if (fallback.ok() && fallback.value() && !has_convert_form_shape(word, *fallback.value())) {
    return std::move(*fallback.value());
  }
  if (!fallback.ok()) return std::move(fallback).error();
  return std::move(form).error();
}

Result<std::optional<Expr>> parse_prefix_by_reserved_word(Parser& p, const Word& word,
                                                                  const Span& span) {
  using Found = std::optional<Expr>;
  const bool postgres = p.is_dialect(DialectTypeId::PostgreSql);
  switch (word.keyword) {
    case Keyword::ARRAY:
      if (!p.consume_token(TokenKind::LBracket)) break;
      return Found(TRY(parse_array_expr(p, true)));
    case Keyword::CASE: return Found(TRY(parse_case_expr(p)));
    case Keyword::CAST: return Found(TRY(parse_cast(p, CastKind::Cast)));
    case Keyword::TRY_CAST: return Found(TRY(parse_cast(p, CastKind::TryCast)));
    case Keyword::SAFE_CAST: return Found(TRY(parse_cast(p, CastKind::SafeCast)));
    case Keyword::CEIL: return Found(TRY(parse_ceil_floor(p, true)));
    case Keyword::FLOOR: return Found(TRY(parse_ceil_floor(p, false)));
    case Keyword::CONVERT: return Found(TRY(parse_convert(p, false)));
    case Keyword::TRY_CONVERT:
      if (!p.dialect().supports_try_convert()) break;
      return Found(TRY(parse_convert(p, true)));
    case Keyword::CURRENT_DATE:
    case Keyword::CURRENT_TIME:
    case Keyword::CURRENT_TIMESTAMP:
    case Keyword::LOCALTIME:
    case Keyword::LOCALTIMESTAMP:
      return Found(TRY(parse_time_function(p, 
          object_name_from_idents({Ident{std::string(word.value), word.quote_style, span}}))));
    case Keyword::CURRENT_CATALOG:
    case Keyword::CURRENT_USER:
    case Keyword::SESSION_USER:
    case Keyword::USER: {
      if (!postgres) break;
      Function function;
      function.name = object_name_from_idents({Ident{std::string(word.value), word.quote_style, span}});
      return Found(Expr{Box<Function>(std::move(function))});
    }
    case Keyword::EXISTS: return Found(TRY(parse_exists(p, false)));
    case Keyword::EXTRACT: return Found(TRY(parse_extract(p)));
    case Keyword::TRUE:
    case Keyword::FALSE:
      if (!p.dialect().supports_boolean_literals()) break;
      [[fallthrough]];
    case Keyword::NULL_:
      p.prev_token();
      return Found(Expr{TRY(parse_value(p))});
    case Keyword::INTERVAL: return Found(TRY(parse_interval(p)));
    case Keyword::MATCH:
      if (!p.dialect().supports_match_against()) break;
      return Found(TRY(parse_match_against(p)));
    case Keyword::NOT:
      if (opens_offset_after_limit(p.mode(), p.peek_token_ref().token)) {
        return p.expected("the operand of NOT", p.peek_token_ref());
      }
      return Found(TRY(parse_not(p)));
    case Keyword::OVERLAY: return Found(TRY(parse_overlay(p)));
    case Keyword::POSITION:
      if (p.peek_token_ref().token.kind != TokenKind::LParen) break;
      return Found(TRY(parse_position(p, Ident{std::string(word.value), word.quote_style, span})));
    case Keyword::PRIOR: {
      if (p.mode() != ParserMode::ConnectBy) break;
      TRY_ASSIGN(Expr operand, parse_subexpr_with_stack_check(p, 
                                   p.dialect().precedence_value(Precedence::PlusMinus)));
      return Found(Expr{Expr::Prior{std::move(operand)}});
    }
    case Keyword::SUBSTR:
    case Keyword::SUBSTRING:
      p.prev_token();
      return Found(TRY(parse_substring(p)));
    case Keyword::TRIM: return Found(TRY(parse_trim(p)));
    default: break;
  }
  if (!p.dialect().supports_geometric_types()) return Found();
  switch (word.keyword) {
    case Keyword::POINT: return Found(TRY(parse_geometric_literal(p, GeometricTypeKind::Point)));
    case Keyword::LINE: return Found(TRY(parse_geometric_literal(p, GeometricTypeKind::Line)));
    case Keyword::LSEG: return Found(TRY(parse_geometric_literal(p, GeometricTypeKind::LineSegment)));
    case Keyword::BOX: return Found(TRY(parse_geometric_literal(p, GeometricTypeKind::GeometricBox)));
    case Keyword::PATH:
      return Found(TRY(parse_geometric_literal(p, GeometricTypeKind::GeometricPath)));
    case Keyword::POLYGON: return Found(TRY(parse_geometric_literal(p, GeometricTypeKind::Polygon)));
    case Keyword::CIRCLE: return Found(TRY(parse_geometric_literal(p, GeometricTypeKind::Circle)));
    default: return Found();
  }
}

Result<Expr> parse_prefix_by_unreserved_word(Parser& p, const Word& word, const Span& span) {
  Ident ident{std::string(word.value), word.quote_style, span};
  const TokenWithSpan& next = p.peek_token_ref();
  if (next.token.kind == TokenKind::LParen) {
    TRY_ASSIGN(Function function, parse_function_call(p, object_name_from_idents({std::move(ident)})));
    return Expr{Box<Function>(std::move(function))};
  }
  const TokenKind kind = next.token.kind;
  const bool introducer_string = kind == TokenKind::SingleQuotedString ||
                                 kind == TokenKind::DoubleQuotedString ||
                                 kind == TokenKind::HexStringLiteral;
  if (introducer_string && !word.value.empty() && word.value.front() == '_') {
    const TokenWithSpan& string = p.next_token();
    std::string text(*string.token.text());
    Value value = kind == TokenKind::SingleQuotedString
                      ? Value{Value::SingleQuotedString{std::move(text)}}
                  : kind == TokenKind::DoubleQuotedString
                      ? Value{Value::DoubleQuotedString{std::move(text)}}
                      : Value{Value::HexStringLiteral{std::move(text)}};
    return Expr{Expr::Prefixed{std::move(ident),
                               Expr{ValueWithSpan{std::move(value), string.span}}}};
  }
  if (is_operator_word_before_and(p.dialect(), word, next.token)) return p.expected("an expression", next);
  return Expr{std::move(ident)};
}

}  // namespace qsql
