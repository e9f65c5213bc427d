// The dispatcher: its order of tests and its table, the door object that
// bypasses the transcript, and an empty or borrowed blank verb that says
// nothing.
#include "verbs/dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/game_output.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "verbs/built_in_verbs.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Room;

// Calls DispatchVerb with words already split into verb, noun, preposition and object, and checks
// the text, the player's room and the game's flags. The fixture starts a memory world, the verb
// table, an empty sentence and the game output, in that order, before each of its tests. The large
// table sets these up again for every row, so that one row's changes don't reach the next. The
// last two tests use no fixture and hold the list of built-in verbs against the fixed verb names
// and the handwritten set of verbs that need a noun.
class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::StartMemoryWorld(2, 199, 0);
    InitVerbTable();
    ResetSentence();
    OpenGameOutput();
    scripted.console.SetPrinterStatus(0, 0x90);
  }
  // A member, so it is constructed before SetUp runs and is in place when the output is opened
  // there.
  test_support::UseScriptedConsole scripted;
};

TEST_F(DispatchTest, DoorLinesNeverReachThePrinter) {
  ScriptingOn() = true;
  DispatchVerb("UNLOCK", "CHEST", "WITH", "DOOR");
  EXPECT_EQ(scripted.console.Text(),
            "To unlock the chest with the door suddenly seems rather useless,\n"
            "so let's not, right this moment.\n");
  // Scripting is on, so an ordinary answer would be printed as well; the empty page shows that the
  // door answer went to the screen alone.
  EXPECT_EQ(scripted.console.Printed(0), "");
}

TEST_F(DispatchTest, OtherLinesReachThePrinterWhileScripting) {
  ScriptingOn() = true;
  DispatchVerb("WAIT", "", "", "");
  // On the printer the line ends in carriage return and line feed, where the screen text has a
  // line feed alone.
  EXPECT_EQ(scripted.console.Printed(0), "Time passes...\r\n");
}

TEST_F(DispatchTest, NoVerbSaysNothing) {
  for (const char* verb : {"", " "}) {
    DispatchVerb(verb, "LAMP", "", "");
    EXPECT_EQ(scripted.console.Text(), "") << "verb \"" << verb << "\"";
  }
}

// The world of the table: rooms 2 and 3 (ROOM2 and ROOM3), the player in
// room 2, which is seen and has a way north to room 3; nouns NOUN200 and
// NOUN201 nowhere; no creatures.
struct DispatchCase {
  const char* name;
  const char* verb;
  const char* noun;
  const char* preposition;
  const char* object;
  std::string output;
  int16 roomAfter = 2;
  // Copied to the light of room 2. With 1, EXAMINE answers that it is pitch black; 201 is the
  // number of NOUN201, which is nowhere, so its light is missing here.
  int16 light = 0;
  bool verboseBefore = true;
  bool verboseAfter = true;
  bool seenAfter = true;
  // The verb as the player typed it, which the magic word quotes back: " xyzzy" comes out as
  // XYZZY, without the space and in capitals.
  const char* typedVerb = "";
};

// One of two locations: the world has rooms 2 and 3, and the test marks room 2 as seen.
const std::string kReport =
    "I visited 1 locations (out of 2), in 0 turns.\n"
    "You scored 0 out of a possible 0 points.\n"
    "(This game was SAVEd 0 times and RESTOREd 0 times.)\n";
const std::string kSpecifyNoun = "You should specify a noun!\n";
const std::string kCannot = "Sorry, I can't do that....\n";

// Values after the text are positional: room, light, verbose before and after, seen, typed verb.
// LOOK has to write out 2, 0, true, true to reach its false for seenAfter. In the first row the
// noun and preposition are empty, and the three spaces in "the   the door" are those left around
// them.
const DispatchCase kDispatchCases[] = {
    {"a door object comes before movement", "NORTH", "", "", "DOOR",
     "To north the   the door suddenly seems rather useless,\n"
     "so let's not, right this moment.\n"},
    {"a door object not here, in lower case", "PUT", "NOUN200", "ON", "DOORS",
     "To put the noun200 on the doors suddenly seems rather useless,\n"
     "so let's not, right this moment.\n"},
    {"movement moves, silently", "NORTH", "", "", "", "", 3},
    {"movement with a noun still moves", "NORTH", "NOUN200", "", "", "", 3},
    {"special has no way", "SPECIAL", "", "", "", "I can't go special from here!\n"},
    {"LOOK says nothing and unmarks the room", "LOOK", "", "", "", "", 2, 0, true, true, false},
    {"SCORE", "SCORE", "", "", "", kReport},
    {"SHOW SCORE", "SHOW", "SCORE", "", "", kReport},
    {"SHOW EXITS", "SHOW", "EXITS", "", "", "Obvious directions: north  \n"},
    {"LIST EXITS", "LIST", "EXITS", "", "", "Obvious directions: north  \n"},
    {"LIST_EXITS", "LIST_EXITS", "", "", "", "Obvious directions: north  \n"},
    {"SHOW alone needs a noun", "SHOW", "", "", "", kSpecifyNoun},
    {"LIST alone needs a noun", "LIST", "", "", "", kSpecifyNoun},
    {"SHOW with another noun", "SHOW", "NOUN200", "", "", kCannot},
    {"LIST with another noun", "LIST", "NOUN200", "", "", kCannot},
    {"VERBOSE says nothing", "VERBOSE", "", "", "", "", 2, 0, false, true},
    {"BRIEF says nothing", "BRIEF", "", "", "", "", 2, 0, true, false},
    {"WAIT takes no noun", "WAIT", "NOUN200", "", "", "Time passes...\n"},
    {"HELP without help text", "HELP", "", "", "", "I think we're pretty much on our own here.\n"},
    {"the magic word without a special room", "MAGIC_WORD", "", "", "",
     "\"XYZZY\" is a great word, but it doesn't seems to have any effect here.\n", 2, 0, true,
     true, true, " xyzzy"},
    {"GET needs a noun", "GET", "", "", "", kSpecifyNoun},
    {"EXAMINE needs a noun, in the dark too", "EXAMINE", "", "", "", kSpecifyNoun, 2, 1},
    {"EXAMINE in the dark", "EXAMINE", "NOUN200", "", "",
     "It's pitch black.  I can examine nothing, not even my hands.\n", 2, 1},
    {"EXAMINE where the light is elsewhere", "EXAMINE", "NOUN200", "", "",
     "For some reason, I can't see or examine anything here.\n", 2, 201},
    {"a game verb with a noun", "DUMMY_VERB1", "NOUN200", "", "", kCannot},
    {"a game verb without a noun", "DUMMY_VERB1", "", "", "", kSpecifyNoun},
    {"ANY with a noun", "ANY", "NOUN200", "", "", kCannot},
    {"a word that is no verb, with a noun", "XYZZY", "NOUN200", "", "", kCannot},
};

