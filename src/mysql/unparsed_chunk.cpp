/*
 * Recognises statements from their tokens alone, with no syntax tree. Questions about how a chunk
 * begins go to words_of, which gives its first words; those about names and fixed phrases use
 * significant_tokens, where periods are still present to join a name's parts. No state is kept
 * between calls, so the questions may be asked in any order. A chunk that does not fit gives
 * false, nullopt or empty text, while leading_words falls back to a fixed word.
 */
#include "mysql/unparsed_chunk.h"

#include <optional>

#include "chunks/significant_tokens.h"
#include "dialect/keywords.h"
#include "lexer/token.h"
#include "util/ascii.h"

namespace qlint {

namespace {

using qsql::Keyword;

// Tokens that are not words are skipped, not stopped at, so two words returned together need not
// be neighbours in the chunk. The limit ends the scan early, which spares reading a long chunk to
// its end.
std::vector<qsql::Word> words_of(qsql::TokenRange tokens, std::size_t limit) {
  std::vector<qsql::Word> words;
  for (const qsql::TokenWithSpan& token : tokens) {
    if (words.size() == limit) break;
    if (std::optional<qsql::Word> word = token.token.word()) words.push_back(*word);
  }
  return words;
}

// The words joined by "." from `at` on, IF NOT EXISTS passed over: the name a
// CREATE statement creates, as table_key joins a parsed name's parts.
std::optional<std::string> name_key_after_if_not_exists(const std::vector<const qsql::Token*>& significant,
                                                        std::size_t at) {
  // The bound covers all three reads. With fewer than three tokens left the phrase cannot be
  // there, and what remains is read as a name.
  if (at + 2 < significant.size() && keyword_of(*significant[at]) == Keyword::IF &&
      keyword_of(*significant[at + 1]) == Keyword::NOT && keyword_of(*significant[at + 2]) == Keyword::EXISTS) {
    at += 3;
  }
  std::string key;
  // Each step covers a word and the period after it: `shop.orders (` reads `shop`, passes the
  // period, reads `orders`, and stops at the parenthesis with "shop.orders".
  for (; at < significant.size(); at += 2) {
    const std::optional<qsql::Word> part = significant[at]->word();
    if (!part) break;
    if (!key.empty()) key += '.';
    key += part->value;
    if (at + 1 >= significant.size() || significant[at + 1]->kind != qsql::TokenKind::Period) break;
  }
  if (key.empty()) return std::nullopt;
  return key;
}

}  // namespace

bool looks_like_create_table(qsql::TokenRange tokens) {
  return after_create_table(significant_tokens(tokens)).has_value();
}

std::optional<std::string> created_table_key(qsql::TokenRange tokens) {
  const std::vector<const qsql::Token*> significant = significant_tokens(tokens);
  const std::optional<std::size_t> at = after_create_table(significant);
  if (!at) return std::nullopt;
  return name_key_after_if_not_exists(significant, *at);
}

std::optional<std::string> created_sequence_key(qsql::TokenRange tokens) {
  const std::vector<const qsql::Token*> significant = significant_tokens(tokens);
  std::size_t at = 0;
  // The empty test must come first, as it guards the read of token 0; the increment then leaves
  // `at` on the token after CREATE.
  if (significant.empty() || keyword_of(*significant[at++]) != Keyword::CREATE) return std::nullopt;
  // Takes these words in any order and number, looser than the grammar, since all that matters is
  // whether SEQUENCE follows them.
  while (at < significant.size() && (keyword_of(*significant[at]) == Keyword::OR ||
                                     keyword_of(*significant[at]) == Keyword::REPLACE ||
                                     keyword_of(*significant[at]) == Keyword::TEMPORARY)) {
    ++at;
  }
  if (at == significant.size() || keyword_of(*significant[at]) != Keyword::SEQUENCE) return std::nullopt;
  // When SEQUENCE is the last token, `at + 1` equals the size; the bounds tests in the callee turn
  // that into nullopt.
  return name_key_after_if_not_exists(significant, at + 1);
}

bool opens_session_statement(Keyword first) {
  return first == Keyword::SET || first == Keyword::USE || first == Keyword::LOCK || first == Keyword::UNLOCK;
}

bool is_dropped_session_statement(qsql::TokenRange tokens) {
  const std::vector<qsql::Word> first = words_of(tokens, 1);
  // Only the first word is looked at, so SET PASSWORD passes here too; a caller that must keep it
  // has to ask sets_password.
  return !first.empty() && opens_session_statement(first.front().keyword) && !runs_into_another_statement(tokens);
}

bool runs_into_another_statement(qsql::TokenRange tokens) {
  const std::vector<const qsql::Token*> significant = significant_tokens(tokens);
  // Starts after the first token: a chunk that opens with USE would otherwise take its own first
  // word for another statement.
  for (std::size_t at = 1; at < significant.size(); ++at) {
    const Keyword word = keyword_of(*significant[at]);
    // The next word tells a statement from a function: `SET @a = REPLACE(b, c, d)` does not count,
    // a REPLACE followed by INTO does. The last token has no next one and gets NoKeyword, so a
    // lone INSERT at the end does not count either.
    const Keyword next = at + 1 < significant.size() ? keyword_of(*significant[at + 1]) : Keyword::NoKeyword;
    switch (word) {
      case Keyword::CREATE:
      case Keyword::ALTER:
      case Keyword::DROP:
      case Keyword::RENAME:
      case Keyword::TRUNCATE:
      case Keyword::GRANT:
      case Keyword::REVOKE:
      case Keyword::USE:
        return true;
      // INSERT and REPLACE are functions too, and DELETE a privilege's name.
      case Keyword::INSERT:
      case Keyword::REPLACE:
        if (next == Keyword::INTO) return true;
        break;
      case Keyword::DELETE:
        if (next == Keyword::FROM) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

bool sets_password(qsql::TokenRange tokens) {
  const std::vector<qsql::Word> first = words_of(tokens, 2);
  // The size test matters: with a single word, front and back would be the same one.
  return first.size() == 2 && first.front().keyword == Keyword::SET && first.back().keyword == Keyword::PASSWORD;
}

bool is_key_maintenance_switch(qsql::TokenRange tokens) {
  const std::vector<const qsql::Token*> significant = significant_tokens(tokens);
  const auto keyword_at = [&significant](std::size_t at) { return keyword_of(*significant[at]); };
  const std::size_t count = significant.size();
  // Five tokens are the shortest form, `ALTER TABLE t DISABLE KEYS`. The closing words are read
  // from the end because the name's length varies.
  if (count < 5 || keyword_at(0) != Keyword::ALTER || keyword_at(1) != Keyword::TABLE ||
      keyword_at(count - 1) != Keyword::KEYS) {
    return false;
  }
  const Keyword switch_word = keyword_at(count - 2);
  if (switch_word != Keyword::DISABLE && switch_word != Keyword::ENABLE) return false;
  // The name between: words joined by ".".
  for (std::size_t at = 2; at < count - 2; ++at) {
    // Counted from the name's start, even places must hold words and odd ones periods.
    const bool name_part = (at - 2) % 2 == 0 ? significant[at]->word().has_value()
                                              : significant[at]->kind == qsql::TokenKind::Period;
    if (!name_part) return false;
  }
  // The name takes count - 4 tokens, and an odd number means it ends in a word: `shop.orders` has
  // 3. A name left at `shop.` has 2 and gets through the loop, but is refused here.
  return (count - 4) % 2 == 1;
}

std::optional<FulltextOrSpatialIndex> fulltext_or_spatial_index(qsql::TokenRange tokens) {
  const std::vector<const qsql::Token*> significant = significant_tokens(tokens);
  const std::size_t count = significant.size();
  // Six tokens are the shortest form, `CREATE FULLTEXT INDEX i ON t`, so the reads of places 0 to
  // 3 below stay in range.
  if (count < 6 || keyword_of(*significant[0]) != Keyword::CREATE ||
      keyword_of(*significant[2]) != Keyword::INDEX) {
    return std::nullopt;
  }
  const Keyword kind = keyword_of(*significant[1]);
  const std::optional<qsql::Word> index = significant[3]->word();
  if ((kind != Keyword::FULLTEXT && kind != Keyword::SPATIAL) || !index) return std::nullopt;
  // Whatever stands between the index's name and ON is passed over.
  std::size_t at = 4;
  while (at < count && keyword_of(*significant[at]) != Keyword::ON) ++at;
  // The table's name: words joined by ".", of which the last is the table.
  std::optional<qsql::Word> table;
  // Steps past ON first. Each pass overwrites `table`, so `shop.orders` ends with `orders`.
  for (++at; at < count; at += 2) {
    table = significant[at]->word();
    if (!table || at + 1 >= count || significant[at + 1]->kind != qsql::TokenKind::Period) break;
  }
  // Without an ON, `at` is already past the end and the loop never runs, which leaves `table`
  // empty; so does a token after ON that is no word.
  if (!table) return std::nullopt;
  return FulltextOrSpatialIndex{kind == Keyword::FULLTEXT ? "FULLTEXT" : "SPATIAL", std::string(index->value),
                                std::string(table->value)};
}

// The views returned are of string literals, so they outlive the tokens.
std::string_view data_statement_word(qsql::TokenRange tokens) {
  const std::vector<qsql::Word> first = words_of(tokens, 1);
  if (first.empty()) return {};
  switch (first.front().keyword) {
    case Keyword::INSERT:
      return "INSERT";
    case Keyword::UPDATE:
      return "UPDATE";
    case Keyword::DELETE:
      return "DELETE";
    default:
      return {};
  }
}

std::string leading_words(qsql::TokenRange tokens) {
  const std::vector<qsql::Word> words = words_of(tokens, 2);
  if (words.empty()) return "Unnamed";
  std::string text = qsql::ascii_upper(words.front().value);
  const Keyword first = words.front().keyword;
  const bool names_object = first == Keyword::CREATE || first == Keyword::ALTER || first == Keyword::DROP;
  // `create table t` gives "CREATE TABLE", `load data` gives "LOAD", and a lone `drop` gives
  // "DROP".
  if (names_object && words.size() == 2) text += " " + qsql::ascii_upper(words.back().value);
  return text;
}

std::string trimmed_statement(std::string_view text) {
  while (!text.empty() && qsql::is_ascii_space(text.front())) text.remove_prefix(1);
  // White space goes before the semicolons, which it would otherwise hide from the loop below, and
  // again after them: "SELECT 1 ;; " becomes "SELECT 1".
  text = qsql::trim_ascii_space_end(text);
  while (!text.empty() && text.back() == ';') text.remove_suffix(1);
  return std::string(qsql::trim_ascii_space_end(text));
}

}  // namespace qlint
