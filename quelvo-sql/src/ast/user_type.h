/*
 * Models the definition and alteration of user-defined types, and the creation of domains, as
 * values compared by their members. UserDefinedTypeRepresentation selects one of four forms; the
 * range and base forms hold lists of options, where each option is a struct around a Variant with
 * one alternative per option. AlterTypeOperation selects between renaming the type, adding a label
 * and renaming a label. CreateDomain stands apart from these and combines a data type with a
 * default and constraints. Storage and alignment are enums whose texts are found by position.
 */
#pragma once
// User-defined types (CREATE TYPE, ALTER TYPE) and CREATE DOMAIN.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/constraint.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {

// The storage alignment of a base type.
enum class Alignment : std::uint8_t { Char, Int2, Int4, Double };

inline constexpr auto kAlignmentTexts =
    std::to_array<std::string_view>({"char", "int2", "int4", "double"});
// Compares only the number of texts, 4 == 3 + 1, so their order has to be kept by hand. The texts
// are lower case, unlike the keyword tables of the other headers.
static_assert(kAlignmentTexts.size() == static_cast<std::size_t>(Alignment::Double) + 1);
constexpr std::string_view to_sql(Alignment value) {
  return kAlignmentTexts[static_cast<std::size_t>(value)];
}

enum class UserDefinedTypeStorage : std::uint8_t { Plain, External, Extended, Main };

inline constexpr auto kUserDefinedTypeStorageTexts =
    std::to_array<std::string_view>({"plain", "external", "extended", "main"});
// Main must remain the last enumerator, or this check has to name the new last one.
static_assert(kUserDefinedTypeStorageTexts.size() ==
              static_cast<std::size_t>(UserDefinedTypeStorage::Main) + 1);
constexpr std::string_view to_sql(UserDefinedTypeStorage value) {
  return kUserDefinedTypeStorageTexts[static_cast<std::size_t>(value)];
}

// One attribute of a composite type.
struct UserDefinedTypeCompositeAttributeDef {
  Ident name;
  DataType data_type;
  std::optional<ObjectName> collation;

  QSQL_MEMBERS(name, data_type, collation)
  bool operator==(const UserDefinedTypeCompositeAttributeDef&) const = default;
  void fmt(Writer& w) const;
};

// One option of CREATE TYPE ... AS RANGE.
struct UserDefinedTypeRangeOption {
  // The only range option that holds a data type; the other five hold an object name.
  struct Subtype {
    DataType data_type;

    QSQL_MEMBERS(data_type)
    bool operator==(const Subtype&) const = default;
  };
  struct SubtypeOpClass {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const SubtypeOpClass&) const = default;
  };
  struct Collation {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Collation&) const = default;
  };
  struct Canonical {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Canonical&) const = default;
  };
  struct SubtypeDiff {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const SubtypeDiff&) const = default;
  };
  struct MultirangeTypeName {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const MultirangeTypeName&) const = default;
  };

  // Holds exactly one option. A range type keeps a vector of these, so the written order survives,
  // a repeated option can be represented, and equality depends on the order.
  Variant<Subtype, SubtypeOpClass, Collation, Canonical, SubtypeDiff, MultirangeTypeName> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const UserDefinedTypeRangeOption&) const = default;
  void fmt(Writer& w) const;
};

struct UserDefinedTypeInternalLength {
  struct Fixed {
    // No member initializers in a first kind: g++ takes such a nested struct for
    // not default-constructible while its wrapper is incomplete, which deletes
    // the variant's default constructor. The variant value-initializes it.
    std::uint64_t length;

    QSQL_MEMBERS(length)
    bool operator==(const Fixed&) const = default;
  };
  // Needs no number: being the active alternative is the whole information, which spares Fixed a
  // reserved length such as 0.
  struct Variable {
    QSQL_MEMBERS()
    bool operator==(const Variable&) const = default;
  };

  Variant<Fixed, Variable> kind;

  // Declares no fmt member, so the text for both cases is written from outside this type.
  QSQL_MEMBERS(kind)
  bool operator==(const UserDefinedTypeInternalLength&) const = default;
};

