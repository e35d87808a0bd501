#pragma once

// The mysql client's own commands, read as the client reads a script. Each
// has a long form ("delimiter ;;", "source f.sql", "quit"), which the client
// takes as a command where it begins a statement, and a short one ("\d ;;",
// "\. f.sql", "\q"), which it takes anywhere outside a string or comment.
// None of them reaches the server, and psql knows none of them: its "\d" and
// "\c" mean something else there. DELIMITER matters most: after "DELIMITER ;;"
// the client ends each statement at ";;" instead of ";", until the next
// DELIMITER, so that a routine whose body holds statements ending in ";"
// reaches the server whole. Cut at every ";", a routine body would come out
// as statements of their own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/statement_chunk.h"

namespace qlint {

struct ClientCommand {
  // What the command does to the script's reading, or to what it runs.
  enum class Role : std::uint8_t {
    // Sets the statement delimiter.
    Delimiter,
    // Sends the statement typed so far, as its delimiter would.
    Go,
    // Discards the statement typed so far.
    Clear,
    // Stops reading the script, and sends the statement typed so far.
    Quit,
    // Makes its argument the database in use.
    Use,
    // Changes what runs (another file, a shell command, a new connection):
    // the translation has nothing that does the same.
    Runs,
    // Changes only what the client shows or writes to its own files.
    Shows,
  };
  // The long form's word, as the client's help lists it.
  std::string_view name;
  // The letter of the short form after the backslash; 0 for a command that
  // has none.
  char letter;
  // Whether the command reads an argument: the rest of its line, up to the
  // delimiter.
  bool takes_argument;
  Role role;
  // For Clear, Quit, Runs and Shows: what it does, as a finding says it.
  std::string_view effect;
};

// A statement the client reads under a delimiter other than ";", or one of its
// commands that the translation must hear of, at the line of its first byte.
struct ReadApart {
  // The statement from its first token up to its delimiter, or the command as
  // written.
  StatementChunk chunk;
  // The command, or none for a statement.
  const ClientCommand* command = nullptr;
  // The database of a Use.
  std::string database;
};

struct ClientReading {
  // The text with every command and everything read under a delimiter other
  // than ";" blanked, line ends kept, and a short form that sends the
  // statement written as ";": what remains cuts at ";" as the client cuts it,
  // every byte where it was.
  std::string plain;
  // What was taken out of it, in input order: the statements read under
  // another delimiter, and the commands of a Use, Clear, Quit, Runs or Shows
  // role. A Quit is the last: nothing after it is read.
  std::vector<ReadApart> apart;
};

// A long form is a line whose first word is the command's, where no
// statement is open, or a statement whose first word is one (not USE, which
// the server reads alike, nor GO and EGO, which the client then sends as
// text). DELIMITER is also read at a line start inside a block of another
// delimiter, where a statement is open; a change of delimiter, in either
// form, ends a statement left open, so that a routine that lacks its closing
// delimiter ends there instead of taking in the rest of the file. The new
// delimiter is the command's argument (the quoted text, or the word after
// it); one without, or with one that holds a backslash, changes nothing, as
// in the client. A backslash before a character that names no command is
// text, as the client sends it; one that ends its line is dropped. The rows
// after a COPY ... FROM stdin are psql's, and read as psql reads them.
ClientReading read_client_commands(std::string sql);

}  // namespace qlint
