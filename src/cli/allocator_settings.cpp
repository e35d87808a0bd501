#include "cli/allocator_settings.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

namespace qlint {

namespace {

constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
// About what a road holds at its peak for each byte of its input.
constexpr std::size_t PEAK_BYTES_PER_INPUT_BYTE = 8;
// Below this a reservation spans too few huge pages to matter.
constexpr std::size_t SMALLEST_RESERVATION = 4 * HUGE_PAGE;
// More than the heap holds free at start-up, so that asking for it makes the
// heap grow, by this and the padding asked for.
constexpr std::size_t GROWTH_PROBE = std::size_t{8} << 20;
// glibc's own padding of each growth.
constexpr int DEFAULT_TOP_PAD = 128 * 1024;
constexpr int LARGEST_HEAP_BLOCK = 32 << 20;

std::size_t reserved_bytes = 0;

std::uintptr_t huge_page_at_or_above(std::uintptr_t address) {
  return (address + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
}

}  // namespace

void prepare_heap_for(std::size_t input_bytes) {
  rlimit address_space{};
  if (getrlimit(RLIMIT_AS, &address_space) != 0 || address_space.rlim_cur != RLIM_INFINITY) return;
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
  const std::size_t wanted =
      std::min<std::size_t>(input_bytes, INT_MAX / PEAK_BYTES_PER_INPUT_BYTE) * PEAK_BYTES_PER_INPUT_BYTE;
  if (wanted < SMALLEST_RESERVATION || wanted <= reserved_bytes) return;
  mallopt(M_TOP_PAD, static_cast<int>(wanted));
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // Volatile, or the compiler drops the pair of calls that has no other use.
  void* volatile probe = std::malloc(GROWTH_PROBE);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::free(probe);
  mallopt(M_TOP_PAD, DEFAULT_TOP_PAD);
  const std::uintptr_t from = huge_page_at_or_above(start);
  if (probe == nullptr || end <= from) return;
  // Advice the kernel may decline; the heap works the same without it.
  madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
  reserved_bytes = wanted;
}

void FreeBlock::operator()(char* block) const { std::free(block); }

HugePageBlock allocate_in_huge_pages(std::size_t bytes) {
  if (bytes < HUGE_PAGE) {
    HugePageBlock block(static_cast<char*>(std::malloc(std::max<std::size_t>(bytes, 1))));
    if (!block) throw std::bad_alloc();
    return block;
  }
  if (bytes > std::numeric_limits<std::size_t>::max() - HUGE_PAGE) throw std::bad_alloc();
  const std::size_t whole_pages = (bytes + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
  HugePageBlock block(static_cast<char*>(std::aligned_alloc(HUGE_PAGE, whole_pages)));
  if (!block) throw std::bad_alloc();
  // Advice the kernel may decline; the block works the same without it.
  madvise(block.get(), whole_pages, MADV_HUGEPAGE);
  return block;
}

}  // namespace qlint
