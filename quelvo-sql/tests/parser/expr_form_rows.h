#pragma once

// The rows of the expression family's tables: each form as each dialect reads
// it. The form tests check them, and the round-trip fuzzer takes every row as
// a seed (round_trip_seeds.h).

#include <span>
#include <string_view>

namespace qsql::testing {

// The dialects that read a row; OpenGates is PostgreSQL with every gate open.
enum class Under { Postgres, MySql, Both, OpenGates };

struct FormCase {
  Under under;
  std::string_view sql;
  std::string_view expected;  // the rendering, "<rest: ...>" for leftovers, or "ERROR ..."
};

extern const std::span<const FormCase> kPrefixForms;
extern const std::span<const FormCase> kInfixForms;
extern const std::span<const FormCase> kCompoundForms;
extern const std::span<const FormCase> kPredicateForms;
extern const std::span<const FormCase> kCallForms;
extern const std::span<const FormCase> kWindowForms;
extern const std::span<const FormCase> kSpecialForms;
extern const std::span<const FormCase> kIntervalForms;
extern const std::span<const FormCase> kConvertAndCastForms;
extern const std::span<const FormCase> kKeywordForms;
extern const std::span<const FormCase> kGatedForms;

// A data type as each dialect reads it.
struct TypeCase {
  std::string_view sql;
  std::string_view postgres;
  std::string_view mysql;  // empty: as under PostgreSQL
};

extern const std::span<const TypeCase> kDataTypeForms;

}  // namespace qsql::testing
