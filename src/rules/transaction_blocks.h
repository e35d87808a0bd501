#pragma once

// Explicit transaction blocks (BEGIN ... COMMIT) that hold more than one DDL
// statement, or DDL beside DML: the service refuses both. Each finding names
// the block by its opening statement.

#include <cstdint>
#include <string_view>

#include "chunks/diagnostic.h"

namespace qlint {

Diagnostic multi_ddl_transaction_diagnostic(std::uint64_t line, std::uint64_t ddl_count, std::string_view statement,
                                            FixResult fix_result);
Diagnostic mixed_ddl_dml_transaction_diagnostic(std::uint64_t line, std::uint64_t ddl_count, std::uint64_t dml_count,
                                                std::string_view statement, FixResult fix_result);

}  // namespace qlint