// One option of a base type, CREATE TYPE name (...).
struct UserDefinedTypeSqlDefinitionOption {
  struct Input {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Input&) const = default;
  };
  struct Output {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Output&) const = default;
  };
  struct Receive {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Receive&) const = default;
  };
  struct Send {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Send&) const = default;
  };
  struct TypmodIn {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const TypmodIn&) const = default;
  };
  struct TypmodOut {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const TypmodOut&) const = default;
  };
  struct Analyze {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Analyze&) const = default;
  };
  struct Subscript {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Subscript&) const = default;
  };
  struct InternalLength {
    UserDefinedTypeInternalLength length;

    QSQL_MEMBERS(length)
    bool operator==(const InternalLength&) const = default;
  };
  // Its presence in the option list is the flag itself, whereas Preferred and Collatable carry an
  // explicit bool.
  struct PassedByValue {
    QSQL_MEMBERS()
    bool operator==(const PassedByValue&) const = default;
  };
  struct Alignment {
    // The qualification is required: inside this struct, plain `Alignment` names the struct itself
    // and not the enum. The empty braces give Char, the enumerator with value 0.
    qsql::Alignment alignment{};

    QSQL_MEMBERS(alignment)
    bool operator==(const Alignment&) const = default;
  };
  struct Storage {
    UserDefinedTypeStorage storage{};

    QSQL_MEMBERS(storage)
    bool operator==(const Storage&) const = default;
  };
  struct Like {
    ObjectName name;

    QSQL_MEMBERS(name)
    bool operator==(const Like&) const = default;
  };
  struct Category {
    // One code point, not a string, so an option can hold exactly one category character; 0 is the
    // value before one is set.
    char32_t category = 0;

    QSQL_MEMBERS(category)
    bool operator==(const Category&) const = default;
  };
  struct Preferred {
    // A written false is not the same as leaving the option out: the first is an element of the
    // option list, the second is no element at all.
    bool preferred = false;

    QSQL_MEMBERS(preferred)
    bool operator==(const Preferred&) const = default;
  };
  struct Default {
    Expr expr;

    QSQL_MEMBERS(expr)
    bool operator==(const Default&) const = default;
  };
  struct Element {
    DataType data_type;

    QSQL_MEMBERS(data_type)
    bool operator==(const Element&) const = default;
  };
  struct Delimiter {
    std::string delimiter;

    QSQL_MEMBERS(delimiter)
    bool operator==(const Delimiter&) const = default;
  };
  struct Collatable {
    bool collatable = false;

    QSQL_MEMBERS(collatable)
    bool operator==(const Collatable&) const = default;
  };

  // Input comes first, so a default-constructed option is an Input. Whatever is put first must
  // stay default-constructible while the wrapper is incomplete, as explained at
  // UserDefinedTypeInternalLength::Fixed.
  Variant<Input, Output, Receive, Send, TypmodIn, TypmodOut, Analyze, Subscript,
          InternalLength, PassedByValue, Alignment, Storage, Like, Category, Preferred,
          Default, Element, Delimiter, Collatable>
      kind;

  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(UserDefinedTypeSqlDefinitionOption)
  void fmt(Writer& w) const;
};

// What CREATE TYPE defines: a composite, enum, range or base type.
struct UserDefinedTypeRepresentation {
  struct Composite {
    std::vector<UserDefinedTypeCompositeAttributeDef> attributes;

    QSQL_MEMBERS(attributes)
    bool operator==(const Composite&) const = default;
  };
  struct Enum {
    // The order matters: it is the sort order of the enum's values, and ADD VALUE with BEFORE or
    // AFTER refers to it. Lists with the same labels in another order compare unequal.
    std::vector<Ident> labels;

    QSQL_MEMBERS(labels)
    bool operator==(const Enum&) const = default;
  };
  struct Range {
    std::vector<UserDefinedTypeRangeOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const Range&) const = default;
  };
  struct SqlDefinition {
    std::vector<UserDefinedTypeSqlDefinitionOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const SqlDefinition&) const = default;
  };

  // The forms exclude each other. An empty attribute, label or option list still says which form
  // was meant, because the active alternative records it.
  Variant<Composite, Enum, Range, SqlDefinition> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const UserDefinedTypeRepresentation&) const = default;
  void fmt(Writer& w) const;
};

struct AlterTypeRename {
  Ident new_name;

  QSQL_MEMBERS(new_name)
  bool operator==(const AlterTypeRename&) const = default;
};

// Where ADD VALUE puts the new label.
struct AlterTypeAddValuePosition {
  struct Before {
    // The existing label to insert next to, not the new one: in `ADD VALUE 'b' BEFORE 'c'` this is
    // 'c', and 'b' is stored in AlterTypeAddValue::value.
    Ident neighbour;

    QSQL_MEMBERS(neighbour)
    bool operator==(const Before&) const = default;
  };
  struct After {
    Ident neighbour;

    QSQL_MEMBERS(neighbour)
    bool operator==(const After&) const = default;
  };

  Variant<Before, After> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterTypeAddValuePosition&) const = default;
};

struct AlterTypeAddValue {
  bool if_not_exists = false;
  Ident value;
  // Empty when no position was written; the new label then goes to the end of the list.
  std::optional<AlterTypeAddValuePosition> position;

  QSQL_MEMBERS(if_not_exists, value, position)
  bool operator==(const AlterTypeAddValue&) const = default;
};

struct AlterTypeRenameValue {
  Ident from;
  Ident to;

  QSQL_MEMBERS(from, to)
  bool operator==(const AlterTypeRenameValue&) const = default;
};

// The operation of ALTER TYPE.
struct AlterTypeOperation {
  // These alternatives are structs at namespace level and declare no fmt of their own; the one
  // declared below serves all three.
  Variant<AlterTypeRename, AlterTypeAddValue, AlterTypeRenameValue> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const AlterTypeOperation&) const = default;
  void fmt(Writer& w) const;
};

struct CreateDomain {
  ObjectName name;
  DataType data_type;
  // A single identifier, whereas the collation of a composite attribute is an ObjectName, so code
  // for one does not fit the other unchanged.
  std::optional<Ident> collation;
  // The trailing underscore is needed because `default` is a C++ keyword.
  std::optional<Expr> default_;
  // Constraints are kept in sequence and compared that way; an empty list means the domain has
  // none.
  std::vector<TableConstraint> constraints;

  QSQL_MEMBERS(name, data_type, collation, default_, constraints)
  bool operator==(const CreateDomain&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_USER_TYPE_BOXES(X) X(CreateDomain)
QSQL_USER_TYPE_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
