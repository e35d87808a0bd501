/*
 * Serves the judges in two steps: judge_files runs a check over each named file, and the check
 * uses split_statements for byte ranges, with line_at and preview to report them.
 */
#include "postgres_judge.h"

#include <pg_query.h>

#include <cstdio>

namespace bench {

int line_at(const std::string& text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

std::string preview(std::string_view statement, std::size_t longest) {
  std::string flat;
  for (char c : statement) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (c == ' ' && (flat.empty() || flat.back() == ' ')) continue;
    flat += c;
  }
  // The dots come on top of the limit, so a cut text is three bytes longer than it.
  if (flat.size() > longest) flat = flat.substr(0, longest) + "...";
  return flat;
}

bool split_statements(const char* path, const std::string& sql, std::vector<StatementRange>& ranges) {
  PgQuerySplitResult split = pg_query_split_with_parser(sql.c_str());
  if (split.error) {
    // The failed result is freed before the variable takes the second one.
    pg_query_free_split_result(split);
    split = pg_query_split_with_scanner(sql.c_str());
  }
  if (split.error) {
    std::printf("%s: the file does not split: %s\n", path, split.error->message);
    pg_query_free_split_result(split);
    return false;
  }
  ranges.clear();
  for (int i = 0; i < split.n_stmts; ++i) {
    const auto begin = static_cast<std::size_t>(split.stmts[i]->stmt_location);
    const auto length = static_cast<std::size_t>(split.stmts[i]->stmt_len);
    // A length of 0 stands for the rest of the text.
    ranges.push_back({begin, length == 0 ? sql.size() : begin + length});
  }
  pg_query_free_split_result(split);
  return true;
}

int judge_files(int argc, char** argv, const char* name, int (*check_file)(const char* path)) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE...\n", name);
    return 2;
  }
  bool unreadable = false;
  bool any_failed = false;
  for (int i = 1; i < argc; ++i) {
    const int failed = check_file(argv[i]);
    // An unreadable file does not stop the run; the files after it are still judged, and its exit
    // code outranks that of a failed statement.
    unreadable |= failed < 0;
    any_failed |= failed > 0;
  }
  return unreadable ? 2 : any_failed ? 1 : 0;
}

}  // namespace bench
