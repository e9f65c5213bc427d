// Game texts printed from the description file: kinds, fallbacks,
// markers, pauses and the contents of open nouns.
#include "support/case_name.h"
#include "descriptions/description_printer.h"

#include <gtest/gtest.h>

#include "parser/analyse.h"
#include "parser/find_object.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "study_world.h"

namespace plyx::test_support {
namespace {

// Runs ShowDescription in the loaded study and compares what the scripted console captured, along
// with the lines counted toward the next pause. TextCase rows each become a test of their own
// through TextTest, while MarkerCase rows are looped over inside one test. Messages are filled
// from the variables, counters and sentence words as they stand at the call, so a test sets these
// first. Console text builds up through a test, so a test that prints more than once compares the
// whole or cuts off what was there before.
struct TextCase {
  std::string name;
  TextKind kind;
  int number;
  std::string output;
  int linesCounted;  // growth of LinesSincePause
};

// Each level of nesting indents two more columns: the ring lies in the casket, which itself lies
// in the chest.
const std::string kChestContents =
    "    A gold coin. (in the chest)\n"
    "    A small casket. (in the chest)\n"
    "      A ring. (in the casket)\n";

// Text from the file counts toward the pause, blank lines included, so message 8 counts 3. Short
// descriptions and the apology count 0: the open chest prints four lines but counts 3, for its
// contents alone.
const TextCase kTexts[] = {
    {"ROOM_DESCR", TextKind::RoomDescription, kStudy, "A quiet study.\n", 1},
    {"INTRO", TextKind::Intro, 0, "Welcome to the study.\n", 1},
    {"CREATURE_DESCR", TextKind::CreatureDescription, kCat, "A cat sleeps here.\n", 0},  // no text: the short description
    // HELP and NOUN_DESCR read one table: a room's entry is its help.
    {"HELP", TextKind::Help, kStudy, "Study help.\n", 1},
    {"NOUN_DESCR", TextKind::NounDescription, kStudy, "Study help.\n", 1},
    {"HELP", TextKind::Help, kLamp, "The lamp is brass.\n", 1},
    {"NOUN_DESCR", TextKind::NounDescription, kLamp, "The lamp is brass.\n", 1},
    {"NOUN_DESCR", TextKind::NounDescription, kCrate, "A closed crate.\n", 0},  // closed: its nail stays hidden
    {"TEXT", TextKind::Text, kChest, "An open chest.\n" + kChestContents, 3},
    {"MESSAGE", TextKind::Message, 8, "Before\n\nAfter\n", 3},
    {"MESSAGE", TextKind::Message, 6, "No markers $ here, #VAR or #CTR\nPlain line.\n", 2},
    // No text, and no noun or creature to fall back on.
    {"MESSAGE", TextKind::Message, 9, "Sorry, I can't describe that.\n", 0},
    {"MESSAGE", TextKind::Message, 0, "Sorry, I can't describe that.\n", 0},
    {"MESSAGE", TextKind::Message, 251, "Sorry, I can't describe that.\n", 0},
    {"MESSAGE", TextKind::Message, -5, "Sorry, I can't describe that.\n", 0},
    {"SPECIAL", TextKind::Special, kStudy, "Sorry, I can't describe that.\n", 0},
    // A number outside the kind's table: a room has no push text, a noun
    // no special text.
    {"PUSH_DESCR", TextKind::Push, kStudy, "Sorry, I can't describe that.\n", 0},
    {"SPECIAL", TextKind::Special, kLamp, "A brass lamp.\n", 0},
    {"ROOM_DESCR", TextKind::RoomDescription, kLamp, "A brass lamp.\n", 0},  // a noun has no room text
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase.
void PrintTo(const TextCase& c, std::ostream* os) { *os << test_support::RowText(c.name + " " + std::to_string(c.number)); }

// StudyWorld already brings the GoogleTest base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class TextTest : public StudyWorld, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextTest, PrintsTheTextOrTheFallback) {
  const TextCase& c = GetParam();
  // Starting at 3 tells growth from a reset to zero, and 3 + 3 stays well below the 21 lines that
  // bring a pause, so no key is needed.
  State().LinesSincePause = 3;
  ShowDescription(c.kind, c.number);
  EXPECT_EQ(Output(), c.output);
  EXPECT_EQ(State().LinesSincePause, 3 + c.linesCounted);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextTest, ::testing::ValuesIn(kTexts), [](const auto& info) {
  return test_support::RowName(info.index, info.param.name + " " + std::to_string(info.param.number));
});

struct MarkerCase {
  int message;
  std::string output;
};

const MarkerCase kMarkers[] = {
    {1, "Variable three is 12.\n"},
    {2, "Variable three is 12.\n"},
    {3, "Counters 5 and -7.\n"},
    {4, "You put the brass lamp in the chest, Bob.\n"},
    // Markers that do not follow the form stay as they stand.
    {5, "A #VAR# B #VARX# C #VAR26# D #CTR123# E 12 F #VAR3\n"},
};

using MarkerTest = StudyWorld;

TEST_F(MarkerTest, FillsVariablesCountersAndWords) {
  State().Variables[3] = 12;
  State().Counters[1] = 5;
  State().Counters[12] = -7;
  SentenceState& s = Sentence();
  s.TypedVerb = "put";
  // The words are set by hand in upper case; the text shows them in lower case, the noun with its
  // adjective.
  s.ParsedNoun = "LAMP";
  s.ParsedPreposition = "IN";
  s.ParsedObject = "CHEST";
  s.AddresseeName = "Bob";
  for (const MarkerCase& c : kMarkers) {
    // Remembers what earlier rows wrote, so that only this row's text is compared.
    const std::string before = Output();
    ShowDescription(TextKind::Message, c.message);
    EXPECT_EQ(Output().substr(before.size()), c.output) << c.message;
  }
}

// An empty word leaves the spaces and commas around its marker in place, hence the double spaces
// and the lone comma.
TEST_F(MarkerTest, ANounWithoutAdjectiveFillsNothing) {
  Sentence().ParsedNoun = "COIN";
  Sentence().TypedVerb = "put";
  ShowDescription(TextKind::Message, 4);
  EXPECT_EQ(Output(), "You put the  coin  the , .\n");
}

TEST_F(MarkerTest, TheWordsOfTheLastCommand) {
  AnalyseCommand("GET LAMP");
  ShowDescription(TextKind::Message, 11);
  std::string line = "CAT, HELLO";
  // Changes the line in place, and FindAddressee then works on the normalised text.
  NormaliseLine(line);
  FindAddressee(line);
  ShowDescription(TextKind::Message, 12);
  EXPECT_EQ(Output(), "\nTaken: lamp.\nHello, Cat!\n");
}

TEST_F(MarkerTest, AWordThatLengthensTheLineCutsItBeforeTheNextMarker) {
  Sentence().ParsedNoun = "CANDLESTICK";
  // The name is set, so its absence from the output comes from the cut: 11 + 68 leaves room for
  // one character of the marker.
  Sentence().AddresseeName = "Bob";
  ShowDescription(TextKind::Message, 13);
  // 11 + 68 + 6 characters after $NOUN$, kept to 80: "$NAME$" is cut to "$".
  EXPECT_EQ(Output(), "candlestick" + std::string(68, 'x') + "$\n");
}

using PauseTest = StudyWorld;

std::string Lines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "Line " + std::to_string(i) + "\n";
  return text;
}

// The count starts again after the pause: 30 - 21 leaves 9. The single key must be used up, which
// shows that the pause waited for it.
TEST_F(PauseTest, ThirtyLinesPauseOnceAfterTwentyOne) {
  console_.AddKeys("\r");
  ShowDescription(TextKind::Message, 7);
  EXPECT_EQ(Output(), Lines(1, 21) + kPause + Lines(22, 30));
  EXPECT_EQ(State().LinesSincePause, 9);
  EXPECT_EQ(console_.KeysLeft(), 0u);
}

TEST_F(PauseTest, EarlierOutputCountsTowardThePause) {
  console_.AddKeys("\r\r");
  State().LinesSincePause = 15;
  ShowDescription(TextKind::Message, 7);
  EXPECT_EQ(Output(), Lines(1, 6) + kPause + Lines(7, 27) + kPause + Lines(28, 30));
  EXPECT_EQ(State().LinesSincePause, 3);
}

// The second message shows that a failed read does not spoil the next one. The damaged table entry
// does not outlive the test, since SetUp loads the game again.
TEST_F(StudyWorld, AReadErrorSaysSoAndPlayGoesOn) {
  Tables().MessageText[10] = {30000, 3};  // past the end of the file
  State().Variables[3] = 1;
  ShowDescription(TextKind::Message, 10);
  ShowDescription(TextKind::Message, 1);
  EXPECT_EQ(Output(),
            "Sorry, the description file cannot be read: this text is lost.\n"
            "Variable three is 1.\n");
}

}  // namespace
}  // namespace plyx::test_support

namespace plyx::test_support {
namespace {

TEST_F(StudyWorld, EveryKindAndNumberPrintsSomethingBounded) {
  // Covers both ends of the 16-bit range and the numbers on either side of 200, 251, 300 and 400.
  const int kNumbers[] = {-32768, -1, 0, 1, 2, 3, 7, 198, 199, 200, 201, 250, 251,
                          299, 300, 301, 399, 400, 1000, 32767};
  // Enough Returns for the pauses that come up while all the kinds and numbers are printed.
  console_.AddKeys(std::string(2000, '\r'));
  for (TextKind kind : kTextKinds)
    for (int number : kNumbers) {
      const std::size_t before = Output().size();
      ShowDescription(kind, number);
      EXPECT_GT(Output().size(), before) << static_cast<int>(kind) << " " << number;
    }
}

}  // namespace
}  // namespace plyx::test_support
