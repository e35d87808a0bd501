#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ast/value.h"
#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

class Writer;
struct KeyValueOptions;
// Every file that holds these boxes calls their one compiled copy.
QSQL_BOX_COMPILED_ONCE(KeyValueOptions)

// How an option list was written: blank-separated or comma-separated.
enum class KeyValueOptionsDelimiter : std::uint8_t { Space, Comma };

struct KeyValueOptionKind {
  struct Single {
    ValueWithSpan value;
    QSQL_MEMBERS(value)
    bool operator==(const Single&) const = default;
  };
  struct Multi {
    std::vector<ValueWithSpan> values;
    QSQL_MEMBERS(values)
    bool operator==(const Multi&) const = default;
  };

  Variant<Single, Multi, Box<KeyValueOptions>> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const KeyValueOptionKind&) const = default;
};

// name=value
struct KeyValueOption {
  std::string option_name;
  KeyValueOptionKind option_value;

  QSQL_MEMBERS(option_name, option_value)
  bool operator==(const KeyValueOption&) const = default;
  // name=value, name=(values) or name=(options), with no blank around "=".
  void fmt(Writer& w) const;
};

struct KeyValueOptions {
  std::vector<KeyValueOption> options;
  KeyValueOptionsDelimiter delimiter = KeyValueOptionsDelimiter::Space;

  QSQL_MEMBERS(options, delimiter)
  bool operator==(const KeyValueOptions&) const = default;
  void fmt(Writer& w) const;
};

// The boxed types of this header, compiled once in special_members_exprs.cpp.
#define QSQL_KEY_VALUE_OPTIONS_BOXES(X) X(KeyValueOptions)
QSQL_KEY_VALUE_OPTIONS_BOXES(QSQL_BOX_COMPILED_ONCE)

}  // namespace qsql
