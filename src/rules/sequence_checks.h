#pragma once

// The service's sequences and identity columns are BIGINT and state their
// CACHE explicitly, as 1 or as at least 65536.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct DataType;
struct Ident;
struct SequenceOptions;
}  // namespace qsql

namespace qlint {

// INT8 and BIGINT.
bool is_bigint(const qsql::DataType& data_type);

bool has_cache_option(const std::vector<qsql::SequenceOptions>& options);

// Any type but BIGINT (INT8 included) of a sequence becomes BIGINT. `label`
// names the statement: "CREATE SEQUENCE" or "ALTER SEQUENCE".
void check_sequence_type(qsql::DataType& data_type, std::string_view label, std::string_view statement_text,
                         std::vector<Diagnostic>& diagnostics);

// Every CACHE value other than 1 and 65536 or more becomes CACHE 1; a value
// that is no integer literal is reported and kept.
void check_cache_value(RuleId rule, std::vector<qsql::SequenceOptions>& options, std::string_view statement_text,
                       std::vector<Diagnostic>& diagnostics);

// An identity without CACHE gets CACHE 1 at the end of its options (a list of
// its own when it had none), reported at `line`.
void add_identity_cache(std::optional<std::vector<qsql::SequenceOptions>>& options, const qsql::Ident& column,
                        std::uint64_t line, std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
