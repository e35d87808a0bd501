#include "rules/whole_file_passes.h"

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
  explicit Databases(std::vector<ParsedChunk>& chunks) : chunks_(chunks) {
    databases_.emplace_back();
    for (ParsedChunk& parsed : chunks) {
      if (parsed.chunk.meta_command && is_connect_command(parsed.chunk.text)) databases_.emplace_back();
      databases_.back().push_back(std::move(parsed));
    }
    chunks.clear();
  }
  Databases(const Databases&) = delete;
  Databases& operator=(const Databases&) = delete;

  ~Databases() {
    for (std::vector<ParsedChunk>& database : databases_) {
      for (ParsedChunk& parsed : database) chunks_.push_back(std::move(parsed));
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

bool read_by_whole_file_passes(const qsql::Statement& statement) {
  const auto& kind = statement.kind;
  return qsql::holds_alternative<qsql::Box<qsql::CreateTable>>(kind) ||
         qsql::holds_alternative<qsql::Box<qsql::AlterTable>>(kind) ||
         qsql::holds_alternative<qsql::Box<qsql::CreateSequence>>(kind) ||
         qsql::holds_alternative<qsql::Box<qsql::AlterSequence>>(kind);
}

void run_whole_file_passes(std::vector<ParsedChunk>& chunks, Road road, std::vector<Diagnostic>& diagnostics) {
  Databases databases(chunks);
  for (const WholeFilePass& pass : WHOLE_FILE_PASSES) databases.run(pass, road, diagnostics);
}

}  // namespace qlint
