#pragma once

#include <utility>

#include "util/stack_guard.h"

namespace qsql {

// A never-null owning pointer with value semantics: copying copies the pointee
// and equality compares pointees. It lets recursive syntax-tree types hold each
// other and keeps large payloads out of small variants. The pointee may be an
// incomplete type wherever a Box is only declared, but not where one is
// destroyed.
//
// Copying, comparing and destroying recurse as deep as the tree, so they run
// under the stack guard: a chain of a million boxes is handled like a short one.
// Copying and comparing throw std::bad_alloc when the guard finds no memory for
// a segment; destroying never throws.
//
// Copying, comparing or destroying a boxed syntax-tree record compiles that
// record's own copy, comparison and destruction, member by member. Each tree
// header therefore declares its boxed types with QSQL_BOX_COMPILED_ONCE and its
// family's source file compiles them with QSQL_COMPILE_BOX; every other file
// calls them. Other boxed types are compiled wherever they are used.
//
// A moved-from Box holds nothing; it may only be destroyed or assigned to.
template <class T>
class Box {
 public:
  Box() : ptr_(new T()) {}
  Box(T value) : ptr_(new T(std::move(value))) {}  // NOLINT: implicit by design
  Box(const Box& other);
  Box(Box&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  Box& operator=(const Box& other) {
    if (this != &other) Box(other).swap(*this);
    return *this;
  }
  Box& operator=(Box&& other) noexcept {
    Box(std::move(other)).swap(*this);
    return *this;
  }
  ~Box();

  T& operator*() { return *ptr_; }
  const T& operator*() const { return *ptr_; }
  T* operator->() { return ptr_; }
  const T* operator->() const { return ptr_; }
  T& get() { return *ptr_; }
  const T& get() const { return *ptr_; }

  void swap(Box& other) noexcept { std::swap(ptr_, other.ptr_); }

  bool operator==(const Box& other) const;

 private:
  T* ptr_;
};

template <class T>
Box<T>::Box(const Box& other) : ptr_(stack_guarded([&other] { return new T(*other.ptr_); })) {}

template <class T>
Box<T>::~Box() {
  // Deleting an incomplete T compiles, with only a warning, into a delete that
  // skips T's destructor; and any one file's copy of this function may be the
  // one the linker keeps for the whole program.
  static_assert(sizeof(T) > 0, "a Box is destroyed where its pointee is incomplete");
  if (ptr_ != nullptr) stack_guarded_delete(ptr_);
}

template <class T>
bool Box<T>::operator==(const Box& other) const {
  return stack_guarded([this, &other] { return *ptr_ == *other.ptr_; });
}

}  // namespace qsql

// Inside namespace qsql, after the declaration of T (which may be incomplete).
#define QSQL_BOX_COMPILED_ONCE(T)                   \
  extern template Box<T>::Box(const Box<T>&);       \
  extern template Box<T>::~Box();                   \
  extern template bool Box<T>::operator==(const Box<T>&) const;

// Inside namespace qsql, in the source file of T's family, with T complete.
#define QSQL_COMPILE_BOX(T)                  \
  template Box<T>::Box(const Box<T>&);       \
  template Box<T>::~Box();                   \
  template bool Box<T>::operator==(const Box<T>&) const;
