#include "util/box.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace qsql {
namespace {

struct Node;

// A binary tree shaped like the expression tree: a node is a leaf or a pair of
// boxed nodes. Box<Node> is declared while Node is still incomplete.
struct Pair {
  Box<Node> left;
  Box<Node> right;
  bool operator==(const Pair&) const = default;
};

struct Node {
  std::variant<std::string, Pair> kind;
  bool operator==(const Node&) const = default;
};

Node leaf(std::string text) { return Node{std::move(text)}; }

// leaf0 op leaf1 op ... op leafN, nested to the left like a parsed chain of
// binary operators.
Node left_deep_chain(std::size_t length, const std::string& last = "end") {
  Node chain = leaf("start");
  for (std::size_t i = 0; i < length; ++i) {
    chain = Node{Pair{Box<Node>(std::move(chain)), Box<Node>(leaf(i + 1 == length ? last : "x"))}};
  }
  return chain;
}

TEST(Box, CopiesDeeplyAndComparesPointees) {
  Box<Node> original(left_deep_chain(3));
  Box<Node> copy = original;
  EXPECT_EQ(copy, original);
  EXPECT_NE(&*copy, &*original);

  std::get<Pair>(copy->kind).right = leaf("changed");
  EXPECT_NE(copy, original);
  EXPECT_EQ(std::get<std::string>(std::get<Pair>(original->kind).right->kind), "end");

  Box<Node> assigned(leaf("a"));
  assigned = original;
  EXPECT_EQ(assigned, original);
  assigned = Box<Node>(leaf("b"));
  EXPECT_EQ(*assigned, leaf("b"));
}

TEST(Box, AMillionDeepChainCopiesComparesAndDestroys) {
  const std::size_t depth = 1'000'000;
  Node chain = left_deep_chain(depth);
  Node copy = chain;
  EXPECT_TRUE(copy == chain);
  EXPECT_FALSE(left_deep_chain(depth, "other") == chain);
  // Assigning over a chain destroys it whole: a destruction that took a frame
  // a level would end the process here, before the checks below.
  copy = leaf("copy");
  chain = leaf("chain");
  EXPECT_TRUE(copy == leaf("copy"));
  EXPECT_TRUE(chain == leaf("chain"));
}

}  // namespace
}  // namespace qsql
