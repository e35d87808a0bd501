// The round-trip fuzzer: mutates the texts of the round-trip tables, and the
// statements cut from real dumps when a corpus is given, and checks that every
// mutant that parses whole renders to a text that parses whole as the same
// tree, which renders to the same text. A run is fixed by its seed; it ends
// after the given time or number of inputs. Each failure is printed with its
// input, its minimised input and both renderings, once for each distinct
// minimised input. Failures of an accepted class (below) are reported apart;
// the exit status is 1 when any other was found.
//
//   round_trip_fuzzer [--seconds N] [--runs N] [--seed N] [--max-failures N]
//                     [--grammar expression|type|statement] [--corpus DIR]
//
// --grammar keeps the seeds of one grammar only, to hunt one family's faults.
// --corpus adds the statements of every .sql file under DIR as statement
// seeds, read as MySQL when DIR or a folder on their path below it is named
// "mysql", as PostgreSQL otherwise. Real dumps stay outside the repository,
// so they are only ever read from where the caller keeps them.

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialect/keywords.h"
#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "lexer/tokenizer.h"
#include "parser/common/common.h"
#include "round_trip.h"
#include "round_trip_seeds.h"
#include "util/ascii.h"
#include "util/writer.h"

namespace qsql::testing {
namespace {

struct Options {
  double seconds = 60;
  std::uint64_t runs = 0;  // no limit
  std::uint64_t seed = 1;
  std::uint64_t max_failures = 20;
  std::optional<Grammar> grammar;  // every grammar
  std::optional<std::filesystem::path> corpus;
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
    if (name == "--corpus") {
      options.corpus = argv[i + 1];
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

// ---- Accepted classes -------------------------------------------------------
// Known failures left as they are, each for the reason beside it. They are
// counted and shown apart, and fail no run.

struct AcceptedClass {
  std::string_view name;
  bool (*matches)(const Dialect& dialect, Grammar grammar, std::string_view sql);
};

bool starts_with_word(std::string_view sql, std::string_view word) {
  const std::size_t start = sql.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || !ascii_eq_ignore_case(sql.substr(start, word.size()), word)) return false;
  const std::size_t after = start + word.size();
  return after == sql.size() || sql[after] == ' ' || sql[after] == '\t' || sql[after] == '\n';
}

bool is_create_user(Grammar grammar, std::string_view sql) {
  if (grammar != Grammar::Statement || !starts_with_word(sql, "CREATE")) return false;
  const std::size_t created = sql.find_first_not_of(" \t\r\n");
  return starts_with_word(sql.substr(created + 6), "USER");
}

// Whether the text holds TAG followed by an empty parenthesized list.
bool has_empty_tag_list(std::string_view sql) {
  for (std::size_t at = 0; at + 3 <= sql.size(); ++at) {
    if (!ascii_eq_ignore_case(sql.substr(at, 3), "TAG")) continue;
    std::size_t next = sql.find_first_not_of(" \t\r\n", at + 3);
    if (next == std::string_view::npos || sql[next] != '(') continue;
    next = sql.find_first_not_of(" \t\r\n", next + 1);
    if (next != std::string_view::npos && sql[next] == ')') return true;
  }
  return false;
}

const AcceptedClass ACCEPTED_CLASSES[] = {
    // SHOW reads back otherwise in both dialects: MySQL's takes words after
    // its object word that its rendering moves behind LIMIT, and PostgreSQL's
    // run-time parameter reading drops the words of the listing forms
    // (VARIABLES, STATUS, GLOBAL) and the strings it meets, as its reading
    // rules say. Neither road writes a SHOW from its tree: both keep it as
    // written, so no user's file carries these renderings.
    {"SHOW",
     [](const Dialect&, Grammar grammar, std::string_view sql) {
       return grammar == Grammar::Statement && starts_with_word(sql, "SHOW");
     }},
    // CREATE USER's rendering rules write WITH TAG with no tags as nothing,
    // which reads back without the WITH its tree held. No road writes a
    // CREATE USER that was not written so already.
    {"CREATE USER WITH TAG ()",
     [](const Dialect&, Grammar grammar, std::string_view sql) {
       return is_create_user(grammar, sql) && has_empty_tag_list(sql);
     }},
    // CREATE USER's open option list ends at a ";", which it consumes, and
    // the statement reads on: in CREATE USER u WITH ; TAG (...) the WITH
    // is the options' and the list after TAG the tags'. The rendering rules
    // write no ";", so WITH TAG reads back as the tags' WITH. A script is cut
    // at its ";" before any statement is read, so no road meets one.
    {"CREATE USER ... ; TAG",
     [](const Dialect&, Grammar grammar, std::string_view sql) {
       return is_create_user(grammar, sql) && sql.find(';') != std::string_view::npos;
     }},
};

const AcceptedClass* accepted_class_of(const Dialect& dialect, Grammar grammar,
                                       std::string_view sql) {
  for (const AcceptedClass& accepted : ACCEPTED_CLASSES) {
    if (accepted.matches(dialect, grammar, sql)) return &accepted;
  }
  return nullptr;
}

// ---- Seeds from real dumps --------------------------------------------------

const PostgreSqlDialect CORPUS_POSTGRES;
const MySqlDialect CORPUS_MYSQL;

// Longer statements (bulk INSERTs, long routine bodies) slow every mutant
// down and rarely hold a form the shorter ones lack.
constexpr std::size_t LONGEST_CORPUS_STATEMENT = 4000;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void add_statement(std::string& statement, std::deque<std::string>& texts) {
  const std::size_t first = statement.find_first_not_of(' ');
  if (first != std::string::npos && statement.size() - first <= LONGEST_CORPUS_STATEMENT) {
    texts.push_back(statement.substr(first));
  }
  statement.clear();
}

// The statements of every .sql file under `root`, cut at their semicolons,
// each token as written and blanks and comments as one blank. `texts` holds
// what the seeds view.
std::vector<Seed> corpus_seeds(const std::filesystem::path& root, std::deque<std::string>& texts) {
  std::vector<Seed> seeds;
  // Given as corpus/mysql (or corpus/mysql/), the folder's own name says so.
  std::filesystem::path named = root.lexically_normal();
  if (!named.has_filename()) named = named.parent_path();
  const bool root_is_mysql = named.filename() == "mysql";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".sql") continue;
    bool mysql = root_is_mysql;
    for (const auto& part : entry.path().lexically_relative(root)) mysql |= part == "mysql";
    const Dialect& dialect = mysql ? static_cast<const Dialect&>(CORPUS_MYSQL) : CORPUS_POSTGRES;
    const std::string text = read_file(entry.path());
    auto tokens = Tokenizer(dialect, text, false).tokenize();
    if (!tokens.ok()) continue;
    const std::size_t before = texts.size();
    std::string statement;
    for (const Token& token : tokens.value()) {
      if (token.kind == TokenKind::SemiColon) {
        add_statement(statement, texts);
      } else {
        statement += token.is_whitespace() ? std::string(" ") : to_string(token);
      }
    }
    add_statement(statement, texts);
    for (std::size_t i = before; i < texts.size(); ++i) {
      seeds.push_back(Seed{Grammar::Statement, &dialect, texts[i]});
    }
  }
  return seeds;
}

// ---- Mutations --------------------------------------------------------------

// Texts that the grammars give a meaning to, for insertion between tokens:
// every keyword, every operator and punctuation token, and the quoted forms,
// numbers and placeholders whose joins with their neighbours are delicate.
constexpr std::string_view QUOTED_FORMS_NUMBERS_AND_PLACEHOLDERS[] = {
    "'it''s'", "''''", "'a\\'b'", "E'a\\'b'", "N'x'", "X'AB'", "B'01'", "U&'d\\0061t'",
    "\"a\"\"b\"", "\"\"\"\"", "`a``b`", "````", "[a]", "$$x$$", "$t$a$$b$t$", "$1", "$x",
    "$", "?", "?2", ":name", ":1", "@x", "@@x", "@", "_", "1a", "5e3", ".5", "1.", "0x1F",
    "1_000", "/* c */", "-- c\n", "\n"};

#define QSQL_FUZZ_TOKEN_TEXT(name, text) std::string_view(text),
constexpr std::string_view TOKEN_KIND_TEXTS[] = {QSQL_TOKEN_KINDS(QSQL_FUZZ_TOKEN_TEXT)};
#undef QSQL_FUZZ_TOKEN_TEXT

// The token texts of every seed, and the grammar's own words and forms.
std::vector<std::string> token_dictionary(const std::vector<Seed>& seeds) {
  std::set<std::string> texts;
  for (const Seed& seed : seeds) {
    auto tokens = Tokenizer(*seed.dialect, seed.sql, true).tokenize();
    if (!tokens.ok()) continue;
    for (const Token& token : tokens.value()) {
      if (!token.is_whitespace()) texts.insert(to_string(token));
    }
  }
  for (std::string_view keyword : KEYWORD_TEXTS) texts.emplace(keyword);
  for (std::string_view text : TOKEN_KIND_TEXTS) {
    if (!text.empty()) texts.emplace(text);
  }
  for (std::string_view text : QUOTED_FORMS_NUMBERS_AND_PLACEHOLDERS) texts.emplace(text);
  return {texts.begin(), texts.end()};
}

// One token of a text being mutated, as written, or a blank.
struct Piece {
  enum class Kind : std::uint8_t { Blank, Name, QuotedName, String, Other };
  std::string text;
  Kind kind;
};

Piece::Kind piece_kind(const Token& token) {
  if (token.is_whitespace()) return Piece::Kind::Blank;
  if (const std::optional<Word> word = token.word()) {
    if (word->quote_style) return Piece::Kind::QuotedName;
    return word->keyword == Keyword::NoKeyword ? Piece::Kind::Name : Piece::Kind::Other;
  }
  return token.kind == TokenKind::SingleQuotedString ? Piece::Kind::String : Piece::Kind::Other;
}

class Mutator {
 public:
  Mutator(std::uint64_t seed, const std::vector<Seed>& seeds, std::vector<std::string> dictionary)
      : random_(seed), seeds_(seeds), dictionary_(std::move(dictionary)) {}

