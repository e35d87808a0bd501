#pragma once

namespace qsql {

// One yes/no answer in a dialect's table. It has no default on purpose: a
// table that leaves an answer out does not compile, so an answer added later
// never takes a silent default in some dialect.
struct Answer {
  constexpr Answer(bool value) : yes(value) {}  // Tables read `.name = true`.
  bool yes;
};

// Every yes/no answer of one dialect. Tables are written with designated
// initializers in the order of the list.
struct DialectAnswers {
#define QSQL_DIALECT_ANSWER(name) Answer name;
#include "dialect/answer_list.inc"
#undef QSQL_DIALECT_ANSWER
};

template <class T>
concept BuildsWithoutAnswers = requires { T{}; };
static_assert(!BuildsWithoutAnswers<DialectAnswers>,
              "a dialect table must state every answer");

}  // namespace qsql
