#pragma once

#include <cstddef>

// Counts every byte the global operator new hands out, for benchmarks that
// report peak heap per input byte. Linking heap_counter.cpp replaces the
// program's operator new and delete.
namespace bench {

// Starts a measure: the peak from here on is what the work adds.
void start_heap_peak();
// The most heap in use since start_heap_peak, above what was in use then.
std::size_t heap_peak_since_start();

}  // namespace bench
