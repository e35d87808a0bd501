#pragma once

#include <string>

// The text PostgreSQL's own parser is given, for the tools that hold it up
// against quelvo-lint. psql takes meta-command lines and COPY data away
// before the server sees them, so they are blanked here, a line for a line,
// which keeps offsets at the file's own line numbers.
namespace bench {

struct PostgresInputOptions {
  // Without it the COPY ... FROM stdin statements are blanked too: our
  // tokenizer would read the data after them, which is no longer there.
  bool keep_copy_statements = true;
  // The Quelvo-only ASYNC of CREATE INDEX ASYNC, which PostgreSQL does not know.
  bool drop_async = false;
};

// False when the file cannot be read.
bool read_whole_file(const std::string& path, std::string& text);

std::string postgres_input(const std::string& text, PostgresInputOptions options);

}  // namespace bench
