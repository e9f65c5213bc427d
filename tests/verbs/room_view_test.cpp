// The room description at the end of a turn: full, brief or nothing, by
// the move, the verb, the room's Seen, the first visit, the verbose mode
// and the transcript.
#include "verbs/room_view.h"

#include <gtest/gtest.h>

#include <string>

#include "console/game_output.h"
#include "database/session_state.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Room;

// Room 2 (ROOM2) has no text of its own, so its full description is the
// printer's stand-in line; nothing lies in it.
const std::string kFull = "Sorry, I can't describe that.\n";
// Brief mode prints this line alone. With the transcript on it also stands before a full
// description, so those rows expect kHeader + kFull.
const std::string kHeader = "<< ROOM2 >>\n";

constexpr bool kArrived = true;
constexpr bool kStayed = false;

// One call of DescribeRoom. The fields up to `verb` are the state set before it, the last three
// the results. Two more results have no column because they are the same for each row: room 2 ends
// as Seen and as the room last described.
struct DescribeCase {
  const char* name;
  bool arrived;  // the room last described was another
  bool seen;
  bool firstVisitBefore;
  bool verbose;
  bool scripting;
  const char* verb;
  std::string output;
  bool firstVisitAfter;
  int linesAfter;  // LinesSincePause, from 0
};

// Arriving sets FirstVisit to the opposite of `seen`; staying leaves it as it was. The failed
// moves NORTH show why the flag matters: in verbose mode the full text comes again while it is
// still the first visit, but nothing later, when brief mode gives the header. A row that prints
// expects 2 lines, even for header and full text together; a silent row expects 0.
const DescribeCase kCases[] = {
    {"first arrival, verbose", kArrived, false, false, true, false, "NORTH", kFull, true, 2},
    {"first arrival, brief", kArrived, false, false, false, false, "NORTH", kFull, true, 2},
    {"arrival again, verbose", kArrived, true, true, true, false, "NORTH", kFull, false, 2},
    {"arrival again, brief", kArrived, true, true, false, false, "NORTH", kHeader, false, 2},
    {"moved by another verb, brief", kArrived, true, false, false, false, "WAIT", kHeader, false,
     2},
    {"moved by another verb, verbose", kArrived, true, false, true, false, "WAIT", kFull, false, 2},
    {"staying, another verb", kStayed, true, true, true, false, "WAIT", "", true, 0},
    {"staying, no verb", kStayed, true, false, true, false, "", "", false, 0},
    {"failed move on the first visit", kStayed, true, true, true, false, "NORTH", kFull, true, 2},
    {"failed move later, verbose", kStayed, true, false, true, false, "NORTH", "", false, 0},
    {"failed move later, brief", kStayed, true, false, false, false, "NORTH", kHeader, false, 2},
    {"failed move in an unseen room, brief", kStayed, false, false, false, false, "SPECIAL", "",
     false, 0},
    {"LOOK in brief mode", kStayed, false, false, false, false, "LOOK", kFull, false, 2},
    {"L in verbose mode", kStayed, true, false, true, false, "L", kFull, false, 2},
    {"verbose with the transcript on", kArrived, true, false, true, true, "NORTH",
     kHeader + kFull, false, 2},
    {"brief with the transcript on: one header", kArrived, true, false, false, true, "NORTH",
     kHeader, false, 2},
    {"first arrival, brief, transcript on", kArrived, false, false, false, true, "NORTH",
     kHeader + kFull, true, 2},
};

TEST(RoomViewTest, FullBriefOrNothing) {
  for (const DescribeCase& c : kCases) {
    // A new console and a new world for each row, so no text or flag of an earlier row is left
    // over.
    test_support::UseScriptedConsole console;
    test_support::StartMemoryWorld(3, 199, 0);
    InitVerbTable();
    ResetSentence();
    OpenGameOutput();
    ScriptingOn() = c.scripting;
    // The player is in room 2, so 3 as the room last described makes this an arrival and 2 makes
    // it a stay.
    State().LastDescribedRoom = c.arrived ? 3 : 2;
    Room(2).Seen = c.seen;
    Session().FirstVisit = c.firstVisitBefore;
    State().Verbose = c.verbose;
    // From 0, so that linesAfter is what this one call adds.
    State().LinesSincePause = 0;
    // No line is parsed, so a row can pair a verb with a move it did not cause, as WAIT with an
    // arrival.
    Sentence().ParsedVerb = c.verb;
    DescribeRoom();
    EXPECT_EQ(console.console.Text(), c.output) << c.name;
    EXPECT_EQ(Session().FirstVisit, c.firstVisitAfter) << c.name;
    EXPECT_EQ(State().LinesSincePause, c.linesAfter) << c.name;
    // This holds for the silent row in an unseen room too: Seen goes from false to true though
    // nothing was printed.
    EXPECT_TRUE(Room(2).Seen) << c.name;
    EXPECT_EQ(State().LastDescribedRoom, 2) << c.name;
  }
}

}  // namespace
}  // namespace plyx
