/*
 * Exercises Variant, a value that holds one of several kinds, from construction and assignment to
 * access, comparison, visiting and memory layout. Most cases share one variant of a counting
 * struct, a string and a vector, so that kinds with and without heap storage replace each other.
 * The count of live objects is static and shared by the tests, so a test that checks it must reset
 * it first and let its variants die before reading it.
 */
#include "util/variant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/box.h"
#include "util/overloaded.h"

namespace qsql {
namespace {

// Counts the values alive, so that a copy, move or assignment that skips a
// destruction, or destroys twice, shows.
struct Counted {
  static inline int alive = 0;
  int value = 0;
  explicit Counted(int v = 0) : value(v) { ++alive; }
  Counted(const Counted& other) : value(other.value) { ++alive; }
  Counted(Counted&& other) noexcept : value(other.value) { ++alive; }
  // Assignment changes the value of an object that already lives, so the count stays as it is;
  // only constructors and the destructor touch it.
  Counted& operator=(const Counted&) = default;
  Counted& operator=(Counted&&) noexcept = default;
  ~Counted() { --alive; }
  bool operator==(const Counted&) const = default;
};

using Mixed = Variant<Counted, std::string, std::vector<int>>;

TEST(Variant, ConstructsTheKindItIsGiven) {
  EXPECT_EQ(Mixed().index(), 0u);
  EXPECT_EQ(Mixed(std::string("text")).index(), 1u);
  EXPECT_EQ(Mixed(std::vector<int>{1, 2}).index(), 2u);
  EXPECT_EQ(Mixed(std::in_place_index<2>, 3u, 7).index(), 2u);
  // The arguments after the tag go to the kind's constructor in parentheses: vector(3, 7) is three
  // sevens, where braces would give the two elements 3 and 7.
  EXPECT_EQ(get<2>(Mixed(std::in_place_index<2>, 3u, 7)), (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(get<std::string>(Mixed(std::in_place_type<std::string>, 2u, 'x')), "xx");
}

// A value that is no kind itself goes where the standard variant puts it.
TEST(Variant, ConvertsAValueToTheKindOverloadResolutionPicks) {
  using Text = Variant<bool, std::string>;
  // A pointer converts to bool, but that conversion counts as narrowing and rules bool out, which
  // leaves the string.
  EXPECT_TRUE(holds_alternative<std::string>(Text("a pointer is no bool here")));
  EXPECT_TRUE(holds_alternative<bool>(Text(true)));

  using Boxed = Variant<int, Box<std::string>>;
  const Boxed boxed(std::string("held in a box"));
  ASSERT_TRUE(holds_alternative<Box<std::string>>(boxed));
  EXPECT_EQ(*get<1>(boxed), "held in a box");

  static_assert(!std::is_constructible_v<Variant<int, std::string>, double>,
                "a narrowing conversion chooses no kind");
  // int converts to long and to long long with equal rank, so overload resolution has no best
  // match and the constructor drops out.
  static_assert(!std::is_constructible_v<Variant<long, long long>, int>,
                "two equally good kinds are ambiguous");
}

TEST(Variant, CopiesMovesAndAssignsWithoutLosingOrDoublingAValue) {
  Counted::alive = 0;
  {
    Mixed counted(Counted(4));
    Mixed text(std::string("text"));
    Mixed copy = counted;
    EXPECT_EQ(get<Counted>(copy).value, 4);
    Mixed moved = std::move(copy);
    EXPECT_EQ(get<Counted>(moved).value, 4);

    text = counted;  // another kind's value replaces the string
    EXPECT_EQ(get<Counted>(text).value, 4);
    counted = std::string("now text");
    EXPECT_EQ(get<std::string>(counted), "now text");
    moved = std::move(text);
    EXPECT_EQ(get<Counted>(moved).value, 4);

    // Assigning through a const reference selects the copy assignment from itself; the line after
    // it does the same for the move. Both must leave the 4 in place.
    const Mixed& same = moved;
    moved = same;
    EXPECT_EQ(get<Counted>(moved).value, 4);
    moved = std::move(moved);
    EXPECT_EQ(get<Counted>(moved).value, 4);
  }
  // Read after the inner scope has closed, when each variant in it is destroyed: a positive count
  // means a value was leaked, a negative one that a value was destroyed twice.
  EXPECT_EQ(Counted::alive, 0);
}

// A node replaced by its own child: the child lives inside the value that the
// assignment destroys.
struct Chain {
  // The Box gives the recursion a fixed size, as a Chain cannot contain itself directly.
  Variant<std::string, Box<Chain>> kind;
  bool operator==(const Chain&) const = default;
};

TEST(Variant, AssignmentFromAValueItOwnsKeepsThatValue) {
  Chain inner{std::string("inner")};
  Chain chain{Box<Chain>(Chain{Box<Chain>(inner)})};
  // The chain starts as box, box, "inner". This step lifts the inner box into the outer one's
  // place, and the next lifts the string out of the remaining box. In both, the source lies inside
  // the box being replaced, so it has to be taken out before that box is destroyed.
  chain.kind = std::move(get<Box<Chain>>(chain.kind)->kind);  // same kind, one level down
  chain.kind = std::move(get<Box<Chain>>(chain.kind)->kind);  // another kind
  EXPECT_EQ(chain, inner);
  Chain again{Box<Chain>(inner)};
  again.kind = get<Box<Chain>>(again.kind)->kind;  // a copy
  EXPECT_EQ(again, inner);
}

TEST(Variant, EqualityNeedsTheSameKindAndValue) {
  struct Case {
    Mixed left;
    Mixed right;
    bool equal;
  };
  const Case cases[] = {
      {Counted(1), Counted(1), true},
      {Counted(1), Counted(2), false},
      {std::string("1"), Counted(1), false},
      {std::vector<int>{}, std::vector<int>{}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.left == c.right, c.equal);
    EXPECT_EQ(c.left != c.right, !c.equal);
  }
}

TEST(Variant, AccessToAnotherKindFails) {
  Mixed text(std::string("text"));
  EXPECT_EQ(get_if<Counted>(&text), nullptr);
  EXPECT_EQ(get_if<0>(&text), nullptr);
  EXPECT_EQ(get_if<std::string>(static_cast<Mixed*>(nullptr)), nullptr);
  // Stops the test here if the pointer is null, as the next line dereferences it.
  ASSERT_NE(get_if<std::string>(&text), nullptr);
  EXPECT_EQ(*get_if<1>(&text), "text");
  EXPECT_THROW((void)get<Counted>(text), std::bad_variant_access);
  EXPECT_THROW((void)get<2>(std::as_const(text)), std::bad_variant_access);
}

TEST(Variant, AccessCanChangeOrTakeTheValue) {
  Mixed text(std::string("text"));
  get<std::string>(text) += " changed";
  EXPECT_EQ(get<1>(text), "text changed");
  const std::string taken = get<std::string>(std::move(text));
  EXPECT_EQ(taken, "text changed");
}

TEST(Variant, VisitCallsTheVisitorWithTheKindHeld) {
  const auto describe = overloaded{
      [](const Counted& c) { return "counted " + std::to_string(c.value); },
      [](const std::string& s) { return "text " + s; },
      [](const std::vector<int>& v) { return "list of " + std::to_string(v.size()); },
  };
  EXPECT_EQ(qsql::visit(describe, Mixed(Counted(3))), "counted 3");
  EXPECT_EQ(qsql::visit(describe, Mixed(std::string("a"))), "text a");
  EXPECT_EQ(qsql::visit(describe, Mixed(std::vector<int>{1, 2})), "list of 2");

  Mixed counted(Counted(1));
  // The generic lambda covers the string and the vector; for a Counted the exact, non-template
  // overload wins. The 9 shows up afterwards only because the visitor gets a reference to the held
  // value, not a copy.
  qsql::visit(overloaded{[](Counted& c) { c.value = 9; }, [](auto&) {}}, counted);
  EXPECT_EQ(get<Counted>(counted).value, 9);
}

// An rvalue variant hands its kind on as an rvalue, so a move-only value can
// be taken out.
TEST(Variant, VisitOfAnRvalueMovesTheKindOut) {
  using Owning = Variant<std::unique_ptr<int>, std::string>;
  Owning owning(std::make_unique<int>(5));
  std::unique_ptr<int> taken = qsql::visit(
      overloaded{[](std::unique_ptr<int>&& p) { return std::move(p); },
                 [](std::string&&) { return std::unique_ptr<int>(); }},
      std::move(owning));
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 5);
  // The variant still holds its first kind after the move, now as a null pointer; had it changed
  // kind, get<0> would throw.
  EXPECT_EQ(get<0>(owning), nullptr);
}

TEST(Variant, HoldsEveryKindAligned) {
  using Wide = Variant<char, long double, std::string>;
  static_assert(alignof(Wide) >= alignof(long double));
  // Strictly greater, because the variant must store which kind it holds besides room for the
  // largest one.
  static_assert(sizeof(Wide) > sizeof(long double) && sizeof(Wide) > sizeof(std::string));
  static_assert(variant_size_v<Wide> == 3);
  static_assert(std::is_same_v<variant_alternative_t<1, const Wide&>, long double>);
  // The string is too long for the usual in-place buffer, so it owns heap memory that must survive
  // when the vector grows and relocates its elements.
  std::vector<Wide> many(100, Wide(std::string("a long enough string to leave the buffer")));
  many.emplace_back(1.5L);
  EXPECT_EQ(get<long double>(many.back()), 1.5L);
}

}  // namespace
}  // namespace qsql
