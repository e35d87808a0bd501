#include "util/stack_guard.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "util/box.h"
#include "util/result.h"

namespace qsql {
namespace {

std::uintptr_t here() {
  char probe;
  return reinterpret_cast<std::uintptr_t>(&probe);
}

// The lowest address of the stack the caller runs on.
std::uintptr_t current_stack_low() {
  std::optional<std::size_t> remaining = remaining_stack();
  EXPECT_TRUE(remaining.has_value());
  return here() - remaining.value_or(0);
}

Result<std::string> greet(std::string_view name) {
  if (name.empty()) return ParserError::syntax("Expected: a name, found: EOF");
  return "hello " + std::string(name);
}

TEST(StackGuard, ForcedFreshSegmentGivesTheSameResult) {
  std::uintptr_t outer_low = current_stack_low();
  ForceFreshStackSegments force;

  std::uintptr_t inner_low = 0;
  Result<std::string> greeting = stack_guarded([&] {
    inner_low = current_stack_low();
    return greet("you");
  });
  EXPECT_NE(inner_low, outer_low);
  EXPECT_EQ(greeting.value(), "hello you");

  Result<std::string> failure = stack_guarded([] { return greet(""); });
  EXPECT_EQ(failure.error(), ParserError::syntax("Expected: a name, found: EOF"));

  std::unique_ptr<int> moved = stack_guarded([] { return std::make_unique<int>(7); });
  EXPECT_EQ(*moved, 7);

  int touched = 0;
  stack_guarded([&] { touched = 1; });
  EXPECT_EQ(touched, 1);
}

// Running out of memory deep in a parse is the caller's to report: the
// exception reaches it from a fresh segment, and the guard is whole after it.
TEST(StackGuard, AnExceptionOnAFreshSegmentReachesTheCaller) {
  const std::uintptr_t outer_low = current_stack_low();
  ForceFreshStackSegments force;
  EXPECT_THROW(stack_guarded([]() -> int { throw std::bad_alloc(); }), std::bad_alloc);
  EXPECT_THROW(stack_guarded([] { stack_guarded([] { throw std::bad_alloc(); }); }), std::bad_alloc);
  EXPECT_EQ(current_stack_low(), outer_low);
  EXPECT_EQ(stack_guarded([] { return greet("again"); }).value(), "hello again");
}

TEST(StackGuard, SegmentsKnowTheirBoundsNestAndAreReused) {
  ForceFreshStackSegments force;
  std::uintptr_t first = 0;
  std::uintptr_t nested = 0;
  std::optional<std::size_t> remaining_on_segment;
  stack_guarded([&] {
    first = current_stack_low();
    remaining_on_segment = remaining_stack();
    nested = stack_guarded([] { return current_stack_low(); });
  });
  ASSERT_TRUE(remaining_on_segment.has_value());
  EXPECT_LE(*remaining_on_segment, STACK_SEGMENT_SIZE);
  EXPECT_GT(*remaining_on_segment, STACK_SEGMENT_SIZE - 64 * 1024);
  EXPECT_NE(nested, first);

  std::uintptr_t again = stack_guarded([] { return current_stack_low(); });
  EXPECT_TRUE(again == first || again == nested);
}

// Each level keeps a buffer alive across the call, so the recursion cannot be
// turned into a loop and really needs its stack.
std::size_t guarded_depth(std::size_t n) {
  if (n == 0) return 0;
  volatile char frame[64];
  frame[0] = static_cast<char>(n);
  std::size_t below = stack_guarded([n] { return guarded_depth(n - 1); });
  return below + 1 + (frame[0] == static_cast<char>(n) ? 0 : 1);
}

TEST(StackGuard, AMillionNestedGuardedCallsSucceed) {
  EXPECT_EQ(guarded_depth(1'000'000), 1'000'000u);
}

void* deep_on_small_thread(void* depth) {
  return reinterpret_cast<void*>(guarded_depth(reinterpret_cast<std::size_t>(depth)));
}

TEST(StackGuard, KnowsTheStackOfOtherThreads) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  const std::size_t depth = 100'000;
  ASSERT_EQ(pthread_create(&thread, &attributes, deep_on_small_thread,
                           reinterpret_cast<void*>(depth)),
            0);
  void* reached = nullptr;
  pthread_join(thread, &reached);
  pthread_attr_destroy(&attributes);
  EXPECT_EQ(reinterpret_cast<std::size_t>(reached), depth);
}

void* full_stack_on_small_thread(void*) {
  return reinterpret_cast<void*>(with_full_stack([] { return remaining_stack().value_or(0); }));
}

// A thread whose own stack is shorter than a segment runs the call on one;
// one with that much room runs it in place.
TEST(StackGuard, WithFullStackGivesASegmentsRoomWhereverItIsCalled) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, full_stack_on_small_thread, nullptr), 0);
  void* remaining = nullptr;
  pthread_join(thread, &remaining);
  pthread_attr_destroy(&attributes);
  EXPECT_GT(reinterpret_cast<std::size_t>(remaining), STACK_SEGMENT_SIZE - 64 * 1024);

  ASSERT_GE(remaining_stack().value_or(0), STACK_SEGMENT_SIZE) << "the test needs the usual stack limit";
  const std::uintptr_t outer_low = current_stack_low();
  EXPECT_EQ(with_full_stack([] { return current_stack_low(); }), outer_low);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool ADDRESS_SPACE_CAN_BE_LIMITED = false;
