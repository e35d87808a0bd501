// Asks PostgreSQL's own grammar whether our renderings mean what their inputs
// meant: for every statement of SQL files that both PostgreSQL's parser and
// ours read, PostgreSQL's parse tree of the statement and of our rendering of
// it must be equal once positions are removed, with option lists compared as
// sets. A second judge beside the round-trip fuzzer, which only asks our own
// parser; built only where Debian's libpg-query-dev is installed, and never
// part of quelvo-lint.
//
//   pg_meaning_check FILE...
//
// The files are read as PostgreSQL (psql meta-command lines and COPY data
// blanked, as pg_grammar_check does). Prints each statement whose rendering
// PostgreSQL refuses or reads as another tree, with its line, the statement,
// our rendering and the first place where the trees part, then a summary
// line per file; exits 1 when any statement fails, 2 when a file cannot be
// read.

#include <pg_query.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ast/ast.h"
#include "dialect/postgresql.h"
#include "parser/parser.h"
#include "postgres_input.h"
#include "util/writer.h"

namespace {

using Json = nlohmann::json;

const qsql::PostgreSqlDialect kPostgres;

int line_at(const std::string& text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

std::string preview(std::string_view statement) {
  std::string flat;
  for (char c : statement) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (c == ' ' && (flat.empty() || flat.back() == ' ')) continue;
    flat += c;
  }
  if (flat.size() > 300) flat = flat.substr(0, 300) + "...";
  return flat;
}

// The tree without positions, each option list sorted: the order of options
// carries no meaning, and our rendering may write them in another.
void normalise(Json& node) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end();) {
      if (it.key() == "location" || it.key() == "stmt_location" || it.key() == "stmt_len") {
        it = node.erase(it);
      } else {
        normalise(it.value());
        ++it;
      }
    }
    if (auto options = node.find("options"); options != node.end() && options->is_array()) {
      std::sort(options->begin(), options->end(),
                [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
    }
  } else if (node.is_array()) {
    for (Json& item : node) normalise(item);
  }
}

// PostgreSQL's tree of `sql`, normalised; false with the message when it refuses it.
bool postgres_tree(const std::string& sql, Json& tree, std::string& error) {
  PgQueryParseResult parsed = pg_query_parse(sql.c_str());
  const bool ok = parsed.error == nullptr;
  if (ok) {
    tree = Json::parse(parsed.parse_tree);
    normalise(tree);
  } else {
    error = parsed.error->message;
  }
  pg_query_free_parse_result(parsed);
  return ok;
}

// The path of the first place where the two trees differ.
std::string first_difference(const Json& a, const Json& b, const std::string& path = "") {
  if (a.type() != b.type()) return path + " (" + a.dump() + " / " + b.dump() + ")";
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto other = b.find(it.key());
      if (other == b.end()) return path + "." + it.key() + " (only in the input's tree)";
      if (*other != it.value()) return first_difference(it.value(), *other, path + "." + it.key());
    }
    for (auto it = b.begin(); it != b.end(); ++it) {
      if (!a.contains(it.key())) return path + "." + it.key() + " (only in the rendering's tree)";
    }
  } else if (a.is_array()) {
    if (a.size() != b.size()) {
      return path + " (" + std::to_string(a.size()) + " / " + std::to_string(b.size()) + " items)";
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return first_difference(a[i], b[i], path + "[" + std::to_string(i) + "]");
    }
  }
  std::string shown = path + " (" + a.dump() + " / " + b.dump() + ")";
  if (shown.size() > 300) shown = shown.substr(0, 300) + "...";
  return shown;
}

struct Counts {
  int statements = 0;
  int both_read = 0;
  int refused = 0;
  int other_tree = 0;
};

void check_statement(const char* path, const std::string& sql, std::size_t begin,
                     const std::string& statement, Counts& counts) {
  Json input_tree;
  std::string error;
  if (!postgres_tree(statement, input_tree, error)) return;
  auto ours = qsql::Parser::parse_sql(kPostgres, statement);
  if (!ours.ok() || ours.value().size() != 1) return;
  auto rendering = qsql::render(ours.value().front());
  if (!rendering.ok()) return;
  ++counts.both_read;
  Json rendering_tree;
  if (!postgres_tree(rendering.value(), rendering_tree, error)) {
    ++counts.refused;
    std::printf("%s:%d: PostgreSQL refuses the rendering: %s\n  input:     %s\n  rendering: %s\n\n",
                path, line_at(sql, begin), error.c_str(), preview(statement).c_str(),
                preview(rendering.value()).c_str());
    return;
  }
  if (rendering_tree != input_tree) {
    ++counts.other_tree;
    std::printf("%s:%d: the rendering reads as another tree at %s\n  input:     %s\n"
                "  rendering: %s\n\n",
                path, line_at(sql, begin), first_difference(input_tree, rendering_tree).c_str(),
                preview(statement).c_str(), preview(rendering.value()).c_str());
  }
}

// Returns the number of failed statements, or -1 when the file cannot be read.
int check_file(const char* path) {
  std::string text;
  if (!bench::read_whole_file(path, text)) {
    std::fprintf(stderr, "%s: cannot read\n", path);
    return -1;
  }
  const std::string sql =
      bench::postgres_input(text, {.keep_copy_statements = false, .drop_async = true});
  PgQuerySplitResult split = pg_query_split_with_parser(sql.c_str());
  if (split.error) {
    pg_query_free_split_result(split);
    split = pg_query_split_with_scanner(sql.c_str());
  }
  if (split.error) {
    std::printf("%s: the file does not split: %s\n", path, split.error->message);
    pg_query_free_split_result(split);
    return 1;
  }
  Counts counts;
  for (int i = 0; i < split.n_stmts; ++i) {
    const std::size_t begin = static_cast<std::size_t>(split.stmts[i]->stmt_location);
    const std::size_t length = static_cast<std::size_t>(split.stmts[i]->stmt_len);
    const std::string statement = sql.substr(begin, length == 0 ? std::string::npos : length);
    const std::size_t first = statement.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) continue;
    ++counts.statements;
    check_statement(path, sql, begin + first, statement, counts);
  }
  pg_query_free_split_result(split);
  std::printf("%s: %d statement(s), %d read by both parsers, %d renderings refused, %d read as "
              "another tree\n",
              path, counts.statements, counts.both_read, counts.refused, counts.other_tree);
  return counts.refused + counts.other_tree;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pg_meaning_check FILE...\n");
    return 2;
  }
  bool unreadable = false;
  bool any_failed = false;
  for (int i = 1; i < argc; ++i) {
    const int failed = check_file(argv[i]);
    unreadable |= failed < 0;
    any_failed |= failed > 0;
  }
  return unreadable ? 2 : any_failed ? 1 : 0;
}