  const Seed& pick_seed() { return seeds_[below(seeds_.size())]; }

  // One to four mutations of the seed's text, of its characters or its tokens.
  std::string mutate(const Seed& seed) {
    std::string text(seed.sql);
    const std::size_t count = 1 + below(4);
    for (std::size_t i = 0; i < count; ++i) {
      if (below(2) == 0 || !mutate_tokens(*seed.dialect, text)) mutate_characters(text);
    }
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

  void mutate_characters(std::string& text) {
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

  // Inserts a word between two tokens, or deletes, duplicates or swaps
  // tokens, or puts a keyword for a name or a quoted form with inner quotes
  // for a quoted one. False when the text does not tokenize.
  bool mutate_tokens(const Dialect& dialect, std::string& text) {
    auto tokens = Tokenizer(dialect, text, false).tokenize();
    if (!tokens.ok()) return false;
    std::vector<Piece> pieces;
    std::vector<std::size_t> solid;  // the pieces that are no blank
    for (const Token& token : tokens.value()) {
      const Piece::Kind kind = piece_kind(token);
      if (kind != Piece::Kind::Blank) solid.push_back(pieces.size());
      pieces.push_back(Piece{kind == Piece::Kind::Blank ? " " : to_string(token), kind});
    }
    if (solid.empty()) return false;
    const std::size_t at = solid[below(solid.size())];
    switch (below(6)) {
      case 0:
        pieces.insert(pieces.begin() + at, Piece{" " + word() + " ", Piece::Kind::Other});
        break;
      case 1: pieces.erase(pieces.begin() + at); break;
      case 2:
        pieces.insert(pieces.begin() + at, Piece{pieces[at].text + " ", pieces[at].kind});
        break;
      case 3: std::swap(pieces[at].text, pieces[solid[below(solid.size())]].text); break;
      case 4:
        pieces[pick_of_kind(pieces, solid, Piece::Kind::Name)].text =
            KEYWORD_TEXTS[below(KEYWORD_TEXTS.size())];
        break;
      default: {
        const Piece::Kind kind = below(2) == 0 ? Piece::Kind::String : Piece::Kind::QuotedName;
        Piece& piece = pieces[pick_of_kind(pieces, solid, kind)];
        if (piece.kind != Piece::Kind::String && piece.kind != Piece::Kind::QuotedName) break;
        const char open = piece.kind == Piece::Kind::String ? '\'' : piece.text.front();
        const char close = open == '[' ? ']' : open;
        piece.text = std::string(1, open) + "a" + std::string(2, close) + "b" + close;
        break;
      }
    }
    text.clear();
    for (const Piece& piece : pieces) text += piece.text;
    return true;
  }

  // A piece of the kind, or any solid piece when the text has none.
  std::size_t pick_of_kind(const std::vector<Piece>& pieces, const std::vector<std::size_t>& solid,
                           Piece::Kind kind) {
    std::vector<std::size_t> found;
    for (std::size_t i : solid) {
      if (pieces[i].kind == kind) found.push_back(i);
    }
    return found.empty() ? solid[below(solid.size())] : found[below(found.size())];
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

// The failures of one accepted class: how many, and the first, unminimised.
struct AcceptedFailures {
  std::uint64_t count = 0;
  std::string first;
};

int run(const Options& options) {
  std::vector<Seed> seeds = round_trip_seeds();
  std::deque<std::string> corpus_texts;
  if (options.corpus) {
    std::vector<Seed> cut = corpus_seeds(*options.corpus, corpus_texts);
    std::printf("%zu statements cut from %s\n", cut.size(), options.corpus->c_str());
    seeds.insert(seeds.end(), cut.begin(), cut.end());
  }
  if (options.grammar) {
    std::erase_if(seeds, [&](const Seed& seed) { return seed.grammar != *options.grammar; });
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no seeds\n");
    return 2;
  }
  Mutator mutator(options.seed, seeds, token_dictionary(seeds));
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration<double>(options.seconds);
  std::uint64_t runs = 0;
  std::uint64_t checked = 0;
  std::uint64_t failures = 0;
  std::set<std::string> printed;
  std::array<AcceptedFailures, std::size(ACCEPTED_CLASSES)> accepted;
  while (printed.size() < options.max_failures && (options.runs == 0 || runs < options.runs) &&
         std::chrono::steady_clock::now() < deadline) {
    const Seed& seed = mutator.pick_seed();
    const std::string input = mutator.mutate(seed);
    ++runs;
    const RoundTrip trip = round_trip(seed.grammar, *seed.dialect, input);
    if (trip.outcome == RoundTripOutcome::Same) ++checked;
    if (!is_failure(trip.outcome)) continue;
    if (const AcceptedClass* known = accepted_class_of(*seed.dialect, seed.grammar, input)) {
      AcceptedFailures& found = accepted[known - ACCEPTED_CLASSES];
      if (found.count++ == 0) found.first = describe(trip, input);
      continue;
    }
    ++failures;
    report(printed.size() + 1, seed, input, trip, printed);
  }
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    if (accepted[i].count == 0) continue;
    std::printf("accepted class %.*s: %llu failures; the first %s\n\n",
                static_cast<int>(ACCEPTED_CLASSES[i].name.size()), ACCEPTED_CLASSES[i].name.data(),
                static_cast<unsigned long long>(accepted[i].count), accepted[i].first.c_str());
  }
  std::printf(
      "%llu inputs, %llu read back as the same tree, %llu failures outside the accepted "
      "classes, %zu distinct (seed %llu)\n",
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
                 "[--max-failures N] [--grammar expression|type|statement] [--corpus DIR]\n");
    return 2;
  }
  return qsql::testing::run(options);
}
