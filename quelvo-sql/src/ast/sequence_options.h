#pragma once
// Sequence and identity options.

#include <optional>

#include "ast/expr.h"
#include "util/members.h"
#include "util/variant.h"

namespace qsql {

// One option of CREATE SEQUENCE, ALTER SEQUENCE or an identity column. The
// flags record the optional words as written (INCREMENT BY, START WITH, NO
// CYCLE, RESTART WITH); an absent MINVALUE or MAXVALUE value is NO MINVALUE or
// NO MAXVALUE.
struct SequenceOptions {
  // The first alternative carries no default member initializers: the variant
  // below must find it default-constructible while this struct is still being
  // defined. A default-constructed value still starts with every flag false.
  struct IncrementBy {
    Expr value;
    bool by;

    QSQL_MEMBERS(value, by)
    bool operator==(const IncrementBy&) const = default;
  };
  struct MinValue {
    std::optional<Expr> value;

    QSQL_MEMBERS(value)
    bool operator==(const MinValue&) const = default;
  };
  struct MaxValue {
    std::optional<Expr> value;

    QSQL_MEMBERS(value)
    bool operator==(const MaxValue&) const = default;
  };
  struct StartWith {
    Expr value;
    bool with = false;

    QSQL_MEMBERS(value, with)
    bool operator==(const StartWith&) const = default;
  };
  struct Cache {
    Expr value;

    QSQL_MEMBERS(value)
    bool operator==(const Cache&) const = default;
  };
  struct Cycle {
    bool no = false;

    QSQL_MEMBERS(no)
    bool operator==(const Cycle&) const = default;
  };
  struct Restart {
    bool with = false;
    std::optional<Expr> value;

    QSQL_MEMBERS(with, value)
    bool operator==(const Restart&) const = default;
  };

  Variant<IncrementBy, MinValue, MaxValue, StartWith, Cache, Cycle, Restart> kind;

  QSQL_MEMBERS(kind)
  bool operator==(const SequenceOptions&) const = default;
  // Starts with its own blank.
  void fmt(Writer& w) const;
};

}  // namespace qsql
