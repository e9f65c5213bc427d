// Typed lines against the fixture game: the sentence after each simple
// command and everything the analysis writes.
#include <gtest/gtest.h>

#include "support/case_name.h"
#include "parser/word_list.h"
#include "parser_world.h"

namespace plyx::test_support {
namespace {

// Runs typed lines through normalising, cutting and analysing, and compares the parser's state
// with tables of expected results. A row of kLines goes through RunLine, which hands back a copy
// of the sentence for each simple command, and LineTest checks these copies against the row's
// Expect entries and the console text against its output. The pronoun tests run lines in one
// loaded game, because what IT means must outlast a command or a line. The last two tests call
// NormaliseLine and SplitWords directly, so a fault in those early steps shows apart from the
// analysis.
struct Expect {
  // Not explicit, so a row can write a plain braced list. The noun's number comes before the
  // object's and both are ints, so the compiler won't notice a swap: PUT LAMP IN BOX is 200, 201.
  // Leaving out the last three arguments means a command that lets the line go on and has no
  // adjectives.
  Expect(std::string v, std::string n, std::string p, std::string o, int nn, int on,
         std::string typed, bool stop = false, std::string na = "", std::string oa = "")
      : verb(v), noun(n), preposition(p), object(o), nounNumber(nn), objectNumber(on),
        typedVerb(typed), stopLine(stop), nounAdjective(na), objectAdjective(oa) {}
  // A failed command leaves its words where they stood when it failed. LOOK UNDER XYZZY still has
  // UNDER as its noun and XYZZY as its preposition, while LOOK UNDER BED ends with BED as both
  // noun and object.
  std::string verb, noun, preposition, object;
  // Zero means that no thing was settled. A number typed as the object, the 42 of TURN DIAL TO 42,
  // has zero too, and PUT LAMP IN XYZZY expects zero even for the lamp, which is a known word.
  int nounNumber, objectNumber;
  // The player's own verb in small letters, with abbreviations written out: TAKE keeps "take"
  // though the verb becomes GET, and EXT becomes "extinguish". It is one blank when no verb was
  // found, but empty for a blank line.
  std::string typedVerb;
  // RunLine stops after a command that sets this, so an entry with true has to be the last one in
  // its row.
  bool stopLine;
  std::string nounAdjective, objectAdjective;
};

struct LineCase {
  std::string line;
  std::vector<Expect> commands;  // one per simple command analysed
  // The text of all the row's commands run together. A command that succeeds adds just one
  // newline, so GET LAMP, BOOK gives two.
  std::string output;
};

// A command that succeeds with at most a verb and a noun. Rows with a preposition, an adjective or
// a failure spell out the whole Expect.
Expect Ok(std::string verb, std::string noun, int nounNumber, std::string typed) {
  return {verb, noun, "", "", nounNumber, 0, typed, false, "", ""};
}

// A command without a verb takes the previous one: in GET LAMP, BOOK the second command is GET
// BOOK. RunLine starts each line with a blank previous verb, which is why both commands of BOOK
// AND LAMP expect " ". The limit is twelve words, and articles count although they are dropped:
// GET LAMP with ten As passes, with eleven it fails. Words are cut to 22 characters, so the
// thirty-letter noun is reported only as far as its V.
const LineCase kLines[] = {
    // Verbs as typed, abbreviated and rephrased.
    {"GET LAMP", {Ok("GET", "LAMP", 200, "get")}, "\n"},
    {"TAKE LAMP", {Ok("GET", "LAMP", 200, "take")}, "\n"},
    {"PICK UP THE LAMP", {Ok("GET", "LAMP", 200, "pick up")}, "\n"},
    {"TAKE OFF LAMP", {Ok("REMOVE", "LAMP", 200, "take off")}, "\n"},
    {"LOOK AT PAINTING", {Ok("EXAMINE", "PAINTING", 207, "look at")}, "\n"},
    {"LOOK IN PAINTING", {Ok("EXAMINE", "PAINTING", 207, "look at")}, "\n"},
    {"GO IN", {Ok("ENTER", "", 0, "go into")}, "\n"},
    {"GO INTO", {Ok("ENTER", "", 0, "go into")}, "\n"},
    {"TALK TO BOB", {Ok("TELL", "BOB", 300, "talk to")}, "\n"},
    {"TALK WITH BOB", {Ok("TELL", "BOB", 300, "talk with")}, "\n"},
    {"PUT DOWN LAMP", {Ok("DROP", "LAMP", 200, "put down")}, "\n"},
    {"PUT ON LAMP", {Ok("WEAR", "LAMP", 200, "put on")}, "\n"},
    {"PUT OUT LAMP", {Ok("EXTINGUISH", "LAMP", 200, "put out")}, "\n"},
    {"DUMP LAMP", {Ok("THROW", "LAMP", 200, "dump")}, "\n"},
    {"SCREAM", {Ok("YELL", "", 0, "scream")}, "\n"},
    {"INSPECT BOX", {Ok("EXAMINE", "BOX", 201, "inspect")}, "\n"},
    {"KILL BOB", {Ok("ATTACK", "BOB", 300, "kill")}, "\n"},
    {"TOUCH LAMP", {Ok("PUSH", "LAMP", 200, "touch")}, "\n"},
    {"SHOOT BOB", {Ok("FIRE", "BOB", 300, "shoot")}, "\n"},
    {"SHUT BOX", {Ok("CLOSE", "BOX", 201, "shut")}, "\n"},
    {"EXT LAMP", {Ok("EXTINGUISH", "LAMP", 200, "extinguish")}, "\n"},
    {"EX BOX", {Ok("EXAMINE", "BOX", 201, "examine")}, "\n"},
    {"LEAVE", {Ok("EXIT", "", 0, "exit")}, "\n"},
    {"N", {Ok("NORTH", "", 0, "north")}, "\n"},
    {"SW", {Ok("SOUTHWEST", "", 0, "southwest")}, "\n"},
    {"L", {Ok("LOOK", "", 0, "look")}, "\n"},
    {"I", {Ok("INVENTORY", "", 0, "inventory")}, "\n"},
    {"Q", {Ok("QUIT", "", 0, "quit")}, "\n"},
    {"CHANGE_LOCATION", {Ok("CHANGE_LOCATIONS", "", 0, "change_locations")}, "\n"},
    {"VERB", {Ok("VERB", "", 0, "verb")}, "\n"},
    {"ANY", {Ok("ANY", "", 0, "any")}, "\n"},
    // SCORE names no thing, yet SHOW SCORE asks for the score.
    {"SHOW SCORE", {Ok("SHOW", "SCORE", 0, "show")}, "\n"},
    {"GET SCORE", {{"GET", "SCORE", "", "", 0, 0, "get", true}},
     "\nI don't understand score as a noun.\n"},
    // A phrase word without its particle is no verb.
    {"PICK LAMP", {{"PICK", "LAMP", "", "", 0, 0, " ", true}},
     "\nI don't understand pick as a verb.\n"},
    {"GO", {{"GO", "", "", "", 0, 0, " ", true}}, "\nI don't understand go as a verb.\n"},
    // Game synonyms (the higher verb wins) and the room's (they override).
    {"FROB", {Ok("DUMMY_VERB2", "", 0, "frob")}, "\n"},
    {"ZAP", {Ok("PUSH", "", 0, "zap")}, "\n"},
    {"SHOVE LAMP", {Ok("PUSH", "LAMP", 200, "shove")}, "\n"},
    // Nouns by synonym, creatures, numbers; the record's name stands.
    {"GET PENNY", {Ok("GET", "COIN", 208, "get")}, "\n"},
    {"GET BOB", {Ok("GET", "BOB", 300, "get")}, "\n"},
    {"GET BEAST", {Ok("GET", "TROLL", 301, "get")}, "\n"},
    {"TURN DIAL TO 42", {{"TURN", "DIAL", "TO", "42", 217, 0, "turn"}}, "\n"},
    // Prepositions and the reordering of verb, preposition, noun.
    {"PUT LAMP IN BOX", {{"PUT", "LAMP", "IN", "BOX", 200, 201, "put"}}, "\n"},
    {"PUT RED LAMP IN BIG BOX",
     {{"PUT", "LAMP", "IN", "BOX", 200, 201, "put", false, "RED", "BIG"}}, "\n"},
    {"PLACE LAMP IN BOX", {{"PUT", "LAMP", "IN", "BOX", 200, 201, "place"}}, "\n"},
    {"LOOK UNDER BED", {{"LOOK", "BED", "UNDER", "BED", 206, 206, "look"}}, "\n"},
    {"GET LAMP WITH", {{"GET", "LAMP", "WITH", "", 200, 0, "get"}}, "\n"},
    {"UNLOCK DOOR", {Ok("UNLOCK", "DOOR", 205, "unlock")}, "\n"},
    // Whatever follows a direction is taken unchecked.
    {"N BLAH", {Ok("NORTH", "BLAH", 0, "north")}, "\n"},
    {"ENTER XYZZY", {Ok("ENTER", "XYZZY", 0, "enter")}, "\n"},
    {"SPECIAL XYZZY", {Ok("SPECIAL", "XYZZY", 0, "special")}, "\n"},
    // A word resolved once in the sentence keeps its thing: no question.
    {"PUT RED KEY IN KEY", {{"PUT", "KEY", "IN", "KEY", 202, 202, "put", false, "RED", ""}}, "\n"},
    // Word forms.
    {"GET LAMP.", {Ok("GET", "LAMP", 200, "get")}, "\n"},
    {"GET ---LAMP", {Ok("GET", "LAMP", 200, "get")}, "\n"},
    {"GET LAMP A A A A A A A A A A", {Ok("GET", "LAMP", 200, "get")}, "\n"},
    // Failures.
    {"", {{"", "", "", "", 0, 0, "", true}}, "\nEh?\n"},
    {"   ", {{"", "", "", "", 0, 0, "", true}}, "\nEh?\n"},
    // Not blank, but no word in it: the empty first word is no verb.
    {"...", {{"", "", "", "", 0, 0, " ", true}}, "\nI don't understand  as a verb.\n"},
    {"XYZZY", {{"XYZZY", "", "", "", 0, 0, " ", true}}, "\nI don't understand xyzzy as a verb.\n"},
    {"DON'T", {{"DON'T", "", "", "", 0, 0, " ", true}}, "\nI don't understand don't as a verb.\n"},
    {"X-RAY", {{"X-RAY", "", "", "", 0, 0, " ", true}}, "\nI don't understand x-ray as a verb.\n"},
    {"'TIS", {{"TIS", "", "", "", 0, 0, " ", true}}, "\nI don't understand tis as a verb.\n"},
    {"EXAMINE XYZZY", {{"EXAMINE", "XYZZY", "", "", 0, 0, "examine", true}},
     "\nI see nothing unusual.\n"},
    {"GET XYZZY", {{"GET", "XYZZY", "", "", 0, 0, "get", true}},
     "\nI don't understand xyzzy as a noun.\n"},
    {"GET ABCDEFGHIJKLMNOPQRSTUVWXYZABCD",
     {{"GET", "ABCDEFGHIJKLMNOPQRSTUV", "", "", 0, 0, "get", true}},
     "\nI don't understand abcdefghijklmnopqrstuv as a noun.\n"},
    {"GET LAMP XYZZY", {{"GET", "LAMP", "XYZZY", "", 0, 0, "get", true}},
     "\nI don't understand xyzzy as a preposition\n"},
    {"PUT LAMP IN XYZZY", {{"PUT", "LAMP", "IN", "XYZZY", 0, 0, "put", true}},
     "\nI don't understand xyzzy as the object of a preposition.\n"},
    {"LOOK UNDER XYZZY", {{"LOOK", "UNDER", "XYZZY", "", 0, 0, "look", true}},
     "\nI don't understand xyzzy as the object of a preposition.\n"},
    {"GET LAMP A A A A A A A A A A A", {{"GET", "LAMP", "", "", 0, 0, "get", true}},
     "\nHold it! There's too many words in your sentence\n"},
    // Several commands on one line.
    {"GET LAMP, BOOK", {Ok("GET", "LAMP", 200, "get"), Ok("GET", "BOOK", 204, "get")}, "\n\n"},
    {"GET LAMP THEN N", {Ok("GET", "LAMP", 200, "get"), Ok("NORTH", "", 0, "north")}, "\n\n"},
    {"BOOK AND LAMP", {Ok(" ", "BOOK", 204, " "), Ok(" ", "LAMP", 200, " ")}, "\n\n"},
    {"GET LAMP AND XYZZY",
     {Ok("GET", "LAMP", 200, "get"), {"XYZZY", "", "", "", 0, 0, "get", true}},
     "\n\nI don't understand xyzzy as either a verb or a noun.\n"},
    {"UNLOCK DOOR, WITH CARD",
     {{"UNLOCK", "DOOR", "WITH", "CARD", 205, 218, "unlock"},
      {"WITH", "CARD", "", "", 0, 0, "unlock", true}},
     "\n\nI don't understand with as either a verb or a noun.\n"},
    {"TAKE CARD AND UNLOCK DOOR",
     {Ok("GET", "CARD", 218, "take"), {"UNLOCK", "DOOR", "", "", 0, 0, "unlock", true}},
     "\n\nYou need a preposition and object whenever you try to \"unlock door\"!\n"},
    {"UNLOCK DOOR WITH CARD AND BOX WITH CARD",
     {{"UNLOCK", "DOOR", "WITH", "CARD", 205, 218, "unlock"},
      {"UNLOCK", "BOX", "WITH", "CARD", 201, 218, "unlock"}},
     "\n\n"},
    {"UNLOCK DOOR WITH CARD AND BOOK",
     {{"UNLOCK", "DOOR", "WITH", "CARD", 205, 218, "unlock"},
      {"BOOK", "", "", "", 0, 0, "unlock", true}},
     "\n\nYou need a preposition and object whenever you try to \"unlock book\"!\n"},
    // The search of the rest of the line forgets the failure before it.
    {"UNLOCK XYZZY AND WITH CARD",
     {{"UNLOCK", "XYZZY", "WITH", "CARD", 0, 218, "unlock"},
      {"WITH", "CARD", "", "", 0, 0, "unlock", true}},
     "\nI don't understand xyzzy as a noun.\n"
     "\nI don't understand with as either a verb or a noun.\n"},
    // A verbless command keeps the adjective in front of its noun.
    {"GET LAMP AND RED KEY",
     {Ok("GET", "LAMP", 200, "get"), {"GET", "KEY", "", "", 202, 0, "get", false, "RED", ""}},
     "\n\n"},
    // A verbless command of twelve words loses its last word to the verb.
    {"GET LAMP AND BOOK IN BOX X X X X X X X X",
     {Ok("GET", "LAMP", 200, "get"), {"GET", "BOOK", "IN", "BOX", 204, 201, "get"}},
     "\n\n"},
    // Pronouns.
    {"GET LAMP AND DROP IT", {Ok("GET", "LAMP", 200, "get"), Ok("DROP", "LAMP", 200, "drop")},
     "\n\n"},
    {"LOOK AND GET IT", {Ok("LOOK", "", 0, "look"), Ok("GET", "", 0, "get")}, "\n\n"},
    {"GET BOB AND KILL HIM", {Ok("GET", "BOB", 300, "get"), Ok("ATTACK", "BOB", 300, "kill")},
     "\n\n"},
    {"GET BOX AND PUT LAMP IN IT",
     {Ok("GET", "BOX", 201, "get"), {"PUT", "LAMP", "IN", "BOX", 200, 201, "put"}}, "\n\n"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << test_support::RowText(c.line); }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one ParserWorld already has. SetUp loads the game anew for each row.
class LineTest : public ParserWorld, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, GivesTheSentenceAndTheMessages) {
  const LineCase& c = GetParam();
  // These are copies taken after each command. Sentence() is one shared record that the next
  // command overwrites, so reading it here would show only the last command.
  const std::vector<SentenceState> after = RunLine(c.line);
  // Has to stop the test on a mismatch, since the loop uses the same index for both lists and
  // would read past the end of the shorter row.
  ASSERT_EQ(after.size(), c.commands.size()) << c.line;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const SentenceState& s = after[i];
    const Expect& e = c.commands[i];
    // Adds the line and the command's number, counted from 1, to each failure inside the loop.
    SCOPED_TRACE(c.line + " / command " + std::to_string(i + 1));
    EXPECT_EQ(s.ParsedVerb.str(), e.verb);
    EXPECT_EQ(s.ParsedNoun.str(), e.noun);
    EXPECT_EQ(s.ParsedPreposition.str(), e.preposition);
    EXPECT_EQ(s.ParsedObject.str(), e.object);
    EXPECT_EQ(s.ParsedNounNumber, e.nounNumber);
    EXPECT_EQ(s.ParsedObjectNumber, e.objectNumber);
    EXPECT_EQ(s.TypedVerb.str(), e.typedVerb);
    EXPECT_EQ(s.StopLine, e.stopLine);
    EXPECT_EQ(s.ParsedNounAdjective.str(), e.nounAdjective);
    EXPECT_EQ(s.ParsedObjectAdjective.str(), e.objectAdjective);
  }
  EXPECT_EQ(Output(), c.output) << c.line;
}

// GoogleTest needs unique names of letters, digits and underscores. Lines such as "..." or an
// empty one are no such names, so RowName is given the row's index as well as its line.
INSTANTIATE_TEST_SUITE_P(Lines, LineTest, ::testing::ValuesIn(kLines), [](const auto& info) {
  return test_support::RowName(info.index, info.param.line);
});

using AnalyseTest = ParserWorld;

// RunLine resets the previous verb but leaves the pronoun alone, so IT in the second line still
// means the RED KEY of the first. Two keys share the name, and without the kept adjective the
// parser would have to ask which one.
TEST_F(AnalyseTest, ThePronounKeepsTheAdjectiveAcrossLines) {
  RunLine("GET RED KEY");
  // Copied by value, because the vector that RunLine returns is gone at the end of this statement.
  // It has at least one element, as the loop stores a sentence before it can stop.
  const SentenceState s = RunLine("DROP IT").back();
  EXPECT_EQ(s.ParsedVerb.str(), "DROP");
  EXPECT_EQ(s.ParsedNoun.str(), "KEY");
  EXPECT_EQ(s.ParsedNounNumber, 202);
  EXPECT_EQ(Output(), "\n\n");  // no question: the adjective decides
}

// IT is looked up again from PENNY and reaches 208 through the synonym. PronounNoun still holds
// PENNY after DROP IT, so using the pronoun does not replace the word with COIN.
TEST_F(AnalyseTest, ThePronounRemembersTheWordAsTyped) {
  const SentenceState s = RunLine("GET PENNY AND DROP IT").back();
  EXPECT_EQ(s.ParsedNoun.str(), "COIN");
  EXPECT_EQ(s.ParsedNounNumber, 208);
  EXPECT_EQ(s.PronounNoun.str(), "PENNY");
}

// IT turns into an empty noun and the command counts as a plain GET. StopLine stays false, so
// later commands on such a line would still be played.
TEST_F(AnalyseTest, APronounWithNothingBeforeItNamesNothing) {
  const SentenceState s = RunLine("GET IT").back();
  EXPECT_EQ(s.ParsedNoun.str(), "");
  EXPECT_EQ(s.ParsedNounNumber, 0);
  EXPECT_FALSE(s.StopLine);
}

struct NormaliseCase {
  std::string line, normalised;
};

// Commas and semicolons become AND, the word at which the line is later cut into commands. Two
// commas in a row, as in A,,B, must still give a single AND.
const NormaliseCase kNormalised[] = {
    {"GET LAMP, BOOK", "GET LAMP AND BOOK"},
    {"GET LAMP;BOOK", "GET LAMP AND BOOK"},
    {"PUT COIN IN TO SLOT", "PUT COIN INTO SLOT"},
    {"STAND NEXT TO TREE", "STAND NEAR TREE"},
    {"SIT NEAR BY FIRE", "SIT BY FIRE"},
    {"OPEN DOOR AND THEN GO NORTH", "OPEN DOOR AND GO NORTH"},
    {"GET      LAMP", "GET LAMP"},
    {"A,,B", "A AND B"},
    {"IN TO THE BOX", "IN TO THE BOX"},  // a phrase at the start stays
    {"GO NEXT TO", "GO NEXT TO"},        // and one at the end
};

TEST_F(AnalyseTest, NormaliseLineRewritesInOrder) {
  for (const NormaliseCase& c : kNormalised) {
    // NormaliseLine changes its argument in place, so it gets a copy. The row stays as typed for
    // the failure message.
    std::string line = c.line;
    NormaliseLine(line);
    EXPECT_EQ(line, c.normalised) << c.line;
  }
}

struct SplitCase {
  std::string text;
  std::vector<std::string> words;
};

// Apostrophes and hyphens belong to a word only after its first letter: DON'T and X-RAY stay
// whole, 'TIS loses its mark, and -' gives no word. The letters cut off a long word do not start
// another one.
const SplitCase kSplits[] = {
    {"DON'T X-RAY 'TIS LAMP.", {"DON'T", "X-RAY", "TIS", "LAMP"}},
    {"GET\tLAMP", {"GET", "LAMP"}},
    {"A[B]C GET@LAMP", {"A[B]C", "GET@LAMP"}},  // codes 58..64 and 91..96 are word characters
    {"THE A AN MY ITS NOW PLEASE", {}},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", {"ABCDEFGHIJKLMNOPQRSTUV"}},
    {"-'", {}},
};

TEST_F(AnalyseTest, SplitWordsFindsTheWords) {
  for (const SplitCase& c : kSplits) {
    const WordList list = SplitWords(c.text);
    // Ends the test on a wrong count, because the loop below reads c.words up to list.Count.
    ASSERT_EQ(list.Count, static_cast<int>(c.words.size())) << c.text;
    // The list counts from 1 and the vector from 0.
    for (int i = 1; i <= list.Count; ++i) EXPECT_EQ(list[i].str(), c.words[i - 1]) << c.text;
    // The place after the last word must read as empty, not as something left over. For a text
    // without words that is place 1.
    EXPECT_EQ(list[list.Count + 1].str(), "") << c.text;
  }
  EXPECT_EQ(Output(), "");
}

}  // namespace
}  // namespace plyx::test_support
