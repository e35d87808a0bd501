#pragma once

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace qlint {

// A text a finding carries: its message, suggestion, fix detail or statement
// preview. Most are the rules' fixed texts, string literals that live as long
// as the program; those are held without a copy. A text made at run time (a
// formatted message, a statement's preview) is copied once into a block that
// its holders share, so the findings of one statement hold one preview
// between them, and copying a finding copies no text. Findings never leave
// the thread that made them: the count of holders is not atomic.
class FindingText {
 public:
  constexpr FindingText() = default;
  // A string literal (or a constant array of one): held as it stands.
  template <std::size_t N>
  constexpr FindingText(const char (&literal)[N]) : data_(literal), size_(N - 1) {}
  // A writable array may change or end before the finding does.
  template <std::size_t N>
  FindingText(char (&)[N]) = delete;
  // Anything else may end before the finding does: copied.
  FindingText(std::string_view text);
  FindingText(const std::string& text) : FindingText(std::string_view(text)) {}
  template <class Pointer>
    requires std::same_as<Pointer, const char*>
  FindingText(Pointer text) : FindingText(std::string_view(text)) {}
  // A text that outlives every finding (a rule's constant, an entry of a
  // constant table): held as it stands, on the caller's word.
  static FindingText lasting(std::string_view text) {
    FindingText lasting;
    lasting.data_ = text.data();
    lasting.size_ = text.size();
    return lasting;
  }

  FindingText(const FindingText& other) noexcept;
  FindingText(FindingText&& other) noexcept;
  FindingText& operator=(const FindingText& other) noexcept;
  FindingText& operator=(FindingText&& other) noexcept;
  ~FindingText();

  std::string_view view() const { return {data_, size_}; }
  operator std::string_view() const { return view(); }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const FindingText& a, const FindingText& b) { return a.view() == b.view(); }

 private:
  void release() noexcept;

  const char* data_ = "";
  std::size_t size_ : 63 = 0;
  // `data_` is the text of a shared block, counted, rather than a literal.
  std::size_t shared_ : 1 = 0;
};

static_assert(sizeof(FindingText) == 16, "a pointer and a size, the sharing flag in the size's top bit");

std::ostream& operator<<(std::ostream& out, const FindingText& text);

}  // namespace qlint