TEST_F(DispatchTest, OrderOfTestsAndTable) {
  for (const DispatchCase& c : kDispatchCases) {
    test_support::UseScriptedConsole console;
    test_support::StartMemoryWorld(3, 201, 0);
    InitVerbTable();
    ResetSentence();
    OpenGameOutput();
    Room(2).Exits[0] = 3;
    // Has to be true beforehand, or LOOK's clearing of it could not be noticed; the score report
    // counts it too.
    Room(2).Seen = true;
    Room(2).Light = c.light;
    State().Verbose = c.verboseBefore;
    Sentence().TypedVerb = c.typedVerb;
    DispatchVerb(c.verb, c.noun, c.preposition, c.object);
    EXPECT_EQ(console.console.Text(), c.output) << c.name;
    EXPECT_EQ(State().CurrentRoom, c.roomAfter) << c.name;
    EXPECT_EQ(State().Verbose, c.verboseAfter) << c.name;
    EXPECT_EQ(Room(2).Seen, c.seenAfter) << c.name;
  }
}

// The built-in verbs that take a noun, and say so when they get none.
const std::set<std::string> kVerbsWithNoun = {
    "GET",  "WEAR",  "DROP", "REMOVE", "PUT",  "THROW", "TELL", "ASK",
    "OPEN", "CLOSE", "LOCK", "UNLOCK", "DRINK", "EAT",  "READ", "EXAMINE",
    "TURN", "PUSH",  "PULL", "PLAY",   "CHANGE_LOCATIONS", "LIGHT", "EXTINGUISH",
};

TEST_F(DispatchTest, EveryVerbThatTakesANounAsksForOne) {
  for (const std::string& verb : kVerbsWithNoun) {
    test_support::UseScriptedConsole console;
    OpenGameOutput();
    DispatchVerb(verb, "", "", "");
    EXPECT_EQ(console.console.Text(), kSpecifyNoun) << verb;
  }
}

TEST(BuiltInVerbs, TableNamesVerbsOfTheFixedTableOnce) {
  std::set<std::string> fixed;
  // Stops short of kVerbFirstDummy, so a built-in row named after a game verb such as DUMMY_VERB1
  // would fail the check below.
  for (int i = 1; i < kVerbFirstDummy; ++i) fixed.insert(FixedVerbName(i));
  std::set<std::string> withNoun;
  std::set<std::pair<std::string, std::string>> rows;
  for (const BuiltInVerb& v : BuiltInVerbs()) {
    EXPECT_TRUE(fixed.count(std::string(v.name))) << v.name;
    // The pair has to be unique, not the name alone, so SHOW can have one row for SCORE and
    // another for EXITS.
    EXPECT_TRUE(rows.insert({std::string(v.name), std::string(v.onlyNoun)}).second) << v.name;
    EXPECT_NE(v.handle, nullptr) << v.name;
    if (v.needsNoun) withNoun.insert(std::string(v.name));
  }
  EXPECT_EQ(withNoun, kVerbsWithNoun);
}

TEST(BuiltInVerbs, ARowWithANounTakesOnlyThatNoun) {
  ASSERT_NE(FindBuiltInVerb("SHOW", "SCORE"), nullptr);
  EXPECT_EQ(FindBuiltInVerb("SHOW", "SCORE")->onlyNoun, "SCORE");
  EXPECT_EQ(FindBuiltInVerb("SHOW", "LAMP"), nullptr);
  // Bare SHOW finds no row, though the dispatcher still answers it by asking for a noun.
  EXPECT_EQ(FindBuiltInVerb("SHOW", ""), nullptr);
  ASSERT_NE(FindBuiltInVerb("WAIT", "LAMP"), nullptr);
  EXPECT_EQ(FindBuiltInVerb("NORTH", ""), nullptr);  // movement has its own test
  EXPECT_EQ(FindBuiltInVerb("DUMMY_VERB1", "LAMP"), nullptr);
}

}  // namespace
}  // namespace plyx
