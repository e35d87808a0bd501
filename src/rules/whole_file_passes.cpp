#include "rules/whole_file_passes.h"

#include <algorithm>
#include <iterator>

#include "ast/ast_statements.h"
#include "rules/constraint_collapse.h"
#include "rules/identity_column_checks.h"
#include "rules/identity_idiom.h"
#include "rules/primary_key_removal.h"
#include "rules/serial_idiom.h"
#include "rules/set_compression_strip.h"
#include "text/psql_script.h"

namespace qlint {

namespace {

// A pass finds what it is about in one database's chunks; the lint road
// reports what it found, the fix road applies it, so both roads find the same
// things. `pass` joins a pass's three steps into one entry of the table.
struct WholeFilePass {
  void (*run)(Road road, std::vector<ParsedChunk>& database, std::vector<Diagnostic>& diagnostics);
};

template <auto find, auto report, auto apply>
constexpr WholeFilePass pass() {
  return {[](Road road, std::vector<ParsedChunk>& database, std::vector<Diagnostic>& diagnostics) {
    auto found = find(database);
    if (road == Road::Lint) {
      report(std::move(found), database, diagnostics);
    } else {
      apply(std::move(found), database, diagnostics);
    }
  }};
}

// What a check that only reads finds is its findings, on either road.
void hand_on(std::vector<Diagnostic> found, const std::vector<ParsedChunk>&, std::vector<Diagnostic>& diagnostics) {
  extend_diagnostics(diagnostics, std::move(found));
}

// In the order both roads run them: the serial idiom first, the primary-key
// removal check last.
constexpr WholeFilePass WHOLE_FILE_PASSES[] = {
    pass<find_serial_pairs, report_serial_pairs, fold_serial_pairs>(),
    pass<find_unique_collapses, report_constraint_collapses, fold_constraint_collapses>(),
    pass<find_primary_key_collapses, report_constraint_collapses, fold_constraint_collapses>(),
    pass<check_identity_columns, hand_on, hand_on>(),
    pass<find_identity_folds, report_identity_folds, fold_identity_clauses>(),
    pass<find_set_compressions, report_set_compressions, strip_set_compressions>(),
    pass<check_primary_key_removal, hand_on, hand_on>(),
};

// The chunks cut into one list per database, each starting at its \connect
// line; the chunks go back in order when the passes are done.
class Databases {
 public:
  // Each database's list is sized before it is filled, and a script with no
  // \connect line is handed over whole: the chunks are the largest thing a
  // run holds, and are never held twice.
  explicit Databases(std::vector<ParsedChunk>& chunks) : chunks_(chunks) {
    std::vector<std::size_t> starts{0};
    for (std::size_t n = 0; n < chunks.size(); ++n) {
      if (chunks[n].chunk.meta_command && is_connect_command(chunks[n].chunk.text)) starts.push_back(n);
    }
    if (starts.size() == 1) {
      databases_.push_back(std::move(chunks));
      chunks.clear();
      return;
    }
    starts.push_back(chunks.size());
    for (std::size_t d = 0; d + 1 < starts.size(); ++d) {
      databases_.emplace_back(std::make_move_iterator(chunks.begin() + static_cast<std::ptrdiff_t>(starts[d])),
                              std::make_move_iterator(chunks.begin() + static_cast<std::ptrdiff_t>(starts[d + 1])));
    }
    chunks = {};
  }
  Databases(const Databases&) = delete;
  Databases& operator=(const Databases&) = delete;

  ~Databases() {
    if (databases_.size() == 1) {
      chunks_ = std::move(databases_.front());
      return;
    }
    std::size_t count = 0;
    for (const std::vector<ParsedChunk>& database : databases_) count += database.size();
    chunks_.reserve(count);
    for (std::vector<ParsedChunk>& database : databases_) {
      for (ParsedChunk& parsed : database) chunks_.push_back(std::move(parsed));
      std::vector<ParsedChunk>().swap(database);
    }
  }

  void run(const WholeFilePass& pass, Road road, std::vector<Diagnostic>& diagnostics) {
    for (std::vector<ParsedChunk>& database : databases_) pass.run(road, database, diagnostics);
  }

 private:
  std::vector<ParsedChunk>& chunks_;
  std::vector<std::vector<ParsedChunk>> databases_;
};

// What the passes look for in an ALTER TABLE: a key or a UNIQUE to fold, a
// serial default, an identity added to a column, a key dropped; on the fix
// road also the OWNER TO that pg_dump writes for a sequence a serial fold
// removes. pg_dump's foreign keys and the owners of its tables, half of its
// ALTER TABLEs, are none of these.
template <Road road>
bool read_by_passes(const qsql::AlterTableOperation& operation) {
  using Operation = qsql::AlterTableOperation;
  const auto& kind = operation.kind;
  if (const auto* added = qsql::get_if<Operation::AddConstraint>(&kind)) {
    return qsql::holds_alternative<qsql::UniqueConstraint>(added->constraint.kind) ||
           qsql::holds_alternative<qsql::PrimaryKeyConstraint>(added->constraint.kind);
  }
  if (const auto* column = qsql::get_if<Operation::AlterColumn>(&kind)) {
    return qsql::holds_alternative<qsql::AlterColumnOperation::SetDefault>(column->op.kind) ||
           qsql::holds_alternative<qsql::AlterColumnOperation::AddGenerated>(column->op.kind);
  }
  return qsql::holds_alternative<Operation::DropConstraint>(kind) ||
         qsql::holds_alternative<Operation::DropColumn>(kind) ||
         (road == Road::Fix && qsql::holds_alternative<Operation::OwnerTo>(kind));
}

}  // namespace

template <Road road>
bool read_by_whole_file_passes(const qsql::Statement& statement) {
  const auto& kind = statement.kind;
  if (const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&kind)) {
    return std::any_of((*alter)->operations.begin(), (*alter)->operations.end(), read_by_passes<road>);
  }
  // Only a serial fold reads ALTER SEQUENCE, for the wiring it removes.
  return qsql::holds_alternative<qsql::Box<qsql::CreateTable>>(kind) ||
         qsql::holds_alternative<qsql::Box<qsql::CreateSequence>>(kind) ||
         (road == Road::Fix && qsql::holds_alternative<qsql::Box<qsql::AlterSequence>>(kind));
}

template bool read_by_whole_file_passes<Road::Lint>(const qsql::Statement& statement);
template bool read_by_whole_file_passes<Road::Fix>(const qsql::Statement& statement);

void run_whole_file_passes(std::vector<ParsedChunk>& chunks, Road road, std::vector<Diagnostic>& diagnostics) {
  Databases databases(chunks);
  for (const WholeFilePass& pass : WHOLE_FILE_PASSES) databases.run(pass, road, diagnostics);
}

}  // namespace qlint
