// One row type for every table of the built-in verbs' tests: the world
// before, the typed line, and the exact output and the world after; and
// the fixture base that sets a row up, types its line and checks it.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "database/int16.h"
#include "database/queries.h"
#include "database/world.h"
#include "support/fresh_state.h"
#include "support/typed_line.h"
#include "support/world_invariant.h"

namespace plyx::test_support {

using Counts = std::vector<std::pair<int16, int>>;  // place, ContentsCount

// A noun's IsOpen and IsLocked.
struct Flags {
  int16 noun;
  bool open;
  bool locked;
};

// A creature's combat counts.
struct Temper {
  int16 creature;
  int16 timesAttacked;
  int16 turnsWaited;
};

// Written with designated initializers; what a row leaves out keeps the
// value below, and is checked against it where it is a result.
struct VerbRow {
  std::string name;
  Placements placed;
  std::string typed;
  std::string output;
  Placements after = {};                // where things and creatures are afterwards
  int carried = 0;                      // CarriedCount afterwards
  int worn = 0;                         // WornCount afterwards
  Counts counts = {};                   // the ContentsCount of the other places touched
  bool dead = false;                    // PlayerDead afterwards
  std::optional<int16> roomAfter = {};  // CurrentRoom afterwards; `room` when left out
  std::vector<int16> on = {};           // nouns switched on before
  std::vector<std::pair<int16, bool>> onAfter = {};
  std::vector<std::pair<int16, int16>> shotsAfter = {};
  std::vector<Temper> temperBefore = {};
  std::vector<Temper> temperAfter = {};
  std::vector<Flags> flagsBefore = {};
  std::vector<Flags> flagsAfter = {};
  int16 room = 2;  // where the player is before (the fixtures' first room)
};

inline void PrintTo(const VerbRow& c, std::ostream* os) { *os << c.typed; }

inline std::string VerbRowName(const ::testing::TestParamInfo<VerbRow>& info) {
  return info.param.name;
}

// A fixture whose own SetUp loads its game after this one's.
class VerbTableWorld : public FreshProgram {
 protected:
  // Runs a typed line through the main loop's commands, as a typed line
  // after a room description: the player stays where he was described,
  // so only a move, LOOK or the dark describe a room.
  std::string Type(const std::string& typed) {
    State().LastDescribedRoom = State().CurrentRoom;
    return TypeLine(console_, typed);
  }

  // Sets the world up as the row says (the room seen), types its line and
  // checks the output and the world afterwards.
  void Check(const VerbRow& c) {
    SCOPED_TRACE(c.typed);
    State().CurrentRoom = c.room;
    RoomAt(c.room)->Seen = true;
    Place(c.placed);
    for (int16 n : c.on) NounAt(n)->IsOn = true;
    for (const Temper& t : c.temperBefore) {
      CreatureAt(t.creature)->TimesAttacked = t.timesAttacked;
      CreatureAt(t.creature)->TurnsWaited = t.turnsWaited;
    }
    for (const Flags& f : c.flagsBefore) {
      NounAt(f.noun)->IsOpen = f.open;
      NounAt(f.noun)->IsLocked = f.locked;
    }
    ASSERT_TRUE(CountsAreConsistent());
    EXPECT_EQ(Type(c.typed), c.output);
    for (const auto& [thing, where] : c.after)
      EXPECT_EQ(LocationOf(thing), where) << "the place of " << thing;
    EXPECT_EQ(State().CarriedCount, c.carried);
    EXPECT_EQ(State().WornCount, c.worn);
    for (const auto& [place, count] : c.counts)
      EXPECT_EQ(CountAt(place), count) << "the count of " << place;
    EXPECT_EQ(State().PlayerDead, c.dead);
    EXPECT_EQ(State().CurrentRoom, c.roomAfter.value_or(c.room));
    for (const auto& [noun, on] : c.onAfter)
      EXPECT_EQ(NounAt(noun)->IsOn, on) << "IsOn of " << noun;
    for (const auto& [noun, shots] : c.shotsAfter)
      EXPECT_EQ(NounAt(noun)->Shots, shots) << "Shots of " << noun;
    for (const Temper& t : c.temperAfter) {
      EXPECT_EQ(CreatureAt(t.creature)->TimesAttacked, t.timesAttacked)
          << "TimesAttacked of " << t.creature;
      EXPECT_EQ(CreatureAt(t.creature)->TurnsWaited, t.turnsWaited)
          << "TurnsWaited of " << t.creature;
    }
    for (const Flags& f : c.flagsAfter) {
      EXPECT_EQ(NounAt(f.noun)->IsOpen, f.open) << "IsOpen of " << f.noun;
      EXPECT_EQ(NounAt(f.noun)->IsLocked, f.locked) << "IsLocked of " << f.noun;
    }
    EXPECT_TRUE(CountsAreConsistent());
  }
};

}  // namespace plyx::test_support
