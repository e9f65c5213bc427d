// The light rule: by the room's Light, what lights it and what does not.
#include "verbs/room_view.h"

#include <gtest/gtest.h>

#include "database/records.h"
#include "database/session_state.h"
#include "database/world.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

using test_support::Noun;
using test_support::Room;

constexpr int16 kHere = 2;
constexpr int16 kElsewhere = 3;
constexpr int16 kLamp = 200;
constexpr int16 kBox = 201;

// A row sets the room's Light, the lamp's state and place, and whether the carried box is open;
// lit is the answer expected from RoomIsLit.
struct LightCase {
  const char* what;
  int16 light;
  int16 lampAt;
  bool lampOn;
  bool lampIsSource;
  bool boxOpen;  // the lamp may lie in the box, which is carried
  bool lit;
};

// When Light holds the lamp's own number, 200, only the lamp's place matters: carried or here will
// do even with IsOn and LightSource both false, while worn fails with both true. With Light 1 both
// flags are needed as well as the place. The 150 lies above the last room, 3, and below the first
// noun, 200, so it matches nothing.
const LightCase kCases[] = {
    {"Light 0 is lit", 0, kNowhere, false, false, false, true},
    {"a negative Light is lit", -4, kNowhere, false, false, false, true},
    {"Light 1 without a burning source is dark", 1, kHere, false, true, false, false},
    {"Light 1 with a burning source here", 1, kHere, true, true, false, true},
    {"Light 1 with a burning source carried", 1, kCarried, true, true, false, true},
    {"Light 1: a burning source worn does not count", 1, kWorn, true, true, false, false},
    {"Light 1: a source elsewhere does not count", 1, kElsewhere, true, true, false, false},
    {"Light 1: a burning thing that is no source", 1, kHere, true, false, false, false},
    {"Light 1: a source in an open box carried", 1, kBox, true, true, true, true},
    {"Light 1: a source in a closed box carried", 1, kBox, true, true, false, false},
    {"Light names the lamp, carried and unlit", kLamp, kCarried, false, false, false, true},
    {"Light names the lamp, here", kLamp, kHere, false, false, false, true},
    {"Light names the lamp, worn", kLamp, kWorn, true, true, false, false},
    {"Light names the lamp, elsewhere", kLamp, kElsewhere, true, true, false, false},
    {"Light names no thing", 150, kHere, true, true, false, false},
};

TEST(LightTest, FollowsTheRoomsLight) {
  for (const LightCase& c : kCases) {
    // Console and world are made anew for each row, so no lamp or flag set by one row reaches the
    // next.
    test_support::UseScriptedConsole console;
    test_support::StartMemoryWorld(3, 201, 0);
    State().CurrentRoom = kHere;
    Room(kHere).Light = c.light;
    Noun(kLamp).Location = c.lampAt;
    Noun(kLamp).IsOn = c.lampOn;
    Noun(kLamp).LightSource = c.lampIsSource;
    Noun(kBox).Location = kCarried;
    Noun(kBox).IsOpen = c.boxOpen;
    // The locations above are written straight into the records, past the code that moves things,
    // so the counts must be rebuilt before the rule is asked.
    test_support::RecountAll();
    EXPECT_EQ(RoomIsLit(), c.lit) << c.what;
  }
}

TEST(LightTest, ADarkRoomIsSeenButNotDescribed) {
  test_support::UseScriptedConsole console;
  test_support::StartMemoryWorld(2, 199, 0);
  Room(kHere).Light = 1;
  DescribeRoom();
  EXPECT_EQ(console.console.Text(), "It's pitch black. I see nothing, not even my hands.\n");
  // Darkness holds back the description but not the bookkeeping: the room counts as seen and
  // becomes the last one described.
  EXPECT_TRUE(Room(kHere).Seen);
  EXPECT_TRUE(Session().FirstVisit);
  EXPECT_EQ(State().LastDescribedRoom, kHere);
}

TEST(LightTest, ACurrentRoomThatIsNoRoomIsDescribedWithoutHarm) {
  test_support::UseScriptedConsole console;
  test_support::StartMemoryWorld(2, 199, 0);
  // Rooms are numbered from 2, so 0 has no record to read a Light from. It still counts as lit,
  // and DescribeRoom stores the 0 as it stands. The text written is not checked.
  State().CurrentRoom = 0;
  EXPECT_TRUE(RoomIsLit());
  DescribeRoom();
  EXPECT_EQ(State().LastDescribedRoom, 0);
}

}  // namespace
}  // namespace plyx
