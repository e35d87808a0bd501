#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>

// Counts every byte the global operator new hands out, for benchmarks that
// report peak heap per input byte. Linking heap_counter.cpp replaces the
// program's operator new and delete.
namespace bench {

// Starts a measure: the peak from here on is what the work adds.
void start_heap_peak();
// The most heap in use since start_heap_peak, above what was in use then.
std::size_t heap_peak_since_start();

// Runs `road` over `text` once an iteration and reports the input's size,
// the findings the road returns a count of and its peak heap per input byte.
template <class Road>
void measure_road(benchmark::State& state, const std::string& text, Road road) {
  std::size_t peak = 0;
  std::size_t findings = 0;
  for (auto _ : state) {
    start_heap_peak();
    findings = road(text);
    peak = std::max(peak, heap_peak_since_start());
  }
  state.counters["input_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_heap_per_input_byte"] = static_cast<double>(peak) / static_cast<double>(text.size());
}

}  // namespace bench
