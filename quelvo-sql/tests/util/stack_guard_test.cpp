#include "util/stack_guard.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>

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

}  // namespace
}  // namespace qsql
