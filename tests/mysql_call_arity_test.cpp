// Every function of the catalogue called with every count of arguments from
// none to two past the most MySQL reads, typed and untyped, in each place the
// translation writes an expression (a view, a DEFAULT, a CHECK, a generated
// column): the translation never fails, and a call MySQL refuses for its
// count of arguments is named by a finding at its own statement, whatever
// PostgreSQL's forms would make of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "mysql/driver.h"
#include "util/ascii.h"
#include "mysql/function_catalogue.h"

namespace qlint::testing {
namespace {

constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

// The counts of arguments MySQL reads of a function; a window function is
// called with OVER in a view.
struct Arity {
  std::string_view name;
  std::size_t fewest;
  std::size_t most;
  bool window = false;
};

// MariaDB, which stands in for MySQL, reads LPAD and RPAD of two arguments
// too, as PostgreSQL does.
constexpr Arity kArities[] = {
    {"abs", 1, 1},           {"acos", 1, 1},           {"asin", 1, 1},
    {"atan", 1, 2},          {"avg", 1, 1},            {"ceil", 1, 1},
    {"ceiling", 1, 1},       {"char_length", 1, 1},    {"character_length", 1, 1},
    {"coalesce", 1, kAnyNumber}, {"concat", 1, kAnyNumber}, {"concat_ws", 2, kAnyNumber},
    {"cos", 1, 1},           {"count", 1, 1},          {"cume_dist", 0, 0, true},
    {"curdate", 0, 0},       {"current_date", 0, 0},   {"current_time", 0, 1},
    {"current_timestamp", 0, 1}, {"curtime", 0, 1},    {"degrees", 1, 1},
    {"dense_rank", 0, 0, true}, {"exp", 1, 1},         {"first_value", 1, 1, true},
    {"floor", 1, 1},         {"greatest", 2, kAnyNumber}, {"ifnull", 2, 2},
    {"lag", 1, 3, true},     {"last_value", 1, 1, true}, {"lcase", 1, 1},
    {"lead", 1, 3, true},    {"least", 2, kAnyNumber}, {"left", 2, 2},
    {"length", 1, 1},        {"ln", 1, 1},             {"localtime", 0, 1},
    {"localtimestamp", 0, 1}, {"log", 1, 2},           {"log10", 1, 1},
    {"lower", 1, 1},         {"lpad", 2, 3},           {"ltrim", 1, 1},
    {"max", 1, 1},           {"md5", 1, 1},            {"min", 1, 1},
    {"mod", 2, 2},           {"now", 0, 1},            {"nth_value", 2, 2, true},
    {"ntile", 1, 1, true},   {"nullif", 2, 2},         {"octet_length", 1, 1},
    {"percent_rank", 0, 0, true}, {"pi", 0, 0},        {"power", 2, 2},
    {"radians", 1, 1},       {"rank", 0, 0, true},     {"repeat", 2, 2},
    {"replace", 3, 3},       {"reverse", 1, 1},        {"right", 2, 2},
    {"round", 1, 2},         {"row_number", 0, 0, true}, {"rpad", 2, 3},
    {"rtrim", 1, 1},         {"sign", 1, 1},           {"sin", 1, 1},
    {"sqrt", 1, 1},          {"substr", 2, 3},         {"sum", 1, 1},
    {"sysdate", 0, 1},       {"tan", 1, 1},            {"ucase", 1, 1},
    {"unix_timestamp", 0, 1}, {"upper", 1, 1},         {"utc_date", 0, 0},
    {"utc_time", 0, 1},      {"utc_timestamp", 0, 1},
};

TEST(MysqlCallArity, EveryCataloguedFunctionHasItsCounts) {
  std::vector<std::string_view> listed;
  for (const Arity& arity : kArities) listed.push_back(arity.name);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, catalogued_function_names());
}

// The arguments of a call, each place by turns from the kind's values: typed
// columns and literals, strings written out, bare NULLs, and the two mixed.
struct ArgumentKind {
  std::string_view name;
  // Values that read a column (a view, a CHECK, a generated column) and
  // values of literals alone (a DEFAULT), taken in turn.
  std::vector<std::string_view> reading;
  std::vector<std::string_view> literal;
};

const std::vector<ArgumentKind>& argument_kinds() {
  static const std::vector<ArgumentKind> kinds{
      {"integers", {"`i`"}, {"7"}},
      {"decimals", {"`d`"}, {"2.50"}},
      {"text", {"`s`"}, {"CAST('x' AS CHAR)"}},
      {"strings written out", {"'1'"}, {"'1'"}},
      {"bare NULLs", {"NULL"}, {"NULL"}},
      {"a string written out, then an integer", {"'1'", "2"}, {"'1'", "2"}},
      {"NULL, then a column", {"NULL", "`i`"}, {"NULL", "7"}},
  };
  return kinds;
}

std::string call_text(const Arity& arity, std::size_t count, const std::vector<std::string_view>& values,
                      bool windowed) {
  std::string text = std::string(arity.name) + "(";
  for (std::size_t at = 0; at < count; ++at) {
    if (at > 0) text += ", ";
    text += values[at % values.size()];
  }
  text += ")";
  if (windowed && arity.window) text += " OVER (ORDER BY `i`)";
  return text;
}

struct Statement {
  std::string sql;
  std::string call;
  bool refused_by_mysql;
};

// One statement a line, after the table the views read.
std::vector<Statement> statements_of(const Arity& arity) {
  std::vector<Statement> statements;
  const std::size_t largest = arity.most == kAnyNumber ? arity.fewest + 2 : arity.most;
  for (std::size_t count = 0; count <= largest + 2; ++count) {
    const bool refused = count < arity.fewest || (arity.most != kAnyNumber && count > arity.most);
    for (const ArgumentKind& kind : argument_kinds()) {
      const std::size_t n = statements.size();
      const std::string read = call_text(arity, count, kind.reading, false);
      const std::string literal = call_text(arity, count, kind.literal, false);
      statements.push_back({fmt::format("CREATE VIEW `v{}` AS SELECT {} AS `a` FROM `t`;", n,
                                        call_text(arity, count, kind.reading, true)),
                            read, refused});
      statements.push_back({fmt::format("CREATE TABLE `d{}` (`id` int NOT NULL, `c` varchar(255) DEFAULT ({}), "
                                        "PRIMARY KEY (`id`));",
                                        n, literal),
                            literal, refused});
      statements.push_back({fmt::format("CREATE TABLE `c{}` (`id` int NOT NULL, `i` int, `d` decimal(10,2), `s` "
                                        "varchar(20), PRIMARY KEY (`id`), CHECK (({}) IS NOT NULL));",
                                        n, read),
                            read, refused});
      statements.push_back({fmt::format("CREATE TABLE `g{}` (`id` int NOT NULL, `i` int, `d` decimal(10,2), `s` "
                                        "varchar(20), `x` varchar(255) AS ({}) STORED, PRIMARY KEY (`id`));",
                                        n, read),
                            read, refused});
    }
  }
  return statements;
}

TEST(MysqlCallArity, ACallMysqlRefusesForItsArgumentsIsNamedAndNoneFails) {
  for (const Arity& arity : kArities) {
    const std::vector<Statement> statements = statements_of(arity);
    std::string script =
        "CREATE TABLE `t` (`id` int NOT NULL, `i` int, `d` decimal(10,2), `s` varchar(20), PRIMARY KEY (`id`));\n";
    for (const Statement& statement : statements) script += statement.sql + "\n";
    const FixOutput output = fix_sql_mysql(script);
    // The findings at each line that name the function's call, in any
    // case: SUBSTR of two or three arguments and CEIL are pieces of the tree
    // of their own, named SUBSTRING() and CEIL().
    const std::string called = std::string(arity.name) + "()";
    const auto names_call = [&](std::string_view text) {
      const std::string lowered = qsql::ascii_lower(text);
      return lowered.find(called) != std::string::npos ||
             (arity.name == "substr" && lowered.find("substring()") != std::string::npos);
    };
    std::vector<std::size_t> named(statements.size() + 2, 0);
    for (const Diagnostic& diagnostic : output.diagnostics) {
      if (diagnostic.line >= 2 && diagnostic.line < named.size() &&
          (names_call(diagnostic.message.view()) || names_call(detail_text(diagnostic.fix_result)))) {
        ++named[diagnostic.line];
      }
    }
    for (std::size_t at = 0; at < statements.size(); ++at) {
      if (!statements[at].refused_by_mysql) continue;
      EXPECT_GT(named[at + 2], 0u) << "no finding names " << statements[at].call << " in\n" << statements[at].sql;
    }
  }
}

}  // namespace
}  // namespace qlint::testing
