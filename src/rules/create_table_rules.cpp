/*
 * Rewrites a parsed CREATE TABLE in place into a form the service accepts and reports what it
 * changed or had to leave. check_create_table drives it: columns and foreign keys go to their own
 * rules, then one helper runs per clause and returns silently when that clause is absent. A helper
 * with a fix takes the clause out of the tree and attaches a warning; an AS query, PARTITION OF
 * and INHERITS from unknown parents stay and are reported as unfixable. The helpers share only the
 * table and the diagnostics, yet some depend on their order. add_missing_identity_caches is a
 * separate pass over the columns as they then stand.
 */
#include "rules/cache_option.h"
#include "rules/create_table_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "ast/create_table.h"
#include "ast/sequence_options.h"
#include "rules/column_checks.h"
#include "rules/foreign_key_check.h"
#include "rules/known_tables.h"
#include "rules/name_match.h"
#include "rules/rule_report.h"
#include "rules/sequence_checks.h"
#include "util/writer.h"

namespace qlint {

namespace {

// Clears the flag so the table becomes an ordinary one; GLOBAL and LOCAL are touched only when the
// flag was set. An ON COMMIT clause is not handled here: check_on_commit removes it with a
// diagnostic of its own, whether or not the table was temporary.
void check_temporary(qsql::CreateTable& table, std::string_view statement_text,
                     std::vector<Diagnostic>& diagnostics) {
  if (!table.temporary) return;
  table.temporary = false;
  // GLOBAL and LOCAL only qualify TEMPORARY: left alone they do not read.
  table.global.reset();
  report(diagnostics, RuleId::TempTable, line_of_first(statement_text, {"temporary", "temp"}),
         "TEMPORARY tables are not supported in Quelvo.", "Use regular tables or application-level caching.",
         fixed_with_warning("Removed TEMPORARY keyword — the table is now persistent, shares one fixed name across "
                            "all sessions (concurrent sessions will collide), and is not auto-dropped. Give it a "
                            "unique name and drop it explicitly, or rewrite as a CTE/subquery."));
}

// The line is looked up in the statement's text, not in the tree, so the clause can be reset
// before the report is made. The other helpers rely on the same thing.
void check_partition_by(qsql::CreateTable& table, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics) {
  if (!table.partition_by) return;
  table.partition_by.reset();
  report(diagnostics, RuleId::PartitionBy, line_of(statement_text, "partition by"),
         "PARTITION BY is not supported in Quelvo.", "Omit — Quelvo manages distribution automatically.",
         fixed_with_warning("Removed PARTITION BY clause"));
}

std::string parent_names(const std::vector<qsql::ObjectName>& parents) {
  std::string names;
  for (const qsql::ObjectName& parent : parents) {
    if (!names.empty()) names += ", ";
    names += fmt::format("`{}`", qsql::to_string(parent));
  }
  return names;
}

// Why the parents' columns cannot be copied: a parent whose CREATE TABLE is
// in the script but did not parse is named as such.
std::string unknown_parent_reason(const std::vector<qsql::ObjectName>& parents, const KnownTables* tables) {
  // The first parent with a specific reason decides the message, and a failed parse is asked about
  // before an unfollowed ALTER TABLE. With parents a, which is known, and b, which did not parse,
  // the message names b. Without `tables` both tests are passed over and the general reason below
  // is given.
  for (const qsql::ObjectName& parent : parents) {
    if (tables != nullptr && tables->unparsed(parent)) {
      return fmt::format("the CREATE TABLE of `{}` earlier in this script does not parse",
                         qsql::to_string(parent));
    }
    const std::optional<std::uint64_t> unfollowed = tables == nullptr ? std::nullopt : tables->unfollowed_at(parent);
    if (unfollowed) {
      return fmt::format("the ALTER TABLE at line {} changes `{}` in a way this fix does not follow", *unfollowed,
                         qsql::to_string(parent));
    }
  }
  return "the parent's CREATE TABLE does not come earlier in this script";
}

// An identity column counts with a sequence of its own table: a child's
// copy of one no longer draws from the counter its parent shared with it, or
// draws from one where it had none.
bool is_identity(const qsql::ColumnDef& column) {
  // Two spellings count: an IDENTITY property, and a GENERATED option without an expression.
  // GENERATED with an expression is a computed column, which has no counter, so it must not be
  // taken for an identity.
  return std::any_of(column.options.begin(), column.options.end(), [](const qsql::ColumnOptionDef& option) {
    if (qsql::holds_alternative<qsql::Box<qsql::IdentityPropertyKind>>(option.option.kind)) return true;
    const auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&option.option.kind);
    return generated != nullptr && !generated->generation_expr;
  });
}

void append_name(std::string& names, const qsql::Ident& name) {
  if (!names.empty()) names += ", ";
  names += fmt::format("`{}`", name.value);
}

// The inherited identity columns the child does not declare itself: those
// whose counter, a serial's, the child shared with its parent, and those the
// child had no counter for.
struct CopiedIdentities {
  std::string shared;
  std::string fresh;
};

CopiedIdentities copied_identities(const std::vector<qsql::ColumnDef>& inherited, const qsql::CreateTable& child) {
  CopiedIdentities copied;
  for (const qsql::ColumnDef& column : inherited) {
    const std::string name = normalized_ident_name(column.name);
    const bool own = std::any_of(child.columns.begin(), child.columns.end(),
                                 [&](const qsql::ColumnDef& declared) { return normalized_ident_name(declared.name) == name; });
    // A column the child declares itself is passed over. Say the parents give id, an identity made
    // from a serial, and n, a plain identity, and the child declares only n: `shared` becomes id
    // in backticks and `fresh` stays empty.
    if (own || !is_identity(column)) continue;
    append_name(has_identity_from_serial(column) ? copied.shared : copied.fresh, column.name);
  }
  return copied;
}

// Names are compared in normalized form. A CHECK without a name never matches, and a constraint of
// another kind is ignored even if it bears the same name.
bool has_check_named(const std::vector<qsql::TableConstraint>& constraints, const qsql::Ident& name) {
  return std::any_of(constraints.begin(), constraints.end(), [&](const qsql::TableConstraint& constraint) {
    const auto* check = qsql::get_if<qsql::CheckConstraint>(&constraint.kind);
    return check != nullptr && check->name && normalized_ident_name(*check->name) == normalized_ident_name(name);
  });
}

// The parents' CHECKs go before the child's own; one of a name the child
// (or an earlier parent) already gives a CHECK is that one, as PostgreSQL
// merges them.
void declare_inherited_checks(qsql::CreateTable& child, std::vector<qsql::TableConstraint> checks) {
  std::vector<qsql::TableConstraint> constraints;
  for (qsql::TableConstraint& constraint : checks) {
    // The entries of `checks` must all be CHECK constraints, as the kind is taken here without a
    // test.
    const auto& check = qsql::get<qsql::CheckConstraint>(constraint.kind);
    // Both lists have to be searched: the child's for a CHECK it overrides, the new one for a name
    // an earlier parent brought. If parents a and b each have a CHECK named positive and the child
    // has none, a's is kept and b's is dropped. Unnamed CHECKs are all kept, even when they are
    // alike.
    if (check.name && (has_check_named(child.constraints, *check.name) || has_check_named(constraints, *check.name))) {
      continue;
    }
    constraints.push_back(std::move(constraint));
  }
  // The child's own constraints, foreign keys and the rest included, follow in their written
  // order.
  for (qsql::TableConstraint& constraint : child.constraints) constraints.push_back(std::move(constraint));
  child.constraints = std::move(constraints);
}

// The child keeps what it inherited: its parents' columns and CHECKs are
// declared on it. Without every parent's CREATE TABLE before it, the
// statement keeps its clause.
void check_inherits(qsql::CreateTable& table, std::string_view statement_text, std::vector<Diagnostic>& diagnostics,
                    const KnownTables* tables) {
  // An INHERITS clause with an empty list is treated like no clause at all.
  if (!table.inherits || table.inherits->empty()) return;
  // The names are read out of the clause, so this has to come before the reset further down; both
  // the unfixable report and the warning use them.
  const std::string parents = parent_names(*table.inherits);
  // The answer covers all the parents or none of them: one unknown parent is enough to leave the
  // whole clause in place, because a partial copy would lose columns.
  std::optional<Inherited> inherited = tables == nullptr ? std::nullopt : tables->of(*table.inherits);
  if (!inherited) {
    report(diagnostics, RuleId::Inherits, line_of(statement_text, "inherits"),
           "INHERITS clause is not supported in Quelvo.",
           fmt::format("Declare the columns inherited from {} on the table explicitly: {}, so they cannot be copied.",
                       parents, unknown_parent_reason(*table.inherits, tables)),
           unfixable());
    return;
  }
  table.inherits.reset();
  // This must run before the inherited columns are declared on the table. Afterwards the child
  // would seem to declare each of them itself, both lists would come out empty, and the warning
  // would say nothing about the counters. It also reads the columns before they are moved away.
  const CopiedIdentities counters = copied_identities(inherited->columns, table);
  declare_inherited_columns(table, std::move(inherited->columns));
  declare_inherited_checks(table, std::move(inherited->checks));
  std::string warning = fmt::format(
      "Removed INHERITS clause — the columns inherited from {} are declared on the table itself; it is no longer "
      "linked to its parent, so its rows no longer show in queries on the parent",
      parents);
  // The two additions are independent, and a child can get both when it inherits one column of
  // each sort.
  if (!counters.shared.empty()) {
    warning += fmt::format(
        "; {} takes its values from an identity counter of this table's own instead of the one it shared with {} "
        "and the other tables that inherit from it, so its values are no longer unique across those tables",
        counters.shared, parents);
  }
  if (!counters.fresh.empty()) {
    warning += fmt::format(
        "; {} now takes its values from an identity counter of this table's own, where it had no counter: a table "
        "that inherits from {} does not inherit its identity",
        counters.fresh, parents);
  }
  report(diagnostics, RuleId::Inherits, line_of(statement_text, "inherits"),
         "INHERITS clause is not supported in Quelvo.",
         "Flatten the table hierarchy or use application-layer inheritance patterns.",
         fixed_with_warning(std::move(warning)));
}

void check_as_query(const qsql::CreateTable& table, std::string_view statement_text,
                    std::vector<Diagnostic>& diagnostics) {
  if (!table.query) return;
  report(diagnostics, RuleId::CreateTableAs, line_of_first(statement_text, {"as select", "as\n", "as"}),
         "CREATE TABLE AS (SELECT ...) is not supported in Quelvo.",
         "Create the table with explicit column definitions, then INSERT INTO ... SELECT ....", unfixable());
}

// The option list of whichever form the options were written in; none for
// a table without options.
std::vector<qsql::SqlOption>* option_list(qsql::CreateTableOptions& options) {
  // The None form has no option list to point at, hence the compile-time branch. The pointer leads
  // into `options` itself, so erasing through it changes the table, and it must not be used once
  // table_options has been assigned anew.
  return qsql::visit(
      [](auto& form) -> std::vector<qsql::SqlOption>* {
        if constexpr (std::is_same_v<std::decay_t<decltype(form)>, qsql::CreateTableOptions::None>) {
          return nullptr;
        } else {
          return &form.options;
        }
      },
      options.kind);
}

void check_tablespace(qsql::CreateTable& table, std::string_view statement_text,
                      std::vector<Diagnostic>& diagnostics) {
  std::vector<qsql::SqlOption>* options = option_list(table.table_options);
  if (options == nullptr) return;
  // Only the TABLESPACE entries go; the other options stay in the list for
  // check_storage_parameters. This helper therefore has to run first, since that one discards the
  // whole list and a TABLESPACE in it would never be reported by its own rule.
  const std::size_t removed = std::erase_if(*options, [](const qsql::SqlOption& option) {
    return qsql::holds_alternative<qsql::TablespaceOption>(option.kind);
  });
  if (removed == 0) return;
  report(diagnostics, RuleId::Tablespace, line_of(statement_text, "tablespace"),
         "TABLESPACE clause is not supported in Quelvo.",
         "Remove the TABLESPACE clause. Quelvo manages storage automatically.",
         fixed_with_warning("Removed TABLESPACE clause"));
}

void check_storage_parameters(qsql::CreateTable& table, std::string_view statement_text,
                              std::vector<Diagnostic>& diagnostics) {
  const std::vector<qsql::SqlOption>* options = option_list(table.table_options);
  // The list may be empty because check_tablespace has just taken its only entry. A table with
  // nothing but TABLESPACE thus gets one diagnostic, while one that also has a fillfactor option
  // arrives here with one entry left and gets a second.
  if (options == nullptr || options->empty()) return;
  table.table_options = qsql::CreateTableOptions{qsql::CreateTableOptions::None{}};
  report(diagnostics, RuleId::UnsupportedCreateTableWithStorageParameters, line_of(statement_text, "with"),
         "CREATE TABLE WITH (...) storage parameters are not supported in Quelvo.",
         "Remove the WITH clause. Quelvo manages storage parameters automatically.",
         fixed_with_warning("Removed WITH (...) storage parameters — Quelvo manages storage automatically"));
}

void check_partition_of(const qsql::CreateTable& table, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics) {
  if (!table.partition_of) return;
  report(diagnostics, RuleId::UnsupportedPartitionOf, line_of(statement_text, "partition of"),
         "CREATE TABLE ... PARTITION OF is not supported in Quelvo.",
         "Quelvo manages distribution automatically; create the table without PARTITION OF.", unfixable());
}

void check_on_commit(qsql::CreateTable& table, std::string_view statement_text,
                     std::vector<Diagnostic>& diagnostics) {
  if (!table.on_commit) return;
  table.on_commit.reset();
  report(diagnostics, RuleId::UnsupportedOnCommit, line_of(statement_text, "on commit"),
         "CREATE TABLE ... ON COMMIT is not supported in Quelvo.", "Remove the ON COMMIT clause.",
         fixed_with_warning("Removed ON COMMIT clause — temporary-table semantics are not preserved"));
}

// The first statement of the database that PostgreSQL would refuse on the
// identity a SERIAL column becomes (one that sets or drops its default, else
// one about its sequence), or that would copy the column without its
// numbering.
std::optional<SerialRefusedAt> serial_refused_at(const qsql::CreateTable& table, const qsql::ColumnDef& column,
                                                 const KnownTables* tables) {
  // Only a column whose type is still a serial one is asked about, so this must be called before
  // the type is rewritten.
  if (tables == nullptr || !has_serial_type(column)) return std::nullopt;
  if (std::optional<std::uint64_t> line = tables->default_changed_at(table.name, column.name)) {
    return SerialRefusedAt{*line, SerialRefusedAt::Why::DefaultChanged};
  }
  // This question is about the table, not the column: one copying statement holds for each serial
  // column of the table that has no change of default recorded.
  if (std::optional<std::uint64_t> line = tables->defaults_copied_at(table.name)) {
    return SerialRefusedAt{*line, SerialRefusedAt::Why::DefaultCopied};
  }
  if (std::optional<std::uint64_t> line = tables->serial_sequence_refused_at(table.name, column.name)) {
    return SerialRefusedAt{*line, SerialRefusedAt::Why::SequenceNamed};
  }
  return std::nullopt;
}

}  // namespace

