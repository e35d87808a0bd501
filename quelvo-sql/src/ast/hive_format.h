/*
 * Describes how a Hive table is laid out and stored, as value nodes compared field by field. The
 * distribution style stands alone, while HiveFormat gathers row format, serde properties, storage
 * and location as separate optionals, so any subset can be present. Clauses with exclusive forms
 * are a struct around a Variant named kind, whose active alternative says which form was written.
 */
#pragma once
// The Hive-style distribution and storage clauses of CREATE TABLE.

#include <optional>
#include <string>
#include <vector>

#include "ast/ast_clauses.h"
#include "ast/ast_exprs.h"
#include "ast/ast_statement_parts.h"
#include "ast/column.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// PARTITIONED BY / SKEWED BY, or neither (the default).
struct HiveDistributionStyle {
  struct PARTITIONED {
    std::vector<ColumnDef> columns;

    QSQL_MEMBERS(columns)
    bool operator==(const PARTITIONED&) const = default;
  };
  struct SKEWED {
    std::vector<ColumnDef> columns;
    std::vector<ColumnDef> on;
    bool stored_as_directories = false;

    QSQL_MEMBERS(columns, on, stored_as_directories)
    bool operator==(const SKEWED&) const = default;
  };
  // Has no fields, so two NONE values compare equal.
  struct NONE {
    QSQL_MEMBERS()
    bool operator==(const NONE&) const = default;
  };

  // Starts as NONE, so a default-constructed style means that neither clause was written.
  Variant<PARTITIONED, SKEWED, NONE> kind = NONE{};

  QSQL_MEMBERS(kind)
  bool operator==(const HiveDistributionStyle&) const = default;
};

// One delimiter phrase of ROW FORMAT DELIMITED and the character it sets.
struct HiveRowDelimiter {
  HiveDelimiter delimiter{};
  // The trailing underscore avoids the keyword char. As an Ident it also keeps the quote style of
  // the delimiter.
  Ident char_;

  QSQL_MEMBERS(delimiter, char_)
  bool operator==(const HiveRowDelimiter&) const = default;
};

struct HiveRowFormat {
  struct SERDE {
    std::string class_;

    QSQL_MEMBERS(class_)
    bool operator==(const SERDE&) const = default;
  };
  struct DELIMITED {
    std::vector<HiveRowDelimiter> delimiters;

    QSQL_MEMBERS(delimiters)
    bool operator==(const DELIMITED&) const = default;
  };

  Variant<SERDE, DELIMITED> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const HiveRowFormat&) const = default;
};

// STORED AS: input and output format classes, a named file format, or
// USING a format.
struct HiveIOFormat {
  struct IOF {
    Expr input_format;
    Expr output_format;

    QSQL_MEMBERS(input_format, output_format)
    bool operator==(const IOF&) const = default;
  };
  struct FileFormat {
    // The namespace is needed because the enclosing struct hides the enumeration of the same name.
    // The braces give value zero, which is TEXTFILE.
    qsql::FileFormat format{};

    QSQL_MEMBERS(format)
    bool operator==(const FileFormat&) const = default;
  };
  struct Using {
    Ident format;

    QSQL_MEMBERS(format)
    bool operator==(const Using&) const = default;
  };

  Variant<IOF, FileFormat, Using> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const HiveIOFormat&) const = default;
};

// Default-constructed, it holds no clause at all. serde_properties can also be present but empty,
// which compares unequal to absent.
struct HiveFormat {
  std::optional<HiveRowFormat> row_format;
  std::optional<std::vector<SqlOption>> serde_properties;
  std::optional<HiveIOFormat> storage;
  std::optional<std::string> location;

  QSQL_MEMBERS(row_format, serde_properties, storage, location)
  bool operator==(const HiveFormat&) const = default;
};

}  // namespace qsql
