#pragma once

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace qlint {

// Text held by the hundred thousand: a chunk's statement and COPY data, a
// finding's message, suggestion, fix detail and statement preview. Bytes that
// outlive every holder (the input, the rules' string literals) are held
// without a copy; a text made at run time (a fix's rendering, a formatted
// message, a statement's preview) is copied once into a block its holders
// share, so the findings of one statement hold one preview between them and
// copying a chunk or a finding copies no text. The bytes never change once
// held. Holders never leave the thread that made them: the count of holders
// is not atomic.
class SharedText {
 public:
  constexpr SharedText() = default;
  // A string literal (or a constant array of one): held as it stands.
  template <std::size_t N>
  constexpr SharedText(const char (&literal)[N]) : data_(literal), size_(N - 1) {}
  // A writable array may change or end before its holders do.
  template <std::size_t N>
  SharedText(char (&)[N]) = delete;
  // Anything else may end before its holders do: copied.
  SharedText(std::string_view text);
  SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
  template <class Pointer>
    requires std::same_as<Pointer, const char*>
  SharedText(Pointer text) : SharedText(std::string_view(text)) {}
  // Bytes that outlive every holder (the input a chunk was cut from, an
  // entry of a rule's constant table): held as they stand, on the caller's
  // word.
  static SharedText lasting(std::string_view text) {
    SharedText lasting;
    lasting.data_ = text.data();
    lasting.size_ = text.size();
    return lasting;
  }

  SharedText(const SharedText& other) noexcept;
  SharedText(SharedText&& other) noexcept;
  SharedText& operator=(const SharedText& other) noexcept;
  SharedText& operator=(SharedText&& other) noexcept;
  ~SharedText();

  std::string_view view() const { return {data_, size_}; }
  operator std::string_view() const { return view(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Drops the last `count` bytes from this holder's text; other holders keep
  // theirs.
  void remove_suffix(std::size_t count) { size_ -= count; }

  friend bool operator==(const SharedText& a, const SharedText& b) { return a.view() == b.view(); }

 private:
  void release() noexcept;

  const char* data_ = "";
  std::size_t size_ : 63 = 0;
  // `data_` is the text of a shared block, counted, rather than a literal.
  std::size_t shared_ : 1 = 0;
};

static_assert(sizeof(SharedText) == 16, "a pointer and a size, the sharing flag in the size's top bit");

std::ostream& operator<<(std::ostream& out, const SharedText& text);

}  // namespace qlint
