/*
 * Models the creation of a view and the changes ALTER VIEW can make to it, as values compared by
 * their members. CreateView is one flat record in which flags, optionals and lists stand for the
 * clauses around a single boxed query. ViewOperation instead holds exactly one alternative of a
 * Variant, each with just the data that its change needs.
 */
#pragma once
// CREATE VIEW and the operations of ALTER VIEW.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ast/ast_exprs.h"
#include "ast/ast_queries.h"
#include "ast/ast_statement_parts.h"
#include "ast/column.h"
#include "ast/owner.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// Unspecified is a clause written without CASCADED or LOCAL, not a missing clause; CreateView
// expresses the missing one with an empty optional.
enum class ViewCheckOption : std::uint8_t { Unspecified, Cascaded, Local };

inline constexpr auto kViewCheckOptionTexts = std::to_array<std::string_view>(
    {"WITH CHECK OPTION", "WITH CASCADED CHECK OPTION", "WITH LOCAL CHECK OPTION"});
// Checks the number of texts, 3 == 2 + 1, and not their order, which must match the enumerators.
// Each text is the whole clause, so nothing has to be put around it.
static_assert(kViewCheckOptionTexts.size() == static_cast<std::size_t>(ViewCheckOption::Local) + 1);
constexpr std::string_view to_sql(ViewCheckOption value) {
  return kViewCheckOptionTexts[static_cast<std::size_t>(value)];
}

struct CreateView {
  bool or_alter = false;
  bool or_replace = false;
  bool materialized = false;
  bool secure = false;
  ObjectName name;
  bool name_before_not_exists = false;
  std::vector<ViewColumnDef> columns;
  // Not optional, unlike the clauses below: the type gives each view exactly one query.
  Box<Query> query;
  CreateTableOptions options;
  std::vector<Ident> cluster_by;
  // The optional keeps a missing comment apart from an empty one.
  std::optional<std::string> comment;
  bool with_no_schema_binding = false;
  bool if_not_exists = false;
  bool temporary = false;
  bool copy_grants = false;
  std::optional<ObjectName> to;
  std::optional<CreateViewParams> params;
  bool recursive = false;
  std::optional<ViewCheckOption> check_option;

  // Repeats all 19 fields in the order of their declaration; a field added above belongs here as
  // well.
  QSQL_MEMBERS(or_alter, or_replace, materialized, secure, name, name_before_not_exists, columns,
               query, options, cluster_by, comment, with_no_schema_binding, if_not_exists,
               temporary, copy_grants, to, params, recursive, check_option)
  bool operator==(const CreateView&) const = default;
  void fmt(Writer& w) const;
};

// The operation of ALTER VIEW; `column_keyword` records whether COLUMN was written.
struct ViewOperation {
  struct AlterColumnSetDefault {
    // No member initializers in a first kind: g++ takes such a nested struct for
    // not default-constructible while its wrapper is incomplete, which deletes
    // the variant's default constructor. The variant value-initializes it.
    bool column_keyword;
    Ident column;
    Expr default_;

    QSQL_MEMBERS(column_keyword, column, default_)
    bool operator==(const AlterColumnSetDefault&) const = default;
  };
  struct AlterColumnDropDefault {
    bool column_keyword = false;
    Ident column;

    QSQL_MEMBERS(column_keyword, column)
    bool operator==(const AlterColumnDropDefault&) const = default;
  };
  struct OwnerTo {
    Owner owner;

    QSQL_MEMBERS(owner)
    bool operator==(const OwnerTo&) const = default;
  };
  struct RenameColumn {
    bool column_keyword = false;
    Ident old_name;
    Ident new_name;

    QSQL_MEMBERS(column_keyword, old_name, new_name)
    bool operator==(const RenameColumn&) const = default;
  };
  struct RenameTo {
    // A plain identifier, so a rename cannot express a move to another schema; that is the
    // separate SetSchema operation.
    Ident new_name;

    QSQL_MEMBERS(new_name)
    bool operator==(const RenameTo&) const = default;
  };
  struct SetSchema {
    ObjectName schema_name;

    QSQL_MEMBERS(schema_name)
    bool operator==(const SetSchema&) const = default;
  };
  struct SetOptions {
    std::vector<SqlOption> options;

    QSQL_MEMBERS(options)
    bool operator==(const SetOptions&) const = default;
  };
  struct ResetOptions {
    // Resetting needs only the names, while SetOptions stores full options.
    std::vector<Ident> names;

    QSQL_MEMBERS(names)
    bool operator==(const ResetOptions&) const = default;
  };

  // AlterColumnSetDefault is first and so is what a default-constructed operation holds. Moving
  // another kind to the front brings the rule about member initializers to that kind.
  Variant<AlterColumnSetDefault, AlterColumnDropDefault, OwnerTo, RenameColumn, RenameTo,
          SetSchema, SetOptions, ResetOptions>
      kind;

  QSQL_MEMBERS(kind)
  bool operator==(const ViewOperation&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_object_ddl.cpp.
#define QSQL_VIEW_DDL_BOXES(X) X(CreateView)
QSQL_VIEW_DDL_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
