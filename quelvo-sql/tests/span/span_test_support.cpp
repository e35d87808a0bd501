/*
 * Turns SQL text into spans that tests compare as strings, and builds located nodes for trees put
 * together by hand. check_rows parses each row, applies the row's measure to the statement and
 * compares the text from shown. The accessors build on one another: item_expr and from_item go
 * through select_of, which goes through query_of. A wrong shape records a non-fatal failure and
 * yields a shared empty node, so the caller still gets a valid reference.
 */
#include "parser/statements/statements.h"
#include "span_test_support.h"

#include <string>
#include <vector>

#include "parser/parser.h"
#include "util/writer.h"

namespace qsql::testing {

std::string shown(const Span& span) {
  if (span.is_empty()) return "empty";
  return std::to_string(span.start.line) + ":" + std::to_string(span.start.column) + "-" +
         std::to_string(span.end.line) + ":" + std::to_string(span.end.column);
}

Statement parse_statement(const Dialect& dialect, std::string_view sql) {
  Result<std::vector<Statement>> parsed = Parser::parse_sql(dialect, sql);
  if (!parsed.ok()) {
    ADD_FAILURE() << "does not parse: " << sql << "\n" << to_string(parsed.error());
    return Statement{Box<Query>{}};
  }
  // front() below needs a non-empty list, and with two or more statements the extra ones would go
  // unmeasured, so any count but one is a failure.
  if (parsed.value().size() != 1) {
    ADD_FAILURE() << "not one statement: " << sql;
    return Statement{Box<Query>{}};
  }
  return std::move(parsed.value().front());
}

namespace {

// The accessors return references, so their fallbacks need static storage; a local would dangle.
const Query kNoQuery{};
const Select kNoSelect{};
const Expr kNoExpr{};
const TableWithJoins kNoTable{};

}  // namespace

const Query& query_of(const Statement& statement) {
  if (const auto* query = qsql::get_if<Box<Query>>(&statement.kind)) return **query;
  ADD_FAILURE() << "not a query";
  return kNoQuery;
}

const Select& select_of(const Statement& statement) {
  const SetExpr& body = *query_of(statement).body;
  if (const auto* select = qsql::get_if<Box<Select>>(&body.kind)) return **select;
  ADD_FAILURE() << "not a SELECT";
  return kNoSelect;
}

const Expr& item_expr(const Statement& statement, std::size_t index) {
  const Select& select = select_of(statement);
  // An index past the end and an item of another kind both fall through to the same failure.
  if (index < select.projection.size()) {
    const auto& item = select.projection[index].kind;
    if (const auto* unnamed = qsql::get_if<SelectItem::UnnamedExpr>(&item)) return unnamed->expr;
    if (const auto* aliased = qsql::get_if<SelectItem::ExprWithAlias>(&item)) return aliased->expr;
  }
  ADD_FAILURE() << "no expression item " << index;
  return kNoExpr;
}

const TableWithJoins& from_item(const Statement& statement, std::size_t index) {
  const Select& select = select_of(statement);
  if (index < select.from.size()) return select.from[index];
  ADD_FAILURE() << "no FROM item " << index;
  return kNoTable;
}

void check_rows(std::span<const SpanRow> rows) {
  for (const SpanRow& row : rows) {
    const Statement statement = parse_statement(row.dialect, row.sql);
    EXPECT_EQ(shown(row.measure(statement)), row.expected)
        << "SQL: " << row.sql << "\nnode: " << row.path;
  }
}

Span span_at(std::uint32_t line, std::uint32_t column, std::uint32_t length) {
  // The end column is exclusive: "END" at 3:1 has length 3 and ends at 3:4.
  return Span{Location{line, column}, Location{line, column + length}};
}

Ident ident_at(std::string_view name, std::uint32_t line, std::uint32_t column) {
  // size() counts bytes while parsed columns count characters, so the two agree only for ASCII
  // names.
  return Ident{std::string(name), std::nullopt,
               span_at(line, column, static_cast<std::uint32_t>(name.size()))};
}

TokenWithSpan token_at(std::string_view keyword, std::uint32_t line, std::uint32_t column) {
  return TokenWithSpan{Token::make_keyword(keyword),
                       span_at(line, column, static_cast<std::uint32_t>(keyword.size()))};
}

Expr column_at(std::string_view name, std::uint32_t line, std::uint32_t column) {
  return Expr{ident_at(name, line, column)};
}

ObjectName name_at(std::string_view name, std::uint32_t line, std::uint32_t column) {
  return ObjectName{{ObjectNamePart{ident_at(name, line, column)}}};
}

}  // namespace qsql::testing
