#pragma once

// CREATE SEQUENCE, ALTER SEQUENCE and ALTER STATISTICS: BIGINT sequences with
// an explicit valid CACHE, and statistics targets from -1 to 100.

#include <optional>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"

namespace qsql {
struct AlterSequence;
struct AlterStatistics;
struct DataType;
struct SequenceOptions;
}  // namespace qsql

namespace qlint {

// The type, when one is written, and the CACHE values of a CREATE SEQUENCE
// (`label` "CREATE SEQUENCE") or of the options an ALTER SEQUENCE sets.
void check_sequence_definition(std::optional<qsql::DataType>& data_type, std::vector<qsql::SequenceOptions>& options,
                               std::string_view label, std::string_view statement_text,
                               std::vector<Diagnostic>& diagnostics);

// ALTER SEQUENCE that sets options.
void check_alter_sequence(qsql::AlterSequence& sequence, std::string_view statement_text,
                          std::vector<Diagnostic>& diagnostics);

// SET STATISTICS DEFAULT becomes -1; a target outside -1 to 100 is reported.
void check_statistics_target(qsql::AlterStatistics& statistics, std::string_view statement_text,
                             std::vector<Diagnostic>& diagnostics);

// CREATE SEQUENCE without CACHE gets CACHE 1; runs after the other families.
void add_missing_sequence_cache(std::vector<qsql::SequenceOptions>& options, std::string_view statement_text,
                                std::vector<Diagnostic>& diagnostics);

}  // namespace qlint
