#pragma once

#include <cstddef>

namespace qsql {

// What the nodes of one statement's chains (operators, joins, set operations,
// FROM lists) may take, counted in bytes of tree as they are made. The trees
// are large by construction: a chain of one-character operands, joins or
// UNIONs needs far more memory than its text, well beyond what an ordinary
// dump costs per byte. A statement is refused once its chains outgrow both
// the floor, which no short statement reaches, and a share of the tokens read
// since it began; a token is at least one byte of text, so the share bounds
// the tree per byte of input too.
inline constexpr std::size_t TREE_BYTES_FLOOR = 8 * 1024 * 1024;
inline constexpr std::size_t TREE_BYTES_PER_TOKEN = 64;

}  // namespace qsql
