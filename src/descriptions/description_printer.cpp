/*
 * Prints a text of the game, found by its kind and number. The kind selects a table entry, the
 * entry gives a first record and a line count, and the records are then read from the description
 * file one at a time, have their markers filled in and are written out. A start of 0 or below
 * means that there is no text, and a short description or an apology takes its place.
 */
#include "descriptions/description_printer.h"

#include <array>
#include <cstdint>
#include <string>

#include "console/game_output.h"
#include "database/loader.h"
#include "database/records.h"
#include "database/world.h"
#include "descriptions/markers.h"
#include "parser/listing.h"

namespace plyx {
namespace {

// Where a kind's texts are and which numbers its table has.
struct KindTable {
  std::string_view kind;
  // Gives nullptr for a number outside the kind's table, which RangeOf turns into a default range.
  const DescriptionRange* (*entry)(int number);
};

template <std::size_t N>
const DescriptionRange* EntryIn(const std::array<DescriptionRange, N>& table, int number,
                                int first, int last) {
  // The limits are those of the numbering scheme, not of the loaded game; the test against N also
  // keeps a too wide limit from indexing past the array.
  if (number < first || number > last || number >= static_cast<int>(N)) return nullptr;
  return &table[static_cast<std::size_t>(number)];
}

const KindTable kKinds[] = {
    {"NOUN_DESCR", [](int n) { return EntryIn(Tables().HelpOrNounDescription, n, 2, 299); }},
    {"PLAY_DESCR", [](int n) { return EntryIn(Tables().NounPlay, n, 200, 299); }},
    {"PUSH_DESCR", [](int n) { return EntryIn(Tables().NounPush, n, 200, 299); }},
    {"PULL_DESCR", [](int n) { return EntryIn(Tables().NounPull, n, 200, 299); }},
    {"TURN_DESCR", [](int n) { return EntryIn(Tables().NounTurn, n, 200, 299); }},
    {"TEXT", [](int n) { return EntryIn(Tables().NounText, n, 200, 299); }},
    {"ROOM_DESCR", [](int n) { return EntryIn(Tables().RoomDescription, n, 2, 199); }},
    {"SPECIAL", [](int n) { return EntryIn(Tables().RoomSpecial, n, 2, 199); }},
    {"MESSAGE", [](int n) { return EntryIn(Tables().MessageText, n, 1, kMessageCount); }},
    // HELP shares its table with NOUN_DESCR: rooms hold help, nouns descriptions.
    {"HELP", [](int n) { return EntryIn(Tables().HelpOrNounDescription, n, 2, 299); }},
    {"INTRO", [](int) -> const DescriptionRange* { return &Tables().IntroText; }},
    {"CREATURE_DESCR", [](int n) { return EntryIn(Tables().CreatureDescription, n, 300, 399); }},
};

// An unknown kind is no error: it ends in the same default range as a number that has no entry.
DescriptionRange RangeOf(std::string_view kind, int number) {
  for (const KindTable& table : kKinds) {
    if (table.kind != kind) continue;
    const DescriptionRange* range = table.entry(number);
    return range != nullptr ? *range : DescriptionRange{};
  }
  return {};
}

// The text of one 81-byte line record.
std::string LineOf(const std::array<std::uint8_t, kDescriptionLineSize>& record) {
  LineText line;
  line.Decode(record.data());
  return line.str();
}

// Prints `lines` records from `start`, each read where it stands.
void PrintLines(long start, long lines) {
  std::array<std::uint8_t, kDescriptionLineSize> record{};
  for (long k = 0; k < lines; ++k) {
    // The check comes before a line and the count goes up after it, so no pause is asked for here
    // once the last line is out.
    PauseWhenScreenFull();
    // A failed read gives up the rest of the text; the lines already printed stay on the screen.
    if (!DescriptionFile().ReadAt(start + k, record.data())) {
      GameWriteLine("Sorry, the description file cannot be read: this text is lost.");
      return;
    }
    std::string line = LineOf(record);
    FillMarkers(line);
    GameWriteLine(line);
    State().LinesSincePause = Add16(State().LinesSincePause, 1);
  }
}

}  // namespace

void ShowDescription(std::string_view kind, int number) {
  const DescriptionRange range = RangeOf(kind, number);
  if (range.Start <= 0) {
    if (const NounRecord* noun = NounAt(number))
      GameWriteLine(noun->ShortDescription.view());
    else if (const CreatureRecord* creature = CreatureAt(number))
      GameWriteLine(creature->ShortDescription.view());
    else
      GameWriteLine("Sorry, I can't describe that.");
  } else {
    PrintLines(range.Start, range.Lines);
  }
  // This stands after both branches, so an open noun without a text of its own still has its
  // contents listed.
  if (const NounRecord* noun = NounAt(number))
    if (noun->IsOpen) ListNounsAt(number, 2);
}

}  // namespace plyx