#else
constexpr bool ADDRESS_SPACE_CAN_BE_LIMITED = true;
#endif

// Leaves the process room for small allocations but for no stack segment, nor
// for a stack that still has to grow by more than that.
void use_up_address_space() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t mapped = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  const rlimit limit{mapped + STACK_SEGMENT_SIZE / 2, RLIM_INFINITY};
  if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
}

// Each test runs in a child that starts afresh, so that its main thread's
// stack has grown only as far as a new process's does.
class StackGuardOutOfMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ADDRESS_SPACE_CAN_BE_LIMITED) GTEST_SKIP() << "a sanitizer reserves more address space than the limit";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

// The main thread's stack grows as calls go deeper, and growing it takes
// address space: deep calls must find it already there, and then fail to map a
// segment as any allocation fails, not fault.
TEST_F(StackGuardOutOfMemory, DeepCallsGetBadAllocNotAFault) {
  EXPECT_EXIT(
      {
        use_up_address_space();
        try {
          guarded_depth(1'000'000);
        } catch (const std::bad_alloc&) {
          _exit(0);
        }
        _exit(1);
      },
      ::testing::ExitedWithCode(0), "");
}

std::size_t links_destroyed = 0;

// A member that counts, so that Link keeps its implicit move.
struct CountedDestruction {
  ~CountedDestruction() { ++links_destroyed; }
};

struct Link {
  std::optional<Box<Link>> next;
  CountedDestruction counted;
};

// A destructor cannot report that it found no memory for a segment; destroying
// a deep tree then must neither end the process nor leave the tree allocated.
TEST_F(StackGuardOutOfMemory, DestroyingADeepTreeWithNoSegmentToBeHadFreesItWhole) {
  EXPECT_EXIT(
      {
        const std::size_t length = 10'000;
        std::size_t destroyed_before = 0;
        {
          ForceFreshStackSegments force;
          // Segments used once are kept for reuse, as a parse deep enough to
          // need them leaves them.
          stack_guarded([] { stack_guarded([] { stack_guarded([] { stack_guarded([] {}); }); }); });
          Box<Link> chain;
          for (std::size_t i = 1; i < length; ++i) chain = Box<Link>(Link{std::move(chain), {}});
          use_up_address_space();
          destroyed_before = links_destroyed;
        }
        _exit(links_destroyed - destroyed_before == length ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qsql
