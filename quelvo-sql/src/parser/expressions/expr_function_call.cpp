// Function calls: the argument list with its in-call clauses, and the
// clauses after the closing parenthesis (WITHIN GROUP, FILTER, IGNORE or
// RESPECT NULLS, OVER).

#include <fmt/core.h>

#include "ast/ast.h"
#include "parser/common/common.h"
#include "parser/expressions/expressions.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Sorts a parsed expression into one of three argument forms by its kind alone: a bare wildcard, a
// qualified wildcard, or any other expression, which is boxed. Unnamed arguments and the values of
// named ones both pass through here, so a wildcard ends up in the same form in either place.
FunctionArgExpr function_arg_expr(Expr expr) {
  if (holds_alternative<Box<Expr::Wildcard>>(expr.kind)) {
    return FunctionArgExpr{FunctionArgExpr::Wildcard{}};
  }
  // The name is moved out of expr, which this function owns and does not touch again after the
  // return.
  if (auto* qualified = get_if<Box<Expr::QualifiedWildcard>>(&expr.kind)) {
    return FunctionArgExpr{FunctionArgExpr::QualifiedWildcard{std::move((*qualified)->name)}};
  }
  return FunctionArgExpr{Box<Expr>(std::move(expr))};
}

FunctionArg unnamed(Expr expr) {
  return FunctionArg{FunctionArg::Unnamed{function_arg_expr(std::move(expr))}};
}

// The token kinds that may open the filler of ON OVERFLOW TRUNCATE. A number, a word or an opening
// parenthesis is not among them, so parse_listagg_on_overflow refuses it before any expression is
// read.
bool is_listagg_filler_token(TokenKind kind) {
  switch (kind) {
    case TokenKind::SingleQuotedString:
    case TokenKind::NationalStringLiteral:
    case TokenKind::QuoteDelimitedStringLiteral:
    case TokenKind::NationalQuoteDelimitedStringLiteral:
    case TokenKind::EscapedStringLiteral:
    case TokenKind::UnicodeStringLiteral:
    case TokenKind::HexStringLiteral:
      return true;
    default:
      return false;
  }
}

// Tells parse_function_call whether the null treatment was already given inside the parentheses.
// Arguments held as a subquery have no clause list and give false.
bool has_null_treatment_clause(const FunctionArguments& args) {
  const auto* list = get_if<FunctionArgumentList>(&args.kind);
  if (list == nullptr) return false;
  for (const FunctionArgumentClause& clause : list->clauses) {
    if (holds_alternative<FunctionArgumentClause::IgnoreOrRespectNulls>(clause.kind)) {
      return true;
    }
  }
  return false;
}

// A type reads a "(" after it as its size or modifiers, so a first argument
// whose rendering opens with one (as MySQL's && does) would be read back into
// a RETURNING type written straight before it.
bool returning_type_meets_parenthesis(const FunctionArgumentList& list) {
  // The caller runs this while list.clauses holds only what was read before the arguments.
  // DISTINCT or ALL would be written between the type and the first argument, so with either one
  // the two never touch.
  if (list.clauses.empty() || list.duplicate_treatment || list.args.empty()) return false;
  // Looking at the last clause is enough, because parse_json_clauses adds RETURNING after the null
  // clause.
  const FunctionArgumentClause& last = list.clauses.back();
  return holds_alternative<Box<JsonReturningClause>>(last.kind) &&
         to_string(list.args.front()).starts_with('(');
}

}  // namespace

