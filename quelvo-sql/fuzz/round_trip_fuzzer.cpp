// The round-trip fuzzer: mutates the texts of the round-trip tables and checks
// that every mutant that parses whole renders to a text that parses whole as
// the same tree. A run is fixed by its seed; it ends after the given time or
// number of inputs. Each failure is printed with its input, its minimised
// input and both renderings, once for each distinct minimised input; the
// exit status is 1 when any was found.
//
//   round_trip_fuzzer [--seconds N] [--runs N] [--seed N] [--max-failures N]
//                     [--grammar expression|type|statement]
//
// --grammar keeps the seeds of one grammar only, to hunt one family's faults.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexer/tokenizer.h"
#include "round_trip.h"
#include "round_trip_seeds.h"
#include "util/writer.h"

namespace qsql::testing {
namespace {

struct Options {
  double seconds = 60;
  std::uint64_t runs = 0;  // no limit
  std::uint64_t seed = 1;
  std::uint64_t max_failures = 20;
  std::optional<Grammar> grammar;  // every grammar
};

std::optional<Grammar> grammar_named(std::string_view name) {
  if (name == "expression") return Grammar::Expression;
  if (name == "type") return Grammar::DataType;
  if (name == "statement") return Grammar::Statement;
  return std::nullopt;
}

bool parse_options(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--grammar") {
      options.grammar = grammar_named(argv[i + 1]);
      if (!options.grammar) return false;
      continue;
    }
    char* end = nullptr;
    const double value = std::strtod(argv[i + 1], &end);
    if (*end != '\0' || value < 0) return false;
    if (name == "--seconds") {
      options.seconds = value;
    } else if (name == "--runs") {
      options.runs = static_cast<std::uint64_t>(value);
    } else if (name == "--seed") {
      options.seed = static_cast<std::uint64_t>(value);
    } else if (name == "--max-failures") {
      options.max_failures = static_cast<std::uint64_t>(value);
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

bool is_failure(RoundTripOutcome outcome) {
  return outcome != RoundTripOutcome::NotRead && outcome != RoundTripOutcome::Same;
}

// The token texts of every seed, for mutations that insert whole tokens.
std::vector<std::string> token_dictionary(const std::vector<Seed>& seeds) {
  std::set<std::string> texts;
  for (const Seed& seed : seeds) {
    auto tokens = Tokenizer(*seed.dialect, seed.sql, true).tokenize();
    if (!tokens.ok()) continue;
    for (const Token& token : tokens.value()) {
      if (!token.is_whitespace()) texts.insert(to_string(token));
    }
  }
  return {texts.begin(), texts.end()};
}

class Mutator {
 public:
  Mutator(std::uint64_t seed, const std::vector<Seed>& seeds, std::vector<std::string> dictionary)
      : random_(seed), seeds_(seeds), dictionary_(std::move(dictionary)) {}

  const Seed& pick_seed() { return seeds_[below(seeds_.size())]; }

  // One to four mutations of `text`.
  std::string mutate(std::string text) {
    const std::size_t count = 1 + below(4);
    for (std::size_t i = 0; i < count; ++i) mutate_once(text);
    return text;
  }

 private:
  std::size_t below(std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
  }

  // A range of `text`: its start and a length of at least one when possible.
  std::pair<std::size_t, std::size_t> range_in(std::string_view text) {
    const std::size_t start = below(text.size() + 1);
    return {start, std::min(text.size() - start, 1 + below(8))};
  }

  const std::string& word() { return dictionary_[below(dictionary_.size())]; }

  void mutate_once(std::string& text) {
    const std::size_t at = below(text.size() + 1);
    switch (below(6)) {
      case 0: text.insert(at, word()); break;
      case 1: text.insert(at, " " + word() + " "); break;
      case 2: text.insert(at, 1, ' '); break;
      case 3: {
        const auto [start, length] = range_in(text);
        text.erase(start, length);
        break;
      }
      case 4: {
        const auto [start, length] = range_in(text);
        text.insert(at, text.substr(start, length));
        break;
      }
      default: {
        const std::string_view other = pick_seed().sql;
        const auto [start, length] = range_in(other);
        text.insert(at, other.substr(start, length));
        break;
      }
    }
  }

  std::mt19937_64 random_;
  const std::vector<Seed>& seeds_;
  std::vector<std::string> dictionary_;
};

// A shorter text that fails the same way, found by dropping ever smaller
// runs of characters while the failure stays.
std::string minimised(const Seed& seed, std::string text, RoundTripOutcome outcome) {
  for (std::size_t length = text.size() / 2; length >= 1; length /= 2) {
    for (std::size_t start = 0; start + length <= text.size();) {
      std::string shorter = text;
      shorter.erase(start, length);
      if (round_trip(seed.grammar, *seed.dialect, shorter).outcome == outcome) {
        text = std::move(shorter);
      } else {
        ++start;
      }
    }
  }
  return text;
}

// Prints a failure unless its minimised input was printed before.
void report(std::uint64_t number, const Seed& seed, const std::string& input,
            const RoundTrip& trip, std::set<std::string>& printed) {
  const std::string shortest = minimised(seed, input, trip.outcome);
  if (!printed.insert(shortest).second) return;
  const RoundTrip shortest_trip = round_trip(seed.grammar, *seed.dialect, shortest);
  const std::string_view grammar = grammar_name(seed.grammar);
  std::printf("failure %llu (%.*s, %.*s): %s\n  minimised: %s\n\n",
              static_cast<unsigned long long>(number),
              static_cast<int>(seed.dialect->name().size()), seed.dialect->name().data(),
              static_cast<int>(grammar.size()), grammar.data(),
              describe(trip, input).c_str(), describe(shortest_trip, shortest).c_str());
}

int run(const Options& options) {
  std::vector<Seed> seeds = round_trip_seeds();
  if (options.grammar) {
    std::erase_if(seeds, [&](const Seed& seed) { return seed.grammar != *options.grammar; });
  }
  Mutator mutator(options.seed, seeds, token_dictionary(seeds));
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration<double>(options.seconds);
  std::uint64_t runs = 0;
  std::uint64_t checked = 0;
  std::uint64_t failures = 0;
  std::set<std::string> printed;
  while (printed.size() < options.max_failures && (options.runs == 0 || runs < options.runs) &&
         std::chrono::steady_clock::now() < deadline) {
    const Seed& seed = mutator.pick_seed();
    const std::string input = mutator.mutate(std::string(seed.sql));
    ++runs;
    const RoundTrip trip = round_trip(seed.grammar, *seed.dialect, input);
    if (trip.outcome == RoundTripOutcome::Same) ++checked;
    if (is_failure(trip.outcome)) {
      ++failures;
      report(printed.size() + 1, seed, input, trip, printed);
    }
  }
  std::printf(
      "%llu inputs, %llu read back as the same tree, %llu failures, %zu distinct (seed %llu)\n",
      static_cast<unsigned long long>(runs), static_cast<unsigned long long>(checked),
      static_cast<unsigned long long>(failures), printed.size(),
              static_cast<unsigned long long>(options.seed));
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qsql::testing

int main(int argc, char** argv) {
  qsql::testing::Options options;
  if (!qsql::testing::parse_options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: round_trip_fuzzer [--seconds N] [--runs N] [--seed N] "
                 "[--max-failures N] [--grammar expression|type|statement]\n");
    return 2;
  }
  return qsql::testing::run(options);
}
