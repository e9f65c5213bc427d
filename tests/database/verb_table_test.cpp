/*
 * Checks the table of verb names and synonyms: the lookup from a word to its index, the contents
 * InitVerbTable leaves behind, and the named verb constants. The fixture rebuilds the shared world
 * and table before each test, so a test may overwrite entries of Tables(). Index 0 is both the
 * entry "ANY" and the answer for an unknown word, so a result of 0 does not tell the two apart.
 */
#include "database/verb_table.h"

#include <gtest/gtest.h>

#include <string>

#include "database/world.h"

namespace plyx {
namespace {

class VerbTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    InitVerbTable();
  }
};

struct VerbCase {
  std::string word;
  int16 index;
};

TEST_F(VerbTableTest, VerbIndexFindsTheExactName) {
  // The dummy verbs alternate in two runs from index 56: number n up to 25 sits at 54 + 2n, so 2
  // is at 58 and 25 at 104, while number 25 + n sits at 55 + 2n, so 26 is at 57.
  const VerbCase cases[] = {
      {"ANY", 0},
      {"XYZZY", 0},
      {"", 0},
      {"none", 0},
      {"north", 0},  // names are compared exactly
      {"NORTH", 1},
      {"SOUTHEAST", 5},
      {"NORTHWEST", 8},
      {"EXIT", 12},
      {"CHANGE_LOCATIONS", 21},
      {"GET", 33},
      {"LIST_EXITS", 42},
      {"MAGIC_WORD", 55},
      {"DUMMY_VERB1", 56},
      {"DUMMY_VERB26", 57},
      {"DUMMY_VERB2", 58},
      {"DUMMY_VERB27", 59},
      {"DUMMY_VERB25", 104},
      {"DUMMY_VERB50", 105},
      {"DUMMY_VERB51", 0},
      {"DUMMY_VERB", 0},
  };
  for (const VerbCase& c : cases) EXPECT_EQ(VerbIndex(c.word), c.index) << c.word;
}

TEST_F(VerbTableTest, EveryNameIsFilledAndNoSynonymIsGiven) {
  EXPECT_EQ(Tables().LastVerb, 105);
  for (int i = 0; i < kVerbCount; ++i) {
    EXPECT_NE(Tables().VerbNames[i], "none") << "verb " << i;
    EXPECT_EQ(Tables().VerbSynonyms[i], "none") << "verb " << i;
    // Each name is found at its own index: no name appears twice.
    EXPECT_EQ(VerbIndex(Tables().VerbNames[i].view()), i) << Tables().VerbNames[i].str();
  }
}

TEST_F(VerbTableTest, TheVerbConstantsNameTheirEntries) {
  // A name inserted in the middle of the table shifts the later indexes, and a constant left
  // behind shows up here.
  const VerbCase cases[] = {
      {"NORTH", kVerbNorth},         {"SOUTHWEST", kVerbSouthWest},
      {"NORTHEAST", kVerbNorthEast}, {"EXIT", kVerbExit},
      {"SPECIAL", kVerbSpecial},     {"CHANGE_LOCATIONS", kVerbChangeLocations},
      {"SCORE", kVerbScore},         {"INVENTORY", kVerbInventory},
      {"LIST_EXITS", kVerbListExits}, {"EXTINGUISH", kVerbExtinguish},
      {"UNSCRIPT", kVerbUnscript},   {"MAGIC_WORD", kVerbMagicWord},
      {"DUMMY_VERB1", kVerbFirstDummy},
  };
  for (const VerbCase& c : cases) EXPECT_EQ(VerbIndex(c.word), c.index) << c.word;
}

TEST_F(VerbTableTest, InitRestoresTheDefaultsAfterALoad) {
  // Name and synonym are both spoiled, so the checks below show that InitVerbTable alone, without
  // ResetWorld, rewrites both.
  Tables().VerbSynonyms[kVerbGet] = "TAKE GRAB";
  Tables().VerbNames[kVerbGet] = "something";
  InitVerbTable();
  EXPECT_EQ(Tables().VerbSynonyms[kVerbGet], "none");
  EXPECT_EQ(VerbIndex("GET"), kVerbGet);
}

}  // namespace
}  // namespace plyx
