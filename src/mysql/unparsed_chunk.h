#pragma once

// What the translation makes of a chunk the MySQL parser refuses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lexer/token_range.h"

namespace qsql {
enum class Keyword : std::uint16_t;
}  // namespace qsql

namespace qlint {

// CREATE, then only the words that may stand before TABLE (OR REPLACE,
// TEMPORARY, ALGORITHM, DEFINER, IF NOT EXISTS, ...), then TABLE.
bool looks_like_create_table(qsql::TokenRange tokens);

// The name a CREATE TABLE creates, its words joined by ".", as table_key
// joins a parsed name's; none when no name follows TABLE [IF NOT EXISTS].
std::optional<std::string> created_table_key(qsql::TokenRange tokens);
// As created_table_key, for CREATE [OR REPLACE] [TEMPORARY] SEQUENCE.
std::optional<std::string> created_sequence_key(qsql::TokenRange tokens);

// SET, USE, LOCK or UNLOCK: the first words of the kinds the translation
// drops even when they parse.
bool opens_session_statement(qsql::Keyword first);

// A session statement, unless it runs into another statement (below).
bool is_dropped_session_statement(qsql::TokenRange tokens);

// Whether a statement the split cut at its ";" runs on into a word that begins
// another statement: the mysql client ends `use db` at its line, and a ";" left
// out after a SET joins it to the statement that follows. Dropped as a session
// statement, such a chunk would take that statement with it.
bool runs_into_another_statement(qsql::TokenRange tokens);

// SET PASSWORD: an account's statement, though it begins as a session
// setting does.
bool sets_password(qsql::TokenRange tokens);

// ALTER TABLE name DISABLE KEYS or ENABLE KEYS: mysqldump's wrapper around a
// table's rows, which means nothing outside MySQL.
bool is_key_maintenance_switch(qsql::TokenRange tokens);

// CREATE FULLTEXT INDEX or CREATE SPATIAL INDEX: which of the two, the
// index's name and its table's name without schema.
struct FulltextOrSpatialIndex {
  std::string_view kind;
  std::string index;
  std::string table;
};
std::optional<FulltextOrSpatialIndex> fulltext_or_spatial_index(qsql::TokenRange tokens);

// "INSERT", "UPDATE" or "DELETE" when the first word names a data statement;
// empty otherwise.
std::string_view data_statement_word(qsql::TokenRange tokens);

// The first word, and the second too after CREATE, ALTER or DROP, upper-cased:
// how a finding names the statement.
std::string leading_words(qsql::TokenRange tokens);

// The text without surrounding white space and trailing ";".
std::string trimmed_statement(std::string_view text);

}  // namespace qlint
