#pragma once

// The mysql client's DELIMITER command. After a line "DELIMITER ;;" the
// client ends each statement at ";;" instead of ";", until the next DELIMITER
// line, so that a routine whose body holds statements ending in ";" reaches
// the server whole. The translation reads the text as the client does: cut at
// every ";", a routine body would come out as statements of their own.

#include <string>
#include <string_view>
#include <vector>

#include "chunks/statement_chunk.h"

namespace qlint {

struct DelimitedText {
  // The text with every DELIMITER line and everything read under a delimiter
  // other than ";" blanked, line ends kept: what remains cuts at ";" as
  // before, every byte where it was.
  std::string plain;
  // The statements read under a delimiter other than ";", in input order, each
  // from its first token up to its delimiter, at the line of its first token.
  std::vector<StatementChunk> delimited;
};

// A DELIMITER line is a line whose first word is DELIMITER, outside strings
// and comments, where no statement is open, or inside a block of another
// delimiter, where it also ends a statement left open: a routine that lacks
// its closing delimiter ends there instead of taking in the rest of the file.
// The new delimiter is the next word (or the quoted text after it); a line
// without one, or with one that holds a backslash, changes nothing, as in the
// client.
DelimitedText read_delimiter_commands(std::string sql);

}  // namespace qlint
