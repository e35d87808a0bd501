/*
 * Reads files whole and rewrites SQL text line by line into what PostgreSQL's parser can take. One
 * flag carried from line to line tells COPY data from SQL.
 */
#include "postgres_input.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>

namespace bench {

bool read_whole_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

std::string postgres_input(const std::string& text, PostgresInputOptions options) {
  static const std::regex copy_from_stdin(R"(^\s*COPY\s[\s\S]*\bFROM\s+stdin\b[\s\S]*;\s*$)", std::regex::icase);
  static const std::regex async_index(R"(\b(CREATE\s+(UNIQUE\s+)?INDEX\s+)ASYNC\b)", std::regex::icase);
  std::string out;
  out.reserve(text.size());
  bool in_copy_data = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (in_copy_data) {
      // Tested before the backslash rule below, because the end marker "\." starts with a
      // backslash too and must end the data; the second form allows for CRLF files.
      in_copy_data = line != "\\." && line != "\\.\r";
      line.clear();
    } else if (!line.empty() && line[0] == '\\') {
      line.clear();
    } else if (line.starts_with("COPY") && std::regex_match(line, copy_from_stdin)) {
      // The cheap prefix test spares most lines the regex.
      in_copy_data = true;
      if (!options.keep_copy_statements) line.clear();
    } else if (options.drop_async) {
      line = std::regex_replace(line, async_index, "$1");
    }
    out += line;
    // A last line without a newline gets none added.
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace bench
