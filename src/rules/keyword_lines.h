#pragma once

// Where a keyword stands in a statement's text: the line a finding is placed
// at.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qlint {

// The 1-based line of the first occurrence of `keyword` in `text` that stands
// as a word, letter case ignored; nothing when there is none.
std::optional<std::uint64_t> keyword_line(std::string_view text, std::string_view keyword);

// keyword_line for many keywords of one text: a statement of thousands of
// findings must not be lowered and searched once per finding. The text is
// lowered at the first question, and the first questions search it again;
// only a text asked more than those is worth an index of its words, which
// costs far more than one search (most texts are short and asked once to a
// few times). The text must outlive this.
class KeywordLines {
 public:
  explicit KeywordLines(std::string_view text);

  std::optional<std::uint64_t> line(std::string_view keyword);
  std::string_view text() const { return text_; }

 private:
  struct WordAt {
    std::size_t at = 0;
    std::uint64_t line = 1;
  };

  void index_words();
  std::optional<std::uint64_t> line_in_index(std::string_view lowered_keyword) const;

  std::string_view text_;
  std::optional<std::string> lowered_;
  std::size_t searches_ = 0;
  bool indexed_ = false;
  // Each whole word of the lowered text (views into it), where it stands in
  // text order.
  std::unordered_map<std::string_view, std::vector<WordAt>> words_;
  std::unordered_map<std::string, std::optional<std::uint64_t>> answers_;
};

}  // namespace qlint
