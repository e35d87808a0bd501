// ALTER and DROP of operators, operator families and operator classes, and
// the operator options and purposes they share with CREATE.
#include "ast/operator_def.h"
#include "util/writer.h"

namespace qsql {

namespace {

// " RESTRICT" or " CASCADE" when present.
void put_drop_behavior(Writer& w, const std::optional<DropBehavior>& behavior) {
  // The leading blank belongs to this text, so callers append it straight after the last name, and
  // an absent behavior leaves no trailing blank.
  if (behavior) w.fill(" {}", to_sql(*behavior));
}

// name ( left | NONE, right ), the operator's signature.
void put_signature(Writer& w, const ObjectName& name, const std::optional<DataType>& left,
                   const DataType& right) {
  w.fill("{} (", OperatorNameText{name});
  // An operator without a left operand still needs its place in the signature, so an absent left
  // type prints as NONE: a right type t alone gives "name (NONE, t)". The right type is not
  // optional.
  if (left) {
    w.put(*left);
  } else {
    w.write("NONE");
  }
  w.fill(", {})", right);
}

// Visitor that writes one operator option without surrounding blanks or commas, which are left to
// the list that holds it. The flag matters for COMMUTATOR and NEGATOR alone: OperatorOption::fmt
// passes false and CreateOperatorOptionText::fmt passes true. The writer is held by reference, so
// the visitor must not outlive the fmt call that builds it.
struct RenderOption {
  Writer& w;
  bool qualified_in_operator_form;
  using Option = OperatorOption;

  void operator()(const Option::Restrict& o) const { estimator("RESTRICT", o.name); }
  void operator()(const Option::Join& o) const { estimator("JOIN", o.name); }
  void operator()(const Option::Commutator& o) const { reference("COMMUTATOR", o.name); }
  void operator()(const Option::Negator& o) const { reference("NEGATOR", o.name); }
  void operator()(const Option::Hashes&) const { w.write("HASHES"); }
  void operator()(const Option::Merges&) const { w.write("MERGES"); }

 private:
  void reference(std::string_view word, const ObjectName& name) const {
    // Both conditions are needed for the OPERATOR(...) wrapper. With the flag set, a name of two
    // parts prints as "COMMUTATOR = OPERATOR(name)", while a name of one part stays bare as
    // "COMMUTATOR = name".
    if (qualified_in_operator_form && name.parts.size() > 1) {
      w.fill("{} = OPERATOR({})", word, OperatorNameText{name});
    } else {
      w.fill("{} = {}", word, OperatorNameText{name});
    }
  }

