#pragma once

// The template combinators of Parser: comma-separated lists and speculative
// parsing. Included at the end of parser.h; include that instead.

#include "parser/parser.h"

namespace qsql {

template <class ItemParser>
auto Parser::parse_comma_separated(ItemParser&& item, bool trailing_commas)
    -> Result<std::vector<ParsedValue<ItemParser>>> {
  std::vector<ParsedValue<ItemParser>> items;
  do {
    items.push_back(TRY(std::invoke(item, *this)));
  } while (!is_comma_separated_end(trailing_commas));
  return items;
}

template <class Operation>
auto Parser::maybe_parse(Operation&& operation)
    -> Result<std::optional<ParsedValue<Operation>>> {
  const std::size_t start = index_;
  auto result = std::invoke(operation, *this);
  if (result.ok()) return std::optional<ParsedValue<Operation>>(std::move(result).value());
  index_ = start;
  if (result.error().ends_the_parse()) return std::move(result).error();
  return std::optional<ParsedValue<Operation>>();
}

}  // namespace qsql
