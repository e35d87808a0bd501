/*
 * Replaces the names of superseded sequences in parsed statements, one chunk at a time. For each
 * chunk a fresh Renamer walks the statements, picks out the name according to the statement's
 * kind, looks it up in the rename list and overwrites it in the tree. It also remembers the rename
 * it applied, from which the chunk's finding is worded. Chunks in which nothing matched get no
 * finding.
 */
#include "rules/sequence_renames.h"

#include <fmt/format.h>

#include "ast/ast_statements.h"
#include "rules/chunk_finding.h"
#include "rules/rendered_chunk.h"
#include "rules/sequence_call.h"

namespace qlint {

namespace {

// Plain text for messages, without quotes: schema app and name t_id_seq give app.t_id_seq. Names
// that go back into SQL are built by object_name_of instead.
std::string sequence_text(const QualifiedName& name) {
  return name.schema ? fmt::format("{}.{}", *name.schema, name.name) : name.name;
}

// The names are normalized: quoted, they keep their exact letter case.
qsql::ObjectName object_name_of(const QualifiedName& name) {
  qsql::ObjectName out;
  if (name.schema) out.parts.push_back(qsql::ObjectNamePart{qsql::Ident{*name.schema, '"', {}}});
  out.parts.push_back(qsql::ObjectNamePart{qsql::Ident{name.name, '"', {}}});
  return out;
}

// Serves a single chunk: applied_ is not reset between calls, so reusing an instance would carry
// one chunk's rename over to the next.
class Renamer {
 public:
  explicit Renamer(const std::vector<SequenceRename>& renames) : renames_(renames) {}

  // The rename applied last, or null until one has been applied.
  const SequenceRename* applied() const { return applied_; }

  bool rename(std::vector<qsql::Statement>& statements) {
    bool changed = false;
    // The |= calls rename for every statement; a short-circuiting || would stop renaming after the
    // first hit.
    for (qsql::Statement& statement : statements) changed |= rename(statement);
    return changed;
  }

 private:
  // The first match in list order wins. Schemas are compared only when both sides have one: an old
  // name app.t_id_seq matches t_id_seq and app.t_id_seq, but not other.t_id_seq.
  const SequenceRename* rename_of(const NormalizedTableName& name) const {
    for (const SequenceRename& rename : renames_) {
      const QualifiedName& old_name = rename.old_name;
      if (name.table == old_name.name && (!name.schema || !old_name.schema || *name.schema == *old_name.schema)) {
        return &rename;
      }
    }
    return nullptr;
  }

  bool rename(qsql::ObjectName& name) {
    const std::optional<NormalizedTableName> normalized = normalized_table_name(name);
    const SequenceRename* rename = normalized ? rename_of(*normalized) : nullptr;
    if (rename == nullptr) return false;
    // The whole name is replaced, schema included, so a name written without a schema takes on the
    // one the new name has.
    name = object_name_of(rename->new_name);
    applied_ = rename;
    return true;
  }

  bool rename(std::optional<qsql::GrantObjects>& objects) {
    // Absent objects and grants on anything but a list of sequences yield null and are left alone.
    auto* sequences = objects ? qsql::get_if<qsql::GrantObjects::Sequences>(&objects->kind) : nullptr;
    if (sequences == nullptr) return false;
    bool changed = false;
    for (qsql::ObjectName& name : sequences->names) changed |= rename(name);
    return changed;
  }

  // SELECT setval('name', ...), as pg_dump sets a sequence's position.
  bool rename_setval(qsql::Query& query) {
    // Only a query whose body is directly a SELECT is searched.
    auto* select = qsql::get_if<qsql::Box<qsql::Select>>(&query.body->kind);
    if (select == nullptr) return false;
    bool changed = false;
    for (qsql::SelectItem& item : (*select)->projection) {
      auto* unnamed = qsql::get_if<qsql::SelectItem::UnnamedExpr>(&item.kind);
      // The pointer leads into the tree itself, so writing through it changes the statement.
      std::string* literal = unnamed == nullptr ? nullptr : sequence_call_argument(unnamed->expr, "setval");
      if (literal == nullptr) continue;
      // The literal holds a name as text, so it is split into schema and name before the same
      // look-up as for other statements. What is written back is printed from quoted parts,
      // because PostgreSQL folds unquoted letters inside this argument too.
      const SequenceRename* rename = rename_of(to_table_name(split_qualified_name(*literal)));
      if (rename == nullptr) continue;
      *literal = qsql::to_string(object_name_of(rename->new_name));
      applied_ = rename;
      changed = true;
    }
    return changed;
  }

  static NormalizedTableName to_table_name(QualifiedName name) {
    return NormalizedTableName{std::move(name.schema), std::move(name.name)};
  }

  bool rename(qsql::Statement& statement) {
    auto& kind = statement.kind;
    if (auto* grant = qsql::get_if<qsql::Box<qsql::Grant>>(&kind)) return rename((*grant)->objects);
    if (auto* revoke = qsql::get_if<qsql::Box<qsql::Revoke>>(&kind)) return rename((*revoke)->objects);
    if (auto* comment = qsql::get_if<qsql::Box<qsql::Comment>>(&kind)) {
      // The object type is tested first, so a comment on a table or column that happens to share
      // the name is not touched.
      return (*comment)->object_type == qsql::CommentObject::Sequence && rename((*comment)->object_name);
    }
    if (auto* alter = qsql::get_if<qsql::Box<qsql::AlterSequence>>(&kind)) return rename((*alter)->name);
    if (auto* query = qsql::get_if<qsql::Box<qsql::Query>>(&kind)) return rename_setval(**query);
    return false;
  }

  // Held by reference, and applied_ points into it: the list must outlive the Renamer and must not
  // change meanwhile.
  const std::vector<SequenceRename>& renames_;
  const SequenceRename* applied_ = nullptr;
};

}  // namespace

void rename_folded_sequences(std::vector<ParsedChunk>& chunks, const std::vector<SequenceRename>& renames,
                             RuleId rule, std::vector<Diagnostic>& diagnostics) {
  if (renames.empty()) return;
  for (ParsedChunk& parsed : chunks) {
    // Copied before the rewrite, so that the finding shows the statement as it stood with the old
    // name.
    const StatementChunk before = parsed.chunk;
    Renamer renamer(renames);
    if (!rewrite_statements(parsed, [&](std::vector<qsql::Statement>& statements) {
          return renamer.rename(statements);
        })) {
      continue;
    }
    // applied() is dereferenced unchecked: this relies on rewrite_statements returning true only
    // if the callback reported a change.
    const std::string old_name = sequence_text(renamer.applied()->old_name);
    const std::string new_name = sequence_text(renamer.applied()->new_name);
    diagnostics.push_back(chunk_finding(
        rule, before,
        fmt::format("Statement names the sequence `{}`, which the fix replaces with the identity sequence `{}`.",
                    old_name, new_name),
        fmt::format("Use `{}` in place of `{}`.", new_name, old_name),
        FixResult{FixResult::Fixed{fmt::format("Renamed the sequence `{}` to `{}` in this statement.", old_name,
                                               new_name)}}));
  }
}

}  // namespace qlint