// Expects the name to be consumed already and starts at the opening parenthesis. The clauses after
// the call are tried once each in a fixed order: WITHIN GROUP, FILTER, null treatment, OVER. One
// written out of that order stays unread for the caller, as FILTER does in f(x) OVER w FILTER
// (WHERE y).
Result<Function> parse_function_call(Parser& p, ObjectName name) {
  TRY(p.expect_token(TokenKind::LParen));
  Function function;
  function.name = std::move(name);
  const Token& first = p.peek_token_ref().token;
  // A query written without parentheses of its own, as in f(SELECT 1), is the whole argument: only
  // the closing parenthesis may follow it, with no second argument and no in-call clause.
  if (p.dialect().supports_subquery_as_function_argument() &&
      (first.is_keyword(Keyword::SELECT) || first.is_keyword(Keyword::WITH))) {
    function.args.kind = TRY(parse_query_with_stack_check(p));
    TRY(p.expect_token(TokenKind::RParen));
  } else {
    // This call consumes the closing parenthesis itself, unlike the query branch above.
    function.args.kind = TRY(parse_function_argument_list(p));
  }
  if (p.parse_keywords({Keyword::WITHIN, Keyword::GROUP})) {
    TRY(p.expect_token(TokenKind::LParen));
    TRY(p.expect_keyword_is(Keyword::ORDER));
    TRY(p.expect_keyword_is(Keyword::BY));
    function.within_group = TRY(parse_order_by_items(p));
    TRY(p.expect_token(TokenKind::RParen));
  }
  // FILTER, "(" and WHERE are taken one by one; a partial match stays taken.
  if (p.dialect().supports_filter_during_aggregation() && p.parse_keyword(Keyword::FILTER) &&
      p.consume_token(TokenKind::LParen) && p.parse_keyword(Keyword::WHERE)) {
    function.filter = Box<Expr>(TRY(parse_expr(p)));
    TRY(p.expect_token(TokenKind::RParen));
  }
  // A treatment after the parenthesis is looked for only when none stood inside, so a call carries
  // it in one place: as a clause of the argument list or in null_treatment.
  if (!has_null_treatment_clause(function.args)) {
    if (std::optional<Keyword> treatment =
            p.parse_one_of_keywords({Keyword::RESPECT, Keyword::IGNORE})) {
      // Once RESPECT or IGNORE is taken, NULLS must follow; the word is not given back to be read
      // as something else, such as an alias.
      TRY(p.expect_keyword_is(Keyword::NULLS));
      function.null_treatment = *treatment == Keyword::IGNORE ? NullTreatment::IgnoreNulls
                                                               : NullTreatment::RespectNulls;
    }
  }
  // OVER (...) holds a window specification, while OVER w refers to a named window. Anything but a
  // parenthesis is read as that name.
  if (p.parse_keyword(Keyword::OVER)) {
    if (p.consume_token(TokenKind::LParen)) {
      function.over = WindowType{TRY(parse_window_spec(p))};
    } else {
      function.over = WindowType{WindowType::NamedWindow{TRY(parse_identifier(p))}};
    }
  }
  return function;
}

// Starts just after the opening parenthesis and consumes the closing one. Clauses from both sides
// of the arguments share one vector, with clauses_before_args marking the border: f(NULL ON NULL x
// ORDER BY y) gives two clauses and a border of 1.
Result<FunctionArgumentList> parse_function_argument_list(Parser& p) {
  FunctionArgumentList list;
  list.clauses = TRY(parse_json_clauses(p));
  // Taken before the trailing clauses are added to the same vector; later the count could no
  // longer tell the two groups apart.
  list.clauses_before_args = list.clauses.size();
  // Leading clauses may stand without any argument, so f(NULL ON NULL) ends here with one clause
  // and no arguments.
  if (p.consume_token(TokenKind::RParen)) return list;
  list.duplicate_treatment = TRY(parse_duplicate_treatment(p));
  // Kept so that the error below points at the first argument and not at the token after the last
  // one.
  const Location args_start = p.peek_token_ref().span.start;
  list.args = TRY(p.parse_comma_separated(parse_function_arg, p.options().trailing_commas));
  // Has to run before the trailing clauses are added, since it takes the last clause to be the one
  // written just before the arguments.
  if (returning_type_meets_parenthesis(list)) {
    return ParserError::syntax(fmt::format(
        "An argument written in parentheses cannot follow a RETURNING type{}",
        to_string(args_start)));
  }
  std::vector<FunctionArgumentClause>& clauses = list.clauses;
  if (p.dialect().supports_null_treatment_in_function_args()) {
    if (std::optional<Keyword> treatment =
            p.parse_one_of_keywords({Keyword::RESPECT, Keyword::IGNORE})) {
      TRY(p.expect_keyword_is(Keyword::NULLS));
      clauses.push_back({FunctionArgumentClause::IgnoreOrRespectNulls{
          *treatment == Keyword::IGNORE ? NullTreatment::IgnoreNulls
                                        : NullTreatment::RespectNulls}});
    }
  }
  // From here to the closing parenthesis each clause is optional but the order is fixed. In f(x
  // LIMIT 1 ORDER BY y) nothing after LIMIT takes ORDER, so the check for the closing parenthesis
  // fails on it.
  if (p.parse_keywords({Keyword::ORDER, Keyword::BY})) {
    clauses.push_back({FunctionArgumentClause::OrderBy{TRY(parse_order_by_items(p))}});
  }
  if (p.parse_keyword(Keyword::LIMIT)) {
    clauses.push_back({FunctionArgumentClause::Limit{TRY(parse_expr(p))}});
  }
  if (p.is_dialect(DialectTypeId::MySql) && p.parse_keyword(Keyword::SEPARATOR)) {
    clauses.push_back({FunctionArgumentClause::Separator{TRY(parse_value(p))}});
  }
  if (std::optional<ListAggOnOverflow> overflow = TRY(parse_listagg_on_overflow(p))) {
    clauses.push_back(
        {FunctionArgumentClause::OnOverflow{Box<ListAggOnOverflow>(std::move(*overflow))}});
  }
  for (FunctionArgumentClause& clause : TRY(parse_json_clauses(p))) {
    clauses.push_back(std::move(clause));
  }
  TRY(p.expect_token(TokenKind::RParen));
  return list;
}

