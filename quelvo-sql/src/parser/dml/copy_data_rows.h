#pragma once

// The rows of a COPY data block as the tokenizer kept it (lexer/copy_data_block.h).

#include <string_view>
#include <vector>

#include "ast/stmt_copy.h"

namespace qsql {

// One row per line up to the end marker, each line cut at its tabs. A value is
// kept exactly as written, escapes included; "\N" alone is the null marker.
// Nothing is dropped: an empty line is a row of one empty value, and a last
// line without line break is a row too.
std::vector<CopyDataRow> read_copy_data_rows(std::string_view block);

}  // namespace qsql
