#pragma once
// The MySQL parameters of CREATE VIEW.

#include <optional>

#include "ast/keyword_enums.h"
#include "ast/privileges.h"
#include "util/members.h"

namespace qsql {

// The MySQL parameters written between CREATE and VIEW.
struct CreateViewParams {
  std::optional<CreateViewAlgorithm> algorithm;
  std::optional<GranteeName> definer;
  std::optional<CreateViewSecurity> security;

  QSQL_MEMBERS(algorithm, definer, security)
  bool operator==(const CreateViewParams&) const = default;
  void fmt(Writer& w) const;
};

}  // namespace qsql
