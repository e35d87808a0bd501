/*
 * Routes the global operator new and delete through malloc and free while atomic counters follow
 * the bytes in use and their peak. A measure stores the current use as its base, and the peak is
 * later read relative to it.
 */
#include "heap_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> heap_in_use{0};
std::atomic<std::size_t> heap_peak{0};
std::size_t heap_at_start = 0;

void* counted_allocation(std::size_t size) {
  // malloc(0) may return null, which would be mistaken for exhausted memory.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  // The usable size can be asked for again on release, so both sides count the same figure.
  const std::size_t now = heap_in_use += malloc_usable_size(block);
  std::size_t peak = heap_peak.load();
  while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
  }
  return block;
}

void counted_release(void* block) {
  if (block == nullptr) return;
  heap_in_use -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

namespace bench {

void start_heap_peak() {
  heap_at_start = heap_in_use.load();
  heap_peak = heap_at_start;
}

std::size_t heap_peak_since_start() { return heap_peak.load() - heap_at_start; }

}  // namespace bench

void* operator new(std::size_t size) { return counted_allocation(size); }
void* operator new[](std::size_t size) { return counted_allocation(size); }
void operator delete(void* block) noexcept { counted_release(block); }
void operator delete[](void* block) noexcept { counted_release(block); }
void operator delete(void* block, std::size_t) noexcept { counted_release(block); }
void operator delete[](void* block, std::size_t) noexcept { counted_release(block); }
