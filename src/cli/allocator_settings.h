#pragma once

// How the process asks the C library's allocator for memory. A dump of tens
// of megabytes makes a road take and free millions of small blocks; in a
// virtual machine each first touch of a 4 KiB page costs tens of
// microseconds, and those faults, not the parse, took a fifth of a run.

#include <cstddef>
#include <memory>

namespace qlint {

// Before a road runs over `input_bytes`: the heap is never given back while
// the process runs (a freed statement at its top would otherwise be returned
// and faulted in again by the next one), blocks up to 32 MiB (a file's chunk
// lists) come from the heap instead of mappings of their own, and the heap
// grows at once by about what the road holds at its peak, with huge pages
// asked for there, so that the road's blocks fault in 2 MiB at a time. The
// growth only reserves addresses; a page is used when it is first written.
// There is no growth for a small input, or when the heap is that large
// already. Under a limit on the address space nothing changes: addresses held
// ahead are addresses a road may need, and one that runs out of memory must
// fail that input alone.
void prepare_heap_for(std::size_t input_bytes);

struct FreeBlock {
  void operator()(char* block) const;
};
using HugePageBlock = std::unique_ptr<char[], FreeBlock>;

// Room for `bytes`, for a block of its own such as the input's buffer, which
// is larger than any block the heap holds and is written once, by the read.
// From 2 MiB on it starts on a huge page and fills its last one, with huge
// pages asked for: a block laid across 4 KiB pages at both ends made the read
// of a 3.5 MB dump fault some 400 pages one by one, which in a virtual machine
// took five to ten times as long as the read itself. Throws std::bad_alloc.
HugePageBlock allocate_in_huge_pages(std::size_t bytes);

}  // namespace qlint
