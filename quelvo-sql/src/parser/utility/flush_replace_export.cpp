// MySQL's FLUSH and REPLACE, and EXPORT DATA.

#include <string>

#include "ast/statement.h"
#include "parser/common/keyword_phrases.h"
#include "parser/parser.h"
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
Result<void> parse_flush_tables(Parser& p, Statement::Flush& flush) {
  while (const std::optional<Word> word = p.peek_token_ref().token.word()) {
    if (word->keyword == Keyword::NoKeyword) {
      flush.tables =
          TRY(p.parse_comma_separated([](Parser& q) { return q.parse_object_name(false, false); },
                                      p.options().trailing_commas));
      continue;
    }
    const Keyword keyword = word->keyword;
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

Result<Statement> Parser::parse_flush() {
  if (!is_dialect(DialectTypeId::MySql)) {
    return error_before_next_token("Unsupported statement FLUSH");
  }
  Statement::Flush flush;
  if (parse_keyword(Keyword::NO_WRITE_TO_BINLOG)) {
    flush.location = FlushLocation::NoWriteToBinlog;
  } else if (parse_keyword(Keyword::LOCAL)) {
    flush.location = FlushLocation::Local;
  }
  std::optional<FlushType> type = parse_keyword_phrase(*this, kFlushTypes);
  if (!type) {
    return expected(
        "BINARY LOGS, ENGINE LOGS, ERROR LOGS, GENERAL LOGS, HOSTS, LOGS, PRIVILEGES, "
        "OPTIMIZER_COSTS,RELAY LOGS [FOR CHANNEL channel], SLOW LOGS, STATUS, USER_RESOURCES",
        peek_token_ref());
  }
  flush.object_type = *type;
  if (*type == FlushType::RelayLogs && parse_keywords({Keyword::FOR, Keyword::CHANNEL})) {
    TRY_ASSIGN(ObjectName channel, parse_object_name(false, false));
    flush.channel = to_string(channel);
  }
  if (*type == FlushType::Tables) TRY(parse_flush_tables(*this, flush));
  return Statement{Box<Statement::Flush>(std::move(flush))};
}

Result<Statement> Parser::parse_replace(TokenWithSpan replace_token) {
  if (!is_dialect(DialectTypeId::MySql)) {
    return error_before_next_token("Unsupported statement REPLACE");
  }
  TRY_ASSIGN(Statement statement, parse_insert(std::move(replace_token)));
  if (auto* insert = get_if<Box<Insert>>(&statement.kind)) (*insert)->replace_into = true;
  return statement;
}

Result<Statement> Parser::parse_export_data() {
  TRY(expect_keyword_is(Keyword::EXPORT));
  TRY(expect_keyword_is(Keyword::DATA));
  ExportData export_data;
  if (parse_keywords({Keyword::WITH, Keyword::CONNECTION})) {
    export_data.connection = TRY(parse_object_name(false, false));
  }
  TRY(expect_keyword(Keyword::OPTIONS));
  TRY(expect_token(TokenKind::LParen));
  export_data.options =
      TRY(parse_comma_separated(&Parser::parse_sql_option, options_.trailing_commas));
  TRY(expect_token(TokenKind::RParen));
  TRY(expect_keyword(Keyword::AS));
  export_data.query = TRY(parse_query_with_stack_check());
  return Statement{Box<ExportData>(std::move(export_data))};
}

}  // namespace qsql
