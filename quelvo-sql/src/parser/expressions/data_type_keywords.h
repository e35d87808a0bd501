#pragma once

#include "dialect/keywords.h"

namespace qsql {

// The keyword selects a row of the data-type grammar (it may still fall back to
// a custom type name, as ANY without TYPE does). Every other word names a
// custom type.
bool is_data_type_keyword(Keyword keyword);

}  // namespace qsql
