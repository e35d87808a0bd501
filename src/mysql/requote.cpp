#include "mysql/requote.h"
#include "util/ascii.h"

#include <algorithm>
#include <array>

#include "ast/expr.h"
#include "ast/ident.h"
#include "mysql/column_spellings.h"
#include "util/variant.h"
#include "visit/visit.h"

namespace qlint {

namespace {

// PostgreSQL's reserved words, sorted: a bare name equal to one of them would
// not read back as a name.
constexpr auto kReservedWords = std::to_array<std::string_view>({
    "all",          "analyse",           "analyze",        "and",
    "any",          "array",             "as",             "asc",
    "asymmetric",   "authorization",     "binary",         "both",
    "case",         "cast",              "check",          "collate",
    "collation",    "column",            "concurrently",   "constraint",
    "create",       "cross",             "current_catalog", "current_date",
    "current_role", "current_schema",    "current_time",   "current_timestamp",
    "current_user", "default",           "deferrable",     "desc",
    "distinct",     "do",                "else",           "end",
    "except",       "false",             "fetch",          "for",
    "foreign",      "freeze",            "from",           "full",
    "grant",        "group",             "having",         "ilike",
    "in",           "initially",         "inner",          "intersect",
    "into",         "is",                "isnull",         "join",
    "lateral",      "leading",           "left",           "like",
    "limit",        "localtime",         "localtimestamp", "natural",
    "not",          "notnull",           "null",           "offset",
    "on",           "only",              "or",             "order",
    "outer",        "overlaps",          "placing",        "primary",
    "references",   "returning",         "right",          "select",
    "session_user", "similar",           "some",           "symmetric",
    "system_user",  "table",             "tablesample",    "then",
    "to",           "trailing",          "true",           "union",
    "unique",       "user",              "using",          "variadic",
    "verbose",      "when",              "where",          "window",
    "with",
});
static_assert(kReservedWords.size() == 101);

// Lengths compare first: most names differ in length from most words, and
// a search that compared texts in word order cost a string comparison at
// every step for each name the translation writes.
constexpr bool shorter_or_before(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

constexpr auto kReservedByLength = [] {
  auto words = kReservedWords;
  std::sort(words.begin(), words.end(), shorter_or_before);
  return words;
}();

bool is_reserved_word(std::string_view text) {
  return std::binary_search(kReservedByLength.begin(), kReservedByLength.end(), text, shorter_or_before);
}

bool is_lower_ascii_letter(char c) { return c >= 'a' && c <= 'z'; }

// A quoted identifier takes its output quoting: in backticks, or in double
// quotes under ANSI_QUOTES. A bare word inside an expression may be one of the
// words PostgreSQL reads as a call (CURRENT_DATE), so it stays as written.
void requote_backticks(qsql::Ident& ident) {
  if (ident.quote_style == '`' || ident.quote_style == '"') ident.quote_style = output_quote_style(ident.value);
}

// Walks an expression and re-quotes the identifiers it meets; a plain name
// that is a column of `columns` is written as its declaration is.
class MysqlIdentifierRequoter final : public qsql::VisitorMut {
 public:
  explicit MysqlIdentifierRequoter(const ColumnSpellings* columns) : columns_(columns) {}

  qsql::VisitFlow post_visit_expr(qsql::Expr& expr) override {
    if (auto* ident = qsql::get_if<qsql::Ident>(&expr.kind)) {
      requote_backticks(*ident);
      if (columns_ != nullptr) columns_->respell(*ident);
    } else if (auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      for (qsql::Ident& part : compound->idents) requote_backticks(part);
    }
    return qsql::VisitFlow::Continue;
  }

 private:
  const ColumnSpellings* columns_;
};

}  // namespace

// Any byte outside the ASCII range belongs to a non-ASCII character, which
// needs quoting: looking at bytes decides as decoding would.
bool needs_quoting(std::string_view text) {
  if (text.empty()) return true;
  if (text.front() != '_' && !is_lower_ascii_letter(text.front())) return true;
  const bool plain = std::all_of(text.begin() + 1, text.end(),
                                 [](char c) {
                                   return c == '_' || is_lower_ascii_letter(c) || qsql::is_ascii_digit(c);
                                 });
  return !plain || is_reserved_word(text);
}

std::optional<char> output_quote_style(std::string_view text) {
  if (!needs_quoting(text)) return std::nullopt;
  return '"';
}

void requote_identifier(qsql::Ident& ident) {
  if (ident.quote_style) return requote_backticks(ident);
  // PostgreSQL refuses a reserved word as a bare name: written quoted, it is
  // the name PostgreSQL folds the bare word to.
  std::string folded = qsql::ascii_lower(ident.value);
  if (!is_reserved_word(folded)) return;
  ident.value = std::move(folded);
  ident.quote_style = '"';
}

void requote_object_name(qsql::ObjectName& name) {
  for (qsql::ObjectNamePart& part : name.parts) {
    if (auto* ident = qsql::get_if<qsql::Ident>(&part.kind)) requote_identifier(*ident);
  }
}

void requote_expression(qsql::Expr& expr, const ColumnSpellings* columns) {
  // Most expressions re-quoted are a key's column, one name: no walk for it.
  if (auto* ident = qsql::get_if<qsql::Ident>(&expr.kind)) {
    requote_backticks(*ident);
    if (columns != nullptr) columns->respell(*ident);
    return;
  }
  MysqlIdentifierRequoter requoter(columns);
  (void)qsql::visit(expr, requoter);
}

}  // namespace qlint
