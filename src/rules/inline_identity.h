#pragma once

// The inline identity a fold gives a column in place of the sequence that
// filled it. The sequence's start, step, bounds and cycle go with it, so that
// the column is numbered as before; only CACHE is the fold's own.

#include <cstdint>
#include <optional>
#include <vector>

#include "ast/column.h"

namespace qlint {

// GENERATED ... AS IDENTITY ( options ), as the parser reads its rendering,
// so that the folded table is the parse of its new text. `sequence` holds the
// options the sequence was written with and `sequence_type` the type it
// counts in (bigint when none); `column_type` is the type the identity
// counts in. An option is written where the identity would otherwise count
// differently, in the order START WITH, INCREMENT BY, MINVALUE, MAXVALUE,
// CYCLE, and CACHE n last. A bound that only the sequence's type sets matters
// where the sequence wraps round, and is written only then.
qsql::ColumnOptionDef inline_identity(qsql::GeneratedAs generated_as,
                                      const std::vector<qsql::SequenceOptions>& sequence,
                                      const qsql::DataType* sequence_type, const qsql::DataType& column_type,
                                      std::int64_t cache);

// The bound an identity with these options wraps round at, counting in
// `counted_in`, as an option to write when it is made to count in the wider
// `counts_in`: none when it does not cycle, or its options or the wider type
// set that bound already.
std::optional<qsql::SequenceOptions> type_wrap_bound(const std::vector<qsql::SequenceOptions>& options,
                                                     const qsql::DataType& counted_in,
                                                     const qsql::DataType& counts_in);

}  // namespace qlint
