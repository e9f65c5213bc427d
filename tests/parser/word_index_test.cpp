#include "database/word_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/verb_table.h"
#include "database/world.h"
#include "parser/word_classes.h"
#include "support/memory_world.h"

namespace plyx {
namespace {

using test_support::Creature;
using test_support::Noun;

// The things a word names, found through the index once it is built.
std::vector<int> Named(std::string_view word) {
  std::vector<int> things;
  ForEachThingNamed(word, [&](int thing) {
    things.push_back(thing);
    return true;
  });
  return things;
}

// The things a word names by looking at every record.
std::vector<int> Scanned(std::string_view word) {
  std::vector<int> things;
  for (int t = 200; t <= 301; ++t)
    if (NameMatches(t, word)) things.push_back(t);
  return things;
}

// Synonyms in every shape a game file can hold them: blanks doubled, none
// before the first word or after the last, a word twice, names with and
// without synonyms shared by nouns and creatures.
TEST(WordIndex, FindsWhatEveryRecordWouldAnswerInSearchOrder) {
  test_support::StartMemoryWorld(2, 205, 301);
  Noun(200).Name = "KEY";
  Noun(201).HasSynonyms = true;
  Noun(201).Name = "KEY";  // not consulted: it has synonyms
  Noun(201).Synonyms = " BRASS  LATCHKEY KEY LATCHKEY ";
  Noun(202).HasSynonyms = true;
  Noun(202).Synonyms = "FIRST MIDDLE LAST";
  Noun(203).Name = "RED KEY";
  Noun(204).HasSynonyms = true;
  Noun(204).Synonyms = "";
  Noun(205).Name = "";
  Creature(300).Name = "KEY";
  Creature(301).HasSynonyms = true;
  Creature(301).Synonyms = " DOG KEY ";
  const std::vector<std::string> words = {"KEY", "BRASS", "LATCHKEY", "FIRST", "MIDDLE", "LAST",
                                          "RED KEY", "RED", "DOG", "KEY ", " KEY", "",
                                          "NOUN204", "NOUN205", "CREATURE300", "key", "LATCH"};
  std::vector<std::vector<int>> scanned;
  for (const std::string& word : words) scanned.push_back(Scanned(word));
  BuildWordIndex();
  for (std::size_t i = 0; i < words.size(); ++i)
    EXPECT_EQ(Named(words[i]), scanned[i]) << "\"" << words[i] << "\"";
  EXPECT_EQ(Named("KEY"), (std::vector<int>{200, 201, 300, 301}));
  EXPECT_EQ(Named("MIDDLE"), std::vector<int>{202});
  EXPECT_EQ(Named("FIRST"), std::vector<int>{});
  EXPECT_EQ(Named("RED KEY"), std::vector<int>{203});
}

// A word given to several verbs is the highest one's; only words with a
// blank on either side count.
TEST(WordIndex, VerbSynonymsGiveTheHighestVerbThatListsTheWord) {
  test_support::StartMemoryWorld(2, 200, 0);
  InitVerbTable();
  Tables().VerbSynonyms[33] = " GRAB SEIZE ";
  Tables().VerbSynonyms[56] = " GRAB  XYZZY";
  Tables().VerbSynonyms[70] = "PLUGH GRAB ";
  BuildWordIndex();
  const struct {
    const char* word;
    int verb;
  } cases[] = {{"GRAB", 70}, {"SEIZE", 33}, {"XYZZY", 0}, {"PLUGH", 0}, {"NONE", 0}, {"grab", 0}};
  for (const auto& c : cases) {
    int verb = -1;
    ASSERT_TRUE(IndexedVerbSynonym(c.word, verb)) << c.word;
    EXPECT_EQ(verb, c.verb) << c.word;
  }
  int verb = -1;
  EXPECT_FALSE(IndexedVerbSynonym("GRAB SEIZE", verb));
  EXPECT_FALSE(IndexedVerbSynonym("", verb));
}

}  // namespace
}  // namespace plyx
