/*
 * Follows columns turned BIGINT through a script and adds findings where a view, an SQL function
 * or a LIKE copy may be affected. The chunks are read once, in order, against a set of known
 * columns that grows on the way: views, INHERITS children and LIKE copies add columns of their
 * own, so later readers of those are matched too. A word search over the lowered text decides
 * which views and functions are parsed again. Tables and aliases are matched in that text rather
 * than by resolving scopes, and widened_uses then judges the form of the read.
 */
#include "rules/widened_columns.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "ast/ast_statements.h"
#include "chunks/parse_postgres.h"
#include "rules/chunk_finding.h"
#include "rules/widened_uses.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qlint {

namespace {

// Expects lowered text: an uppercase letter would count as a word's edge. Bytes from 0x80 up
// belong to words, so a UTF-8 name stays whole; the cast is needed because a signed char would
// make them negative.
bool word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Whether the lowered text holds the name as a word of its own.
bool names_word(std::string_view lowered, std::string_view name) {
  // The search resumes one byte after a failed match, so a hit inside a longer word does not hide
  // a later one: for `id` in `user_id, id` the hit at 5 fails on the `_` before it and the one at
  // 9 succeeds.
  for (std::size_t at = lowered.find(name); at != std::string_view::npos; at = lowered.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !word_byte(lowered[at - 1])) && (end == lowered.size() || !word_byte(lowered[end]))) return true;
  }
  return false;
}

// Whether the lowered text holds the text with a word's end after it.
bool ends_word(std::string_view lowered, std::string_view text) {
  // Only the end is checked, because the texts passed in begin with `)`, which is no word byte: `)
  // x` is found in `) x where` but not in `) xy`.
  for (std::size_t at = lowered.find(text); at != std::string_view::npos; at = lowered.find(text, at + 1)) {
    const std::size_t end = at + text.size();
    if (end == lowered.size() || !word_byte(lowered[end])) return true;
  }
  return false;
}

// The words of a lowered text, first to last.
template <class OnWord>
bool any_word(std::string_view lowered, const OnWord& on_word) {
  // The callback returns true to stop the scan, and that becomes the result; false asks for the
  // next word.
  std::size_t at = 0;
  while (at < lowered.size()) {
    while (at < lowered.size() && !word_byte(lowered[at])) ++at;
    const std::size_t begin = at;
    while (at < lowered.size() && word_byte(lowered[at])) ++at;
    if (at > begin && on_word(lowered.substr(begin, at - begin))) return true;
  }
  return false;
}

// Whether a statement that begins so may read a column in its body: a view or
// a function. Its tree was let go after the parse, so it is read from its text.
bool creates_view_or_function(std::string_view lowered) {
  constexpr std::string_view MODIFIERS[] = {"or", "replace", "temp", "temporary", "recursive", "materialized"};
  int word = 0;
  bool found = false;
  any_word(lowered, [&](std::string_view text) {
    if (word++ == 0) return text != "create";
    // The first word that is no modifier decides: `create or replace view v` stops at `view` and
    // is found, `create table t` stops at `table` and is not.
    if (std::find(std::begin(MODIFIERS), std::end(MODIFIERS), text) != std::end(MODIFIERS)) return false;
    found = text == "view" || text == "function" || text == "procedure";
    return true;
  });
  return found;
}

std::string lowered_table(const NormalizedTableName& table) { return qsql::ascii_lower(table.table); }

// The widened columns so far, found by their name and by their table's.
class Widened {
 public:
  explicit Widened(const std::vector<WidenedColumn>& widened) {
    for (const WidenedColumn& column : widened) add(column);
  }

  // An entry equal in table, column and type is dropped. The same column name with another table
  // or type gets an entry of its own.
  void add(WidenedColumn column) {
    std::vector<const WidenedColumn*>& named = by_column_[column.column];
    if (std::any_of(named.begin(), named.end(), [&](const WidenedColumn* known) { return *known == column; })) return;
    // The argument is moved from here on, so the table key below is taken from the stored entry,
    // which both indexes point at.
    const WidenedColumn& kept = columns_.emplace_back(std::move(column));
    named.push_back(&kept);
    by_table_[lowered_table(kept.table)].push_back(&kept);
  }

  // Whether the lowered text names a widened column, or the table of one
  // (which `*` reads).
  bool named_in(std::string_view lowered) const {
    return any_word(lowered, [&](std::string_view word) {
      const std::string name(word);
      return by_column_.contains(name) || by_table_.contains(name);
    });
  }

