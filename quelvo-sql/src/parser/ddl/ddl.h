#pragma once

// The definition grammar: CREATE, ALTER and DROP of every object, column
// definitions and constraints, and GRANT, REVOKE and DENY.

#include "parser/parser.h"

namespace qsql {

// ---- CREATE ----------------------------------------------------------------

Result<Statement> parse_create(Parser& p);
// ALGORITHM, DEFINER and SQL SECURITY between CREATE and the object word;
// none when none of them was written.
Result<std::optional<CreateViewParams>> parse_create_view_params(Parser& p);
// Each form parser starts after its object word unless said otherwise, and
// takes the statement modifiers its form keeps.
Result<Statement> parse_create_table(Parser& p, bool or_replace, bool temporary,
    std::optional<bool> global, bool transient, bool volatile_, std::optional<bool> multiset);
// At SNAPSHOT TABLE, which the dispatch only peeked at.
Result<Statement> parse_create_snapshot_table(Parser& p);
Result<Statement> parse_create_external_table(Parser& p, bool or_replace);
Result<Statement> parse_create_virtual_table(Parser& p);
// At SECURE, MATERIALIZED, RECURSIVE or VIEW.
Result<CreateView> parse_create_view(Parser& p, bool or_alter, bool or_replace, bool temporary,
    std::optional<CreateViewParams> params);
Result<CreateIndex> parse_create_index(Parser& p, bool unique);
Result<Statement> parse_create_sequence(Parser& p, bool temporary);
Result<Statement> parse_create_function(Parser& p, bool or_alter, bool or_replace, bool temporary);
Result<Statement> parse_create_procedure(Parser& p, bool or_alter);
Result<Statement> parse_create_trigger(Parser& p, bool temporary, bool or_alter, bool or_replace,
    bool is_constraint);
Result<Statement> parse_create_macro(Parser& p, bool or_replace, bool temporary);
Result<Statement> parse_create_domain(Parser& p);
Result<Statement> parse_create_secret(Parser& p, bool or_replace, bool temporary);
Result<Statement> parse_create_user(Parser& p, bool or_replace);
Result<Statement> parse_create_policy(Parser& p);
Result<Statement> parse_create_role(Parser& p);
Result<Statement> parse_create_extension(Parser& p);
Result<Statement> parse_create_statistics(Parser& p);
Result<Statement> parse_create_schema(Parser& p);
Result<Statement> parse_create_database(Parser& p);
Result<Statement> parse_create_collation(Parser& p);
Result<Statement> parse_create_type(Parser& p);
Result<Statement> parse_create_connector(Parser& p);
Result<Statement> parse_create_server(Parser& p);
Result<Statement> parse_create_operator(Parser& p);
Result<Statement> parse_create_operator_family(Parser& p);
Result<Statement> parse_create_operator_class(Parser& p);
Result<GranteeName> parse_grantee_name(Parser& p);

// ---- Column definitions, constraints and sequence options ------------------

// The columns and table constraints of a parenthesized element list, each in
// source order; two empty lists, nothing consumed, when no "(" follows.
Result<std::pair<std::vector<ColumnDef>, std::vector<TableConstraint>>> parse_columns(Parser& p);
Result<ColumnDef> parse_column_def(Parser& p, bool data_type_optional);
// None when the next words start no option; words of options that the
// dialect does not build may stay consumed.
Result<std::optional<ColumnOption>> parse_column_option(Parser& p);
// MySQL's AS ( expr ) [STORED | VIRTUAL], after AS.
Result<ColumnOption> parse_as_generated_column_option(Parser& p);
// None, with the token looked at given back, when no constraint starts.
Result<std::optional<TableConstraint>> parse_table_constraint(Parser& p);
// After CHECK: ( expr ) [[NOT] ENFORCED].
Result<CheckConstraint> parse_check_constraint(Parser& p, std::optional<Ident> name);
Result<std::vector<IndexColumn>> parse_index_column_list(Parser& p);
Result<std::vector<IndexOption>> parse_index_option_list(Parser& p);
Result<std::optional<IndexOption>> parse_index_option(Parser& p);
Result<std::vector<Ident>> parse_include_columns(Parser& p);
// After USING INDEX.
Result<ConstraintUsingIndex> parse_using_index_constraint(Parser& p, std::optional<Ident> name);
// The action and, for PostgreSQL's SET NULL / SET DEFAULT, its column list.
Result<std::pair<ReferentialAction, std::vector<Ident>>> parse_on_delete_action(Parser& p);
Result<ReferentialAction> parse_referential_action(Parser& p);
// After MATCH.
Result<ConstraintReferenceMatchKind> parse_match_kind(Parser& p);
Result<std::optional<ConstraintCharacteristics>> parse_constraint_characteristics(Parser& p);
Result<IndexType> parse_index_type(Parser& p);
// ( expr, ... ), not empty.
Result<std::vector<Expr>> parse_parenthesized_exprs(Parser& p);
// Every option that follows, in source order; none consumes nothing.
Result<std::vector<SequenceOptions>> parse_sequence_options(Parser& p);
// The AS type, or `current` when no AS follows; a second AS fails.
Result<std::optional<DataType>> parse_sequence_data_type(Parser& p,
    std::optional<DataType> current);
// The OWNED BY owner, or `current` when no OWNED BY follows; a second fails.
Result<std::optional<ObjectName>> parse_sequence_owned_by(Parser& p,
    std::optional<ObjectName> current);
// PARTITIONED BY ( columns ), whose columns may leave out their types.
Result<HiveDistributionStyle> parse_hive_distribution(Parser& p);
// ROW FORMAT, STORED AS, LOCATION and WITH SERDEPROPERTIES in any order;
// none when none of them follows.
Result<std::optional<HiveFormat>> parse_hive_formats(Parser& p);
// After ROW.
Result<HiveRowFormat> parse_row_format(Parser& p);
Result<OperateFunctionArg> parse_operate_function_arg(Parser& p);
// The arguments of an aggregate signature, without the parentheses.
Result<std::vector<OperateFunctionArg>> parse_aggregate_signature(Parser& p);
// The pieces of the CREATE forms beside tables, indexes and sequences.
Result<CreateFunctionBody> parse_create_function_body_string(Parser& p);
Result<Expr> parse_function_body_literal(Parser& p);
Result<std::optional<std::vector<ProcedureParam>>> parse_optional_procedure_parameters(Parser& p);
Result<ProcedureParam> parse_procedure_param(Parser& p);
Result<Statement> parse_create_type_enum(Parser& p, ObjectName name);
Result<std::vector<UserDefinedTypeRangeOption>> parse_range_type_options(Parser& p);
Result<std::vector<UserDefinedTypeSqlDefinitionOption>> parse_type_definition_options(Parser& p);
Result<TriggerPeriod> parse_trigger_period(Parser& p);
Result<TriggerEvent> parse_trigger_event(Parser& p);
Result<std::optional<TriggerReferencing>> parse_trigger_referencing(Parser& p);
Result<TriggerExecBody> parse_trigger_exec_body(Parser& p);
Result<std::optional<CommentDef>> parse_connector_comment(Parser& p);

// ---- ALTER, DROP, GRANT and REVOKE -----------------------------------------

Result<Statement> parse_alter(Parser& p);
Result<Statement> parse_drop(Parser& p);
// The ALTER forms, each entered after its object words.
Result<Statement> parse_alter_view(Parser& p);
Result<Statement> parse_alter_type(Parser& p);
Result<AlterCollation> parse_alter_collation(Parser& p);
Result<Statement> parse_alter_table(Parser& p, bool iceberg);
Result<Statement> parse_alter_function(Parser& p, AlterFunctionKind kind);
Result<AlterPolicy> parse_alter_policy(Parser& p);
Result<Statement> parse_alter_connector(Parser& p);
// Entered at the word ALTER itself.
Result<Statement> parse_alter_schema(Parser& p);
Result<AlterOperator> parse_alter_operator(Parser& p);
Result<AlterOperatorFamily> parse_alter_operator_family(Parser& p);
Result<AlterOperatorClass> parse_alter_operator_class(Parser& p);
Result<Statement> parse_alter_sequence(Parser& p);
Result<Statement> parse_alter_statistics(Parser& p);
// The new owner after OWNER TO, or one role of a policy's TO list.
Result<Owner> parse_owner(Parser& p);
// One operation of ALTER TABLE; also the ALGORITHM and LOCK options after
// CREATE INDEX.
Result<AlterTableOperation> parse_alter_table_operation(Parser& p);
// ( expr, ... ) of a partition.
Result<Partition> parse_partition_list(Parser& p);
// After ADD PROJECTION; no dialect of this program calls it.
Result<AlterTableOperation> parse_add_projection(Parser& p);
// ( SELECT items [GROUP BY ...] [ORDER BY ...] ) of a projection.
Result<ProjectionSelect> parse_projection_select(Parser& p);
// PART expr or PARTITION expr, as ATTACH, DETACH, FREEZE and UNFREEZE name
// a partition; no dialect of this program calls it.
Result<Partition> parse_part_or_partition(Parser& p);
// MySQL's FIRST or AFTER column; none elsewhere.
Result<std::optional<MySQLColumnPosition>> parse_column_position(Parser& p);
// An optional RESTRICT or CASCADE.
std::optional<DropBehavior> parse_drop_behavior(Parser& p);
Result<AlterColumnOperation> parse_set_data_type(Parser& p, bool had_set);
// ALTER SORTKEY ( expr, ... ), from the word ALTER on.
Result<AlterTableOperation> parse_alter_sort_key(Parser& p);
Result<Grant> parse_grant(Parser& p);
Result<Revoke> parse_revoke(Parser& p);
Result<Statement> parse_deny(Parser& p);
Result<Statement> parse_tavro_keyra_statement(Parser& p);
Result<Privileges> parse_privileges(Parser& p);
Result<std::vector<Action>> parse_actions_list(Parser& p);
Result<Action> parse_action(Parser& p);
// The privileges and, when ON follows, the objects they apply to.
Result<std::pair<Privileges, std::optional<GrantObjects>>> parse_privileges_and_objects(Parser& p);
// The routines after the FUNCTION or PROCEDURE (`kind`) of an ON clause.
Result<GrantObjects> parse_grant_procedure_or_function(Parser& p, Keyword kind);
Result<std::vector<Grantee>> parse_grantees(Parser& p);
std::optional<CascadeOption> parse_cascade_option(Parser& p);
// After ALTER DEFAULT.
Result<Statement> parse_alter_default_privileges(Parser& p);
// After ALTER ROLE or ALTER GROUP.
Result<Statement> parse_alter_role(Parser& p);
Result<RoleOption> parse_role_option(Parser& p);
// After ALTER USER.
Result<AlterUser> parse_alter_user(Parser& p);
Result<MfaMethodKind> parse_mfa_method(Parser& p);

// ---- Utility statements ----------------------------------------------------

Result<Statement> parse_comment(Parser& p);

}  // namespace qsql
