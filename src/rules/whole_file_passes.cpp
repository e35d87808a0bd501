#include "rules/whole_file_passes.h"

#include <algorithm>
#include <iterator>

#include "ast/ast_statements.h"
#include "rules/constraint_collapse.h"
#include "rules/identity_column_checks.h"
#include "rules/identity_idiom.h"
#include "rules/known_tables.h"
#include "rules/primary_key_removal.h"
#include "rules/serial_idiom.h"
#include "rules/set_compression_strip.h"

namespace qlint {

namespace {

// Whether a pass reads a statement's tree on a road. The trees kept after the
// parse are those some pass reads (`read_by_whole_file_passes`); a pass that
// reads what its row does not name finds a released chunk empty, which the
// tests that run every pass with every tree kept beside them show.
using Reads = bool (*)(Road road, const qsql::Statement& statement);

// A pass finds what it is about in one database's chunks; the lint road
// reports what it found, the fix road applies it, so both roads find the same
// things. `pass` joins a pass's three steps and what it reads into one entry
// of the table.
struct WholeFilePass {
  void (*run)(Road road, std::vector<ParsedChunk>& database, std::vector<Diagnostic>& diagnostics);
  Reads reads;
};

template <auto find, auto report, auto apply, Reads reads>
constexpr WholeFilePass pass() {
  return {[](Road road, std::vector<ParsedChunk>& database, std::vector<Diagnostic>& diagnostics) {
            auto found = find(database);
            if (road == Road::Lint) {
              report(std::move(found), database, diagnostics);
            } else {
              apply(std::move(found), database, diagnostics);
            }
          },
          reads};
}

// What a check that only reads finds is its findings, on either road.
void hand_on(std::vector<Diagnostic> found, const std::vector<ParsedChunk>&, std::vector<Diagnostic>& diagnostics) {
  extend_diagnostics(diagnostics, std::move(found));
}

template <class Payload>
bool is_statement(const qsql::Statement& statement) {
  return qsql::holds_alternative<qsql::Box<Payload>>(statement.kind);
}

// An ALTER TABLE with an operation `wanted` accepts.
template <bool (*wanted)(const qsql::AlterTableOperation&)>
bool alters_table(const qsql::Statement& statement) {
  const auto* alter = qsql::get_if<qsql::Box<qsql::AlterTable>>(&statement.kind);
  return alter != nullptr && std::any_of((*alter)->operations.begin(), (*alter)->operations.end(), wanted);
}

template <class ColumnOperation>
bool alters_column(const qsql::AlterTableOperation& operation) {
  const auto* column = qsql::get_if<qsql::AlterTableOperation::AlterColumn>(&operation.kind);
  return column != nullptr && qsql::holds_alternative<ColumnOperation>(column->op.kind);
}

bool drops_constraint_or_column(const qsql::AlterTableOperation& operation) {
  return qsql::holds_alternative<qsql::AlterTableOperation::DropConstraint>(operation.kind) ||
         qsql::holds_alternative<qsql::AlterTableOperation::DropColumn>(operation.kind);
}

bool changes_owner(const qsql::AlterTableOperation& operation) {
  return qsql::holds_alternative<qsql::AlterTableOperation::OwnerTo>(operation.kind);
}

bool drops_sequence(const qsql::Statement& statement) {
  const auto* drop = qsql::get_if<qsql::Box<qsql::Drop>>(&statement.kind);
  return drop != nullptr && (*drop)->object_type == qsql::ObjectType::Sequence;
}

// The serial idiom pairs a CREATE SEQUENCE and an ALTER TABLE ... SET DEFAULT
// with a CREATE TABLE, unless another ALTER TABLE sets or drops that default;
// a fold also removes the sequence's wiring: ALTER SEQUENCE ... OWNED BY or
// OWNER TO, and the ALTER TABLE ... OWNER TO that pg_dump writes for a
// sequence's owner. A view or function that reads a column the fold widens
// is read again from its text, only where the script has such a column
// (`widened_columns`); a statement that
// PostgreSQL refuses on an identity's sequence (ALTER SEQUENCE, DROP
// SEQUENCE) keeps the serial, as it keeps a SERIAL type.
bool serial_idiom_reads(Road road, const qsql::Statement& statement) {
  return is_statement<qsql::CreateTable>(statement) || is_statement<qsql::CreateSequence>(statement) ||
         is_statement<qsql::AlterSequence>(statement) ||
         drops_sequence(statement) || alters_table<alters_column<qsql::AlterColumnOperation::SetDefault>>(statement) ||
         alters_table<alters_column<qsql::AlterColumnOperation::DropDefault>>(statement) ||
         (road == Road::Fix && alters_table<changes_owner>(statement));
}

bool constraint_collapse_reads(Road, const qsql::Statement& statement) { return collapse_reads(statement); }

// The identity checks compare each ALTER COLUMN ... ADD GENERATED with its
// column's CREATE TABLE.
bool identity_checks_read(Road, const qsql::Statement& statement) {
  return is_statement<qsql::CreateTable>(statement) ||
         alters_table<alters_column<qsql::AlterColumnOperation::AddGenerated>>(statement);
}

// The identity fold reads its ALTER TABLEs as text, and folds them into the
// tree of their CREATE TABLE; it names the identity's sequence after the
// tables and sequences created before it.
bool identity_fold_reads(Road, const qsql::Statement& statement) {
  return is_statement<qsql::CreateTable>(statement) || is_statement<qsql::CreateSequence>(statement);
}

// The SET COMPRESSION strip reads text alone.
bool reads_no_tree(Road, const qsql::Statement&) { return false; }

bool primary_key_removal_reads(Road, const qsql::Statement& statement) {
  return is_statement<qsql::CreateTable>(statement) || alters_table<drops_constraint_or_column>(statement);
}

// In the order both roads run them: the serial idiom first, the primary-key
// removal check last.
constexpr WholeFilePass WHOLE_FILE_PASSES[] = {
    pass<find_serial_pairs, report_serial_pairs, fold_serial_pairs, serial_idiom_reads>(),
    pass<find_unique_collapses, report_constraint_collapses, fold_constraint_collapses,
         constraint_collapse_reads>(),
    pass<find_primary_key_collapses, report_constraint_collapses, fold_constraint_collapses,
         constraint_collapse_reads>(),
    pass<check_identity_columns, hand_on, hand_on, identity_checks_read>(),
    pass<find_identity_folds, report_identity_folds, fold_identity_clauses, identity_fold_reads>(),
    pass<find_set_compressions, report_set_compressions, strip_set_compressions, reads_no_tree>(),
    pass<check_primary_key_removal, hand_on, hand_on, primary_key_removal_reads>(),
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
      if (starts_database(chunks[n].chunk)) starts.push_back(n);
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
    // Assigning `{}` would keep the buffer of the script's list beside those
    // of its databases.
    std::vector<ParsedChunk>().swap(chunks);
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

}  // namespace

// The chunk loop follows the tables a script changes (`KnownTables`) through
// the trees kept for the passes, and through these.
template <Road road>
bool read_by_whole_file_passes(const qsql::Statement& statement) {
  if (changes_known_tables(statement)) return true;
  return std::any_of(std::begin(WHOLE_FILE_PASSES), std::end(WHOLE_FILE_PASSES),
                     [&statement](const WholeFilePass& pass) { return pass.reads(road, statement); });
}

template bool read_by_whole_file_passes<Road::Lint>(const qsql::Statement& statement);
template bool read_by_whole_file_passes<Road::Fix>(const qsql::Statement& statement);

void run_whole_file_passes(std::vector<ParsedChunk>& chunks, Road road, std::vector<Diagnostic>& diagnostics) {
  Databases databases(chunks);
  for (const WholeFilePass& pass : WHOLE_FILE_PASSES) databases.run(pass, road, diagnostics);
}

}  // namespace qlint