  // The widened column the expression names, among the columns of the
  // tables the text that holds it names. A qualifier names the table, an
  // alias the text gives it ("t x", "t AS x"), or a query's result, whose
  // columns may be the table's ("(SELECT ...) x", "x AS (SELECT ...)").
  const WidenedColumn* of(const qsql::Expr& expr, std::string_view lowered) const {
    // In `s.t.id` the last part is the column and the one before it the qualifier. A bare `id` has
    // no qualifier, and other kinds of expression leave the column null.
    const qsql::Ident* column = qsql::get_if<qsql::Ident>(&expr.kind);
    const qsql::Ident* qualifier = nullptr;
    if (const auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr.kind)) {
      if (compound->idents.empty()) return nullptr;
      column = &compound->idents.back();
      if (compound->idents.size() >= 2) qualifier = &compound->idents[compound->idents.size() - 2];
    }
    if (column == nullptr) return nullptr;
    const auto found = by_column_.find(normalized_ident_name(*column));
    if (found == by_column_.end()) return nullptr;
    const std::string alias = qualifier == nullptr ? std::string() : qsql::ascii_lower(normalized_ident_name(*qualifier));
    // In `select x.id from (select id from t) x` the qualifier stands for a query's result, found
    // by `) x`. It does not tell the table behind it, so the table's name in the text is then
    // enough.
    const bool names_result = qualifier != nullptr && (ends_word(lowered, ") " + alias) ||
                                                       ends_word(lowered, ") as " + alias) ||
                                                       names_word(lowered, alias + " as ("));
    for (const WidenedColumn* widened : found->second) {
      const std::string table = lowered_table(widened->table);
      if (!names_word(lowered, table)) continue;
      // `select a.id from t a` fits through `t a`. A column without a qualifier needs only its
      // table's name in the text, and the first entry that fits is returned.
      if (qualifier == nullptr || names_result || alias == table || names_word(lowered, table + " " + alias) ||
          names_word(lowered, table + " as " + alias)) {
        return widened;
      }
    }
    return nullptr;
  }

  // The copy matters: callers loop over it while add() may append to the very list it was taken
  // from.
  std::vector<const WidenedColumn*> of_table(const std::string& lowered_name) const {
    const auto found = by_table_.find(lowered_name);
    return found == by_table_.end() ? std::vector<const WidenedColumn*>() : found->second;
  }

  // The columns of the tables the text names.
  std::vector<const WidenedColumn*> named_tables(std::string_view lowered) const {
    std::vector<const WidenedColumn*> columns;
    for (const auto& [table, of_table] : by_table_) {
      if (names_word(lowered, table)) columns.insert(columns.end(), of_table.begin(), of_table.end());
    }
    return columns;
  }

 private:
  // A deque leaves its elements in place when it grows at the end, so the pointers in both
  // indexes, and in uses already found, stay valid. A vector would break them when it reallocates.
  std::deque<WidenedColumn> columns_;
  std::unordered_map<std::string, std::vector<const WidenedColumn*>> by_column_;
  std::unordered_map<std::string, std::vector<const WidenedColumn*>> by_table_;
};

std::string type_change(const WidenedColumn& column) {
  return fmt::format("the fix makes the column BIGINT in place of {}", column.type);
}

// Holds the state of one run. The chunks must be passed to read() in script order, since later
// statements are matched against what earlier ones added.
class WidenedReads {
 public:
  WidenedReads(const std::vector<WidenedColumn>& widened, RuleId rule, std::vector<Diagnostic>& diagnostics)
      : widened_(widened), rule_(rule), diagnostics_(diagnostics) {}

  void read(const ParsedChunk& parsed) {
    if (!parsed.parse.ok()) return;
    // A released chunk has no tree left, so INHERITS and LIKE are followed only where it is still
    // held. Views and functions are read from the text either way.
    if (!parsed.released) {
      for (const qsql::Statement& statement : parsed.parse.value()) {
        if (const auto* create = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) {
          follow_inherits(**create);
          follow_like(**create, parsed.chunk);
        }
      }
    }
    const std::string lowered = qsql::ascii_lower(parsed.chunk.text.view());
    if (!creates_view_or_function(lowered) || !widened_.named_in(lowered)) return;
    // These trees last until the end of this call, and the uses found in them point into them, so
    // no use may be stored.
    auto statements = parse_postgres(parsed.chunk.text.view());
    if (!statements.ok()) return;
    for (qsql::Statement& statement : statements.value()) {
      if (auto* view = qsql::get_if<qsql::Box<qsql::CreateView>>(&statement.kind)) {
        follow_view(statement, **view, lowered, parsed.chunk);
      } else if (const auto* function = qsql::get_if<qsql::Box<qsql::CreateFunction>>(&statement.kind)) {
        // A function without a LANGUAGE clause is read as SQL; one in another language is passed
        // over.
        if (!(*function)->language || is_sql_language((*function)->language->value)) {
          follow_function(statement, **function, lowered, parsed.chunk);
        }
      }
    }
  }

