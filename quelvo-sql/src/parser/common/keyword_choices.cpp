// Readers that pick one value from a fixed set of keywords.

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/parser.h"

namespace qsql {

// Takes the next token whether or not it names a format; the error reports that token.
Result<FileFormat> parse_file_format(Parser& p) {
  const TokenWithSpan& token = p.next_token();
  const std::optional<Word> word = token.token.word();
  // A token that is no word is treated as NoKeyword, so it ends in the same error as an unknown
  // word.
  switch (word ? word->keyword : Keyword::NoKeyword) {
    case Keyword::TEXTFILE:
      return FileFormat::TEXTFILE;
    case Keyword::SEQUENCEFILE:
      return FileFormat::SEQUENCEFILE;
    case Keyword::ORC:
      return FileFormat::ORC;
    case Keyword::PARQUET:
      return FileFormat::PARQUET;
    case Keyword::AVRO:
      return FileFormat::AVRO;
    case Keyword::RCFILE:
      return FileFormat::RCFILE;
    case Keyword::JSONFILE:
      return FileFormat::JSONFILE;
    default:
      return p.expected("fileformat", token);
  }
}

// Unlike parse_file_format, this looks for one of the listed keywords first and reports the token
// still ahead when none matches.
Result<ColumnStorage> parse_storage_type(Parser& p) {
  const std::optional<Keyword> keyword = p.parse_one_of_keywords(
      {Keyword::PLAIN, Keyword::EXTERNAL, Keyword::EXTENDED, Keyword::MAIN, Keyword::DEFAULT});
  if (!keyword) {
    return p.expected("storage value (PLAIN, EXTERNAL, EXTENDED, MAIN, or DEFAULT)",
                    p.peek_token_ref());
  }
  switch (*keyword) {
    case Keyword::PLAIN:
      return ColumnStorage::Plain;
    case Keyword::EXTERNAL:
      return ColumnStorage::External;
    case Keyword::EXTENDED:
      return ColumnStorage::Extended;
    case Keyword::MAIN:
      return ColumnStorage::Main;
    // Only DEFAULT gets here, as the list above admits five keywords and four have their own case.
    // A keyword added to that list needs a case too, or it would be read as Default.
    default:
      return ColumnStorage::Default;
  }
}

}  // namespace qsql
