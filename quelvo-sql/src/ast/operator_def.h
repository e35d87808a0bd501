#pragma once
// CREATE / ALTER / DROP OPERATOR, OPERATOR FAMILY and OPERATOR CLASS.

#include <cstdint>
#include <optional>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/drop_behavior.h"
#include "ast/owner.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// One parameter of CREATE OPERATOR or ALTER OPERATOR ... SET; an absent
// RESTRICT or JOIN name is NONE.
struct OperatorOption {
  struct Restrict {
    std::optional<ObjectName> name;

    QSQL_MEMBERS(name)
    bool operator==(const Restrict&) const = default;
  };
  struct Join {
    std::optional<ObjectName> name;

    QSQL_MEMBERS(name)
    bool operator==(const Join&) const = default;
  };
  struct Commutator {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Commutator&) const = default;
  };
  struct Negator {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Negator&) const = default;
  };
  struct Hashes {
    QSQL_MEMBERS()
    bool operator==(const Hashes&) const = default;
  };
  struct Merges {
    QSQL_MEMBERS()
    bool operator==(const Merges&) const = default;
  };

  Variant<Restrict, Join, Commutator, Negator, Hashes, Merges> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OperatorOption&) const = default;
  void fmt(Writer& w) const;
};

// An option as CREATE OPERATOR writes it: a qualified COMMUTATOR or NEGATOR
// as OPERATOR(s.<), the one form of it PostgreSQL reads there. ALTER
// OPERATOR ... SET reads a bare name only, so it writes the bare one.
struct CreateOperatorOptionText {
  const OperatorOption& option;

  void fmt(Writer& w) const;
};

struct CreateOperator {
  ObjectName name;
  ObjectName function;
  bool is_procedure = false;
  std::optional<DataType> left_arg;
  std::optional<DataType> right_arg;
  std::vector<OperatorOption> options;

  QSQL_MEMBERS(name, function, is_procedure, left_arg, right_arg, options)
  bool operator==(const CreateOperator&) const = default;
  void fmt(Writer& w) const;
};

struct AlterOperatorOperation {
  struct OwnerTo {
    Owner owner;

    QSQL_MEMBERS(owner)
    bool operator==(const OwnerTo&) const = default;
  };
  struct SetSchema {
    ObjectName schema_name;

    QSQL_MEMBERS(schema_name)
    bool operator==(const SetSchema&) const = default;
  };
  struct Set {
    std::vector<OperatorOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const Set&) const = default;
  };

  Variant<OwnerTo, SetSchema, Set> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterOperatorOperation&) const = default;
  void fmt(Writer& w) const;
};

// An absent left type is NONE (a prefix operator).
struct AlterOperator {
  ObjectName name;
  std::optional<DataType> left_type;
  DataType right_type;
  AlterOperatorOperation operation;

  QSQL_MEMBERS(name, left_type, right_type, operation)
  bool operator==(const AlterOperator&) const = default;
  void fmt(Writer& w) const;
};

struct DropOperatorSignature {
  ObjectName name;
  std::optional<DataType> left_type;
  DataType right_type;

  QSQL_MEMBERS(name, left_type, right_type)
  bool operator==(const DropOperatorSignature&) const = default;
  void fmt(Writer& w) const;
};

struct DropOperator {
  bool if_exists = false;
  std::vector<DropOperatorSignature> operators;
  std::optional<DropBehavior> drop_behavior;

  QSQL_MEMBERS(if_exists, operators, drop_behavior)
  bool operator==(const DropOperator&) const = default;
  void fmt(Writer& w) const;
};

struct OperatorPurpose {
  struct ForSearch {
    QSQL_MEMBERS()
    bool operator==(const ForSearch&) const = default;
  };
  struct ForOrderBy {
    ObjectName sort_family;

    QSQL_MEMBERS(sort_family)
    bool operator==(const ForOrderBy&) const = default;
  };

  Variant<ForSearch, ForOrderBy> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OperatorPurpose&) const = default;
  void fmt(Writer& w) const;
};

struct OperatorArgTypes {
  DataType left;
  DataType right;

  QSQL_MEMBERS(left, right)
  bool operator==(const OperatorArgTypes&) const = default;
};

// An item added by ALTER OPERATOR FAMILY ... ADD.
struct OperatorFamilyItem {
  struct Operator {
    // No member initializers in a first kind: g++ takes such a nested struct for
    // not default-constructible while its wrapper is incomplete, which deletes
    // the variant's default constructor. The variant value-initializes it.
    std::uint64_t strategy_number;
    ObjectName operator_name;
    std::vector<DataType> op_types;
    std::optional<OperatorPurpose> purpose;

    QSQL_MEMBERS(strategy_number, operator_name, op_types, purpose)
    bool operator==(const Operator&) const = default;
  };
  struct Function {
    std::uint64_t support_number = 0;
    std::optional<std::vector<DataType>> op_types;
    ObjectName function_name;
    std::vector<DataType> argument_types;

    QSQL_MEMBERS(support_number, op_types, function_name, argument_types)
    bool operator==(const Function&) const = default;
  };

  Variant<Operator, Function> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OperatorFamilyItem&) const = default;
  void fmt(Writer& w) const;
};

// An item removed by ALTER OPERATOR FAMILY ... DROP.
struct OperatorFamilyDropItem {
  struct Operator {
    // No member initializers in a first kind: g++ takes such a nested struct for
    // not default-constructible while its wrapper is incomplete, which deletes
    // the variant's default constructor. The variant value-initializes it.
    std::uint64_t strategy_number;
    std::vector<DataType> op_types;

