#include "mysql/identity_columns.h"

#include <algorithm>

#include "ast/ast_statements.h"
#include "ast/create_table.h"
#include "mysql/auto_increment.h"
#include "chunks/mysql_dialect.h"
#include "parser/parser.h"
#include "util/ascii.h"
#include "util/variant.h"

namespace qlint {

namespace {

bool spells_auto_increment(std::string_view text) {
  constexpr std::string_view word = "auto_increment";
  return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? static_cast<char>(a | 0x20) : a) == b;
         }) != text.end();
}

}  // namespace

std::string table_key(const qsql::ObjectName& name) {
  std::string key;
  for (const qsql::ObjectNamePart& part : name.parts) {
    if (!key.empty()) key += '.';
    if (const auto* ident = qsql::get_if<qsql::Ident>(&part.kind)) key += ident->value;
  }
  return key;
}

std::string IdentityColumns::entry(const qsql::ObjectName& table, std::string_view column) {
  // A NUL joins them: no name part holds one.
  return table_key(table) + '\0' + qsql::ascii_lower(column);
}

void IdentityColumns::record(const qsql::CreateTable& table) {
  for (const qsql::ColumnDef& column : table.columns) {
    if (has_auto_increment(column.options)) entries_.insert(entry(table.name, column.name.value));
  }
}

bool IdentityColumns::contains(const qsql::ObjectName& table, std::string_view column) const {
  return entries_.contains(entry(table, column));
}

IdentityColumns identity_columns_of(const std::vector<StatementChunk>& chunks) {
  IdentityColumns found;
  for (const StatementChunk& chunk : chunks) {
    if (chunk.meta_command || !spells_auto_increment(chunk.text)) continue;
    qsql::Result<std::vector<qsql::Statement>> parsed = qsql::Parser::parse_sql(mysql_dialect(), chunk.text);
    if (!parsed.ok()) continue;
    for (const qsql::Statement& statement : parsed.value()) {
      if (const auto* table = qsql::get_if<qsql::Box<qsql::CreateTable>>(&statement.kind)) found.record(**table);
    }
  }
  return found;
}

}  // namespace qlint
