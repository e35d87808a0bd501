/*
 * Cuts a COPY data block into rows at its line feeds and each row into values at its tabs.
 */
#include "parser/dml/copy_data_rows.h"

#include "lexer/copy_data_block.h"

namespace qsql {

namespace {

CopyDataRow read_copy_data_row(std::string_view line) {
  CopyDataRow row;
  std::size_t value_start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', value_start);
    // For the last value `tab` is npos, and the huge count that results is clipped by substr to
    // the rest of the line.
    const std::string_view value = line.substr(value_start, tab - value_start);
    if (value == "\\N") {
      row.values.emplace_back();
    } else {
      row.values.emplace_back(std::string(value));
    }
    if (tab == std::string_view::npos) return row;
    value_start = tab + 1;
  }
}

}  // namespace

std::vector<CopyDataRow> read_copy_data_rows(std::string_view block) {
  std::vector<CopyDataRow> rows;
  std::size_t line_start = 0;
  while (line_start < block.size()) {
    const std::size_t line_feed = block.find('\n', line_start);
    const std::string_view line = block.substr(line_start, line_feed - line_start);
    if (is_copy_data_end_marker(line)) break;
    rows.push_back(read_copy_data_row(line));
    // A block that ends in a line feed leaves by the loop condition instead, so "a\n" gives one
    // row, not two.
    if (line_feed == std::string_view::npos) break;
    line_start = line_feed + 1;
  }
  return rows;
}

}  // namespace qsql
