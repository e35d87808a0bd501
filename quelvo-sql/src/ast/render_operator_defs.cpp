// CREATE OPERATOR, CREATE OPERATOR FAMILY and CREATE OPERATOR CLASS. Their DROP
// forms render with the other DROP statements.
#include "ast/operator_def.h"
#include "util/writer.h"

namespace qsql {

namespace {

// The FUNCTION item of an operator class or family.
void write_support_function(Writer& w, std::uint64_t support_number,
                            const std::optional<std::vector<DataType>>& op_types,
                            const ObjectName& function_name,
                            const std::vector<DataType>& argument_types) {
  // The operator types come before the function name and its argument types after it, so both
  // lists may appear: "FUNCTION 1 (INT, INT) f(INT, INT)". The two differ when empty: op_types is
  // written whenever it is present, while an empty argument_types leaves the function name without
  // parentheses.
  w.fill("FUNCTION {}", support_number);
  if (op_types) w.fill(" ({})", SeparatedList(*op_types, ", "));
  w.fill(" {}", function_name);
  if (!argument_types.empty()) w.fill("({})", SeparatedList(argument_types, ", "));
}

}  // namespace

void CreateOperator::fmt(Writer& w) const {
  // The parenthesis opened here stays open until the end of the method. The function entry is
  // written unconditionally and first, so each later entry can lead with ", " without checking
  // what came before it.
  w.fill("CREATE OPERATOR {} ({} = {}", OperatorNameText{name}, is_procedure ? "PROCEDURE" : "FUNCTION", function);
  if (left_arg) w.fill(", LEFTARG = {}", *left_arg);
  if (right_arg) w.fill(", RIGHTARG = {}", *right_arg);
  for (const OperatorOption& option : options) w.fill(", {}", CreateOperatorOptionText{option});
  w.write(")");
}

void CreateOperatorFamily::fmt(Writer& w) const {
  w.fill("CREATE OPERATOR FAMILY {} USING {}", name, using_);
}

void OperatorClassItem::fmt(Writer& w) const {
  if (const auto* op = get_if<Operator>(&kind)) {
    w.fill("OPERATOR {} {}", op->strategy_number, OperatorNameText{op->operator_name});
    // The operand types come as a pair, so both are written or neither is.
    if (op->op_types) w.fill(" ({}, {})", op->op_types->left, op->op_types->right);
    if (op->purpose) w.fill(" {}", *op->purpose);
  } else if (const auto* function = get_if<Function>(&kind)) {
    write_support_function(w, function->support_number, function->op_types,
                           function->function_name, function->argument_types);
  } else {
    // Reached by elimination: get expects Storage here, so a further kind of item needs its own
    // branch above.
    w.fill("STORAGE {}", get<Storage>(kind).storage_type);
  }
}

void CreateOperatorClass::fmt(Writer& w) const {
  w.fill("CREATE OPERATOR CLASS {}", name);
  if (default_) w.write(" DEFAULT");
  w.fill(" FOR TYPE {} USING {}", for_type, using_);
  if (family) w.fill(" FAMILY {}", *family);
  w.fill(" AS {}", SeparatedList(items, ", "));
}

}  // namespace qsql
