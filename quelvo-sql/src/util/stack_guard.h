#pragma once

// Keeps deep recursion (parsing, expression rendering, walks, and the copies,
// comparisons and destruction of Box) from exhausting the thread's stack.
//
//   Result<Expr> Parser::parse_expr() {
//     return stack_guarded([&] { return parse_subexpr(0); });
//   }
//
// stack_guarded(f) calls f and returns exactly what f returns. When less than
// STACK_RED_ZONE bytes of stack remain, or the amount cannot be told, f runs
// instead on a fresh segment of STACK_SEGMENT_SIZE bytes, and its result is
// handed back as if f had been called directly. The guard knows the bounds of
// the segments it runs on, so recursion continues segment after segment;
// segments are kept for reuse. f must not throw. When no fresh segment can be
// mapped, stack_guarded throws std::bad_alloc: running out of memory is the
// caller's to report. stack_guarded_delete(object) deletes under the guard and
// never throws.
//
// with_full_stack(f) calls f where at least a segment's worth of stack
// remains, on a fresh segment when the thread's own stack is shorter. A
// program runs its work through it: the frames above the first guarded call
// then fit whatever stack limit it was started with (a `ulimit -s` of a few
// KiB leaves the main thread less than they take).
//
// Every recursive step calls the guard, so its common case is one comparison
// of the stack pointer with a per-thread limit.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace qsql {

inline constexpr std::size_t STACK_RED_ZONE = 128 * 1024;
inline constexpr std::size_t STACK_SEGMENT_SIZE = 2 * 1024 * 1024;
// Of a thread's own stack the guard uses no more than this; deeper calls run
// on segments. (An unlimited stack limit would otherwise let the main thread's
// stack grow as far as the next mapping.)
inline constexpr std::size_t THREAD_STACK_USED_AT_MOST = 8 * 1024 * 1024;

// The bytes of stack left below the caller on the current thread, or nothing
// when the current stack's bounds are unknown.
std::optional<std::size_t> remaining_stack();

// For tests: while one of these lives on a thread, every guarded call on that
// thread runs on a fresh segment.
class ForceFreshStackSegments {
 public:
  ForceFreshStackSegments();
  ~ForceFreshStackSegments();
  ForceFreshStackSegments(const ForceFreshStackSegments&) = delete;
  ForceFreshStackSegments& operator=(const ForceFreshStackSegments&) = delete;

 private:
  bool was_forced_;
};

namespace stack_guard_detail {

// Below this address the current stack is too short to go on; the highest
// address when the stack's bounds are unknown or fresh segments are forced.
// (__thread rather than thread_local: it needs no initialization wrapper, so
// reading it stays a single load.)
extern __thread std::uintptr_t stack_limit;

inline bool below_limit() {
  char probe;
  return reinterpret_cast<std::uintptr_t>(&probe) < stack_limit;
}

// Calls `body(context)`, on a fresh segment unless a closer look at the stack
// shows that enough remains.
void run_guarded(void (*body)(void*), void* context);

// Calls `body(context)` on a fresh segment.
void run_on_segment(void (*body)(void*), void* context);

// Calls `destroy(object)` as run_guarded does; when no segment can be had, the
// deletion is put off instead of failing.
void delete_guarded(void (*destroy)(void*), void* object) noexcept;

// Calls f through `run`, one of the two above, and hands back its result.
template <class F>
std::invoke_result_t<F&> call_through(void (*run)(void (*)(void*), void*), F& f) {
  using R = std::invoke_result_t<F&>;
  if constexpr (std::is_void_v<R>) {
    run([](void* fn) { (*static_cast<F*>(fn))(); }, &f);
  } else {
    static_assert(!std::is_reference_v<R>, "a guarded call returns a value");
    struct Call {
      F& fn;
      std::optional<R> result;
    } call{f, std::nullopt};
    run(
        [](void* context) {
          auto& c = *static_cast<Call*>(context);
          c.result.emplace(c.fn());
        },
        &call);
    return std::move(*call.result);
  }
}

}  // namespace stack_guard_detail

template <class T>
void stack_guarded_delete(T* object) noexcept {
  if (!stack_guard_detail::below_limit()) [[likely]] {
    delete object;
    return;
  }
  stack_guard_detail::delete_guarded([](void* o) { delete static_cast<T*>(o); }, object);
}

template <class F>
std::invoke_result_t<F&> stack_guarded(F&& f) {
  if (!stack_guard_detail::below_limit()) [[likely]] {
    return f();
  }
  return stack_guard_detail::call_through(stack_guard_detail::run_guarded, f);
}

template <class F>
std::invoke_result_t<F&> with_full_stack(F&& f) {
  const std::optional<std::size_t> remaining = remaining_stack();
  if (remaining && *remaining >= STACK_SEGMENT_SIZE) return f();
  return stack_guard_detail::call_through(stack_guard_detail::run_on_segment, f);
}

}  // namespace qsql
