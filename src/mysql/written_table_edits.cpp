/*
 * Rewrites SQL that has already been rendered, and keeps the findings in step. An edit reaches its
 * statement by StatementId; edit_statement_text offers that statement's chunks one after another
 * to a text callback and stores the first one it changes. Findings are addressed by their place in
 * written_.diagnostics, so nothing is erased from it here: outdated places are gathered in
 * withdrawn_, a replaced finding keeps its slot, and new ones go to the end.
 */
#include "mysql/written_table_edits.h"

#include <functional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "chunks/statement_preview.h"
#include "mysql/auto_increment.h"
#include "mysql/create_table.h"
#include "mysql/relation_names.h"
#include "mysql/written_tables.h"
#include "mysql/rendered_edits.h"
#include "mysql/requote.h"
#include "mysql/requote_text.h"
#include "mysql/restated_identities.h"
#include "mysql/table_names.h"
#include "mysql/table_records.h"
#include "rules/mysql_translation.h"

namespace qlint {

namespace {

// The rules of the findings that say what a column's declaration became (its
// type, identity, default, attributes): a restatement of the column says it
// anew. A finding about an expression of the column is not among them.
constexpr RuleId kColumnDeclarationRules[] = {
    RuleId::MysqlUnsignedWidened, RuleId::MysqlEnumToVarchar,         RuleId::MysqlSetToText,
    RuleId::MysqlAutoIncrementToIdentity, RuleId::MysqlOnUpdateDropped, RuleId::MysqlInvalidDefaultDropped,
    RuleId::MysqlBinaryCollationDropped,
};

}  // namespace

bool WrittenTableEdits::fold_into_written_table(const qsql::ObjectName& name, const RestatedIdentity& restated,
                                                const StatementChunk& source, const WrittenTables& written_tables,
                                                const TableRecords& tables) {
  const WrittenTable* written = written_tables.find(name);
  if (written == nullptr) return false;
  qsql::ColumnDef column = restated.column;
  tables.respell(name, column.name);
  // Read after respell, because the rendered text is searched for the column in that spelling.
  const std::string declared = column.name.value;
  std::vector<Diagnostic> findings;
  const AutoIncrementSeed seed = restated.seed ? auto_increment_seed(*restated.seed) : AutoIncrementSeed{};
  translate_restated_column(column, seed, tables.spellings_of(name), base_name_of(name), findings);
  const std::string definition = requote_rendered_text(qsql::to_string(column));
  const auto replace = [&](std::string& text) { return replace_column_definition(text, declared, definition); };
  // Findings change only once the text has: on false the diagnostics stand as they were and those
  // collected above are dropped.
  if (edit_statement_text(written->statement, replace) == nullptr) return false;
  // Looked up by the name the restating statement used, not by the respelled one.
  withdraw_column_findings(*written, restated.column.name.value);
  const SharedText preview = preview_statement(source.text);
  for (Diagnostic& finding : findings) {
    finding.line = source.line;
    finding.preview = preview;
    written_.diagnostics.push_back(std::move(finding));
  }
  return true;
}

void WrittenTableEdits::withdraw_column_findings(const WrittenTable& table, std::string_view column) {
  for (const RuleId rule : kColumnDeclarationRules) {
    for (const std::size_t at : table.column_findings.find(rule, column, written_.diagnostics)) withdrawn_.insert(at);
  }
}

void WrittenTableEdits::retype_to_identity(const qsql::ObjectName& table, const qsql::Ident& column,
                                           const std::string& target, const StatementChunk& source,
                                           const WrittenTables& written_tables, const TableRecords& tables) {
  // The lookup with a column prefers the ALTER TABLE that added it over the CREATE TABLE, so the
  // edit goes to the text that declares the column.
  const WrittenTable* written = written_tables.find(table, column.value);
  if (written == nullptr) return;
  qsql::Ident spelled = column;
  requote_identifier(spelled);
  tables.respell(table, spelled);
  const auto retype = [&](std::string& text) { return retype_numeric_column_to_bigint(text, spelled.value); };
  // On success the finding points at the statement that declares the column; when no chunk could
  // be changed, the one below points at the foreign key.
  if (const StatementChunk* chunk = edit_statement_text(written->statement, retype)) {
    Diagnostic finding = unsigned_matched_to_identity(column.value, target);
    finding.line = chunk->line;
    finding.preview = preview_statement(chunk->text.view());
    replace_widened_finding(*written, column.value, std::move(finding));
    return;
  }
  written_.diagnostics.push_back(written_statement_unchanged(
      source.line,
      fmt::format("give column `{}` of table `{}` the BIGINT type of the identity `{}` its foreign key references",
                  column.value, base_name_of(table), target),
      source.text));
}

void WrittenTableEdits::replace_widened_finding(const WrittenTable& table, std::string_view column,
                                                Diagnostic finding) {
  const std::vector<std::size_t> widened =
      table.column_findings.find(RuleId::MysqlUnsignedWidened, column, written_.diagnostics);
  // With no widening finding to replace, the new one is added with the line and preview its caller
  // gave it.
  if (widened.empty()) {
    written_.diagnostics.push_back(std::move(finding));
    return;
  }
  Diagnostic& found = written_.diagnostics[widened.front()];
  // Line and preview are copied from the old finding before it is overwritten in place, so the new
  // one shows at the declaration and stored places stay valid.
  finding.line = found.line;
  finding.preview = found.preview;
  found = std::move(finding);
}

void WrittenTableEdits::move_displaced_indexes(RelationNames& names) {
  for (const DisplacedIndex& displaced : names.take_displaced()) {
    // Set before the claim, so the new name is claimed for the statement that wrote the index.
    names.begin_statement(displaced.statement);
    const std::string renamed = names.claim_index(displaced.name, displaced.table);
    // A statement that wrote nothing has no name to clash.
    const ChunkRange chunks = written_.chunks_of(displaced.statement);
    // An empty range, such as first 5 and end 5, stops here: no rename is tried, and
    // chunks[chunks.first] below is not read.
    if (chunks.first < chunks.end && !rename_index_of_statement(displaced, renamed)) {
      const StatementChunk& chunk = written_.chunks[chunks.first];
      written_.diagnostics.push_back(written_statement_unchanged(
          chunk.line,
          fmt::format("rename index `{}` to `{}`, a name table `{}` does not take", displaced.name, renamed,
                      displaced.table),
          chunk.text.view()));
    }
  }
}

bool WrittenTableEdits::rename_index_of_statement(const DisplacedIndex& displaced, const std::string& renamed) {
  const auto rename = [&](std::string& text) { return rename_written_index(text, displaced.name, renamed); };
  const StatementChunk* chunk = edit_statement_text(displaced.statement, rename);
  if (chunk == nullptr) return false;
  Diagnostic finding = secondary_index_renamed(displaced.name, displaced.table, renamed);
  finding.line = chunk->line;
  finding.preview = preview_statement(chunk->text.view());
  written_.diagnostics.push_back(std::move(finding));
  return true;
}

const StatementChunk* WrittenTableEdits::edit_statement_text(StatementId statement,
                                                             const std::function<bool(std::string&)>& edit) {
  const ChunkRange chunks = written_.chunks_of(statement);
  for (std::size_t at = chunks.first; at < chunks.end; ++at) {
    StatementChunk& chunk = written_.chunks[at];
    // The callback works on a copy, so a chunk it rejects keeps its text even if the copy was
    // altered.
    std::string text(chunk.text.view());
    if (!edit(text)) continue;
    chunk.text = SharedText(text);
    // Points into written_.chunks, so it is good until that container changes; the callers here
    // add to diagnostics alone while holding it.
    return &chunk;
  }
  return nullptr;
}

}  // namespace qlint
