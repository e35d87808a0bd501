#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ast/ident.h"
#include "ast/key_value_options.h"
#include "util/members.h"

namespace qsql {

class Writer;

// Where a stage points and how it reaches its storage.
struct StageParamsObject {
  std::optional<std::string> url;
  KeyValueOptions encryption;
  std::optional<std::string> endpoint;
  std::optional<std::string> storage_integration;
  KeyValueOptions credentials;

  QSQL_MEMBERS(url, encryption, endpoint, storage_integration, credentials)
  bool operator==(const StageParamsObject&) const = default;
  // The parts that are present, each preceded by a blank.
  void fmt(Writer& w) const;
};

// One column of a load from staged files: [alias.]$n[:element] [AS name].
struct StageLoadSelectItem {
  std::optional<Ident> alias;
  std::int32_t file_col_num = 0;
  std::optional<Ident> element;
  std::optional<Ident> item_as;

  QSQL_MEMBERS(alias, file_col_num, element, item_as)
  bool operator==(const StageLoadSelectItem&) const = default;
  void fmt(Writer& w) const;
};

// A stage named by a file command, with an optional file-name pattern.
struct FileStagingCommand {
  ObjectName stage;
  std::optional<std::string> pattern;

  QSQL_MEMBERS(stage, pattern)
  bool operator==(const FileStagingCommand&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
