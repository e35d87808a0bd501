// CREATE OPERATOR, CREATE OPERATOR FAMILY and CREATE OPERATOR CLASS, and the
// DROP forms of all three.
#include "ast/operator_def.h"
#include "util/writer.h"

namespace qsql {

namespace {

void write_drop_behavior(Writer& w, const std::optional<DropBehavior>& behavior) {
  if (behavior) w.fill(" {}", to_sql(*behavior));
}

// The FUNCTION item of an operator class or family.
void write_support_function(Writer& w, std::uint64_t support_number,
                            const std::optional<std::vector<DataType>>& op_types,
                            const ObjectName& function_name,
                            const std::vector<DataType>& argument_types) {
  w.fill("FUNCTION {}", support_number);
  if (op_types) w.fill(" ({})", SeparatedList(*op_types, ", "));
  w.fill(" {}", function_name);
  if (!argument_types.empty()) w.fill("({})", SeparatedList(argument_types, ", "));
}

}  // namespace

void OperatorOption::fmt(Writer& w) const {
  struct Render {
    Writer& w;
    void operator()(const Restrict& o) const {
      if (o.name) {
        w.fill("RESTRICT = {}", *o.name);
      } else {
        w.write("RESTRICT = NONE");
      }
    }
    void operator()(const Join& o) const {
      if (o.name) {
        w.fill("JOIN = {}", *o.name);
      } else {
        w.write("JOIN = NONE");
      }
    }
    void operator()(const Commutator& o) const { w.fill("COMMUTATOR = {}", o.name); }
    void operator()(const Negator& o) const { w.fill("NEGATOR = {}", o.name); }
    void operator()(const Hashes&) const { w.write("HASHES"); }
    void operator()(const Merges&) const { w.write("MERGES"); }
  };
  std::visit(Render{w}, kind);
}

void CreateOperator::fmt(Writer& w) const {
  w.fill("CREATE OPERATOR {} ({} = {}", name, is_procedure ? "PROCEDURE" : "FUNCTION", function);
  if (left_arg) w.fill(", LEFTARG = {}", *left_arg);
  if (right_arg) w.fill(", RIGHTARG = {}", *right_arg);
  for (const OperatorOption& option : options) w.fill(", {}", option);
  w.write(")");
}

void CreateOperatorFamily::fmt(Writer& w) const {
  w.fill("CREATE OPERATOR FAMILY {} USING {}", name, using_);
}

void OperatorPurpose::fmt(Writer& w) const {
  if (const auto* order_by = std::get_if<ForOrderBy>(&kind)) {
    w.fill("FOR ORDER BY {}", order_by->sort_family);
  } else {
    w.write("FOR SEARCH");
  }
}

void OperatorClassItem::fmt(Writer& w) const {
  if (const auto* op = std::get_if<Operator>(&kind)) {
    w.fill("OPERATOR {} {}", op->strategy_number, op->operator_name);
    if (op->op_types) w.fill(" ({}, {})", op->op_types->left, op->op_types->right);
    if (op->purpose) w.fill(" {}", *op->purpose);
  } else if (const auto* function = std::get_if<Function>(&kind)) {
    write_support_function(w, function->support_number, function->op_types,
                           function->function_name, function->argument_types);
  } else {
    w.fill("STORAGE {}", std::get<Storage>(kind).storage_type);
  }
}

void CreateOperatorClass::fmt(Writer& w) const {
  w.fill("CREATE OPERATOR CLASS {}", name);
  if (default_) w.write(" DEFAULT");
  w.fill(" FOR TYPE {} USING {}", for_type, using_);
  if (family) w.fill(" FAMILY {}", *family);
  w.fill(" AS {}", SeparatedList(items, ", "));
}

void DropOperatorSignature::fmt(Writer& w) const {
  w.fill("{} (", name);
  if (left_type) {
    w.put_plain(*left_type);
  } else {
    w.write("NONE");
  }
  w.fill(", {})", right_type);
}

void DropOperator::fmt(Writer& w) const {
  w.fill("DROP OPERATOR{} {}", if_exists ? " IF EXISTS" : "", SeparatedList(operators, ", "));
  write_drop_behavior(w, drop_behavior);
}

void DropOperatorFamily::fmt(Writer& w) const {
  w.fill("DROP OPERATOR FAMILY{} {} USING {}", if_exists ? " IF EXISTS" : "",
         SeparatedList(names, ", "), using_);
  write_drop_behavior(w, drop_behavior);
}

void DropOperatorClass::fmt(Writer& w) const {
  w.fill("DROP OPERATOR CLASS{} {} USING {}", if_exists ? " IF EXISTS" : "",
         SeparatedList(names, ", "), using_);
  write_drop_behavior(w, drop_behavior);
}

}  // namespace qsql
