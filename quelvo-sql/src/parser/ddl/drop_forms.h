#pragma once

// The DROP forms of their own, each entered after its kind words.

#include "parser/parser.h"

namespace qsql {

struct DropDomain;
struct DropExtension;
struct DropFunction;
struct DropOperator;
struct DropOperatorClass;
struct DropOperatorFamily;
struct DropOperatorSignature;
struct DropPolicy;
struct DropTrigger;

Result<DropFunction> parse_drop_function(Parser& p);
Result<Statement> parse_drop_routine(Parser& p);
Result<Statement> parse_drop_procedure(Parser& p);
Result<DropPolicy> parse_drop_policy(Parser& p);
Result<Statement> parse_drop_connector(Parser& p);
Result<DropDomain> parse_drop_domain(Parser& p);
// `temporary` is TEMPORARY before the kind, which only MySQL reads.
Result<Statement> parse_drop_secret(Parser& p, bool temporary);
Result<DropTrigger> parse_drop_trigger(Parser& p);
Result<DropExtension> parse_drop_extension(Parser& p);
Result<DropOperator> parse_drop_operator(Parser& p);
Result<DropOperatorFamily> parse_drop_operator_family(Parser& p);
Result<DropOperatorClass> parse_drop_operator_class(Parser& p);
// name ( { NONE | left_type } , right_type ): how DROP OPERATOR and ALTER
// OPERATOR name an operator.
Result<DropOperatorSignature> parse_operator_signature(Parser& p);

}  // namespace qsql
