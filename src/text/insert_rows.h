#pragma once

// A report names the statement an INSERT is (its table and columns) but never
// the rows it gives: they are a user's data, passwords and keys among them.

#include <cstddef>
#include <optional>
#include <string_view>

namespace qlint {

// Where the rows of `sql` begin when it is an INSERT (or MySQL's REPLACE):
// after its head, the statement's words, its table, its column list and the
// word that begins the rows (VALUES, SELECT, SET, ...), whatever stands there.
// Nothing when `sql` is no INSERT or gives nothing after its head.
std::optional<std::size_t> insert_rows_begin(std::string_view sql);

}  // namespace qlint
