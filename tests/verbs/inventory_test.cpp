// INVENTORY: the two headings by the counts, the 22-character lines and
// the contents of open containers in the hands and on the body.
#include "verbs_world.h"

namespace plyx::test_support {
namespace {

// A row says where things are put and gives the whole text INVENTORY must answer with, leading
// newline and indents included, so a lost blank line fails the row as surely as a wrong name.
struct InventoryCase {
  std::string name;
  Placements placed;
  std::string output;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// InventoryCase; without it a failing row is printed as raw bytes.
void PrintTo(const InventoryCase& c, std::ostream* os) { *os << c.name; }

// The order listed is not the order of placement: the candlesticks are placed before the anvil but
// come after it. The cut counts the indent, so two spaces and the 20 characters of "sevenbranched
// candle" make 22. Lines for contents may be longer: the iron key's has 28.
const InventoryCase kInventories[] = {
    {"Nothing", {{kLamp, kHall}}, "\nI'm not carrying anything.\n"},
    {"LinesCutAt22AndNoAdjective", {{kCandlesticks, kCarried}, {kAnvil, kCarried}, {kHat, kWorn}},
     "\nI'm carrying the following:\n  anvil\n  sevenbranched candle\n"
     "I am wearing the following:\n  felt hat\n"},
    {"OpenBagWithItsContents", {{kBag, kCarried}, {kStone, kBag}, {kIronKey, kBag}},
     "\nI'm carrying the following:\n  leather bag\n    an iron key (in the bag)\n"
     "    a grey stone (in the bag)\n"},
    {"ClosedBoxHidesItsContents", {{kBox, kCarried}, {kCoin, kBox}},
     "\nI'm carrying the following:\n  small box\n"},
    {"OpenContainerNestedInAnother", {{kBag, kCarried}, {kPurse, kBag}, {kStone, kPurse}},
     "\nI'm carrying the following:\n  leather bag\n    a silk purse (in the bag)\n"
     "      a grey stone (in the purse)\n"},
    {"OnlyWorn", {{kSatchel, kWorn}, {kStone, kSatchel}},
     "\nI'm not carrying anything.\nI am wearing the following:\n  canvas satchel\n"
     "    a grey stone (in the satchel)\n"},
};

class InventoryTest : public VerbsWorld, public ::testing::WithParamInterface<InventoryCase> {};

TEST_P(InventoryTest, ListsWhatIsCarriedAndWorn) {
  const InventoryCase& c = GetParam();
  Place(c.placed);
  EXPECT_EQ(Type("INVENTORY"), c.output);
  EXPECT_TRUE(test_support::CountsAreConsistent());
}

INSTANTIATE_TEST_SUITE_P(Table, InventoryTest, ::testing::ValuesIn(kInventories),
                         [](const auto& info) { return info.param.name; });

using InventoryWorld = VerbsWorld;

// The headings follow the counts, not a search of the nouns.
TEST_F(InventoryWorld, TheHeadingsFollowTheCounts) {
  // The count is raised with nothing in the hands, so the heading stands with no lines under it.
  // The world is inconsistent on purpose here, which is why this test doesn't check the counts.
  State().CarriedCount = 1;
  EXPECT_EQ(Type("I"), "\nI'm carrying the following:\n");
}

}  // namespace
}  // namespace plyx::test_support
