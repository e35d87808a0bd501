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
#include "postgres_judge.h"
#include "util/writer.h"

namespace {

using Json = nlohmann::json;

const qsql::PostgreSqlDialect kPostgres;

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
                path, bench::line_at(sql, begin), error.c_str(), bench::preview(statement, 300).c_str(),
                bench::preview(rendering.value(), 300).c_str());
    return;
  }
  if (rendering_tree != input_tree) {
    ++counts.other_tree;
    std::printf("%s:%d: the rendering reads as another tree at %s\n  input:     %s\n"
                "  rendering: %s\n\n",
                path, bench::line_at(sql, begin), first_difference(input_tree, rendering_tree).c_str(),
                bench::preview(statement, 300).c_str(), bench::preview(rendering.value(), 300).c_str());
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
  std::vector<bench::StatementRange> ranges;
  if (!bench::split_statements(path, sql, ranges)) return 1;
  Counts counts;
  for (const bench::StatementRange& range : ranges) {
    const std::string statement = sql.substr(range.begin, range.end - range.begin);
    const std::size_t first = statement.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) continue;
    ++counts.statements;
    check_statement(path, sql, range.begin + first, statement, counts);
  }
  std::printf("%s: %d statement(s), %d read by both parsers, %d renderings refused, %d read as "
              "another tree\n",
              path, counts.statements, counts.both_read, counts.refused, counts.other_tree);
  return counts.refused + counts.other_tree;
}

}  // namespace

int main(int argc, char** argv) { return bench::judge_files(argc, argv, "pg_meaning_check", check_file); }
