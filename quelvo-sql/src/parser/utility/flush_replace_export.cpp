// MySQL's FLUSH and REPLACE, and EXPORT DATA.

#include <string>

#include "ast/ast_statements.h"
#include "parser/common/common.h"
#include "parser/common/keyword_phrases.h"
#include "parser/dml/dml.h"
#include "parser/parser.h"
#include "parser/queries/queries.h"
#include "parser/utility/utility.h"
#include "util/writer.h"

namespace qsql {

namespace {

// Tried in this order; RELAY LOGS and TABLES take further clauses.
constexpr std::array kFlushTypes{
    phrase(FlushType::BinaryLogs, Keyword::BINARY, Keyword::LOGS),
    phrase(FlushType::EngineLogs, Keyword::ENGINE, Keyword::LOGS),
    phrase(FlushType::ErrorLogs, Keyword::ERROR, Keyword::LOGS),
    phrase(FlushType::GeneralLogs, Keyword::GENERAL, Keyword::LOGS),
    phrase(FlushType::Hosts, Keyword::HOSTS),
    phrase(FlushType::Privileges, Keyword::PRIVILEGES),
    phrase(FlushType::OptimizerCosts, Keyword::OPTIMIZER_COSTS),
    phrase(FlushType::RelayLogs, Keyword::RELAY, Keyword::LOGS),
    phrase(FlushType::SlowLogs, Keyword::SLOW, Keyword::LOGS),
    phrase(FlushType::Status, Keyword::STATUS),
    phrase(FlushType::UserResources, Keyword::USER_RESOURCES),
    phrase(FlushType::Logs, Keyword::LOGS),
    phrase(FlushType::Tables, Keyword::TABLES),
};

// The words after FLUSH TABLES: table names, WITH READ LOCK, FOR EXPORT; any
// other keyword is passed over.
Result<void> parse_flush_tables(Parser& p, Flush& flush) {
  // Runs until the next token is not a word, such as a semicolon or the end of the text. The token
  // is peeked, so that one stays unread.
  while (const std::optional<Word> word = p.peek_token_ref().token.word()) {
    // A word that is no keyword starts a list of table names, which is left in place for
    // parse_object_name to read from its first word. A second list would replace the first.
    if (word->keyword == Keyword::NoKeyword) {
      flush.tables =
          TRY(p.parse_comma_separated([](Parser& q) { return parse_object_name(q, false, false); },
                                      p.options().trailing_commas));
      continue;
    }
    const Keyword keyword = word->keyword;
    // Consuming the keyword before testing it makes every pass advance, so the loop ends even when
    // the word means nothing here.
    p.next_token();
    if (keyword == Keyword::WITH) {
      flush.read_lock = p.parse_keywords({Keyword::READ, Keyword::LOCK});
    } else if (keyword == Keyword::FOR) {
      flush.export_ = p.parse_keyword(Keyword::EXPORT);
    }
  }
  return {};
}

}  // namespace

// Reads an optional NO_WRITE_TO_BINLOG or LOCAL, then exactly one flush type, then the clauses of
// that type. Other dialects are turned away before anything is consumed.
Result<Statement> parse_flush(Parser& p) {
  if (!p.is_dialect(DialectTypeId::MySql)) {
    return p.error_before_next_token("Unsupported statement FLUSH");
  }
  Flush flush;
  // At most one of the two locations is taken; with neither, location stays as the node starts
  // out.
  if (p.parse_keyword(Keyword::NO_WRITE_TO_BINLOG)) {
    flush.location = FlushLocation::NoWriteToBinlog;
  } else if (p.parse_keyword(Keyword::LOCAL)) {
    flush.location = FlushLocation::Local;
  }
  std::optional<FlushType> type = parse_keyword_phrase(p, kFlushTypes);
  if (!type) {
    return p.expected(
        "BINARY LOGS, ENGINE LOGS, ERROR LOGS, GENERAL LOGS, HOSTS, LOGS, PRIVILEGES, "
        "OPTIMIZER_COSTS,RELAY LOGS [FOR CHANNEL channel], SLOW LOGS, STATUS, USER_RESOURCES",
        p.peek_token_ref());
  }
  flush.object_type = *type;
  // FOR CHANNEL is only looked for after RELAY LOGS. The name is parsed as an object name but
  // stored as text.
  if (*type == FlushType::RelayLogs && p.parse_keywords({Keyword::FOR, Keyword::CHANNEL})) {
    TRY_ASSIGN(ObjectName channel, parse_object_name(p, false, false));
    flush.channel = to_string(channel);
  }
  if (*type == FlushType::Tables) TRY(parse_flush_tables(p, flush));
  return Statement{Box<Flush>(std::move(flush))};
}

// REPLACE has the shape of INSERT, so the INSERT parser does all the reading and the result is
// marked afterwards. The REPLACE token is handed over because it was already consumed.
Result<Statement> parse_replace(Parser& p, TokenWithSpan replace_token) {
  if (!p.is_dialect(DialectTypeId::MySql)) {
    return p.error_before_next_token("Unsupported statement REPLACE");
  }
  TRY_ASSIGN(Statement statement, parse_insert(p, std::move(replace_token)));
  // Only an Insert node has the flag to set; a statement of another kind is returned unchanged.
  if (auto* insert = get_if<Box<Insert>>(&statement.kind)) (*insert)->replace_into = true;
  return statement;
}

// Unlike FLUSH and REPLACE above, this reads its own leading keyword, so the caller must leave
// EXPORT unread. WITH CONNECTION is optional, while OPTIONS with its parentheses and the AS query
// are required.
Result<Statement> parse_export_data(Parser& p) {
  TRY(p.expect_keyword_is(Keyword::EXPORT));
  TRY(p.expect_keyword_is(Keyword::DATA));
  ExportData export_data;
  if (p.parse_keywords({Keyword::WITH, Keyword::CONNECTION})) {
    export_data.connection = TRY(parse_object_name(p, false, false));
  }
  TRY(p.expect_keyword(Keyword::OPTIONS));
  TRY(p.expect_token(TokenKind::LParen));
  export_data.options =
      TRY(p.parse_comma_separated(parse_sql_option, p.options().trailing_commas));
  TRY(p.expect_token(TokenKind::RParen));
  TRY(p.expect_keyword(Keyword::AS));
  // The query comes last and is read by the stack-checked entry, which guards against deep
  // nesting.
  export_data.query = TRY(parse_query_with_stack_check(p));
  return Statement{Box<ExportData>(std::move(export_data))};
}

}  // namespace qsql
