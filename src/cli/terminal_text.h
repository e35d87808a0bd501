#pragma once

#include <string>
#include <string_view>

namespace qlint {

// Appends the text with every control character but the tab, every format
// character, and the line and paragraph separators written as an escape
// ("\x1b", "\u009b", "\u202e", "\u2028"), so that a statement or a name
// quoted from the input cannot move the cursor, retitle or clear the user's
// terminal, break a report line, nor reverse or hide the rest of a line where
// the terminal or a log viewer applies bidirectional controls.
void append_escaped_controls(std::string& out, std::string_view text);

// A file name, or a message that quotes one, as the terminal may be shown it:
// each ill-formed UTF-8 sequence as U+FFFD and control and format characters
// escaped, so that no name can forge report lines, hide them, or drive the
// terminal.
std::string terminal_safe(std::string_view text);

}  // namespace qlint
