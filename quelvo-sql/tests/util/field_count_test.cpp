/*
 * Checks field counting and member listing at compile time. The structs serve only as types for
 * the static_asserts, so a wrong count stops the build instead of failing a running test.
 */
#include "util/field_count.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "util/box.h"
#include "util/members.h"

namespace qsql {
namespace {

enum class Flavour { Sweet, Sour };

struct Inner {
  int a = 0;
  std::string b;
  bool operator==(const Inner&) const = default;
};

// Declared ahead so that Shapes can box it while it is still incomplete.
struct Recursive;

// One field of every shape the syntax tree uses.
struct Shapes {
  int number;
  bool flag;
  char quote;
  Flavour flavour;
  std::string text;
  std::optional<std::string> maybe_text;
  std::optional<bool> maybe_flag;
  std::optional<Box<Recursive>> maybe_boxed;
  std::vector<std::string> texts;
  std::vector<Box<Recursive>> boxes;
  std::variant<int, std::string> either;
  std::variant<std::monostate, Inner> maybe_inner;
  Inner inner;
  std::optional<Inner> maybe_inner_value;
  Box<Recursive> boxed;
  Box<Inner> boxed_inner;

  // A new field in Shapes must be added here as well, and the expected count of 16 raised, or the
  // asserts below stop the build.
  QSQL_MEMBERS(number, flag, quote, flavour, text, maybe_text, maybe_flag, maybe_boxed, texts,
               boxes, either, maybe_inner, inner, maybe_inner_value, boxed, boxed_inner)
};

struct Recursive {
  std::vector<Recursive> children;
  bool operator==(const Recursive&) const = default;
};

struct Empty {};

struct OneBox {
  Box<Inner> only;
};

// Lists one of its two fields, giving lists_every_field a case it must reject.
struct MissesOne {
  int a;
  int b;
  QSQL_MEMBERS(a)
};

TEST(FieldCount, CountsEveryFieldShape) {
  static_assert(field_count<Empty> == 0);
  static_assert(field_count<Inner> == 2);
  static_assert(field_count<OneBox> == 1);
  static_assert(field_count<Shapes> == 16);
  static_assert(lists_every_field<Shapes>);
  static_assert(!lists_every_field<MissesOne>);
}

}  // namespace
}  // namespace qsql