 private:
  WidenedUses uses_in(qsql::Statement& statement, std::string_view lowered) const {
    return widened_uses(statement, [&](const qsql::Expr& expr) { return widened_.of(expr, lowered); });
  }

  // For an integer column n of t read as `d + n` in a view, the message names `n`, `t` and `d +
  // n`, and the advice is `CAST(n AS integer)`.
  void name_reads(const WidenedUses& uses, std::string_view reader, const StatementChunk& chunk) {
    for (const WidenedUse& use : uses.unproven) {
      const WidenedColumn& column = *use.column;
      diagnostics_.push_back(chunk_finding(
          rule_, chunk,
          fmt::format("{} reads column `{}` of `{}` in `{}`; {}, for which PostgreSQL may refuse this or resolve it "
                      "otherwise.",
                      reader, column.column, column.table.table, use.reading, type_change(column)),
          fmt::format("Cast the column back where the {} reads it, as `CAST({} AS {})`.", qsql::ascii_lower(reader),
                      use.reference, column.type),
          FixResult{FixResult::Unfixable{}}));
    }
  }

  void follow_view(qsql::Statement& statement, const qsql::CreateView& view, std::string_view lowered,
                   const StatementChunk& chunk) {
    // The findings come before the check of the name, so a view whose name does not normalize is
    // still reported; it only adds no columns.
    const WidenedUses uses = uses_in(statement, lowered);
    name_reads(uses, "View", chunk);
    const std::optional<NormalizedTableName> name = normalized_table_name(view.name);
    if (!name) return;
    // The view's columns that are a widened column whole are BIGINT now too.
    const qsql::SetExpr* body = &*view.query->body;
    while (const auto* operation = qsql::get_if<qsql::SetExpr::SetOperation>(&body->kind)) body = &*operation->left;
    const auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&body->kind);
    if (select == nullptr) return;
    for (std::size_t n = 0; n < (*select)->projection.size(); ++n) {
      const qsql::SelectItem& item = (*select)->projection[n];
      const auto* unnamed = qsql::get_if<qsql::SelectItem::UnnamedExpr>(&item.kind);
      if (qsql::holds_alternative<qsql::SelectItem::Wildcard>(item.kind) ||
          qsql::holds_alternative<qsql::SelectItem::QualifiedWildcard>(item.kind) ||
          (unnamed != nullptr && (qsql::holds_alternative<qsql::Box<qsql::Expr::Wildcard>>(unnamed->expr.kind) ||
                                  qsql::holds_alternative<qsql::Box<qsql::Expr::QualifiedWildcard>>(unnamed->expr.kind)))) {
        // A star offers no single expression to compare, so the known columns of the tables in the
        // text are added to the view under their own names.
        for (const WidenedColumn* column : widened_.named_tables(lowered)) {
          widened_.add(WidenedColumn{*name, column->column, column->type});
        }
        continue;
      }
      const qsql::Expr* expr = nullptr;
      std::optional<std::string> output;
      if (unnamed != nullptr) {
        expr = &unnamed->expr;
        if (const auto* compound = qsql::get_if<qsql::Expr::CompoundIdentifier>(&expr->kind)) {
          if (!compound->idents.empty()) output = normalized_ident_name(compound->idents.back());
        } else {
          output = expr_identifier_normalized_name(*expr);
        }
      } else if (const auto* aliased = qsql::get_if<qsql::SelectItem::ExprWithAlias>(&item.kind)) {
        expr = &aliased->expr;
        output = normalized_ident_name(aliased->alias);
      }
      // The view's own column list wins over the item's name: in `create view v (a, b) as select
      // id, n from t`, the item at index 1 becomes b.
      if (n < view.columns.size()) output = normalized_ident_name(view.columns[n].name);
      if (expr == nullptr || !output) continue;
      // Compared by address, since an expression kept whole may stand elsewhere in the statement,
      // and only the item itself becomes a column of the view. `n + 1 as m` adds m, as the sum is
      // BIGINT too.
      for (const auto& [column, whole] : uses.kept_whole) {
        if (whole == expr) widened_.add(WidenedColumn{*name, *output, column->type});
      }
    }
  }

  void follow_function(qsql::Statement& statement, const qsql::CreateFunction& function, std::string_view lowered,
                       const StatementChunk& chunk) {
    const std::string* text = nullptr;
    if (function.function_body) {
      const qsql::Expr* body = nullptr;
      if (const auto* before = qsql::get_if<qsql::CreateFunctionBody::AsBeforeOptions>(&function.function_body->kind)) {
        body = &before->body;
      } else if (const auto* after =
                     qsql::get_if<qsql::CreateFunctionBody::AsAfterOptions>(&function.function_body->kind)) {
        body = &after->body;
      }
      const auto* literal = body == nullptr ? nullptr : qsql::get_if<qsql::ValueWithSpan>(&body->kind);
      if (literal != nullptr) {
        if (const auto* quoted = qsql::get_if<qsql::Value::SingleQuotedString>(&literal->value.kind)) {
          text = &quoted->value;
        } else if (const auto* dollar = qsql::get_if<qsql::Box<qsql::DollarQuotedString>>(&literal->value.kind)) {
          text = &(*dollar)->value;
        }
      }
    }
    // Without a string body, whatever SQL the function has stands in the statement itself, so its
    // own expressions are judged.
    if (text == nullptr) {
      name_reads(uses_in(statement, lowered), "Function", chunk);
      return;
    }
    // A body written as a string is read as PostgreSQL reads it when the
    // function is created or first called.
    const std::string body_lowered = qsql::ascii_lower(*text);
    // The whole statement's text passed this test in read(), but the name may have stood only
    // outside the body.
    if (!widened_.named_in(body_lowered)) return;
    auto body = parse_postgres(*text);
    if (!body.ok()) return;
    for (qsql::Statement& body_statement : body.value()) {
      name_reads(uses_in(body_statement, body_lowered), "Function", chunk);
    }
  }

  // A child of INHERITS has its parent's column, BIGINT with it: the
  // statements after it read the child's as widened too.
  void follow_inherits(const qsql::CreateTable& create) {
    if (!create.inherits) return;
    const std::optional<NormalizedTableName> child = normalized_table_name(create.name);
    if (!child) return;
    for (const qsql::ObjectName& parent : *create.inherits) {
      const std::optional<NormalizedTableName> name = normalized_table_name(parent);
      if (!name) continue;
      // A grandchild created later finds the columns added here, so a chain of INHERITS is
      // followed step by step.
      for (const WidenedColumn* column : widened_.of_table(lowered_table(*name))) {
        widened_.add(WidenedColumn{*child, column->column, column->type});
      }
    }
  }

  void follow_like(const qsql::CreateTable& create, const StatementChunk& chunk) {
    if (!create.like) return;
    const auto* parenthesized = qsql::get_if<qsql::CreateTableLikeKind::Parenthesized>(&create.like->kind);
    const qsql::CreateTableLike& like =
        parenthesized != nullptr ? parenthesized->like : qsql::get<qsql::CreateTableLikeKind::Plain>(create.like->kind).like;
    const std::optional<NormalizedTableName> source = normalized_table_name(like.name);
    const std::optional<NormalizedTableName> copy = normalized_table_name(create.name);
    if (!source || !copy) return;
    for (const WidenedColumn* column : widened_.of_table(lowered_table(*source))) {
      diagnostics_.push_back(chunk_finding(
          rule_, chunk,
          fmt::format("Table copies column `{}` of `{}` by LIKE; {}, and the copy with it.", column->column,
                      column->table.table, type_change(*column)),
          fmt::format("Declare the table's columns in place of LIKE, `{}` as {}.", column->column, column->type),
          FixResult{FixResult::Unfixable{}}));
      // The entry behind `column` stays in place while the set grows, so it can still be read here
      // after the finding was built from it.
      widened_.add(WidenedColumn{*copy, column->column, column->type});
    }
  }

  // Starts with the folded columns and only grows.
  Widened widened_;
  RuleId rule_;
  std::vector<Diagnostic>& diagnostics_;
};

}  // namespace

void report_widened_reads(const std::vector<WidenedColumn>& widened, const std::vector<ParsedChunk>& chunks,
                          RuleId rule, std::vector<Diagnostic>& diagnostics) {
  if (widened.empty()) return;
  WidenedReads reads(widened, rule, diagnostics);
  // The order counts: when a view w reads `v.id`, the view v must have added that column already.
  for (const ParsedChunk& parsed : chunks) reads.read(parsed);
}

}  // namespace qlint
