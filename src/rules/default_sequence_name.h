#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qlint {

// The name PostgreSQL gives the sequence of a table's serial or identity
// column: "<table>_<column>_seq", the longer of the two names shortened first
// so that the whole stays within the 63-byte identifier limit, never in the
// middle of a character.
std::string default_sequence_name(std::string_view table, std::string_view column);

// The name PostgreSQL gives it where other relations of the schema may hold
// that name already: "seq" becomes "seq1", "seq2" and so on until `taken`
// says no, the two names shortened for the longer ending.
std::string free_sequence_name(std::string_view table, std::string_view column,
                               const std::function<bool(const std::string&)>& taken);

}  // namespace qlint
