// Exit values: a way, a message, or no way, whatever the number.
#include "verbs/movement.h"

#include <gtest/gtest.h>

#include <string>

#include "database/verb_table.h"
#include "database/world.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Room;

// A row puts one value into one exit of room 2 and tells where the player ends and what is
// written. A move that succeeds writes nothing, so says is empty just where endsIn differs from 2.
struct ExitCase {
  const char* direction;
  int16 value;
  int16 endsIn;
  std::string says;
};

// The world has rooms 2..4; the player starts in room 2. Message 1 has no
// text in a memory world, so the printer's fallback stands for it.
const ExitCase kCases[] = {
    {"NORTH", 3, 3, ""},
    {"DOWN", 4, 4, ""},
    {"EXIT", 4, 4, ""},
    {"NORTH", 0, 2, "I can't go north from here!\n"},
    {"SOUTHWEST", 1, 2, "I can't go southwest from here!\n"},
    {"EAST", 5, 2, "I can't go east from here!\n"},
    {"WEST", 1000, 2, "I can't go west from here!\n"},
    {"UP", -3, 2, "I can't go up from here!\n"},
    {"ENTER", 0, 2, "There's nothing to enter here!\n"},
    {"EXIT", 999, 2, "Exiting doesn't seem appropriate just now.\n"},
    {"NORTHEAST", 1001, 2, "Sorry, I can't describe that.\n"},
    {"SOUTH", 1251, 2, "Sorry, I can't describe that.\n"},
};

// The order of the names is the order of the slots in a room's Exits, so DOWN gives 9 and EXIT 11;
// swapping two names would make the rows set the wrong exit. A word not in the list gives -1,
// which the caller's cast would turn into a huge index, so a row's direction must be spelled as it
// is here.
int ExitIndex(std::string_view direction) {
  const char* names[] = {"NORTH",     "SOUTH",     "EAST", "WEST", "NORTHEAST", "NORTHWEST",
                         "SOUTHEAST", "SOUTHWEST", "UP",   "DOWN", "ENTER",     "EXIT"};
  for (int i = 0; i < 12; ++i)
    if (direction == names[i]) return i;
  return -1;
}

TEST(MovementTest, ExitValues) {
  for (const ExitCase& c : kCases) {
    test_support::UseScriptedConsole console;
    test_support::StartMemoryWorld(4, 199, 0);
    Room(2).Exits[static_cast<std::size_t>(ExitIndex(c.direction))] = c.value;
    DoMove(c.direction);
    EXPECT_EQ(State().CurrentRoom, c.endsIn) << c.direction << " " << c.value;
    EXPECT_EQ(console.console.Text(), c.says) << c.direction << " " << c.value;
  }
}

TEST(MovementTest, SpecialHasNoExit) {
  test_support::UseScriptedConsole console;
  test_support::StartMemoryWorld(4, 199, 0);
  // With every exit leading to room 3, a SPECIAL that read any slot at all would move the player,
  // and the check on the room would fail.
  Room(2).Exits.fill(3);
  DoMove("SPECIAL");
  EXPECT_EQ(State().CurrentRoom, 2);
  EXPECT_EQ(console.console.Text(), "I can't go special from here!\n");
}

TEST(MovementTest, MovementVerbsAreTheThirteen) {
  // The table must be filled before IsMovementVerb is asked about a word.
  InitVerbTable();
  for (const char* verb : {"NORTH", "SOUTHEAST", "UP", "DOWN", "ENTER", "EXIT", "SPECIAL"})
    EXPECT_TRUE(IsMovementVerb(verb)) << verb;
  // The lower-case "north" is refused, so callers must pass the word in capitals.
  for (const char* verb : {"ANY", "THROW", "LOOK", "", " ", "north"})
    EXPECT_FALSE(IsMovementVerb(verb)) << verb;
}

}  // namespace
}  // namespace plyx
