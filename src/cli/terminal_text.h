#pragma once

#include <string>
#include <string_view>

namespace qlint {

// Appends the text with every control character but the tab written as an
// escape ("\x1b", "\u009b"), so that a statement or a name quoted from the
// input cannot move the cursor, retitle or clear the user's terminal.
void append_escaped_controls(std::string& out, std::string_view text);

}  // namespace qlint
