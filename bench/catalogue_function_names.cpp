// Prints the name of every function the MySQL expression catalogue lists, one
// a line: scripts/mysql_catalogue_sweep.py reads them, so that a function
// added to the catalogue without a template of the sweep's is reported as not
// swept.

#include <cstdio>
#include <string_view>

#include "mysql/function_catalogue.h"

int main() {
  for (std::string_view name : qlint::catalogued_function_names()) {
    std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
  }
  return 0;
}
