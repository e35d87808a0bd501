#pragma once

// mysqldump writes the tables in name order with foreign-key checks off, so a
// table's FOREIGN KEY may name a table created after it, or one that is not in
// the file at all. PostgreSQL refuses such a CREATE TABLE, and every statement
// about the table fails after it. Such a key leaves the table and is added
// after every table, as ALTER TABLE ... ADD CONSTRAINT, which the fix road
// makes NOT VALID: that one form serves every order, cycles included, and
// keeps the statements in input order. A key on a table created earlier, or
// on the table itself, stays where it is.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "ast/ast_statements.h"

namespace qlint {

// A statement that goes to the end of the output, at the line of the
// statement it came from.
struct DeferredStatement {
  std::uint64_t line = 0;
  qsql::Statement statement;
};

class ForeignKeyDeferral {
 public:
  // Takes out of the translated table each foreign key that names a table not
  // created before it, and records the table as created.
  void take_forward_keys(qsql::CreateTable& table, std::uint64_t line);

  // The ALTER TABLE statements for the keys taken, in input order, each at the
  // line of its table.
  std::vector<DeferredStatement> take_statements();

 private:
  std::unordered_set<std::string> created_;
  std::vector<DeferredStatement> deferred_;
};

}  // namespace qlint
