#pragma once

#include <utility>

#include "util/stack_guard.h"

namespace qsql {

// A never-null owning pointer with value semantics: copying copies the pointee
// and equality compares pointees. It lets recursive syntax-tree types hold each
// other and keeps large payloads out of small variants. The pointee may be an
// incomplete type wherever a Box is only declared.
//
// Copying, comparing and destroying recurse as deep as the tree, so they run
// under the stack guard: a chain of a million boxes is handled like a short one.
//
// A moved-from Box holds nothing; it may only be destroyed or assigned to.
template <class T>
class Box {
 public:
  Box() : ptr_(new T()) {}
  Box(T value) : ptr_(new T(std::move(value))) {}  // NOLINT: implicit by design
  Box(const Box& other)
      : ptr_(stack_guarded([&other] { return new T(*other.ptr_); })) {}
  Box(Box&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  Box& operator=(const Box& other) {
    if (this != &other) Box(other).swap(*this);
    return *this;
  }
  Box& operator=(Box&& other) noexcept {
    Box(std::move(other)).swap(*this);
    return *this;
  }
  ~Box() {
    if (ptr_ != nullptr) stack_guarded([this] { delete ptr_; });
  }

  T& operator*() { return *ptr_; }
  const T& operator*() const { return *ptr_; }
  T* operator->() { return ptr_; }
  const T* operator->() const { return ptr_; }
  T& get() { return *ptr_; }
  const T& get() const { return *ptr_; }

  void swap(Box& other) noexcept { std::swap(ptr_, other.ptr_); }

  friend bool operator==(const Box& a, const Box& b) {
    return stack_guarded([&a, &b] { return *a.ptr_ == *b.ptr_; });
  }

 private:
  T* ptr_;
};

}  // namespace qsql
