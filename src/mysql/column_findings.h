#pragma once

// A later statement may change a column of a table written already (a MODIFY
// that restates it, a foreign key that retypes it), and the findings the
// table's translation made about that column go with the change. They are
// found by their rule and the column they are about, recorded as each is made,
// never by the words of their message.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qlint {

class ColumnFindings {
 public:
  // The findings from `first` to the end of `diagnostics` are about `column`,
  // by its name as MySQL wrote it.
  void record(std::string_view column, std::size_t first, const std::vector<Diagnostic>& diagnostics);

  // The places of the findings about `column` whose rule is `rule`; MySQL
  // compares column names without regard to case.
  std::vector<std::size_t> find(RuleId rule, std::string_view column,
                                const std::vector<Diagnostic>& diagnostics) const;

  // Whether a column has no faithful form: its table, kept as written, does
  // not load.
  bool any_unfixable(const std::vector<Diagnostic>& diagnostics) const;

 private:
  struct Subject {
    std::size_t finding = 0;
    std::string column;
  };
  std::vector<Subject> subjects_;
};

}  // namespace qlint
