// EXAMINE of things, doors and creatures, and the magic word.
#include "verbs/observation.h"

#include <gtest/gtest.h>

#include <string>

#include "console/game_output.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Creature;
using test_support::Noun;
using test_support::Room;

constexpr int16 kHere = 2;
constexpr int16 kElsewhere = 3;
constexpr int16 kLamp = 200;
constexpr int16 kDoor = 201;
constexpr int16 kCat = 300;

// Rooms 2 and 3, the player in 2; NOUN200 "a lamp", a noun called DOOR,
// and CREATURE300 "a cat", none of them with a text of its own.
void StartWorld() {
  // The records must exist before their fields can be set, so the world comes first. ResetSentence
  // clears the words left by the row before. The lamp keeps its default name, NOUN200, which is
  // why the rows ask for it by that word.
  test_support::StartMemoryWorld(3, 201, 300);
  ResetSentence();
  OpenGameOutput();
  Noun(kLamp).ShortDescription = "a lamp";
  Noun(kDoor).Name = "DOOR";
  Noun(kDoor).ShortDescription = "a wooden door";
  Creature(kCat).ShortDescription = "a cat";
}

// The number is what the parser would have found for the word, 0 when it names nothing. A place of
// 0 is no room, as rooms start at 2.
struct ExamineCase {
  const char* name;
  const char* noun;
  int16 number;
  int16 lampAt;
  int16 doorAt;
  int16 catAt;
  bool lockedDoor;
  std::string output;
};

// A door noun lying here is described as a thing even when the room's LockedDoor is set. Carried,
// it doesn't count, and the word falls back to the room's doors, whose answer depends on that
// flag. An absent thing and an absent creature get different refusals, both with the typed word in
// small letters.
const ExamineCase kCases[] = {
    {"ALL", "ALL", 0, kHere, 0, 0, false,
     "Not everything at once! Pick up one thing at a time!\n"},
    {"the doors of the room", "DOOR", 0, 0, 0, 0, false,
     "The doors here all look pretty much like doors.\n"},
    {"a locked door", "DOOR", 0, 0, 0, 0, true, "It looks like a solid, locked door.\n"},
    {"a door that lies here", "DOOR", kDoor, 0, kHere, 0, true, "a wooden door\n"},
    {"a door carried is not in the room", "DOOR", kDoor, 0, kCarried, 0, false,
     "The doors here all look pretty much like doors.\n"},
    {"a thing here", "NOUN200", kLamp, kHere, 0, 0, false, "a lamp\n"},
    {"a thing carried", "NOUN200", kLamp, kCarried, 0, 0, false, "a lamp\n"},
    {"a thing elsewhere", "NOUN200", kLamp, kElsewhere, 0, 0, false, "I see no noun200 here.\n"},
    {"a word that names nothing", "GAME", 0, 0, 0, 0, false, "I see no game here.\n"},
    {"a creature here", "CREATURE300", kCat, 0, 0, kHere, false, "a cat\n"},
    {"a creature elsewhere", "CREATURE300", kCat, 0, 0, kElsewhere, false,
     "The creature300 isn't here.\n"},
};

TEST(ObservationTest, Examine) {
  for (const ExamineCase& c : kCases) {
    test_support::UseScriptedConsole console;
    StartWorld();
    Noun(kLamp).Location = c.lampAt;
    Noun(kDoor).Location = c.doorAt;
    Creature(kCat).Location = c.catAt;
    // The three places were written directly into the records, so the counts are rebuilt before
    // the verb runs.
    test_support::RecountAll();
    Room(kHere).LockedDoor = c.lockedDoor;
    // DoExamine is called without the parser, so the parsed word and its number are filled in by
    // hand to agree with the argument.
    Sentence().ParsedNoun = c.noun;
    Sentence().ParsedNounNumber = c.number;
    DoExamine(c.noun);
    EXPECT_EQ(console.console.Text(), c.output) << c.name;
  }
}

struct MagicCase {
  const char* name;
  int16 specialRoom;
  int16 specialNoun;
  bool moves;
};

// Only a special room that exists, with no special noun beside it, lets the word work. With a noun
// set, the word alone does nothing.
const MagicCase kMagicCases[] = {
    {"a special room", kElsewhere, 0, true},
    {"a special noun stops it", kElsewhere, kLamp, false},
    {"no special room", 0, 0, false},
    // A number that names no room of the game leads nowhere.
    {"a special room that is no room", 150, 0, false},
};

TEST(ObservationTest, MagicWord) {
  for (const MagicCase& c : kMagicCases) {
    test_support::UseScriptedConsole console;
    StartWorld();
    Room(kHere).SpecialRoom = c.specialRoom;
    Room(kHere).SpecialNoun = c.specialNoun;
    // The flag is set first so that the check after the move can show that it was cleared; left at
    // its default, that check could prove nothing.
    Room(kElsewhere).Seen = true;
    Creature(kCat).Location = kHere;
    Creature(kCat).Follows = true;
    // The blanks and small letters are there to be removed: the verb rewrites TypedVerb itself to
    // "PLUGH", whether or not the word works, and the refusal quotes that form.
    Sentence().TypedVerb = " plugh ";
    DoMagicWord();
    EXPECT_EQ(Sentence().TypedVerb.str(), "PLUGH") << c.name;
    if (c.moves) {
      EXPECT_EQ(State().CurrentRoom, kElsewhere) << c.name;
      EXPECT_FALSE(Room(kElsewhere).Seen) << c.name;
      // A creature that follows is taken along in the same call, and the cat stays where it is
      // when the word fails.
      EXPECT_EQ(Creature(kCat).Location, kElsewhere) << c.name;
      // The move writes nothing, so the new room is not described by this call.
      EXPECT_EQ(console.console.Text(), "") << c.name;
    } else {
      EXPECT_EQ(State().CurrentRoom, kHere) << c.name;
      EXPECT_EQ(Creature(kCat).Location, kHere) << c.name;
      EXPECT_EQ(console.console.Text(),
                "\"PLUGH\" is a great word, but it doesn't seems to have any effect here.\n")
          << c.name;
    }
  }
}

}  // namespace
}  // namespace plyx
