// Redirection: every placeholder with the numbers it carries over, a
// target verb with and without commands, the every-turn pass's scratch
// words, and the guard against a chain that comes back on itself.
#include <string>

#include "engine_world.h"
#include "support/case_name.h"

namespace plyx::test_support {
namespace {

// Typed to the elf: verb DUMMY_VERB1 (RING), noun LAMP (200), object BAG
// (201), addressee Elf (300).
constexpr const char* kTyped = "ELF, RING LAMP WITH BAG";

struct RedirectCase {
  const char* name;
  const char* target;  // the redirect line's words
  const char* verb;
  const char* noun;
  const char* object;
  int16 nounNumber;
  int16 objectNumber;
};

const RedirectCase kRedirects[] = {
    {"KeepsNounAndObject", "GET NOUN OBJECT", "GET", "LAMP", "BAG", 200, 201},
    {"SwapsNounAndObject", "GET OBJECT NOUN", "GET", "BAG", "LAMP", 201, 200},
    {"ObjectInBothSlots", "GET OBJECT OBJECT", "GET", "BAG", "BAG", 201, 201},
    {"NounInBothSlots", "GET NOUN NOUN", "GET", "LAMP", "LAMP", 200, 200},
    {"VerbInEverySlot", "VERB VERB VERB", "DUMMY_VERB1", "DUMMY_VERB1", "DUMMY_VERB1", 200, 201},
    {"NounAsTheVerb", "NOUN ANY ANY", "LAMP", "ANY", "ANY", 200, 201},
    {"NameInEverySlot", "NAME NAME NAME", "ELF", "ELF", "ELF", 300, 300},
    // Other words stay as written, and the numbers are not looked up anew.
    {"PlainWords", "DROP COIN ANY", "DROP", "COIN", "ANY", 200, 201},
};

void PrintTo(const RedirectCase& c, std::ostream* os) { *os << test_support::RowText(c.name); }

class RedirectTest : public EngineWorld, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(RedirectTest, FillsThePlaceholders) {
  const RedirectCase& c = GetParam();
  // The target verb's commands end the sentence, so the words stay as
  // the redirection left them; flag 5 keeps the every-turn commands
  // (verb 0) quiet until the redirection.
  const std::string commands = std::string("command DUMMY_VERB1 for ELF\n  SetFlag 5\n  Redirect\n") +
                               "  redirect " + c.target + "\n" +
                               "command ANY\n  FlagOn 5\n  SetFlag 1\n  DoneWithTurn\n" +
                               "command GET\n  SetFlag 1\n  DoneWithTurn\n" +
                               "command DROP\n  SetFlag 1\n  DoneWithTurn\n";
  std::string error;
  ASSERT_TRUE(Load(commands, error)) << error;
  Type(kTyped);
  const SentenceState& s = Sentence();
  EXPECT_EQ(s.ParsedVerb.str(), c.verb);
  EXPECT_EQ(s.ParsedNoun.str(), c.noun);
  EXPECT_EQ(s.ParsedObject.str(), c.object);
  EXPECT_EQ(s.ParsedNounNumber, c.nounNumber);
  EXPECT_EQ(s.ParsedObjectNumber, c.objectNumber);
  EXPECT_EQ(s.AddresseeNumber, kElf);
  EXPECT_EQ(SetFlags(), "15") << "the target verb's command ran";
}

INSTANTIATE_TEST_SUITE_P(Placeholders, RedirectTest, ::testing::ValuesIn(kRedirects),
                         [](const ::testing::TestParamInfo<RedirectCase>& info) {
                           return RowName(info.index, info.param.name);
                         });

using Redirection = EngineWorld;

// The new words select among the target verb's commands, and the rest of
// the selection sees them.
TEST_F(Redirection, TheNewWordsSelectTheTargetsCommands) {
  std::string error;
  ASSERT_TRUE(Load("command DUMMY_VERB1\n  Redirect\n  redirect DROP OBJECT NOUN\n"
                   "command DROP LAMP\n  SetFlag 1\n"
                   "command DROP BAG LAMP\n  SetFlag 2\n"
                   "command DROP BAG\n  SetFlag 3\n  DoneWithTurn\n",
                   error))
      << error;
  EXPECT_EQ(Type("RING LAMP WITH BAG"), "\n");
  EXPECT_EQ(SetFlags(), "23");
}

// A target verb without commands: the call ends and the built-in verb
// handles the new sentence.
TEST_F(Redirection, ToAVerbWithoutCommandsTheBuiltInVerbAnswers) {
  std::string error;
  ASSERT_TRUE(Load("command DUMMY_VERB1\n  Redirect\n  redirect WAIT\n"
                   "command DUMMY_VERB1\n  SetFlag 1\n",
                   error))
      << error;
  EXPECT_EQ(Type("RING"), "\nTime passes...\n");
  EXPECT_EQ(SetFlags(), "");
  EXPECT_EQ(Sentence().ParsedVerb.str(), "WAIT");
}

// In the every-turn pass only the scratch words change.
TEST_F(Redirection, InTheEveryTurnPassTheSentenceStays) {
  std::string error;
  ASSERT_TRUE(Load("command ANY\n  NOT FlagOn 6\n  SetFlag 6\n  Redirect\n  redirect DROP COIN\n"
                   "command DROP COIN\n  SetFlag 2\n",
                   error))
      << error;
  EXPECT_EQ(Type("WAIT"), "\nTime passes...\n");
  EXPECT_EQ(SetFlags(), "26");
  EXPECT_EQ(Sentence().ParsedVerb.str(), "WAIT");
}

// A chain that comes back on itself stops after 100 redirections; the
// turn goes on.
TEST_F(Redirection, AChainThatLoopsIsStopped) {
  std::string error;
  ASSERT_TRUE(Load("command DUMMY_VERB1\n  AddToVariable 1 1\n  Redirect\n  redirect DUMMY_VERB1\n",
                   error))
      << error;
  const std::string out = Type("RING AND WAIT");
  EXPECT_EQ(out.rfind("\nERROR: too many redirections in CMD # 1\n", 0), 0u) << out;
  EXPECT_NE(out.find("Time passes...\n"), std::string::npos) << out;
  EXPECT_EQ(State().Variables[1], 101);
  EXPECT_EQ(State().MoveCount, 2);
}

// A redirection with no record after it redirects nothing.
TEST_F(Redirection, WithNoRecordAfterItNothingHappens) {
  std::string error;
  ASSERT_TRUE(Load("command WAIT\n  SetFlag 1\n  raw 127\n  SetFlag 2\n", error)) << error;
  EXPECT_EQ(Type("WAIT"), "\nTime passes...\n");
  EXPECT_EQ(SetFlags(), "1");
}

}  // namespace
}  // namespace plyx::test_support
