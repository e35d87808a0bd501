#pragma once

// The foreign keys that wait for every table of the file are written after
// every statement, section by section, once every key they may reference is
// known; a key that PostgreSQL cannot build is left out, with its finding.

#include <deque>

#include "mysql/translation.h"

namespace qlint {

struct DatabaseSection;

void append_deferred_foreign_keys(std::deque<DatabaseSection>& sections, Translation& out);

}  // namespace qlint