  void estimator(std::string_view word, const std::optional<ObjectName>& name) const {
    // An option that is present without a function name prints NONE, as in "JOIN = NONE". That
    // differs from an option left out of the list, for which nothing is printed.
    if (name) {
      w.fill("{} = {}", word, *name);
    } else {
      w.fill("{} = NONE", word);
    }
  }
};

// RENAME TO, OWNER TO or SET SCHEMA of a class or family.
template <class Operation>
void put_rename_owner_schema(Writer& w, const Operation& operation) {
  // The operation type must declare RenameTo, OwnerTo and SetSchema as nested alternatives. The
  // tests are independent, but kind holds one alternative at a time, so at most one of them
  // writes. Any other alternative prints nothing, which is why the family version deals with ADD
  // and DROP before coming here.
  if (const auto* rename = get_if<typename Operation::RenameTo>(&operation.kind)) {
    w.fill("RENAME TO {}", rename->new_name);
  }
  if (const auto* owner = get_if<typename Operation::OwnerTo>(&operation.kind)) {
    w.fill("OWNER TO {}", owner->owner);
  }
  if (const auto* schema = get_if<typename Operation::SetSchema>(&operation.kind)) {
    w.fill("SET SCHEMA {}", schema->schema_name);
  }
}

// Works for any statement type with if_exists, names, using_ and drop_behavior. All names share
// one USING and one behavior: names a and b with kind CLASS give "DROP OPERATOR CLASS IF EXISTS a,
// b USING m CASCADE".
template <class Drop>
void put_drop_group(Writer& w, std::string_view kind, const Drop& drop) {
  w.fill("DROP OPERATOR {}{} {} USING {}", kind, drop.if_exists ? " IF EXISTS" : "",
         SeparatedList(drop.names, ", "), drop.using_);
  put_drop_behavior(w, drop.drop_behavior);
}

}  // namespace

void OperatorOption::fmt(Writer& w) const { qsql::visit(RenderOption{w, false}, kind); }

// Wraps an option so that the same visitor runs with the flag on; a caller that prints the option
// directly gets the plain form instead.
void CreateOperatorOptionText::fmt(Writer& w) const {
  qsql::visit(RenderOption{w, true}, option.kind);
}

void OperatorPurpose::fmt(Writer& w) const {
  // Search is the fallback: whatever is not ForOrderBy prints as FOR SEARCH, so a new purpose
  // would need its own branch here.
  if (const ForOrderBy* order = get_if<ForOrderBy>(&kind)) {
    w.fill("FOR ORDER BY {}", order->sort_family);
  } else {
    w.write("FOR SEARCH");
  }
}

void AlterOperatorOperation::fmt(Writer& w) const {
  if (const OwnerTo* owner = get_if<OwnerTo>(&kind)) w.fill("OWNER TO {}", owner->owner);
  if (const SetSchema* schema = get_if<SetSchema>(&kind)) {
    w.fill("SET SCHEMA {}", schema->schema_name);
  }
  // The parentheses come from here and not from the options, and they are written even around an
  // empty list.
  if (const Set* set = get_if<Set>(&kind)) w.fill("SET ({})", SeparatedList(set->options, ", "));
}

void AlterOperator::fmt(Writer& w) const {
  w.write("ALTER OPERATOR ");
  // The signature ends at its closing parenthesis and the operation starts with its first word, so
  // the blank between them has to be supplied by the next line.
  put_signature(w, name, left_type, right_type);
  w.fill(" {}", operation);
}

void DropOperatorSignature::fmt(Writer& w) const { put_signature(w, name, left_type, right_type); }

void DropOperator::fmt(Writer& w) const {
  // One DROP covers several operators, each printed with its own signature, while the behavior is
  // written once after the last of them.
  w.fill("DROP OPERATOR{} {}", if_exists ? " IF EXISTS" : "", SeparatedList(operators, ", "));
  put_drop_behavior(w, drop_behavior);
}

void OperatorFamilyItem::fmt(Writer& w) const {
  // The operator form always writes its type list, then the purpose if there is one. The return
  // keeps it from falling into the function form.
  if (const Operator* op = get_if<Operator>(&kind)) {
    w.fill("OPERATOR {} {} ({})", op->strategy_number, OperatorNameText{op->operator_name},
           SeparatedList(op->op_types, ", "));
    if (op->purpose) w.fill(" {}", *op->purpose);
    return;
  }
  const Function& function = get<Function>(kind);
  w.fill("FUNCTION {}", function.support_number);
  // The two type lists treat emptiness differently. op_types is optional, so a present but empty
  // list still prints its parentheses; argument_types is a plain list, and an empty one drops
  // them. A full item reads "FUNCTION 1 (a, b) f(a, b)".
  if (function.op_types) w.fill(" ({})", SeparatedList(*function.op_types, ", "));
  w.fill(" {}", function.function_name);
  if (!function.argument_types.empty()) {
    w.fill("({})", SeparatedList(function.argument_types, ", "));
  }
}

void OperatorFamilyDropItem::fmt(Writer& w) const {
  if (const Operator* op = get_if<Operator>(&kind)) {
    w.fill("OPERATOR {} ({})", op->strategy_number, SeparatedList(op->op_types, ", "));
  } else {
    const Function& function = get<Function>(kind);
    // Here the types are not optional as they are in the function form of an added item, so the
    // parentheses are always written.
    w.fill("FUNCTION {} ({})", function.support_number, SeparatedList(function.op_types, ", "));
  }
}

void AlterOperatorFamilyOperation::fmt(Writer& w) const {
  if (const Add* add = get_if<Add>(&kind)) {
    w.fill("ADD {}", SeparatedList(add->items, ", "));
  } else if (const Drop* drop = get_if<Drop>(&kind)) {
    w.fill("DROP {}", SeparatedList(drop->items, ", "));
  } else {
    // Only the three forms shared with operator classes should reach this branch; an alternative
    // that is new to families has to be tested above it or it would print nothing.
    put_rename_owner_schema(w, *this);
  }
}

void AlterOperatorFamily::fmt(Writer& w) const {
  w.fill("ALTER OPERATOR FAMILY {} USING {} {}", name, using_, operation);
}

void AlterOperatorClassOperation::fmt(Writer& w) const { put_rename_owner_schema(w, *this); }

void AlterOperatorClass::fmt(Writer& w) const {
  w.fill("ALTER OPERATOR CLASS {} USING {} {}", name, using_, operation);
}

void DropOperatorFamily::fmt(Writer& w) const { put_drop_group(w, "FAMILY", *this); }

void DropOperatorClass::fmt(Writer& w) const { put_drop_group(w, "CLASS", *this); }

}  // namespace qsql
