/*
 * Turns a kind of text and a record number into a range of lines in the description file and
 * prints that range. The range is looked up in the tables of world.h; its lines are then read one
 * at a time, decoded, filled with the current values of their markers and written. A range whose
 * Start is zero or less means there is no text, so a short description or an apology takes its
 * place. An open noun's contents are listed last, whichever way its text came.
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

template <std::size_t N>
const DescriptionRange* EntryIn(const std::array<DescriptionRange, N>& table, int number,
                                int first, int last) {
  // Lying inside the array is not enough: the noun tables have 300 entries but serve only 200 to
  // 299, so number 5 gets nullptr and not an entry that belongs to no noun. Negative numbers are
  // turned away before the cast to an unsigned index.
  if (number < first || number > last || number >= static_cast<int>(N)) return nullptr;
  return &table[static_cast<std::size_t>(number)];
}

// Where a kind's texts are and which numbers its table has; nullptr for a
// number outside them.
const DescriptionRange* EntryOf(TextKind kind, int number) {
  const GameTables& t = Tables();
  auto rooms = [number](const auto& table) {
    return EntryIn(table, number, kFirstRoom, kMaxRoomLimit);
  };
  auto nouns = [number](const auto& table) {
    return EntryIn(table, number, kFirstNoun, kMaxNounLimit);
  };
  switch (kind) {
    case TextKind::RoomDescription: return rooms(t.RoomDescription);
    case TextKind::Special: return rooms(t.RoomSpecial);
    // Rooms hold help in this table, nouns their descriptions.
    case TextKind::Help:
    case TextKind::NounDescription:
      // Both kinds take the whole of 2 to 299, so the number alone decides whose text is found.
      return EntryIn(t.HelpOrNounDescription, number, kFirstRoom, kMaxNounLimit);
    case TextKind::CreatureDescription:
      return EntryIn(t.CreatureDescription, number, kFirstCreature, kMaxCreatureLimit);
    case TextKind::Push: return nouns(t.NounPush);
    case TextKind::Pull: return nouns(t.NounPull);
    case TextKind::Turn: return nouns(t.NounTurn);
    case TextKind::Play: return nouns(t.NounPlay);
    case TextKind::Text: return nouns(t.NounText);
    case TextKind::Message: return EntryIn(t.MessageText, number, 1, kMessageCount);
    // There is a single introduction, so the number is ignored.
    case TextKind::Intro: return &t.IntroText;
  }
  return nullptr;
}

DescriptionRange RangeOf(TextKind kind, int number) {
  const DescriptionRange* range = EntryOf(kind, number);
  // A number without an entry gets the same default range the tables start out with, so the caller
  // has one case for both.
  return range != nullptr ? *range : DescriptionRange{};
}

// The text of one 81-byte line record, into `text` (whose storage is kept
// from line to line).
void LineOf(const std::array<std::uint8_t, kDescriptionLineSize>& record, std::string& text) {
  LineText line;
  line.Decode(record.data());
  text.assign(line.view());
}

// Prints `lines` records from `start`, each read where it stands.
void PrintLines(long start, long lines) {
  std::array<std::uint8_t, kDescriptionLineSize> record{};
  std::string line;
  for (long k = 0; k < lines; ++k) {
    PauseWhenScreenFull();
    // A failed read gives up the rest of the range, so the apology appears once and not for each
    // remaining line.
    if (!DescriptionFile().ReadAt(start + k, record.data())) {
      GameWriteLine("Sorry, the description file cannot be read: this text is lost.");
      return;
    }
    LineOf(record, line);
    FillMarkers(line);
    GameWriteLine(line);
    State().LinesSincePause = Add16(State().LinesSincePause, 1);
  }
}

}  // namespace

void ShowDescription(TextKind kind, int number) {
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
  if (const NounRecord* noun = NounAt(number))
    if (noun->IsOpen) ListNounsAt(number, 2);
}

}  // namespace plyx
