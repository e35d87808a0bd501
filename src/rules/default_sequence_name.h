#pragma once

#include <string>
#include <string_view>

namespace qlint {

// The name PostgreSQL gives the sequence of a table's serial or identity
// column: "<table>_<column>_seq", the longer of the two names shortened first
// so that the whole stays within the 63-byte identifier limit, never in the
// middle of a character.
std::string default_sequence_name(std::string_view table, std::string_view column);

}  // namespace qlint
