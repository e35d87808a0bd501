#pragma once

// The translation's own findings. Each leaves line 0 and no statement text:
// the driver fills both in from the statement's chunk.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/diagnostic.h"
#include "rules/auto_increment_seed.h"

namespace qlint {

// The suggestion and fixed-with-warning result that every rewrite shares.
Diagnostic mysql_diagnostic(RuleId rule, SharedText message, SharedText detail);

// `type_word` names the type the column became ("BIGINT", "NUMERIC", ...).
Diagnostic unsigned_widened(std::string_view column, std::string_view type_word);
// An unsigned BIGINT column made BIGINT to match the identity column
// `referenced` ("table.column") that its foreign key references.
Diagnostic unsigned_matched_to_identity(std::string_view column, std::string_view referenced);
Diagnostic enum_to_varchar(std::string_view column);
Diagnostic set_to_text(std::string_view column);
Diagnostic auto_increment_to_identity(std::string_view column, const AutoIncrementSeed& seed);
// An AUTO_INCREMENT column that MyISAM or Aria numbers per group of the
// columns before it in its key; an identity counts across the table.
Diagnostic auto_increment_per_group(std::string_view column, std::string_view table);
Diagnostic on_update_dropped(std::string_view column);
Diagnostic invalid_default_dropped(std::string_view column);
Diagnostic binary_collation_dropped(std::string_view column);
Diagnostic index_prefix_dropped();
// A DESC key column of a PRIMARY KEY or UNIQUE constraint, which PostgreSQL
// writes without a direction.
Diagnostic key_descending_dropped();
Diagnostic secondary_index_renamed(std::string_view index, std::string_view table, std::string_view new_name);
// A UNIQUE key over the same columns as the primary key or an earlier UNIQUE
// key (`kept`, empty for the primary key) of its CREATE TABLE, which
// PostgreSQL builds as one key with it.
Diagnostic unique_key_merged(std::string_view key, std::string_view table, std::string_view kept);
Diagnostic unique_constraint_renamed(std::string_view constraint, std::string_view table,
                                     std::string_view new_name);
// A table or view (`kind` "Table" or "View") or a constraint (`kind`
// "Constraint") whose name PostgreSQL's 63-byte cut made another's of the
// section, written as `new_name`.
Diagnostic name_cut_renamed(std::string_view kind, std::string_view name, std::string_view new_name);
// An output column of a view named as the column it selects, which took
// `new_name` in its table.
Diagnostic view_column_cut_renamed(std::string_view column, std::string_view view, std::string_view new_name);
// A column of `table` whose name the cut made an earlier column's, written as
// `new_name`.
Diagnostic column_name_cut_renamed(std::string_view column, std::string_view table, std::string_view new_name);
// An output column of `view` whose name the cut made an earlier output
// column's, written as `new_name`.
Diagnostic view_output_cut_renamed(std::string_view column, std::string_view view, std::string_view new_name);

// How a finding names a database: "database `d`", or the database in use
// before any USE when `database` is empty.
std::string database_phrase(std::string_view database);

// Names in backticks, joined by ", ", as findings list the views or tables
// a statement touches; empty for none.
std::string backticked_names(const std::vector<std::string>& names);

// A table or view that takes, where it comes, a name PostgreSQL gave `made`
// (what it made without a name) before it.
Diagnostic name_made_by_postgres(std::string_view kind, std::string_view name, std::string_view made);

// A foreign key left out of table `table` of database `database`: it
// references `referenced` of database `other`, which the output has no place
// for.
Diagnostic foreign_key_to_other_database(std::string_view key, std::string_view table, std::string_view database,
                                         std::string_view referenced, std::string_view other);

// A UNIQUE key of `table` (`key`, its name in backticks or its columns in
// parentheses) that loses `column` to a DROP COLUMN: MySQL keeps it on its
// other columns, PostgreSQL drops it whole.
Diagnostic unique_key_dropped_with_column(std::string_view key, std::string_view table, std::string_view column);

// A foreign key `key` of `table` left out: PostgreSQL still holds the key
// of that name, as the ALTER TABLE that drops it was passed on untranslated.
Diagnostic foreign_key_still_standing(std::string_view key, std::string_view table);
// Table `table` taken out of its DROP TABLE: `keys` ("`k` of table `t`",
// joined), which PostgreSQL still holds as the ALTER TABLE that drops them was
// passed on untranslated, reference it.
Diagnostic drop_refused_for_standing_keys(std::string_view table, std::string_view keys);
// Table `table` taken out of its DROP TABLE: `keys` ("`k` of table `t`" or
// "(c) of table `t`", joined), written into tables the statement leaves
// standing, reference it.
Diagnostic drop_refused_for_keys(std::string_view table, std::string_view keys);
// The rename `what` ("RENAME TABLE `t` TO `u`", "ALTER TABLE `t` ... RENAME
// COLUMN `a` TO `b`") of `named` ("table `t`", "column `a` of table `t`"),
// known as `old_name`, which the views `readers` (in backticks, joined by
// ", ") read.
Diagnostic rename_moves_view_reads(std::string_view what, std::string_view readers, std::string_view named,
                                   std::string_view old_name);
// A DROP COLUMN of `column` of `table` taken out of its ALTER TABLE: only an
// ALTER TABLE passed on untranslated made the column.
Diagnostic unwritten_column_drop_left_out(std::string_view column, std::string_view table);
// The table or view `name` taken out of its DROP `kind` ("TABLE", "VIEW"):
// the views `readers` (in backticks, joined by ", ") read it.
Diagnostic drop_refused_for_views(std::string_view kind, std::string_view name, std::string_view readers);
// A DROP COLUMN of `column` of `table` taken out of its ALTER TABLE: the
// views `readers` (in backticks, joined by ", ") may read it.
Diagnostic column_drop_refused_for_views(std::string_view column, std::string_view table, std::string_view readers);
// An ADD COLUMN of `column` of `table` taken out of its ALTER TABLE: a DROP
// COLUMN PostgreSQL refuses, or one left out, dropped the column in MySQL
// alone.
Diagnostic undropped_column_add_left_out(std::string_view column, std::string_view table);

// ALTER VIEW of `view`, written CREATE OR REPLACE VIEW: the views `readers`
// (in backticks, joined by ", ") read it, and PostgreSQL drops no view
// another reads.
Diagnostic altered_view_keeps_columns(std::string_view view, std::string_view readers);
// MySQL's CREATE OR REPLACE VIEW of a view `view` that the views `readers`
// read, written as it stands.
Diagnostic replaced_view_keeps_columns(std::string_view view, std::string_view readers);

// A foreign key (`key`, its name in backticks or its columns in
// parentheses) of table `table` left out: it references `referenced`, which
// no statement of the section creates, or one drops.
Diagnostic foreign_key_to_missing_table(std::string_view key, std::string_view table, std::string_view referenced);

// A foreign key left out of table `table`: PostgreSQL builds a key only to
// columns that carry a primary key or unique constraint, and `referenced`'s
// `columns` carry none. `key` is the key's name in backticks, or its columns in
// parentheses when it has no name.
Diagnostic foreign_key_without_unique_target(std::string_view key, std::string_view table,
                                             std::string_view referenced, std::string_view columns);

// As foreign_key_without_unique_target, where only the unique index `index`
// covers the columns: written ASYNC, built in the background, it cannot
// serve a key added as it is built.
Diagnostic foreign_key_over_async_index(std::string_view key, std::string_view table, std::string_view referenced,
                                        std::string_view columns, std::string_view index);

// A statement left out because it names `lost`, a table or view the
// translation left out or wrote with an unfixable finding of its own: `what`
// names it ("Foreign key `f` of table `t`", "Index `i` on table `t`", "View
// `v`").
Diagnostic left_out_with_lost_table(RuleId rule, std::string_view what, std::string_view lost);
// A statement or foreign key (`what`) that names `name`, which stands for
// another object in PostgreSQL than in MySQL, as `cause` says.
Diagnostic left_out_with_displaced_table(RuleId rule, std::string_view what, std::string_view name,
                                         std::string_view cause);
// A DROP DATABASE or DROP SCHEMA of `database`, never written: `tables` are
// the tables of its section MySQL drops, in backticks and joined by ", ",
// empty for none.
Diagnostic database_drop_left_out(std::string_view database, std::string_view tables);
// A foreign key left out because it names a column the table PostgreSQL
// holds lacks: `column` names it with why ("column `c` of table `t` (...)").
Diagnostic left_out_with_unwritten_column(std::string_view what, std::string_view column);

// `kind` is "FULLTEXT" or "SPATIAL"; `key` is the key's name in backticks,
// or its columns in parentheses when it has no name.
Diagnostic fulltext_or_spatial_key_dropped(std::string_view kind, std::string_view key, std::string_view table);

// `view` is the view's name; `clauses` names the clauses removed, as
// "ALGORITHM, DEFINER".
Diagnostic view_privilege_clauses_dropped(std::string_view view, std::string_view clauses);
// A statement passed on as read although PostgreSQL cannot run it: `what`
// names it ("View `v`"), `blockers` what blocks it ("IF(), <=>").
Diagnostic passed_on_untranslated(std::string_view what, std::string_view blockers);

// What the catalogue of MySQL expressions found: `pieces` names each piece
// with why, as "json_valid() (...); XOR (...)".
// A CHECK left out of its table: `check` names it ("CHECK `name`", or its
// column's).
Diagnostic check_left_out(std::string_view check, std::string_view table, std::string_view pieces);
// A CHECK marked NOT ENFORCED, left out of its table: `check` names it as
// above.
Diagnostic unenforced_check_left_out(std::string_view check, std::string_view table);
Diagnostic default_left_out(std::string_view column, std::string_view pieces);
// A DEFAULT that takes a value of `sequence`, whose CREATE SEQUENCE the
// translation left out.
Diagnostic sequence_default_left_out(std::string_view column, std::string_view sequence);
// An expression kept although PostgreSQL reads a piece of it otherwise:
// `what` names where it stands ("View `v`", "CHECK of table `t`").
Diagnostic meaning_differs(std::string_view what, std::string_view pieces);
// A "||" read as OR, as MySQL reads it under its default sql_mode.
Diagnostic pipes_read_as_or();
// A view that reads `stand_in`, of which the script holds only mysqldump's
// stand-in: the view answers from the stand-in.
Diagnostic view_reads_stand_in(std::string_view view, std::string_view stand_in);
// A view that reads `read`, which reads it in turn: neither is written after
// the other.
Diagnostic view_in_cycle(std::string_view view, std::string_view read);
// A statement kept as written: `what` names it ("View `v`"), `pieces` what
// PostgreSQL has no faithful form of.
Diagnostic kept_untranslated(std::string_view what, std::string_view pieces);

// A column option PostgreSQL has no form of, removed: `option` names it
// ("INVISIBLE"), `lost` says what the column no longer does.
Diagnostic column_option_dropped(std::string_view column, std::string_view option, std::string_view lost);
// A clause of a table PostgreSQL has no form of, removed: `clause` names it
// ("ORDER BY"), `lost` says what the table no longer does.
Diagnostic table_clause_dropped(std::string_view table, std::string_view clause, std::string_view lost);
// A UNIQUE key on an expression, which PostgreSQL builds only as a unique
// index: `key` is its name, `new_name` the index's.
Diagnostic unique_key_lifted(std::string_view key, std::string_view table, std::string_view new_name);

// `kind` is "INSERT", "UPDATE", "DELETE", "MERGE" or "LOAD DATA". Line and
// statement are given.
Diagnostic data_statement_dropped(std::string_view kind, std::uint64_t line, std::string_view statement);

// A PostgreSQL COPY ... FROM stdin met among MySQL statements, kept as written
// with the rows that follow it. Line and statement are given.
Diagnostic postgresql_copy_kept(std::uint64_t line, std::string_view statement);

// A statement the translation cannot read, left out of the output: `what`
// names it by its leading words, `reason` is the parser's error.
Diagnostic statement_left_out(std::uint64_t line, std::string_view what, std::string_view reason,
                              std::string_view statement);
// A statement of MySQL's alone that only reads, reports or administers the
// server (SHOW, DESCRIBE, KILL, ...), left out: `what` names it by its
// leading words.
Diagnostic mysql_statement_left_out(std::string_view what, std::uint64_t line, std::string_view statement);
// CREATE TABLE IF NOT EXISTS of `table`, which a statement before it created
// and none dropped since: MySQL skips it, so it is left out.
Diagnostic create_of_standing_table_left_out(std::string_view table);
// PREPARE, EXECUTE or DEALLOCATE (`what`), left out: what it runs is a
// string.
Diagnostic prepared_statement_left_out(std::uint64_t line, std::string_view what, std::string_view statement);
// A statement about accounts or their privileges (`what`: "CREATE USER",
// "GRANT", "SET PASSWORD", ...), left out.
Diagnostic account_statement_left_out(std::uint64_t line, std::string_view what, std::string_view statement);
// A statement left out because it names `table` of `database` and
// `other_table` of `other_database`, which no one database's section reads
// together; an empty database is the one in use before any USE.
Diagnostic statement_across_databases(std::uint64_t line, std::string_view what, std::string_view table,
                                      std::string_view database, std::string_view other_table,
                                      std::string_view other_database, std::string_view statement);
// A command of the mysql client, left out: `command` names it by its long
// and short forms ("source (\\.)"), `effect` says what the client does with
// it. One that changes what runs is an error; one that changes only what the
// client shows, or that the translation follows (the statement CLEAR
// discards, the script after QUIT), a warning.
Diagnostic client_command_left_out(std::uint64_t line, std::string_view command, std::string_view effect,
                                   bool changes_what_runs, std::string_view statement);
// A stored routine, left out whole: `kind` is "PROCEDURE", "FUNCTION",
// "TRIGGER" or "EVENT".
Diagnostic routine_left_out(std::uint64_t line, std::string_view kind, std::string_view statement);
// A text that does not even cut into tokens: nothing of it is translated.
Diagnostic input_untokenizable(std::uint64_t line, std::string_view reason, std::string_view statement);
// A later statement's change to a statement written already (`change`, what
// it was to do) that found nothing to change in its text.
Diagnostic written_statement_unchanged(std::uint64_t line, std::string_view change, std::string_view statement);
// A statement the translation read but cannot write back as SQL.
Diagnostic translated_statement_unwritable(std::uint64_t line, std::string_view reason,
                                           std::string_view statement);

// An unsigned BIGINT written NUMERIC(20,0): the one type that holds all its
// values.
Diagnostic unsigned_bigint_widened(std::string_view column);
// A MySQL spatial type (`type`, as written) that PostgreSQL reads as its
// geometric type of the same name.
Diagnostic spatial_type_differs(std::string_view column, std::string_view type);
// A key (`key`: "PRIMARY KEY", "UNIQUE", a named key or index) of table
// `table` left out: it names `column`, whose `type` PostgreSQL's btree has no
// order for.
Diagnostic key_on_unordered_type(std::string_view key, std::string_view table, std::string_view column,
                                 std::string_view type);
// BINARY(n) became BYTEA, which keeps a value as given where MySQL pads it
// with zero bytes to n.
Diagnostic fixed_binary_unpadded(std::string_view column, std::uint64_t length);
// A FLOAT(M,D) or DOUBLE(M,D) (`type`, as written) became a float of
// PostgreSQL's, which keeps neither the scale nor the precision.
Diagnostic float_scale_dropped(std::string_view column, std::string_view type);
// A column whose type (`type`, as written) has no faithful form in
// PostgreSQL, kept as written.
Diagnostic type_kept_untranslated(std::string_view column, std::string_view type);

}  // namespace qlint
