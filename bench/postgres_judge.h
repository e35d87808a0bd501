#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the judges that hold our output up against PostgreSQL's own grammar
// share: the statements of a file as PostgreSQL splits them, where each
// stands, and the run over the files named on the command line.
namespace bench {

struct StatementRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

int line_at(const std::string& text, std::size_t offset);

// The statement on one line, blanks folded, cut after `longest` bytes.
std::string preview(std::string_view statement, std::size_t longest);

// PostgreSQL's split of `sql`. Its parser keeps a routine body (BEGIN ATOMIC
// ... END) whole but gives up at the first statement it refuses; its scanner
// then splits at every semicolon outside quotes. False, with a line printed
// for `path`, when neither splits the text.
bool split_statements(const char* path, const std::string& sql, std::vector<StatementRange>& ranges);

// Runs `check_file` on each file named in argv: it returns how many of the
// file's statements failed, or -1 when the file cannot be read. The exit code
// is 2 when a file cannot be read, 1 when any statement failed, 0 otherwise.
int judge_files(int argc, char** argv, const char* name, int (*check_file)(const char* path));

}  // namespace bench