void check_create_table(qsql::CreateTable& table, std::string_view statement_text,
                        std::vector<Diagnostic>& diagnostics, const KnownTables* tables) {
  for (qsql::ColumnDef& column : table.columns) {
    // The refusal is worked out as an argument, before check_column_defs can alter the column, and
    // so it sees the type as written.
    check_column_defs(column, statement_text, diagnostics, /*in_alter_add_column=*/false,
                      serial_refused_at(table, column, tables));
  }
  for (qsql::TableConstraint& constraint : table.constraints) {
    if (auto* foreign_key = qsql::get_if<qsql::ForeignKeyConstraint>(&constraint.kind)) {
      check_foreign_key(*foreign_key, statement_text, diagnostics);
    }
  }
  check_temporary(table, statement_text, diagnostics);
  check_partition_by(table, statement_text, diagnostics);
  // By now the loops over columns and constraints are done, so what this copies from the parents
  // does not go through them for this table.
  check_inherits(table, statement_text, diagnostics, tables);
  check_as_query(table, statement_text, diagnostics);
  check_tablespace(table, statement_text, diagnostics);
  check_storage_parameters(table, statement_text, diagnostics);
  check_partition_of(table, statement_text, diagnostics);
  check_on_commit(table, statement_text, diagnostics);
}

void add_missing_identity_caches(qsql::CreateTable& table, std::string_view statement_text,
                                 std::vector<Diagnostic>& diagnostics) {
  for (qsql::ColumnDef& column : table.columns) {
    for (qsql::ColumnOptionDef& option : column.options) {
      auto* generated = qsql::get_if<qsql::ColumnOption::Generated>(&option.option.kind);
      // A stored generated column uses the same option type but draws on no sequence, so a CACHE
      // would have no meaning there.
      if (generated == nullptr || generated->generated_as == qsql::GeneratedAs::ExpStored) continue;
      // A CACHE already written is kept, whatever its value. An identity with no option list, or
      // with a list that lacks CACHE, goes on to the call below, which is given the optional
      // itself because it may still be empty.
      if (generated->sequence_options && has_cache_option(*generated->sequence_options)) continue;
      add_identity_cache(generated->sequence_options, column.name,
                         line_of(statement_text, qsql::to_string(column.name)), diagnostics);
    }
  }
}

}  // namespace qlint
