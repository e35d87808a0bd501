/*
 * Checks that log arguments are evaluated only while a logger is installed, and that records
 * arrive in order with their target. The tests share the globals below, so each clears what it
 * reads before logging.
 */
#include "util/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qsql {
namespace {

std::vector<std::string> records;

// Copies both views into one owned string, so the records do not depend on the caller's buffers.
void record(std::string_view target, std::string_view message) {
  records.push_back(std::string(target) + " | " + std::string(message));
}

int evaluations = 0;

std::string costly_argument() {
  ++evaluations;
  return "SELECT 1";
}

TEST(Log, NothingIsEvaluatedWithoutALogger) {
  records.clear();
  evaluations = 0;
  QSQL_LOG_DEBUG(log::Target::Parser, "Parsing sql '{}'...", costly_argument());
  EXPECT_FALSE(log::debug_enabled());
  EXPECT_EQ(evaluations, 0);
  EXPECT_TRUE(records.empty());
}

TEST(Log, AnInstalledLoggerReceivesTargetAndMessage) {
  records.clear();
  log::install_logger(record);
  QSQL_LOG_DEBUG(log::Target::Parser, "Parsing sql '{}'...", costly_argument());
  QSQL_LOG_DEBUG(log::Target::Parser, "parsing expr");
  QSQL_LOG_DEBUG(log::Target::Dialect, "get_next_precedence_full() {}", ",");
  QSQL_LOG_DEBUG(log::Target::DialectPostgreSql, "get_next_precedence() {}", 70);
  // The logger outlasts a test, so it is removed here; the other test needs none installed. The
  // message after removal would otherwise appear as a fifth record.
  log::install_logger(nullptr);
  QSQL_LOG_DEBUG(log::Target::Parser, "after removal");

  const std::vector<std::string> expected = {
      "quelvo_sql::parser | Parsing sql 'SELECT 1'...",
      "quelvo_sql::parser | parsing expr",
      "quelvo_sql::dialect | get_next_precedence_full() ,",
      "quelvo_sql::dialect::postgresql | get_next_precedence() 70",
  };
  EXPECT_EQ(records, expected);
}

}  // namespace
}  // namespace qsql
