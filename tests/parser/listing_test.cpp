// The lists of things and creatures at a place, in the study of the
// description tests' fixture game.
#include "parser/listing.h"

#include <gtest/gtest.h>

#include "database/queries.h"
#include "descriptions/study_world.h"

namespace plyx::test_support {
namespace {

using ListingTest = StudyWorld;

// Each level inside a container adds two blanks, and a container's contents follow it before its
// next neighbour.
const std::string kStudyList =
    "  A brass lamp.\n"
    "  An open chest.\n"
    "    A gold coin. (in the chest)\n"
    "    A small casket. (in the chest)\n"
    "      A ring. (in the casket)\n"
    "  A closed crate.\n"
    "  A table. (beside the chest)\n";

TEST_F(ListingTest, NestsOpenContainersDepthFirst) {
  ListNounsAt(kStudy, 1);
  EXPECT_EQ(Output(), kStudyList);
  EXPECT_EQ(State().LinesSincePause, 7);
}

TEST_F(ListingTest, InsideAContainerOnlyTheContainerIsNamed) {
  // Location and both counts change together, because the listing relies on the counts as well.
  // The table then loses its "(beside the chest)" remark.
  NounAt(kTable)->Location = kChest;
  AdjustCount(kStudy, -1);
  AdjustCount(kChest, 1);
  ListNounsAt(kStudy, 1);
  EXPECT_EQ(Output(),
            "  A brass lamp.\n"
            "  An open chest.\n"
            "    A gold coin. (in the chest)\n"
            "    A small casket. (in the chest)\n"
            "      A ring. (in the casket)\n"
            "    A table. (in the chest)\n"
            "  A closed crate.\n");
}

TEST_F(ListingTest, PausesBeforeTheLineAfterTheTwentyFirst) {
  console_.AddKeys("\r");
  State().LinesSincePause = 20;
  ListNounsAt(kStudy, 1);
  // The lamp's line is 2 + 13 characters and a newline, so substr(16) is the list from the chest
  // on.
  EXPECT_EQ(Output(), "  A brass lamp.\n" + kPause + kStudyList.substr(16));
  EXPECT_EQ(State().LinesSincePause, 6);
}

TEST_F(ListingTest, APlaceWithoutCountListsNoNouns) {
  // The coin and the casket still have the chest as their Location; the zero count alone keeps
  // them off the list.
  NounAt(kChest)->ContentsCount = 0;
  ListNounsAt(kChest, 2);
  EXPECT_EQ(Output(), "");
}

TEST_F(ListingTest, CreaturesAreListedWhateverTheCounts) {
  RoomAt(kStudy)->ContentsCount = 0;
  ListNounsAt(kStudy, 1);
  ListCreaturesAt(kStudy);
  EXPECT_EQ(Output(), "  A cat sleeps here.\n");
  EXPECT_EQ(State().LinesSincePause, 1);
}

TEST_F(ListingTest, AContainerInsideItselfEndsTheList) {
  NounAt(kChest)->Location = kChest;
  AdjustCount(kStudy, -1);
  AdjustCount(kChest, 1);
  // Long lists pause for a key. Keys left over at the end show that the list stopped by itself and
  // did not go round until the hundred Returns ran out.
  console_.AddKeys(std::string(100, '\r'));
  ListNounsAt(kChest, 2);
  EXPECT_GT(console_.KeysLeft(), 0u);
}

TEST_F(ListingTest, IndentAndLowerName) {
  const struct {
    int level;
    std::size_t blanks;
  } kIndents[] = {{-3, 2}, {0, 2}, {1, 2}, {2, 4}, {11, 22}, {12, 22}, {30000, 22}};
  // Two blanks a level, held between levels 1 and 11: -3 gives 2 blanks, 2 gives 4, and 30000
  // gives 22.
  for (const auto& c : kIndents) EXPECT_EQ(Indent(c.level), std::string(c.blanks, ' ')) << c.level;

  const struct {
    int number;
    std::string name;
  } kNames[] = {{kStudy, "study"}, {kChest, "chest"}, {kCat, "cat"}, {0, ""}, {1, ""}, {299, ""}};
  for (const auto& c : kNames) EXPECT_EQ(LowerName(c.number).str(), c.name) << c.number;
}

}  // namespace
}  // namespace plyx::test_support
