// The member-list checks reach the kinds of a wrapper's variant: a kind whose
// list leaves a field out is rejected, as a plain record's would be, and one
// whose list names its fields out of order is reported.

#include "member_list_checks.h"

#include "util/box.h"
#include "util/members.h"
#include "util/variant.h"
#include "util/wrapper_members.h"

namespace qsql {
// Named rather than anonymous: the wrappers' special members are defined
// here for the checks to read, and nothing calls them.
namespace member_list_check_cases {

struct Whole {
  int a = 0;
  bool operator==(const Whole&) const = default;
  QSQL_MEMBERS(a)
};

struct MissesOne {
  int a = 0;
  int b = 0;
  bool operator==(const MissesOne&) const = default;
  QSQL_MEMBERS(a)
};

struct ListsBoth {
  int a = 0;
  int b = 0;
  bool operator==(const ListsBoth&) const = default;
  QSQL_MEMBERS(a, b)
};

struct WithFaultyKind {
  Variant<Whole, MissesOne> kind;
  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(WithFaultyKind)
};
QSQL_DEFINE_WRAPPER_MEMBERS(WithFaultyKind)

struct WithFaultyBoxedKind {
  Variant<Whole, Box<MissesOne>> kind;
  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(WithFaultyBoxedKind)
};
QSQL_DEFINE_WRAPPER_MEMBERS(WithFaultyBoxedKind)

struct WithWholeKinds {
  Variant<Whole, Box<ListsBoth>> kind;
  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(WithWholeKinds)
};
QSQL_DEFINE_WRAPPER_MEMBERS(WithWholeKinds)

struct ListsMoreThanKind {
  Variant<Whole> kind;
  int extra = 0;
  QSQL_MEMBERS(kind, extra)
  QSQL_WRAPPER_MEMBERS(ListsMoreThanKind)
};
QSQL_DEFINE_WRAPPER_MEMBERS(ListsMoreThanKind)

struct Reversed {
  int a = 0;
  int b = 0;
  bool operator==(const Reversed&) const = default;
  QSQL_MEMBERS(b, a)
};

struct WithReversedKind {
  Variant<Whole, Box<Reversed>> kind;
  QSQL_MEMBERS(kind)
  QSQL_WRAPPER_MEMBERS(WithReversedKind)
};
QSQL_DEFINE_WRAPPER_MEMBERS(WithReversedKind)

static_assert(member_lists_complete<Whole, ListsBoth, WithWholeKinds>());
static_assert(!member_lists_complete<MissesOne>());
static_assert(!member_lists_complete<WithFaultyKind>());
static_assert(!member_lists_complete<WithFaultyBoxedKind>());
static_assert(!member_lists_complete<ListsMoreThanKind>());

TEST(MemberListChecks, ReportsAKindListedOutOfOrder) {
  EXPECT_EQ(member_lists_out_of_order<WithWholeKinds>(), "");
  EXPECT_EQ(member_lists_out_of_order<WithReversedKind>(), std::string(typeid(Reversed).name()) + " ");
}

}  // namespace member_list_check_cases
}  // namespace qsql
