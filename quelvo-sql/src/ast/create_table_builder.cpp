/*
 * Fills a CreateTable field by field and wraps it in a Statement. Two field lists generate the
 * setters: ordinary ones write straight into the table, rare ones go through rare_clauses_of,
 * which makes the box on first need. Calls chain on rvalues and end with build, which moves the
 * table out.
 */
#include "ast/create_table_builder.h"

#include <utility>

#include "ast/ast_statements.h"

namespace qsql {

CreateTableBuilder::CreateTableBuilder(ObjectName name) { table_.name = std::move(name); }

CreateTableBuilder::CreateTableBuilder(CreateTableBuilder&& other) noexcept = default;
CreateTableBuilder& CreateTableBuilder::operator=(CreateTableBuilder&& other) noexcept = default;
CreateTableBuilder::~CreateTableBuilder() = default;

// The builder itself moves into the return value, so a caller that keeps a variable must assign
// the result back.
#define QSQL_CREATE_TABLE_SETTER(field)                                                \
  CreateTableBuilder CreateTableBuilder::field(decltype(CreateTable::field) value)&& { \
    table_.field = std::move(value);                                                   \
    return std::move(*this);                                                           \
  }
QSQL_CREATE_TABLE_FIELDS(QSQL_CREATE_TABLE_SETTER)
#undef QSQL_CREATE_TABLE_SETTER

#define QSQL_RARE_TABLE_CLAUSE_SETTER(field)                                                \
  CreateTableBuilder CreateTableBuilder::field(decltype(RareTableClauses::field) value)&& { \
    if (table_.rare || value != decltype(value){}) rare_clauses_of(table_).field = std::move(value); \
    return std::move(*this);                                                                \
  }
QSQL_RARE_TABLE_CLAUSES(QSQL_RARE_TABLE_CLAUSE_SETTER)
#undef QSQL_RARE_TABLE_CLAUSE_SETTER

Statement CreateTableBuilder::build() && {
  // Setting a comment and then clearing it leaves a box of empty values, which would compare
  // unequal to no box at all.
  if (table_.rare && **table_.rare == RareTableClauses{}) table_.rare.reset();
  return Statement{Box<CreateTable>(std::move(table_))};
}

}  // namespace qsql
