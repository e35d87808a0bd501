#pragma once

// A view's output columns are named by its column list, or else by its
// first SELECT's aliases and the columns it selects alone. MySQL keeps 64
// characters of such a name, PostgreSQL 63 bytes: each is written cut as a
// table's column is, and one the cut makes an earlier one's moves to a name
// of its own, numbered as a table's column is.

#include <string>
#include <vector>

namespace qsql {
struct CreateView;
}  // namespace qsql

namespace qlint {

// An output column whose PostgreSQL name is not its MySQL one.
struct SpelledOutput {
  std::string mysql;
  std::string written;
  // Set where the cut made the name an earlier column's.
  bool moved = false;
};

class ViewOutputNames {
 public:
  // Read before the body is written: the body's names then take their
  // tables' spellings, and a finding names the column as MySQL did.
  explicit ViewOutputNames(const qsql::CreateView& view);
  // Writes the output names of the written view, and the names in its
  // ORDER BY that read them; the columns whose names changed, in order.
  std::vector<SpelledOutput> spell(qsql::CreateView& view) const;

 private:
  // One per output column, empty where PostgreSQL gives the name itself.
  std::vector<std::string> mysql_;
};

}  // namespace qlint
