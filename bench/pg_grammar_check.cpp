// Asks PostgreSQL's own grammar whether it reads every statement of SQL files,
// such as what `quelvo-lint --fix` writes. A judge kept beside the
// benchmarks: built only where Debian's libpg-query-dev is installed, and never
// part of quelvo-lint.
//
//   pg_grammar_check FILE...
//
// psql meta-command lines and COPY data are no SQL and are blanked out before
// the text is split (keeping the line count), and so is the Quelvo-only ASYNC
// of CREATE INDEX ASYNC, which PostgreSQL does not know. Prints each refused
// statement with its line and PostgreSQL's message, then a summary line per
// file; exits 1 when any statement is refused, 2 when a file cannot be read.

#include <pg_query.h>

#include "postgres_input.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int line_at(const std::string& text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

// The statement's first line, without the blank lines and comments before it.
std::size_t first_significant(const std::string& text, std::size_t from, std::size_t to) {
  while (from < to) {
    if (std::isspace(static_cast<unsigned char>(text[from]))) {
      ++from;
    } else if (text.compare(from, 2, "--") == 0) {
      std::size_t eol = text.find('\n', from);
      from = eol == std::string::npos ? to : eol + 1;
    } else {
      break;
    }
  }
  return from;
}

std::string preview(const std::string& statement) {
  std::string flat;
  for (char c : statement) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (c == ' ' && !flat.empty() && flat.back() == ' ') continue;
    flat += c;
  }
  if (flat.size() > 100) flat = flat.substr(0, 100) + "...";
  return flat;
}

// Returns the number of refused statements, or -1 when the file cannot be read.
int check_file(const char* path) {
  std::string text;
  if (!bench::read_whole_file(path, text)) {
    std::fprintf(stderr, "%s: cannot read\n", path);
    return -1;
  }
  const std::string sql = bench::postgres_input(text, {.keep_copy_statements = true, .drop_async = true});
  // The parser splits a routine body (BEGIN ATOMIC ... END) as one statement
  // but stops at the first statement it refuses; the scanner then splits
  // on every semicolon outside quotes.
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
  int refused = 0;
  int statements = 0;
  for (int i = 0; i < split.n_stmts; ++i) {
    const std::size_t begin = static_cast<std::size_t>(split.stmts[i]->stmt_location);
    const std::size_t end = begin + static_cast<std::size_t>(split.stmts[i]->stmt_len);
    const std::size_t shown = first_significant(sql, begin, end);
    if (shown >= end) continue;
    ++statements;
    const std::string statement = sql.substr(begin, end - begin);
    PgQueryParseResult parsed = pg_query_parse(statement.c_str());
    if (parsed.error) {
      ++refused;
      std::printf("%s:%d: %s\n  | %s\n", path, line_at(sql, shown), parsed.error->message,
                  preview(sql.substr(shown, end - shown)).c_str());
    }
    pg_query_free_parse_result(parsed);
  }
  pg_query_free_split_result(split);
  std::printf("%s: %d statement(s), %d refused\n", path, statements, refused);
  return refused;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pg_grammar_check FILE...\n");
    return 2;
  }
  bool unreadable = false;
  bool any_refused = false;
  for (int i = 1; i < argc; ++i) {
    const int refused = check_file(argv[i]);
    unreadable |= refused < 0;
    any_refused |= refused > 0;
  }
  return unreadable ? 2 : any_refused ? 1 : 0;
}
