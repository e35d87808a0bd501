// Views through the binary as mysqldump writes them: a stand-in for every
// view first (MySQL 8 and MariaDB a view of constants, 5.7 a table), then in
// name order each view's DROP and real body. The stand-ins are never written,
// and each body goes after the views it reads, whichever way the names run.
#include <string>

#include <gtest/gtest.h>

#include "mysql_test_support.h"

namespace qlint::testing {
namespace {

enum class Shape { Mysql8, MariaDb, Mysql57 };

// The stand-in of view `name` with columns `id` and `s`, on three lines.
std::string stand_in(Shape shape, const std::string& name) {
  const std::string drops = "DROP TABLE IF EXISTS `" + name + "`;\n/*!50001 DROP VIEW IF EXISTS `" + name + "`*/;\n";
  switch (shape) {
    case Shape::Mysql8:
      return drops + "/*!50001 CREATE VIEW `" + name + "` AS SELECT \n 1 AS `id`,\n 1 AS `s`*/;\n";
    case Shape::MariaDb:
      return drops + "/*!50001 CREATE VIEW `" + name + "` AS SELECT\n NULL AS `id`,\n NULL AS `s` */;\n";
    case Shape::Mysql57:
      return drops + "/*!50001 CREATE TABLE `" + name + "` (\n  `id` tinyint NOT NULL,\n  `s` tinyint NOT NULL\n) " +
             "ENGINE=MyISAM */;\n";
  }
  return {};
}

// The real body of view `name`, after its DROP, on one line.
std::string body(Shape shape, const std::string& name, const std::string& query) {
  const std::string drop_table = shape == Shape::Mysql57 ? "/*!50001 DROP TABLE IF EXISTS `" + name + "`*/;\n" : "";
  return drop_table + "/*!50001 DROP VIEW IF EXISTS `" + name + "`*/;\n/*!50001 CREATE VIEW `" + name + "` AS " +
         query + " */;\n";
}

constexpr const char* kTable = "CREATE TABLE `t` (`id` int NOT NULL, `v` int);\n";
constexpr const char* kReadsTable = "select `t`.`id` AS `id`,`t`.`v` AS `s` from `t`";

std::string reads(const std::string& view) {
  return "select `" + view + "`.`id` AS `id`,max(`" + view + "`.`s`) AS `s` from `" + view + "` group by `" + view +
         "`.`id`";
}

std::string drops_written(const std::string& name) {
  return "DROP TABLE IF EXISTS " + name + ";\n\nDROP VIEW IF EXISTS " + name + ";\n\n";
}

// `a_stats` reads `z_scored`, which comes after it in name order.
ScriptCase reading_later_name(std::string name, Shape shape) {
  return ScriptCase{
      std::move(name),
      std::string(kTable) + stand_in(shape, "a_stats") + stand_in(shape, "z_scored") +
          body(shape, "a_stats", reads("z_scored")) + body(shape, "z_scored", kReadsTable),
      "CREATE TABLE t (id INT NOT NULL, v INT);\n\n" + drops_written("a_stats") + drops_written("z_scored") +
          "CREATE VIEW z_scored AS SELECT t.id AS id, t.v AS s FROM t;\n\n"
          "CREATE VIEW a_stats AS SELECT z_scored.id AS id, max(z_scored.s) AS s FROM z_scored GROUP BY "
          "z_scored.id;\n",
      {},
      0};
}

// `z_stats` reads `a_scored`, which comes before it.
ScriptCase reading_earlier_name(std::string name, Shape shape) {
  return ScriptCase{
      std::move(name),
      std::string(kTable) + stand_in(shape, "a_scored") + stand_in(shape, "z_stats") +
          body(shape, "a_scored", kReadsTable) + body(shape, "z_stats", reads("a_scored")),
      "CREATE TABLE t (id INT NOT NULL, v INT);\n\n" + drops_written("a_scored") + drops_written("z_stats") +
          "CREATE VIEW a_scored AS SELECT t.id AS id, t.v AS s FROM t;\n\n"
          "CREATE VIEW z_stats AS SELECT a_scored.id AS id, max(a_scored.s) AS s FROM a_scored GROUP BY "
          "a_scored.id;\n",
      {},
      0};
}

class ViewOrder : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ViewOrder, WritesEachViewOnceAfterWhatItReads) { expect_script_run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    StandIns, ViewOrder,
    ::testing::Values(reading_later_name("Mysql8ReadingALaterName", Shape::Mysql8),
                      reading_earlier_name("Mysql8ReadingAnEarlierName", Shape::Mysql8),
                      reading_later_name("MariaDbReadingALaterName", Shape::MariaDb),
                      reading_earlier_name("MariaDbReadingAnEarlierName", Shape::MariaDb),
                      reading_later_name("Mysql57ReadingALaterName", Shape::Mysql57),
                      reading_earlier_name("Mysql57ReadingAnEarlierName", Shape::Mysql57)),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Incomplete, ViewOrder,
    ::testing::Values(
        // Without its body a stand-in is all the script holds of the view:
        // written as it is, and the view that reads it says so.
        ScriptCase{"AStandInWithoutItsBodyIsNamedByItsReader",
                   std::string(kTable) + stand_in(Shape::Mysql8, "a_stats") + stand_in(Shape::Mysql8, "z_scored") +
                       body(Shape::Mysql8, "a_stats", reads("z_scored")),
                   "CREATE TABLE t (id INT NOT NULL, v INT);\n\n" + drops_written("a_stats") +
                       drops_written("z_scored") +
                       "CREATE VIEW z_scored AS SELECT 1 AS id, 1 AS s;\n\n"
                       "CREATE VIEW a_stats AS SELECT z_scored.id AS id, max(z_scored.s) AS s FROM z_scored GROUP BY "
                       "z_scored.id;\n",
                   {"mysql_expression_unfaithful@13"},
                   1,
                   "View `a_stats` reads view `z_scored`, of which the script holds only mysqldump's stand-in"},
        ScriptCase{"A57StandInWithoutItsBodyStaysATable",
                   std::string(kTable) + stand_in(Shape::Mysql57, "v"),
                   "CREATE TABLE t (id INT NOT NULL, v INT);\n\n" + drops_written("v") +
                       "CREATE TABLE v (id SMALLINT NOT NULL, s SMALLINT NOT NULL);\n",
                   {},
                   0},
        // MySQL creates both, the first over the second's stand-in; neither
        // answers there. The first is written before what it reads, and the
        // second is left out with it.
        ScriptCase{"ViewsThatReadEachOtherAreNamed",
                   std::string(kTable) + stand_in(Shape::Mysql8, "a") + stand_in(Shape::Mysql8, "b") +
                       body(Shape::Mysql8, "a", reads("b")) + body(Shape::Mysql8, "b", reads("a")),
                   "CREATE TABLE t (id INT NOT NULL, v INT);\n\n" + drops_written("a") + drops_written("b") +
                       "CREATE VIEW a AS SELECT b.id AS id, max(b.s) AS s FROM b GROUP BY b.id;\n",
                   {"mysql_expression_unfaithful@13", "mysql_expression_unfaithful@13", "parse_error@15"},
                   1,
                   {"View `a` reads view `b`, which reads it in turn", "View `b` was left out: it names `a`"}},
        // A view written by hand after the dump's views reads the real body.
        ScriptCase{"AViewWithoutStandInReadsTheRealBody",
                   std::string(kTable) + stand_in(Shape::MariaDb, "v") + body(Shape::MariaDb, "v", kReadsTable) +
                       "CREATE VIEW w AS SELECT s FROM v;\n",
                   "CREATE TABLE t (id INT NOT NULL, v INT);\n\n" + drops_written("v") +
                       "CREATE VIEW v AS SELECT t.id AS id, t.v AS s FROM t;\n\n"
                       "CREATE VIEW w AS SELECT s FROM v;\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// HeidiSQL writes a view's stand-in as a table of the view's own types with
// ENGINE=MyISAM alone, and later drops it before the view's body: then it is
// a stand-in. A table of that shape no view replaces is a table.
INSTANTIATE_TEST_SUITE_P(
    OtherToolsStandIns, ViewOrder,
    ::testing::Values(
        ScriptCase{"AMyisamTableAViewReplacesIsAStandIn",
                   std::string(kTable) +
                       "CREATE TABLE `a_stats` (\n\t`id` INT(11) NOT NULL,\n\t`s` INT(11) NULL\n) ENGINE=MyISAM;\n"
                       "CREATE TABLE `z_scored` (\n\t`id` INT(11) NOT NULL,\n\t`s` INT(11) NULL\n) ENGINE=MyISAM;\n"
                       "DROP TABLE IF EXISTS `a_stats`;\n"
                       "CREATE ALGORITHM=UNDEFINED SQL SECURITY DEFINER VIEW `a_stats` AS " + reads("z_scored") + ";\n"
                       "DROP TABLE IF EXISTS `z_scored`;\n"
                       "CREATE ALGORITHM=UNDEFINED SQL SECURITY DEFINER VIEW `z_scored` AS " + kReadsTable + ";\n",
                   "CREATE TABLE t (id INT NOT NULL, v INT);\n\n"
                   "CREATE VIEW z_scored AS SELECT t.id AS id, t.v AS s FROM t;\n\n"
                   "CREATE VIEW a_stats AS SELECT z_scored.id AS id, max(z_scored.s) AS s FROM z_scored GROUP BY "
                   "z_scored.id;\n",
                   {"unsupported_temp_view@11", "unsupported_temp_view@13"},
                   3},
        // MySQL refuses the second table, then replaces the first by the
        // view: written as they stand, PostgreSQL does too.
        ScriptCase{"TwoTablesOfOneNameAreNoStandIns",
                   "CREATE TABLE `h` (`x` int) ENGINE=MyISAM;\nCREATE TABLE `h` (`x` int) ENGINE=MyISAM;\n"
                   "DROP TABLE IF EXISTS `h`;\nCREATE VIEW `h` AS SELECT 1 AS `x`;\n",
                   "CREATE TABLE h (x INT);\n\nCREATE TABLE h (x INT);\n\nDROP TABLE IF EXISTS h;\n\n"
                   "CREATE VIEW h AS SELECT 1 AS x;\n",
                   {},
                   0},
        ScriptCase{"AMyisamTableNoViewReplacesIsATable",
                   "CREATE TABLE `log` (`at` datetime NOT NULL, `msg` varchar(200) COLLATE latin1_bin) "
                   "ENGINE=MyISAM;\n"
                   "CREATE VIEW `recent` AS select `log`.`msg` AS `msg` from `log`;\n"
                   "CREATE TABLE `other` (`id` int NOT NULL, PRIMARY KEY (`id`));\n",
                   "CREATE TABLE log (at TIMESTAMP(0) NOT NULL, msg VARCHAR(200));\n\n"
                   "CREATE VIEW recent AS SELECT log.msg AS msg FROM log;\n\n"
                   "CREATE TABLE other (id INT NOT NULL, PRIMARY KEY (id));\n",
                   {},
                   0}),
    [](const auto& info) { return info.param.name; });

// Two columns equal in their first 63 bytes: the second is renamed apart in
// its table, and a view that selects it under its own name reads it, and
// names its output so, rather than the name PostgreSQL would cut onto the
// first.
std::string long_name(const std::string& tail) { return std::string(63, 'c') + tail; }

ScriptCase long_column(std::string name, const std::string& item, const std::string& written_item) {
  return ScriptCase{
      std::move(name),
      "CREATE TABLE `t` (`" + long_name("_one") + "` int, `" + long_name("_two") + "` int);\n" +
          "CREATE VIEW `v` AS select " + item + " AS `" + long_name("_two") + "` from `t`;\n",
      "CREATE TABLE t (" + long_name("") + " INT, " + std::string(61, 'c') + "_2 INT);\n\n" +
          "CREATE VIEW v AS SELECT " + written_item + " AS " + std::string(61, 'c') + "_2 FROM t;\n",
      {"mysql_index_renamed@1", "mysql_index_renamed@2"},
      3,
      "Column `" + long_name("_two") + "` of view `v` was renamed to `" + std::string(61, 'c') + "_2`"};
}

INSTANTIATE_TEST_SUITE_P(
    LongColumnNames, ViewOrder,
    ::testing::Values(long_column("AQualifiedColumnNamedAsItself", "`t`.`" + long_name("_two") + "`",
                                  "t." + std::string(61, 'c') + "_2"),
                      long_column("ABareColumnNamedAsItself", "`" + long_name("_two") + "`",
                                  std::string(61, 'c') + "_2")),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qlint::testing
