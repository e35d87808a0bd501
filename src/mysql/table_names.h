#pragma once

// A table's name as written. PostgreSQL folds a bare name to lower case, so
// the translation, which keys a table by its MySQL text alone (see
// name_model.h), writes it in every
// statement (CREATE TABLE, keys, ALTER TABLE, CREATE INDEX, DROP, CREATE
// VIEW) from that text alone: bare where PostgreSQL reads the bare word as
// that text, in double quotes otherwise, and under the name the section moved
// it to when PostgreSQL's 63-byte cut made it another's.

#include <functional>
#include <string>
#include <string_view>

namespace qsql {
struct AlterTableOperation;
struct Ident;
struct ObjectName;
struct Statement;
}  // namespace qsql

namespace qlint {

class RelationNames;

// The name's last identifier, its name without database; null when it has
// none.
const qsql::Ident* last_name_part(const qsql::ObjectName& name);

// The name an ALTER TABLE's RENAME TO or RENAME AS gives its table; null for
// any other operation.
const qsql::ObjectName* new_table_name(const qsql::AlterTableOperation& operation);

// Its text, or empty.
std::string base_name_of(const qsql::ObjectName& name);

// The spelling of the table or view `name` (a MySQL name's last part) in
// every statement of the section that `names` holds.
qsql::Ident declared_table_spelling(const qsql::Ident& name, const RelationNames& names);

// Writes a table's or view's name with its declared spelling; a database
// before it is written as PostgreSQL reads the text.
void write_table_name(qsql::ObjectName& name, const RelationNames& names);

// Writes every table and view name the statement holds with its declared
// spelling; other names are left alone. Run once, on a translated statement
// as it goes out.
void write_table_names(qsql::Statement& statement, const RelationNames& names);

// In database `database`'s section, `database`.t names the section's own
// table t: the qualifier goes, as the output holds no schema of that name.
void drop_own_database(qsql::ObjectName& name, std::string_view database);
// The same for every table name the statement holds.
void drop_own_database(qsql::Statement& statement, std::string_view database);

// The names of the table or view the statement creates, changes, indexes or
// drops.
void for_each_own_table_name(qsql::Statement& statement, const std::function<void(qsql::ObjectName&)>& visit);
// The names of the tables its foreign keys reference.
void for_each_referenced_table_name(qsql::Statement& statement,
                                    const std::function<void(qsql::ObjectName&)>& visit);

}  // namespace qlint
