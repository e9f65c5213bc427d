/*
 * Checks the token table against an independent list of parameter counts, then checks its names,
 * kinds and lookups. The counts are held as two sets of exceptions, for none and for two, and a
 * number in neither set is expected to take one. Lookup by number and lookup by name must lead to
 * the same table entry, which the tests compare by pointer.
 */
#include "engine/token_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace plyx {
namespace {

// The parameter counts as the engine's table defines them: one parameter
// unless listed here.
const std::set<int>& NoParameters() {
  static const std::set<int> s = [] {
    std::set<int> t = {3, 4, 5, 6, 7, 9, 55, 56, 65, 66, 78, 114, 120, 127, 141, 142, 143, 145, 147, 149};
    for (int a : {32, 33, 34, 35, 36, 37}) t.insert(a);
    for (int a = 39; a <= 48; ++a) t.insert(a);
    // This range takes in NOT (90) and OR (91), which occupy a single slot each.
    for (int a = 84; a <= 91; ++a) t.insert(a);
    for (int a = 105; a <= 111; ++a) t.insert(a);
    for (int a = 134; a <= 138; ++a) t.insert(a);
    for (int a = 167; a <= 171; ++a) t.insert(a);
    return t;
  }();
  return s;
}

const std::set<int>& TwoParameters() {
  static const std::set<int> s = [] {
    // No number here may also stand in NoParameters, because that set is consulted first and would
    // hide the entry.
    std::set<int> t = {19, 20, 93, 98, 113, 117, 118, 121, 122, 128, 150, 151, 153};
    for (int a = 70; a <= 77; ++a) t.insert(a);
    for (int a = 159; a <= 164; ++a) t.insert(a);
    return t;
  }();
  return s;
}

// For example 127 is in the first set and expects 0, 19 is in the second and expects 2, and 57 is
// in neither and expects 1. The null check is an ASSERT because the line after it dereferences the
// entry.
TEST(TokenTable, ParameterCountsFollowTheEngineTable) {
  for (int t = 0; t <= 171; ++t) {
    int expected = NoParameters().count(t) ? 0 : TwoParameters().count(t) ? 2 : 1;
    EXPECT_EQ(TokenParameters(t), expected) << "token " << t;
    ASSERT_NE(TokenByNumber(t), nullptr);
    EXPECT_EQ(TokenByNumber(t)->Parameters, expected) << "token " << t;
  }
}

// The count is 0 rather than an error, so a token loop that meets such a number steps over its own
// slot and nothing more. The entry lookup returns null, which callers must check.
TEST(TokenTable, NumbersAboveTheLastTokenTakeNoParameters) {
  EXPECT_EQ(TokenParameters(172), 0);
  EXPECT_EQ(TokenParameters(255), 0);
  EXPECT_EQ(TokenByNumber(172), nullptr);
  EXPECT_EQ(TokenByNumber(-1), nullptr);
}

// The rows sit on the borders between kinds: 89 is the last condition, 90 and 91 are the two
// connectives, and actions run from 92 to 171.
TEST(TokenTable, NamesAndKinds) {
  struct Case {
    int number;
    const char* name;
    TokenKind kind;
  } cases[] = {
      {0, "InRoom", TokenKind::Condition},       {19, "ThingDirectlyIn", TokenKind::Condition},
      {38, "NounDirectlyIn", TokenKind::Condition}, {89, "ObjectPresent", TokenKind::Condition},
      {90, "NOT", TokenKind::Not},               {91, "OR", TokenKind::Or},
      {92, "GoToRoom", TokenKind::Action},       {111, "KillPlayer", TokenKind::Action},
      {127, "Redirect", TokenKind::Action},      {148, "ShowMessage", TokenKind::Action},
      {153, "ChangeExit", TokenKind::Action},    {171, "DoneWithTurn", TokenKind::Action},
  };
  for (const Case& c : cases) {
    const TokenInfo* byNumber = TokenByNumber(c.number);
    ASSERT_NE(byNumber, nullptr);
    EXPECT_EQ(byNumber->Name, c.name);
    EXPECT_EQ(byNumber->Kind, c.kind);
    EXPECT_EQ(TokenByName(c.name), byNumber);
  }
  // Names are found regardless of case, and an unknown name gives null.
  EXPECT_EQ(TokenByName("showmessage"), TokenByNumber(148));
  EXPECT_EQ(TokenByName("NoSuchToken"), nullptr);
}

// If two tokens shared a name, a lookup could return only one of them and the other could not be
// reached by name.
TEST(TokenTable, EveryNameIsDistinct) {
  std::set<std::string> names;
  for (int t = 0; t <= 171; ++t) {
    std::string name(TokenByNumber(t)->Name);
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(TokenByName(name)->Number, t);
  }
}

}  // namespace
}  // namespace plyx
