#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "engine/lint.h"

namespace qlint {

// The roads the front end hands each input to. The program runs the real
// engine; tests put their own findings behind the same seam.
struct Engine {
  std::function<std::vector<Diagnostic>(std::string_view)> lint;
  std::function<FixOutput(std::string_view)> fix;
  std::function<FixOutput(std::string_view)> fix_mysql;
};

// lint_sql, fix_sql and fix_sql_mysql.
Engine quelvo_engine();

}  // namespace qlint
