// First version: the lines of the text as they are stored, with the pause
// when the screen is full; the substitutions come with the full printer.
#include "descriptions/description_printer.h"

#include <array>
#include <cstdint>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "database/loader.h"
#include "database/world.h"

namespace plyx {
namespace {

constexpr int kPauseAfter = 21;

template <std::size_t N>
DescriptionRange Entry(const std::array<DescriptionRange, N>& table, int number) {
  if (number < 0 || static_cast<std::size_t>(number) >= N) return {};
  return table[static_cast<std::size_t>(number)];
}

DescriptionRange RangeFor(std::string_view kind, int number) {
  GameTables& t = Tables();
  if (kind == "NOUN_DESCR" || kind == "HELP") return Entry(t.HelpOrNounDescription, number);
  if (kind == "PLAY_DESCR") return Entry(t.NounPlay, number);
  if (kind == "PUSH_DESCR") return Entry(t.NounPush, number);
  if (kind == "PULL_DESCR") return Entry(t.NounPull, number);
  if (kind == "TURN_DESCR") return Entry(t.NounTurn, number);
  if (kind == "TEXT") return Entry(t.NounText, number);
  if (kind == "ROOM_DESCR") return Entry(t.RoomDescription, number);
  if (kind == "SPECIAL") return Entry(t.RoomSpecial, number);
  if (kind == "MESSAGE") return Entry(t.MessageText, number);
  if (kind == "INTRO") return t.IntroText;
  if (kind == "CREATURE_DESCR") return Entry(t.CreatureDescription, number);
  return {};
}

}  // namespace

void ShowDescription(std::string_view kind, int number) {
  DescriptionRange range = RangeFor(kind, number);
  if (range.Start <= 0) {
    GameWriteLine("Sorry, I can't describe that.");
    return;
  }
  std::array<std::uint8_t, kDescriptionLineSize> record{};
  WorldState& state = State();
  for (int i = 0; i < range.Lines; ++i) {
    if (state.LinesSincePause >= kPauseAfter) {
      state.LinesSincePause = 0;
      HitReturn();
    }
    if (!DescriptionFile().ReadAt(range.Start + i, record.data())) return;
    std::size_t length = record[0] < kDescriptionLineSize ? record[0] : kDescriptionLineSize - 1;
    GameWriteLine(std::string_view(reinterpret_cast<const char*>(record.data() + 1), length));
    state.LinesSincePause = Add16(state.LinesSincePause, 1);
  }
}

}  // namespace plyx