// Called twice for a list, before and after the arguments. The null clause is tried first, so
// RETURNING is the last element whenever it is present, which returning_type_meets_parenthesis
// relies on. With neither clause the vector is empty.
Result<std::vector<FunctionArgumentClause>> parse_json_clauses(Parser& p) {
  std::vector<FunctionArgumentClause> clauses;
  if (std::optional<JsonNullClause> null_clause = parse_json_null_clause(p)) {
    clauses.push_back({*null_clause});
  }
  if (p.parse_keyword(Keyword::RETURNING)) {
    TRY_ASSIGN(DataType type, parse_data_type(p));
    clauses.push_back({Box<JsonReturningClause>(JsonReturningClause{std::move(type)})});
  }
  return clauses;
}

// An empty result means neither word was written; an explicit ALL is kept as a value of its own.
// ALL DISTINCT sets both flags and is refused, with the error placed at ALL because the location
// is taken first.
Result<std::optional<DuplicateTreatment>> parse_duplicate_treatment(Parser& p) {
  const Location location = p.peek_token_ref().span.start;
  const bool all = p.parse_keyword(Keyword::ALL);
  const bool distinct = p.parse_keyword(Keyword::DISTINCT);
  if (all && distinct) {
    return ParserError::syntax(
        fmt::format("Cannot specify both ALL and DISTINCT{}", to_string(location)));
  }
  if (distinct) return std::optional(DuplicateTreatment::Distinct);
  if (all) return std::optional(DuplicateTreatment::All);
  return std::optional<DuplicateTreatment>();
}

// A named argument is tried first. Its name is read once: when no operator
// follows, the expression read as the name is the unnamed argument, as
// reading it again from the start would give it again.
Result<FunctionArg> parse_function_arg(Parser& p) {
  // Without expression names, a name can only be a single identifier, which the simpler function
  // handles.
  if (!p.dialect().supports_named_fn_args_with_expr_name()) return parse_named_or_unnamed_arg(p);
  const std::size_t start = p.index();
  Result<Expr> name = parse_expr(p);
  // A failed name is not final yet, as the argument may be a wildcard. Only an error that ends the
  // parse is returned at once, without trying another reading.
  if (!name.ok() && name.error().ends_the_parse()) return std::move(name).error();
  const std::size_t after_name = p.index();
  if (name.ok()) {
    Result<FunctionArgOperator> op = parse_function_named_arg_operator(p);
    if (op.ok()) {
      Result<Expr> value = parse_wildcard_expr(p);
      if (value.ok()) {
        return FunctionArg{FunctionArg::ExprNamed{std::move(name).value(),
                                                  function_arg_expr(std::move(value).value()),
                                                  op.value()}};
      }
      if (value.error().ends_the_parse()) return std::move(value).error();
    }
  }
  // Reached when the name did not parse, no operator followed it, or the value after the operator
  // failed. The wildcard test needs the position of the argument's first token.
  p.set_index(start);
  if (std::optional<Expr> wildcard = TRY(scan_wildcard(p))) return unnamed(std::move(*wildcard));
  if (!name.ok()) return std::move(name).error();
  // Jumps past the expression already held. For f(a + b) the position returns to the closing
  // parenthesis and a + b becomes the unnamed argument.
  p.set_index(after_name);
  return unnamed(std::move(name).value());
}