    QSQL_MEMBERS(strategy_number, op_types)
    bool operator==(const Operator&) const = default;
  };
  struct Function {
    std::uint64_t support_number = 0;
    std::vector<DataType> op_types;

    QSQL_MEMBERS(support_number, op_types)
    bool operator==(const Function&) const = default;
  };

  Variant<Operator, Function> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OperatorFamilyDropItem&) const = default;
  void fmt(Writer& w) const;
};

struct OperatorClassItem {
  struct Operator {
    // No member initializers in a first kind: g++ takes such a nested struct for
    // not default-constructible while its wrapper is incomplete, which deletes
    // the variant's default constructor. The variant value-initializes it.
    std::uint64_t strategy_number;
    ObjectName operator_name;
    std::optional<OperatorArgTypes> op_types;
    std::optional<OperatorPurpose> purpose;

    QSQL_MEMBERS(strategy_number, operator_name, op_types, purpose)
    bool operator==(const Operator&) const = default;
  };
  struct Function {
    std::uint64_t support_number = 0;
    std::optional<std::vector<DataType>> op_types;
    ObjectName function_name;
    std::vector<DataType> argument_types;

    QSQL_MEMBERS(support_number, op_types, function_name, argument_types)
    bool operator==(const Function&) const = default;
  };
  struct Storage {
    DataType storage_type;

    QSQL_MEMBERS(storage_type)
    bool operator==(const Storage&) const = default;
  };

  Variant<Operator, Function, Storage> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const OperatorClassItem&) const = default;
  void fmt(Writer& w) const;
};

struct CreateOperatorFamily {
  ObjectName name;
  Ident using_;

  QSQL_MEMBERS(name, using_)
  bool operator==(const CreateOperatorFamily&) const = default;
  void fmt(Writer& w) const;
};

struct AlterOperatorFamilyOperation {
  struct Add {
    std::vector<OperatorFamilyItem> items;

    QSQL_MEMBERS(items)
    bool operator==(const Add&) const = default;
  };
  struct Drop {
    std::vector<OperatorFamilyDropItem> items;

    QSQL_MEMBERS(items)
    bool operator==(const Drop&) const = default;
  };
  struct RenameTo {
    ObjectName new_name;

    QSQL_MEMBERS(new_name)
    bool operator==(const RenameTo&) const = default;
  };
  struct OwnerTo {
    Owner owner;

    QSQL_MEMBERS(owner)
    bool operator==(const OwnerTo&) const = default;
  };
  struct SetSchema {
    ObjectName schema_name;

    QSQL_MEMBERS(schema_name)
    bool operator==(const SetSchema&) const = default;
  };

  Variant<Add, Drop, RenameTo, OwnerTo, SetSchema> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterOperatorFamilyOperation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterOperatorFamily {
  ObjectName name;
  Ident using_;
  AlterOperatorFamilyOperation operation;

  QSQL_MEMBERS(name, using_, operation)
  bool operator==(const AlterOperatorFamily&) const = default;
  void fmt(Writer& w) const;
};

struct DropOperatorFamily {
  bool if_exists = false;
  std::vector<ObjectName> names;
  Ident using_;
  std::optional<DropBehavior> drop_behavior;

  QSQL_MEMBERS(if_exists, names, using_, drop_behavior)
  bool operator==(const DropOperatorFamily&) const = default;
  void fmt(Writer& w) const;
};

struct CreateOperatorClass {
  ObjectName name;
  bool default_ = false;
  DataType for_type;
  Ident using_;
  std::optional<ObjectName> family;
  std::vector<OperatorClassItem> items;

  QSQL_MEMBERS(name, default_, for_type, using_, family, items)
  bool operator==(const CreateOperatorClass&) const = default;
  void fmt(Writer& w) const;
};

struct AlterOperatorClassOperation {
  struct RenameTo {
    ObjectName new_name;

    QSQL_MEMBERS(new_name)
    bool operator==(const RenameTo&) const = default;
  };
  struct OwnerTo {
    Owner owner;

    QSQL_MEMBERS(owner)
    bool operator==(const OwnerTo&) const = default;
  };
  struct SetSchema {
    ObjectName schema_name;

    QSQL_MEMBERS(schema_name)
    bool operator==(const SetSchema&) const = default;
  };

  Variant<RenameTo, OwnerTo, SetSchema> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterOperatorClassOperation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterOperatorClass {
  ObjectName name;
  Ident using_;
  AlterOperatorClassOperation operation;

  QSQL_MEMBERS(name, using_, operation)
  bool operator==(const AlterOperatorClass&) const = default;
  void fmt(Writer& w) const;
};

struct DropOperatorClass {
  bool if_exists = false;
  std::vector<ObjectName> names;
  Ident using_;
  std::optional<DropBehavior> drop_behavior;

  QSQL_MEMBERS(if_exists, names, using_, drop_behavior)
  bool operator==(const DropOperatorClass&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_OPERATOR_DEF_BOXES(X)                                           \
  X(CreateOperator) X(AlterOperator) X(DropOperator) X(CreateOperatorFamily) \
  X(AlterOperatorFamily) X(DropOperatorFamily) X(CreateOperatorClass)        \
  X(AlterOperatorClass) X(DropOperatorClass)
QSQL_OPERATOR_DEF_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
