#include "parser/listing.h"

#include "console/game_output.h"
#include "console/line_editor.h"
#include "database/queries.h"
#include "database/record_ranges.h"
#include "database/world.h"

namespace plyx {
namespace {

constexpr int kLinesPerScreen = 21;
// No chain of distinct containers is deeper than the number of nouns; a
// deeper one loops (a thing inside itself) and is not followed further.
constexpr int kDeepestLevel = kMaxNounLimit - 200 + 2;

void CountLine() { State().LinesSincePause = Add16(State().LinesSincePause, 1); }

}  // namespace

void PauseWhenScreenFull() {
  WorldState& state = State();
  if (state.LinesSincePause >= kLinesPerScreen) {
    state.LinesSincePause = 0;
    HitReturn();
  }
}

std::string Indent(int level) {
  if (level < 1) return "  ";
  return std::string(level > 11 ? 22 : 2 * level, ' ');
}

ShortText LowerName(int number) {
  std::string name;
  if (number < kFirstNoun) {
    if (const RoomRecord* room = RoomAt(number)) name = room->Name.view().substr(0, 22);
  } else if (number < kFirstCreature) {
    if (const NounRecord* noun = NounAt(number)) name = noun->Name.str();
  } else if (const CreatureRecord* creature = CreatureAt(number)) {
    name = creature->Name.str();
  }
  LowerCase(name);
  return ShortText(name);
}

void ListNounsAt(int place, int level) {
  if (CountAt(static_cast<int16>(place)) < 1) return;
  for (int16 i : Nouns()) {
    const NounRecord* noun = NounAt(i);
    if (noun == nullptr || noun->Location != place) continue;
    PauseWhenScreenFull();
    GameWrite(Indent(level) + noun->ShortDescription.str());
    if (level == 1 && !(noun->Position == "none"))
      GameWrite(" (" + noun->Position.str() + ")");
    if (level > 1) GameWrite(" (in the " + LowerName(place).str() + ")");
    GameWriteLine(" ");
    CountLine();
    if (noun->IsOpen && level < kDeepestLevel) ListNounsAt(i, level + 1);
  }
}

void ListCreaturesAt(int place) {
  for (int16 c : Creatures()) {
    const CreatureRecord* creature = CreatureAt(c);
    if (creature == nullptr || creature->Location != place) continue;
    PauseWhenScreenFull();
    GameWriteLine("  " + creature->ShortDescription.str());
    CountLine();
  }
}

}  // namespace plyx
