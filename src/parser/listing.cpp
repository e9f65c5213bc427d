/*
 * Writes the indented lists of nouns and creatures at a place and pauses whenever a screenful has
 * gone by. ListNounsAt first records which noun lies in which, then ListNoun and ListNounsIn call
 * each other, one level deeper for each open container. Both kinds of list use the one line
 * counter in the world state, so a pause can fall between them or inside either.
 */
#include "parser/listing.h"

#include <array>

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

// Called before a line is written, not after it, so a list that ends exactly on the 21st line does
// not stop for Return.
void PauseWhenScreenFull() {
  WorldState& state = State();
  if (state.LinesSincePause >= kLinesPerScreen) {
    state.LinesSincePause = 0;
    HitReturn();
  }
}

std::string Indent(int level) { return std::string(IndentView(level)); }

std::string_view IndentView(int level) {
  static constexpr std::string_view kBlanks = "                      ";  // 22
  if (level < 1) return kBlanks.substr(0, 2);
  // Level 3 gives 6 blanks; level 11 gives 22, the whole string, and deeper levels are held there
  // because the string has no more to give.
  return kBlanks.substr(0, level > 11 ? 22 : 2 * static_cast<std::size_t>(level));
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

namespace {

// The nouns inside each noun, in ascending order, gathered in one pass:
// a listing writes and pauses but moves nothing, and a deep chain of open
// containers would otherwise be a pass over every noun for each level.
struct Contents {
  static constexpr int kNouns = kMaxNounLimit - 200 + 1;
  std::array<int16, kNouns> first{}, next{}, last{};  // 0: none
  Contents() {
    // Nouns 205 and 209 both in 203 give first[3] = 205, next[5] = 209 and last[3] = 209, while
    // next[9] stays 0 and ends the chain.
    for (int16 i : Nouns()) {
      const NounRecord* noun = NounAt(i);
      if (noun == nullptr || noun->Location < 200 || noun->Location > kMaxNounLimit) continue;
      const std::size_t holder = static_cast<std::size_t>(noun->Location - 200);
      if (last[holder] == 0)
        first[holder] = static_cast<int16>(i);
      else
        next[static_cast<std::size_t>(last[holder] - 200)] = static_cast<int16>(i);
      last[holder] = static_cast<int16>(i);
    }
  }
};

void ListNoun(const Contents& contents, int i, int place, int level);

void ListNounsIn(const Contents& contents, int holder, int level) {
  if (CountAt(static_cast<int16>(holder)) < 1) return;
  for (int i = contents.first[static_cast<std::size_t>(holder - 200)]; i != 0;
       i = contents.next[static_cast<std::size_t>(i - 200)])
    ListNoun(contents, i, holder, level);
}

// The record is used without a null test: callers pass only numbers whose record they have already
// found.
void ListNoun(const Contents& contents, int i, int place, int level) {
  const NounRecord* noun = NounAt(i);
  PauseWhenScreenFull();
  GameWriteParts({IndentView(level), noun->ShortDescription.view()});
  if (level == 1 && !(noun->Position == "none")) GameWriteParts({" (", noun->Position.view(), ")"});
  if (level > 1) {
    const ShortText name = LowerName(place);
    GameWriteParts({" (in the ", name.view(), ")"});
  }
  GameWriteLine(" ");
  CountLine();
  if (noun->IsOpen && level < kDeepestLevel) ListNounsIn(contents, i, level + 1);
}

}  // namespace

void ListNounsAt(int place, int level) {
  if (CountAt(static_cast<int16>(place)) < 1) return;
  const Contents contents;
  if (IsNoun(place) && NounAt(place) != nullptr) {
    ListNounsIn(contents, place, level);
    return;
  }
  // Contents covers only holders numbered from 200 to kMaxNounLimit, so the nouns lying in a room
  // are found by comparing each Location instead.
  for (int16 i : Nouns()) {
    const NounRecord* noun = NounAt(i);
    if (noun != nullptr && noun->Location == place) ListNoun(contents, i, place, level);
  }
}

void ListCreaturesAt(int place) {
  for (int16 c : Creatures()) {
    const CreatureRecord* creature = CreatureAt(c);
    if (creature == nullptr || creature->Location != place) continue;
    PauseWhenScreenFull();
    GameWritePartsLine({"  ", creature->ShortDescription.view()});
    CountLine();
  }
}

}  // namespace plyx
