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
#include "postgres_judge.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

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

// Returns the number of refused statements, or -1 when the file cannot be read.
int check_file(const char* path) {
  std::string text;
  if (!bench::read_whole_file(path, text)) {
    std::fprintf(stderr, "%s: cannot read\n", path);
    return -1;
  }
  const std::string sql = bench::postgres_input(text, {.keep_copy_statements = true, .drop_async = true});
  std::vector<bench::StatementRange> ranges;
  if (!bench::split_statements(path, sql, ranges)) return 1;
  int refused = 0;
  int statements = 0;
  for (const bench::StatementRange& range : ranges) {
    const std::size_t shown = first_significant(sql, range.begin, range.end);
    if (shown >= range.end) continue;
    ++statements;
    const std::string statement = sql.substr(range.begin, range.end - range.begin);
    PgQueryParseResult parsed = pg_query_parse(statement.c_str());
    if (parsed.error) {
      ++refused;
      std::printf("%s:%d: %s\n  | %s\n", path, bench::line_at(sql, shown), parsed.error->message,
                  bench::preview(std::string_view(sql).substr(shown, range.end - shown), 100).c_str());
    }
    pg_query_free_parse_result(parsed);
  }
  std::printf("%s: %d statement(s), %d refused\n", path, statements, refused);
  return refused;
}

}  // namespace

int main(int argc, char** argv) { return bench::judge_files(argc, argv, "pg_grammar_check", check_file); }
