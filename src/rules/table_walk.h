#pragma once

#include <functional>
#include <vector>

#include "chunks/parsed_chunk.h"

namespace qsql {
struct AlterTable;
struct CreateTable;
}  // namespace qsql

namespace qlint {

// Visits the CREATE TABLE and ALTER TABLE statements of the chunks that parse,
// in script order, except that within one chunk the ALTER TABLE statements
// come first: an ALTER is compared only with tables of earlier chunks.
void walk_tables(const std::vector<ParsedChunk>& chunks,
                 const std::function<void(const qsql::AlterTable&, const StatementChunk&)>& on_alter,
                 const std::function<void(const qsql::CreateTable&)>& on_create);

}  // namespace qlint
