/*
 * Adds up the score from the world as it stands and prints the closing report. CurrentScore keeps
 * no running total but walks the rooms, nouns and creatures on each call, so the points of a thing
 * left behind drop out again, while a room counts as long as it is marked seen. ShowScoreReport
 * makes its own walks for the totals and calls CurrentScore for the player's figure.
 */
#include "session/score.h"

#include <string>

#include "console/game_output.h"
#include "database/queries.h"
#include "database/world.h"

namespace plyx {
namespace {

// The name of a record that stands for nothing.
constexpr std::string_view kNoName = "none";

// The lower of the game's highest noun number and the table limit, so that a loop up to it stays
// within both.
int16 LastNoun() { return State().MaxNoun < kMaxNounLimit ? State().MaxNoun : kMaxNounLimit; }
int16 LastCreature() {
  return State().MaxCreature < kMaxCreatureLimit ? State().MaxCreature : kMaxCreatureLimit;
}

// Points the player holds or has brought to the treasure room (a treasure
// room of 0 or of no room scores nothing).
bool NounScores(int16 n) {
  const int16 treasure = State().TreasureRoom;
  // The two tests are joined by "or", so a noun that is both in the treasure room and at hand
  // still scores once.
  return (IsRoom(treasure) && ResolveLocation(n) == treasure) || IsPresent(n);
}

void WriteBlankFramed(std::string_view line) {
  GameWriteLine(" ");
  GameWriteLine(line);
  GameWriteLine(" ");
}

}  // namespace

int16 CurrentScore() {
  const WorldState& state = State();
  int16 score = state.BonusScore;
  // Rooms are numbered from 2, nouns from 200 and creatures from 300; a number without a record
  // gives null and is skipped.
  for (int16 r = 2; r <= state.MaxRoom && r <= kMaxRoomLimit; ++r)
    if (const RoomRecord* room = RoomAt(r); room && room->Seen) score = Add16(score, room->Points);
  for (int16 n = 200; n <= LastNoun(); ++n)
    if (const NounRecord* noun = NounAt(n); noun && NounScores(n)) score = Add16(score, noun->Points);
  for (int16 c = 300; c <= LastCreature(); ++c)
    if (const CreatureRecord* creature = CreatureAt(c); creature && IsPresent(c))
      score = Add16(score, creature->Points);
  return score;
}

void ShowScoreReport() {
  const WorldState& state = State();
  if (state.PlayerDead) WriteBlankFramed("... I am unconscious.");
  if (state.GameWon) WriteBlankFramed("*** Congratulations. We have won the game. ***");

  int16 visited = 0;
  int16 real = 0;
  int16 possible = 0;
  for (int16 r = 2; r <= state.MaxRoom && r <= kMaxRoomLimit; ++r) {
    const RoomRecord* room = RoomAt(r);
    if (!room) continue;
    if (room->Seen) visited = Add16(visited, 1);
    // A room named "none" adds nothing to the number of locations or to the possible points.
    if (room->Name != kNoName) {
      real = Add16(real, 1);
      possible = Add16(possible, room->Points);
    }
  }
  for (int16 n = 200; n <= LastNoun(); ++n)
    if (const NounRecord* noun = NounAt(n); noun && noun->Name != kNoName)
      possible = Add16(possible, noun->Points);
  for (int16 c = 300; c <= LastCreature(); ++c)
    if (const CreatureRecord* creature = CreatureAt(c); creature && creature->Name != kNoName)
      possible = Add16(possible, creature->Points);
  // A positive MaxScore replaces the sum: if the records add up to 100 and MaxScore is 80, the
  // report says 80; with 0 it says 100.
  if (state.MaxScore > 0) possible = state.MaxScore;

  GameWriteLine("I visited " + std::to_string(visited) + " locations (out of " +
                std::to_string(real) + "), in " + std::to_string(state.MoveCount) + " turns.");
  GameWriteLine("You scored " + std::to_string(CurrentScore()) + " out of a possible " +
                std::to_string(possible) + " points.");
  GameWriteLine("(This game was SAVEd " + std::to_string(state.SaveCount) + " times and RESTOREd " +
                std::to_string(state.RestoreCount) + " times.)");
}

}  // namespace plyx
