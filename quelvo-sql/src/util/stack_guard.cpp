#include "util/stack_guard.h"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <exception>
#include <new>

#include "util/invariant.h"

namespace qsql {

namespace stack_guard_detail {
__thread std::uintptr_t stack_limit = UINTPTR_MAX;
}

namespace {

using stack_guard_detail::stack_limit;

// Free segments beyond this many are unmapped when handed back.
constexpr std::size_t SEGMENTS_KEPT = 4;

struct StackState {
  std::uintptr_t low = 0;  // lowest usable address of the stack in use; 0 when unknown
  bool thread_stack_probed = false;
  bool forced = false;
};

thread_local StackState current;

void refresh_limit() {
  stack_limit =
      (current.forced || current.low == 0) ? UINTPTR_MAX : current.low + STACK_RED_ZONE;
}

// The lowest address of the thread's own stack, or 0 when the system cannot
// tell. For the main thread this is where the stack may grow down to.
std::uintptr_t thread_stack_low() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* address = nullptr;
  std::size_t size = 0;
  int status = pthread_attr_getstack(&attributes, &address, &size);
  pthread_attr_destroy(&attributes);
  return status == 0 ? reinterpret_cast<std::uintptr_t>(address) : 0;
}

std::size_t page_size() {
  static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

// The lowest address of the thread's stack that the guard lets calls use,
// already mapped. The main thread's stack is mapped as it grows, and growing
// takes address space like any mapping: once an address-space limit is used up
// the growth fails with a SIGSEGV that nothing can catch or report. Reading the
// lowest address grows it at once (mapping only the shared zero page), so that
// running out of memory later is only ever a failed mmap or malloc. A thread
// created by pthread_create has its stack mapped whole; the read costs nothing.
[[gnu::noinline]] std::uintptr_t mapped_stack_low() {
  std::uintptr_t low = thread_stack_low();
  if (low == 0) return 0;
  char probe;
  const auto here = reinterpret_cast<std::uintptr_t>(&probe);
  if (here - low > THREAD_STACK_USED_AT_MOST) {
    low = (here - THREAD_STACK_USED_AT_MOST + page_size() - 1) & ~(page_size() - 1);
  }
  (void)*reinterpret_cast<const volatile char*>(low);
  return low;
}

void probe_thread_stack_once() {
  if (current.thread_stack_probed) return;
  current.thread_stack_probed = true;
  current.low = mapped_stack_low();
  refresh_limit();
}

// The main thread's stack is probed, and so grown, at the program's start,
// before anything can use up the memory.
[[maybe_unused]] const bool main_thread_stack_probed = (probe_thread_stack_once(), true);

// One mapping: an inaccessible guard page, then STACK_SEGMENT_SIZE usable bytes
// above it, so that overrunning a segment faults instead of corrupting memory.
class Segment {
 public:
  static Segment map() {
    std::size_t length = page_size() + STACK_SEGMENT_SIZE;
    void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    // Out of address space is out of memory, which the caller may survive.
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    if (mprotect(mapping, page_size(), PROT_NONE) != 0) {
      invariant_violated("cannot protect a stack segment's guard page");
    }
    return Segment(static_cast<char*>(mapping));
  }

  Segment() = default;

  void unmap() { munmap(mapping_, page_size() + STACK_SEGMENT_SIZE); }
  char* usable_low() const { return mapping_ + page_size(); }

 private:
  explicit Segment(char* mapping) : mapping_(mapping) {}
  char* mapping_ = nullptr;
};

// A fixed array rather than a container: a Box destroyed late in the thread's
// or the process's exit may still need a segment after this pool's destructor
// ran, and then finds it empty instead of freed.
class SegmentPool {
 public:
  ~SegmentPool() {
    while (count_ > 0) free_[--count_].unmap();
  }

  Segment acquire() { return count_ > 0 ? free_[--count_] : Segment::map(); }

  void release(Segment segment) {
    if (count_ < SEGMENTS_KEPT) {
      free_[count_++] = segment;
    } else {
      segment.unmap();
    }
  }

 private:
  Segment free_[SEGMENTS_KEPT];
  std::size_t count_ = 0;
};

thread_local SegmentPool segment_pool;

// A thread's first touch of the pool registers its destructor, which takes
// memory; taken at the program's start, the main thread's registration
// cannot meet an exhausted heap later, where glibc would abort the process.
[[maybe_unused]] const SegmentPool* const main_thread_pool = &segment_pool;

struct PendingCall {
  void (*body)(void*);
  void* context;
  // An exception cannot unwind past the segment's first frame; it is carried
  // over to the caller's stack and thrown again there.
  std::exception_ptr escaped;
};

// makecontext passes only int arguments, so the call to start is handed over
// through the thread; it is read before anything else can run on the thread.
thread_local PendingCall* pending_call = nullptr;

void segment_entry() {
  PendingCall* call = pending_call;
  try {
    call->body(call->context);
  } catch (...) {
    call->escaped = std::current_exception();
  }
}  // returning resumes the caller through uc_link

// Kept out of line: the compiler treats getcontext like setjmp, which would
// make it distrust every local of the function that calls it.
[[gnu::noinline]] void prepare_context(ucontext_t& callee, const Segment& segment,
                                       ucontext_t& caller) {
  if (getcontext(&callee) != 0) invariant_violated("cannot prepare a stack segment");
  callee.uc_stack.ss_sp = segment.usable_low();
  callee.uc_stack.ss_size = STACK_SEGMENT_SIZE;
  callee.uc_link = &caller;
  makecontext(&callee, segment_entry, 0);
}

void run_on_fresh_segment(void (*body)(void*), void* context) {
  Segment segment = segment_pool.acquire();
  ucontext_t caller;
  ucontext_t callee;
  prepare_context(callee, segment, caller);

  PendingCall call{body, context, nullptr};
  pending_call = &call;
  std::uintptr_t outer_low = current.low;
  current.low = reinterpret_cast<std::uintptr_t>(segment.usable_low());
  refresh_limit();
  if (swapcontext(&caller, &callee) != 0) invariant_violated("cannot switch to a stack segment");
  current.low = outer_low;
  refresh_limit();
  segment_pool.release(segment);
  if (call.escaped) std::rethrow_exception(call.escaped);
}

// A deletion that finds the stack low and no memory to map a fresh segment can
// neither go deeper nor report the failure, since it runs in a destructor. It
// hands its object to this list instead; the guarded deletion further up that
// did get a segment deletes the objects on the list once that segment is back
// in the pool, each on a segment of its own, and so on down: the tree is still
// freed whole, a segment's depth at a time, and the run goes on to report that
// input's failure with its memory back. Only an object that finds the list full
// stays allocated: a subtree lost in a run already out of memory beats ending
// the run. A fixed array, because appending to a container could fail too.
constexpr std::size_t DELETIONS_PUT_OFF_AT_MOST = 256;

struct PutOffDeletion {
  void (*destroy)(void*);
  void* object;
};

struct PutOffDeletions {
  PutOffDeletion items[DELETIONS_PUT_OFF_AT_MOST];
  std::size_t count = 0;
};

thread_local PutOffDeletions put_off;

}  // namespace

namespace stack_guard_detail {

void delete_guarded(void (*destroy)(void*), void* object) noexcept {
  try {
    run_guarded(destroy, object);
  } catch (const std::bad_alloc&) {
    if (put_off.count < DELETIONS_PUT_OFF_AT_MOST) put_off.items[put_off.count++] = {destroy, object};
    return;
  }
  while (put_off.count > 0) {
    const PutOffDeletion next = put_off.items[--put_off.count];
    try {
      run_guarded(next.destroy, next.object);
    } catch (const std::bad_alloc&) {
      put_off.items[put_off.count++] = next;
      return;
    }
  }
}

void run_on_segment(void (*body)(void*), void* context) { run_on_fresh_segment(body, context); }

void run_guarded(void (*body)(void*), void* context) {
  if (!current.thread_stack_probed) {
    probe_thread_stack_once();
    if (!below_limit()) {
      body(context);
      return;
    }
  }
  run_on_fresh_segment(body, context);
}

}  // namespace stack_guard_detail

std::optional<std::size_t> remaining_stack() {
  probe_thread_stack_once();
  if (current.low == 0) return std::nullopt;
  char probe;
  auto here = reinterpret_cast<std::uintptr_t>(&probe);
  return here > current.low ? here - current.low : 0;
}

ForceFreshStackSegments::ForceFreshStackSegments() : was_forced_(current.forced) {
  current.forced = true;
  refresh_limit();
}

ForceFreshStackSegments::~ForceFreshStackSegments() {
  current.forced = was_forced_;
  refresh_limit();
}

}  // namespace qsql