// Tries identifier, operator and value as one unit, and reads a plain argument when that gives
// nothing. In f(a + 1) the identifier a is read, + is no argument operator, and a + 1 is then read
// whole as an unnamed argument.
Result<FunctionArg> parse_named_or_unnamed_arg(Parser& p) {
  TRY_ASSIGN(std::optional<FunctionArg> named, p.maybe_parse([](Parser& p) -> Result<FunctionArg> {
    TRY_ASSIGN(Ident name, parse_identifier(p));
    TRY_ASSIGN(FunctionArgOperator op, parse_function_named_arg_operator(p));
    TRY_ASSIGN(Expr value, parse_wildcard_expr(p));
    return FunctionArg{FunctionArg::Named{std::move(name), function_arg_expr(std::move(value)), op}};
  }));
  if (named) return std::move(*named);
  return unnamed(TRY(parse_wildcard_expr(p)));
}

// VALUE is accepted without a dialect test, while each punctuation operator needs its own dialect
// flag. A token that is known but not enabled takes the same error path as an unknown one.
Result<FunctionArgOperator> parse_function_named_arg_operator(Parser& p) {
  if (p.parse_keyword(Keyword::VALUE)) return FunctionArgOperator::Value;
  const TokenWithSpan& token = p.next_token();
  switch (token.token.kind) {
    case TokenKind::Eq:
      if (p.dialect().supports_named_fn_args_with_eq_operator()) return FunctionArgOperator::Equals;
      break;
    case TokenKind::RArrow:
      if (p.dialect().supports_named_fn_args_with_rarrow_operator()) {
        return FunctionArgOperator::RightArrow;
      }
      break;
    case TokenKind::Assignment:
      if (p.dialect().supports_named_fn_args_with_assignment_operator()) {
        return FunctionArgOperator::Assignment;
      }
      break;
    case TokenKind::Colon:
      if (p.dialect().supports_named_fn_args_with_colon_operator()) return FunctionArgOperator::Colon;
      break;
    default: break;
  }
  // Stepping back first makes the error name the refused token and leaves that token unread.
  p.prev_token();
  return p.expected("argument operator", p.peek_token_ref());
}

// An empty optional means the clause is absent, which is no error. TRUNCATE '...' WITH COUNT
// stores the filler and sets with_count; TRUNCATE WITHOUT COUNT stores neither and relies on
// with_count starting out false.
Result<std::optional<ListAggOnOverflow>> parse_listagg_on_overflow(Parser& p) {
  if (!p.parse_keywords({Keyword::ON, Keyword::OVERFLOW})) return std::optional<ListAggOnOverflow>();
  if (p.parse_keyword(Keyword::ERROR)) {
    return std::optional(ListAggOnOverflow{ListAggOnOverflow::Error{}});
  }
  TRY(p.expect_keyword_is(Keyword::TRUNCATE));
  ListAggOnOverflow::Truncate truncate;
  const Token& next = p.peek_token_ref().token;
  // The filler may be left out, so WITH and WITHOUT are ruled out before the token is judged as a
  // filler.
  if (!next.is_keyword(Keyword::WITH) && !next.is_keyword(Keyword::WITHOUT)) {
    if (!is_listagg_filler_token(next.kind)) {
      return p.expected("either filler, WITH, or WITHOUT in LISTAGG", p.peek_token_ref());
    }
    truncate.filler = TRY(parse_expr(p));
  }
  if (p.parse_keyword(Keyword::WITH)) {
    truncate.with_count = true;
  } else if (!p.parse_keyword(Keyword::WITHOUT)) {
    return p.expected("either WITH or WITHOUT in LISTAGG", p.peek_token_ref());
  }
  TRY(p.expect_keyword_is(Keyword::COUNT));
  return std::optional(ListAggOnOverflow{std::move(truncate)});
}

// Has no error result: when neither phrase is there the answer is empty. As it also runs ahead of
// the first argument, it needs parse_keywords to give back a partial match, or the NULL of f(NULL)
// would be lost.
std::optional<JsonNullClause> parse_json_null_clause(Parser& p) {
  if (p.parse_keywords({Keyword::NULL_, Keyword::ON, Keyword::NULL_})) {
    return JsonNullClause::NullOnNull;
  }
  if (p.parse_keywords({Keyword::ABSENT, Keyword::ON, Keyword::NULL_})) {
    return JsonNullClause::AbsentOnNull;
  }
  return std::nullopt;
}

}  // namespace qsql
