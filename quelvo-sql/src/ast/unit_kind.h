#pragma once

#include "util/members.h"

// Declares a variant alternative that carries nothing, such as `Null` of a
// literal or `Uuid` of a data type. Any two values of such a kind are equal.
#define QSQL_UNIT_KIND(Name)                      \
  struct Name {                                   \
    QSQL_MEMBERS()                                \
    bool operator==(const Name&) const = default; \
  }
