// Several things of one name: the adjective, presence and the question.
#include <gtest/gtest.h>

#include "support/case_name.h"
#include "database/world.h"
#include "parser_world.h"

namespace plyx::test_support {
namespace {

// Checks how the parser settles on one thing when several share a name, and how it takes an
// addressee off the front of a line. WhichTest scripts the player's keys before running the line,
// then compares the chosen numbers, the stop flag and the whole dialogue. The presence tests
// script no keys, since location or adjective has to decide alone. The addressee tests call
// FindAddressee directly, and then through RunLine to show that the commands after the name are
// still played.
constexpr int kHall = 2, kCellar = 3;
constexpr int kRedKey = 202, kBlueKey = 203, kSmoothStone = 209, kTinCup = 220;

struct WhichCase {
  std::string line, answer;  // the answer's keys, Return included
  int nounNumber, objectNumber;
  bool stopLine;
  std::string output;
};

// The keys are offered in the order of their numbers, 202 before 203.
const std::string kKeyQuestion = "Which \"key\", the RED KEY or the BLUE KEY?\n";
const std::string kSpecificKey =
    "Please repeat your command again and this time try to\n"
    "be more specific about which \"key\" you mean.\n";

// A number alone does not mean success. After GREEN, which fits neither key, the noun's number is
// still 203, and only StopLine tells that nothing was chosen. A thing without an adjective is
// offered as NO_ADJ, and small letters are echoed as capitals, so red shows as RED.
const WhichCase kCases[] = {
    {"GET KEY", "BLUE\r", kBlueKey, 0, false, "\n" + kKeyQuestion + "BLUE\n\n"},
    {"GET KEY", "red\r", kRedKey, 0, false, "\n" + kKeyQuestion + "RED\n\n"},
    // When several adjectives occur, the last candidate in the list wins.
    {"GET KEY", "BLUE OR RED\r", kBlueKey, 0, false, "\n" + kKeyQuestion + "BLUE OR RED\n\n"},
    {"GET KEY", "GREEN\r", kBlueKey, 0, true, "\n" + kKeyQuestion + "GREEN\n\n" + kSpecificKey},
    {"GET CUP", "TIN\r", kTinCup, 0, false,
     "\nWhich \"cup\", the NO_ADJ CUP or the TIN CUP?\nTIN\n\n"},
    {"PUT LAMP IN KEY", "RED\r", 200, kRedKey, false, "\n" + kKeyQuestion + "RED\n\n"},
    // Six present: no question at all.
    {"GET BALL", "", 216, 0, true,
     "\nPlease repeat your command again and this time try to\n"
     "be more specific about which \"ball\" you mean.\n"},
};

void PrintTo(const WhichCase& c, std::ostream* os) { *os << test_support::RowText(c.line + " " + c.answer); }

class WhichTest : public ParserWorld, public ::testing::WithParamInterface<WhichCase> {};

TEST_P(WhichTest, AsksAndTakesTheAnswer) {
  const WhichCase& c = GetParam();
  // The keys must be waiting before the line runs, because the question is asked and answered
  // inside RunLine.
  console_.AddKeys(c.answer);
  const SentenceState s = RunLine(c.line).back();
  EXPECT_EQ(s.ParsedNounNumber, c.nounNumber);
  EXPECT_EQ(s.ParsedObjectNumber, c.objectNumber);
  EXPECT_EQ(s.StopLine, c.stopLine);
  EXPECT_EQ(Output(), c.output);
  // The answer has to be read up to its Return, or the rest would be taken by the next prompt.
  EXPECT_EQ(console_.KeysLeft(), 0u);
}

// GET KEY stands in four rows, so the answer is joined to the line to tell them apart.
INSTANTIATE_TEST_SUITE_P(Answers, WhichTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  return test_support::RowName(info.index, info.param.line + " " + info.param.answer);
});

struct PresenceCase {
  std::string line;
  // The hall counts as present and the cellar as absent.
  int redKeyAt, blueKeyAt;
  int nounNumber;
};

const PresenceCase kPresence[] = {
    {"GET KEY", kCellar, kHall, kBlueKey},    // only one present: that one
    {"GET KEY", kHall, kCellar, kRedKey},
    {"GET KEY", kCellar, kCellar, kRedKey},   // none present: the first
    {"GET RED KEY", kCellar, kHall, kRedKey}, // the adjective decides, present or not
    {"GET BLUE KEY", kHall, kCellar, kBlueKey},
};

// The rows share one world, so each sets both keys and depends on nothing an earlier row left. The
// five newlines at the end, one for each row, prove that no question was written.
TEST_F(ParserWorld, PresenceDecidesWithoutAQuestion) {
  for (const PresenceCase& c : kPresence) {
    NounAt(kRedKey)->Location = static_cast<int16>(c.redKeyAt);
    NounAt(kBlueKey)->Location = static_cast<int16>(c.blueKeyAt);
    const SentenceState s = RunLine(c.line).back();
    EXPECT_EQ(s.ParsedNounNumber, c.nounNumber) << c.line << " " << c.redKeyAt << c.blueKeyAt;
    EXPECT_FALSE(s.StopLine);
  }
  EXPECT_EQ(Output(), "\n\n\n\n\n");
}

// With no stone present the lowest number wins, 209. ROUGH picks 210 although it is just as
// absent.
TEST_F(ParserWorld, AbsentThingsOfOneNameGiveTheFirst) {
  EXPECT_EQ(RunLine("GET STONE").back().ParsedNounNumber, kSmoothStone);
  EXPECT_EQ(RunLine("GET ROUGH STONE").back().ParsedNounNumber, kSmoothStone + 1);
}

struct AddresseeCase {
  std::string line;  // as typed
  int number;
  std::string name, rest;
};

// The name follows the word typed, not the record: EVERYONE and EVERYBODY are both 107 but keep
// their own names. NormaliseLine has already made the comma an AND, which must go along with the
// name. The blanks left around the rest are part of what is expected.
const AddresseeCase kAddressees[] = {
    {"BOB, GIVE ME THE KEY", 300, "Bob", " GIVE ME THE KEY  "},
    {"BOB GET LAMP", 300, "Bob", " GET LAMP "},
    {"BEAST, HELLO", 301, "Beast", " HELLO  "},
    {"EVERYONE, SIT", 107, "Everyone", " SIT  "},
    {"EVERYBODY, SIT", 107, "Everybody", " SIT  "},
    {"ANYBODY, SIT", 106, "Anybody", " SIT  "},
    {"ANYONE, SIT", 106, "Anyone", " SIT  "},
    {"GET LAMP", 0, "", "GET LAMP"},
    {"", 0, "", ""},
};

TEST_F(ParserWorld, FindAddresseeTakesTheNameOff) {
  for (const AddresseeCase& c : kAddressees) {
    // Planted so that the rows without an addressee prove the old number and name are cleared.
    Sentence().AddresseeNumber = 999;
    Sentence().AddresseeName = "Stale";
    std::string line = c.line;
    NormaliseLine(line);
    FindAddressee(line);
    EXPECT_EQ(Sentence().AddresseeNumber, c.number) << c.line;
    EXPECT_EQ(Sentence().AddresseeName.str(), c.name) << c.line;
    EXPECT_EQ(line, c.rest) << c.line;
  }
}

// The addressee is found once for the whole line, so the second command must still carry 300.
TEST_F(ParserWorld, AnAddressedLineGoesOnWithItsCommands) {
  const std::vector<SentenceState> after = RunLine("BOB, GET LAMP AND BOOK");
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].ParsedVerb.str(), "GET");
  EXPECT_EQ(after[0].ParsedNounNumber, 200);
  EXPECT_EQ(after[1].ParsedNounNumber, 204);
  EXPECT_EQ(after[1].AddresseeNumber, 300);
}

}  // namespace
}  // namespace plyx::test_support
