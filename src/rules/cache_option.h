#pragma once

#include <cstdint>

namespace qsql {
struct SequenceOptions;
}  // namespace qsql

namespace qlint {

// CACHE n, the number written as a plain literal.
qsql::SequenceOptions cache_option(std::int64_t n);

}  // namespace qlint
