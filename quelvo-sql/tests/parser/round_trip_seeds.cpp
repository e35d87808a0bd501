/*
 * Gathers the rows of the test tables into one list of seeds, each a text with the grammar and
 * dialect to read it under. Expression rows name a group of dialects and are repeated for each one
 * in it, type rows are added once per seed dialect, and statement and FROM rows bring their own.
 * The expected text is used only to mark expression and type rows that must not read whole.
 */
#include "round_trip_seeds.h"

#include <span>

#include "alter_drop_rows.h"
#include "create_other_rows.h"
#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "data_statement_rows.h"
#include "create_table_rows.h"
#include "dml_rows.h"
#include "expr_form_rows.h"
#include "expr_test_support.h"
#include "privilege_statement_rows.h"
#include "query_rows.h"
#include "table_reference_rows.h"
#include "utility_statement_rows.h"

namespace qsql::testing {
namespace {

// Seeds keep pointers to these, so they live at namespace scope and outlast any list returned.
const PostgreSqlDialect kSeedPostgres;
const MySqlDialect kSeedMySql;

std::vector<const Dialect*> seed_dialects(Under under) {
  switch (under) {
    case Under::Postgres: return {&kSeedPostgres};
    case Under::MySql: return {&kSeedMySql};
    case Under::Both: return {&kSeedPostgres, &kSeedMySql};
    case Under::OpenGates: return {&kOpenGates};
  }
  return {};
}

// The error marker must open the expected text, while the rest marker may stand anywhere, since it
// can follow a rendering.
bool expects_no_whole_read(std::string_view expected) {
  return expected.starts_with("ERROR ") || expected.find("<rest: ") != std::string_view::npos;
}

void add_expression_rows(std::vector<Seed>& seeds, std::span<const FormCase> rows) {
  for (const FormCase& row : rows) {
    for (const Dialect* dialect : seed_dialects(row.under)) {
      seeds.push_back({Grammar::Expression, dialect, row.sql, expects_no_whole_read(row.expected)});
    }
  }
}

}  // namespace

std::vector<Seed> round_trip_seeds() {
  std::vector<Seed> seeds;
  for (std::span<const FormCase> rows :
       {kPrefixForms, kInfixForms, kCompoundForms, kPredicateForms, kCallForms, kWindowForms,
        kSpecialForms, kIntervalForms, kConvertAndCastForms, kKeywordForms, kGatedForms}) {
    add_expression_rows(seeds, rows);
  }
  for (const TypeCase& row : kDataTypeForms) {
    // An empty MySQL expectation means the same as PostgreSQL. The fallback must come before the
    // marker check, or an expected error would be missed for MySQL.
    const std::string_view mysql = row.mysql.empty() ? row.postgres : row.mysql;
    seeds.push_back({Grammar::DataType, &kSeedPostgres, row.sql, expects_no_whole_read(row.postgres)});
    seeds.push_back({Grammar::DataType, &kSeedMySql, row.sql, expects_no_whole_read(mysql)});
  }
  for (std::span<const RoundTripRow> rows :
       {utility_statement_rows(), privilege_statement_rows(), data_statement_rows(),
        alter_drop_rows(), query_rows(), create_other_rows(), create_view_rows(), create_table_rows(),
        dml_rows()}) {
    for (const RoundTripRow& row : rows) {
      // The flag keeps its default of false, so statement rows, and the FROM rows below, must read
      // whole.
      seeds.push_back({Grammar::Statement, &row.dialect, row.sql});
    }
  }
  for (auto rows : {table_reference_rows(), gated_table_reference_rows()}) {
    for (const RoundTripRow& row : rows) seeds.push_back({Grammar::FromItem, &row.dialect, row.sql});
  }
  return seeds;
}

}  // namespace qsql::testing
