#pragma once

#include <string>
#include <vector>

#include "cli/engine.h"

namespace qlint {

// One whole run: parse and check the command line, process every input in
// order, print the report, and return the exit code (0 to 3). `args`
// excludes the program name.
int run(const std::vector<std::string>& args, const Engine& engine);

}  // namespace qlint
