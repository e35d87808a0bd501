#pragma once

#include <string>

namespace qlint {

// The text with each MySQL conditional comment ("/*!40101 SET x=1 */")
// opened up: its "/*!", version digits and "*/" become blanks, so its SQL
// stands in place, every byte where it was. One for a version no MySQL 8
// server has reached is left an ordinary comment. The tokenizer would expand the
// comment too, but place its tokens as if the SQL began where the comment
// does, and a statement cut out of the text by those places loses its end.
std::string open_conditional_comments(std::string sql);

}  // namespace qlint
