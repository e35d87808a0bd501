#pragma once

// How the process asks the C library's allocator for memory. A dump of tens
// of megabytes makes a road take and free millions of small blocks; in a
// virtual machine each first touch of a 4 KiB page costs tens of
// microseconds, and those faults, not the parse, took a fifth of a run.

#include <cstddef>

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

// Asks for huge pages in the whole 2 MiB pages of a block of its own, such as
// the input's buffer, which is larger than any block the heap holds and is
// written once, by the read.
void advise_huge_pages(char* block, std::size_t bytes);

}  // namespace qlint
