#include "rules/whole_file_passes.h"

#include "ast/ast_statements.h"
#include "psql_script.h"
#include "rules/constraint_collapse.h"
#include "rules/identity_column_checks.h"
#include "rules/identity_idiom.h"
#include "rules/primary_key_removal.h"
#include "rules/serial_idiom.h"
#include "rules/set_compression_strip.h"

namespace qlint {

namespace {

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

  template <class Pass>
  void run(const Pass& pass, std::vector<Diagnostic>& diagnostics) {
    for (std::vector<ParsedChunk>& database : databases_) pass(database, diagnostics);
  }

 private:
  std::vector<ParsedChunk>& chunks_;
  std::vector<std::vector<ParsedChunk>> databases_;
};

}  // namespace

void lint_whole_file(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics) {
  Databases databases(chunks);
  databases.run(lint_serial_sequences, diagnostics);
  databases.run(lint_unique_constraints, diagnostics);
  databases.run(lint_primary_key_constraints, diagnostics);
  databases.run(check_identity_columns, diagnostics);
  databases.run(lint_identity_clauses, diagnostics);
  databases.run(lint_set_compression, diagnostics);
  databases.run(check_primary_key_removal, diagnostics);
}

void fix_whole_file(std::vector<ParsedChunk>& chunks, std::vector<Diagnostic>& diagnostics) {
  Databases databases(chunks);
  databases.run(fold_serial_sequences, diagnostics);
  databases.run(fold_unique_constraints, diagnostics);
  databases.run(fold_primary_key_constraints, diagnostics);
  databases.run(check_identity_columns, diagnostics);
  databases.run(fold_identity_clauses, diagnostics);
  databases.run(strip_set_compression, diagnostics);
  databases.run(check_primary_key_removal, diagnostics);
}

}  // namespace qlint
