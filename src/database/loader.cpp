/*
 * Reads a game from its files into State() and Tables(), describing the first problem in one line
 * of `error`. LoadGame clears the previous game, then reads the .DA1 text file through
 * CountsReader, because its header tells how many fixed-size records must come from .DA2 to .DA5.
 * The .D$$ file is just opened here and stays open for users of DescriptionFile. StartRoomIsARoom
 * is a separate test that needs the state and rooms of a finished load.
 */
#include "database/loader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "database/change_journal.h"
#include "database/record_ranges.h"
#include "database/text.h"
#include "database/word_index.h"
#include "database/world.h"

namespace plyx {
namespace {

// Outlives LoadGame, since description lines are fetched during play; the next load closes it
// first.
RecordFile g_descriptionFile;

// What a read expects: a text, or a function that spells it. The name is
// spelt only for a message, not for each of the thousands of good lines.
template <typename What>
std::string Spell(const What& what) {
  // Chosen at compile time: a callable is run now, anything else is turned into a string.
  if constexpr (std::is_invocable_v<const What&>)
    return what();
  else
    return std::string(what);
}

// The number and text lines of NAME.DA1, read in order. Every read names
// what it expects, so that a broken file is reported in one line.
class CountsReader {
 public:
  // Keeps a reference to the file, which must therefore outlive the reader.
  CountsReader(TextFile& file, std::string fileName) : file_(file), fileName_(std::move(fileName)) {}

  // A number: blanks, control characters and empty lines before it are
  // skipped; it runs to the next blank or the line end, and the rest of
  // its line is ignored.
  template <typename What>
  bool Number(const What& what, int16& out, std::string& error) {
    std::string& line = line_;  // kept between reads: no allocation per line
    std::size_t at = 0;
    for (;;) {
      // The file ended before a word was found; `out` keeps its old value.
      if (!NextLine(line)) return EndsEarly(what, error);
      at = 0;
      while (at < line.size() && static_cast<unsigned char>(line[at]) <= ' ') ++at;
      if (at < line.size()) break;
    }
    std::size_t end = at;
    while (end < line.size() && static_cast<unsigned char>(line[end]) > ' ') ++end;
    // A view into line_, valid until the next read. From "  12 rooms" it takes "12", while "12a"
    // stays one word and is refused below.
    const std::string_view word = std::string_view(line).substr(at, end - at);
    long value = 0;
    if (!ParseNumber(word, value)) {
      error = fileName_ + " line " + std::to_string(lineNumber_) + " holds \"" + std::string(word) +
              "\" where " + Spell(what) + " belongs.";
      return false;
    }
    // Refuses what an int16 cannot hold: without this test 40000 would be stored as -25536.
    if (value < -32768 || value > 32767) {
      error = fileName_ + " line " + std::to_string(lineNumber_) + " holds " + std::string(word) +
              ", out of range for " + Spell(what) + ".";
      return false;
    }
    out = static_cast<int16>(value);
    return true;
  }

  template <typename What>
  bool Range(const What& what, DescriptionRange& out, std::string& error) {
    // The start stands on an earlier line than the count, and && keeps that order; if the start
    // fails, no line is consumed for the count.
    return Number([&] { return "the start of " + Spell(what); }, out.Start, error) &&
           Number([&] { return "the line count of " + Spell(what); }, out.Lines, error);
  }

  // A text line, kept to its first `limit` characters.
  template <typename What>
  bool Text(const What& what, std::size_t limit, std::string& out, std::string& error) {
    // An empty line counts as a text here, whereas Number skips it, so a blank answer still takes
    // up its own line.
    if (!NextLine(out)) return EndsEarly(what, error);
    if (out.size() > limit) out.resize(limit);
    return true;
  }

 private:
  bool NextLine(std::string& line) {
    if (!file_.ReadLine(line)) return false;
    ++lineNumber_;
    return true;
  }

  template <typename What>
  bool EndsEarly(const What& what, std::string& error) {
    error = fileName_ + " ends early: line " + std::to_string(lineNumber_ + 1) + " should hold " +
            Spell(what) + ".";
    return false;
  }

  // An optional sign and decimal digits, nothing else.
  static bool ParseNumber(std::string_view word, long& value) {
    std::optional<std::int64_t> number = DecimalValue(word);
    if (number) value = static_cast<long>(*number);
    return number.has_value();
  }

  TextFile& file_;
  std::string fileName_;
  std::string line_;
  int lineNumber_ = 0;
};

// Puts the play state back to a fresh start. The room numbers, lives and highest numbers are not
// touched here, as ReadHeader overwrites them.
void ResetGameState() {
  WorldState& s = State();
  s.PlayerDead = false;
  s.GameWon = false;
  s.GameEnded = false;
  s.LifeNumber = 1;
  s.MoveCount = 0;
  s.SaveCount = 0;
  s.RestoreCount = 0;
  s.Verbose = true;
  s.Counters.fill(0);
  s.Variables.fill(0);
  s.Flags.fill(false);
}

// A game loaded before (tests load several) leaves nothing behind.
void ForgetRecords() {
  // Both point into the records that are about to go.
  ForgetChanges();
  ForgetWordIndex();
  GameTables& t = Tables();
  for (auto& r : t.Rooms) r.reset();
  for (auto& n : t.Nouns) n.reset();
  for (auto& c : t.Creatures) c.reset();
  // LoadGame appends to this list, so commands left from an earlier game would shift the numbering
  // of the new ones.
  t.Commands.clear();
  t.RoomDescription.fill({});
  t.RoomSpecial.fill({});
  t.HelpOrNounDescription.fill({});
  t.NounPush.fill({});
  t.NounPull.fill({});
  t.NounTurn.fill({});
  t.NounPlay.fill({});
  t.NounText.fill({});
  t.CreatureDescription.fill({});
  t.MessageText.fill({});
  t.IntroText = {};
  // ReadCommandRanges leaves these two tables alone when the game has no commands; the zeros keep
  // old ranges from surviving.
  t.VerbFirstCommand.fill(0);
  t.VerbLastCommand.fill(0);
}

void FillPronouns() {
  GameTables& t = Tables();
  // The three-entry tables share one order, it, she, he: index 1 gives "She", "she", "her",
  // "scowls" and "screams". The two-entry tables hold the singular first.
  t.SubjectPronounCap = {ShortText("It"), ShortText("She"), ShortText("He")};
  t.SubjectPronoun = {ShortText("it"), ShortText("she"), ShortText("he")};
  t.ObjectPronoun = {ShortText("it"), ShortText("her"), ShortText("him")};
  t.AngryVerb1 = {ShortText("snarls"), ShortText("scowls"), ShortText("snears")};
  t.AngryVerb2 = {ShortText("roars"), ShortText("screams"), ShortText("yells")};
  t.IsAre = {ShortText("is"), ShortText("are")};
  t.ItThem = {ShortText("it"), ShortText("them")};
}

// A value equal to the limit passes, and so does a negative one, which is why ReadHeader tests the
// command count for that separately.
bool CheckLimit(const std::string& fileName, const std::string& what, int value, int limit,
                std::string& error) {
  if (value <= limit) return true;
  error = fileName + ": " + what + " is " + std::to_string(value) + ", but a game has at most " +
          std::to_string(limit) + ".";
  return false;
}

// Lines 1 to 11: the rooms, lives, score and the highest numbers. The
// tables are indexed by these counts: a game beyond them is refused before
// anything is read into a table.
bool ReadHeader(CountsReader& in, const std::string& fileName, std::string& error) {
  WorldState& s = State();
  struct CountLine {
    const char* what;
    int16* to;
  };
  // The order of this table is the order of the lines in the file; moving an entry would put the
  // numbers in the wrong fields.
  const CountLine counts[] = {
      {"the start room", &s.StartRoom},
      {"the treasure room", &s.TreasureRoom},
      {"the resurrection room", &s.ResurrectionRoom},
      {"the number of lives", &s.MaxLives},
      {"the maximum score", &s.MaxScore},
      {"the highest room number", &s.MaxRoom},
      {"the highest noun number", &s.MaxNoun},
      {"the highest creature number", &s.MaxCreature},
      {"the number of commands", &s.CommandCount},
      {"the number of things carried", &s.CarriedCount},
      {"the number of things worn", &s.WornCount},
  };
  // Each number goes straight into the state, before the limits are checked, so a refused header
  // has already overwritten the former values.
  for (const CountLine& c : counts)
    if (!in.Number(c.what, *c.to, error)) return false;
  // Not yet known to be a real room; StartRoomIsARoom can tell once the rooms are loaded.
  s.CurrentRoom = s.StartRoom;

  if (!CheckLimit(fileName, "the highest room number", s.MaxRoom, kMaxRoomLimit, error) ||
      !CheckLimit(fileName, "the highest noun number", s.MaxNoun, kMaxNounLimit, error) ||
      !CheckLimit(fileName, "the highest creature number", s.MaxCreature, kMaxCreatureLimit,
                  error) ||
      !CheckLimit(fileName, "the number of commands", s.CommandCount, kMaxCommandLimit, error))
    return false;
  if (s.CommandCount < 0) {
    error = fileName + ": the number of commands is " + std::to_string(s.CommandCount) +
            ", but it cannot be negative.";
    return false;
  }
  return true;
}

bool ReadQuestions(CountsReader& in, std::string& error) {
  GameTables& t = Tables();
  std::string line;
  // Questions and answers alternate line by line and are numbered from 1, leaving entry 0 unused
  // by this loop.
  for (int q = 1; q <= kQuestionCount; ++q) {
    if (!in.Text([&] { return "question " + std::to_string(q); }, 80, line, error)) return false;
    t.Questions[q] = line;
    if (!in.Text([&] { return "answer " + std::to_string(q); }, 80, line, error)) return false;
    t.Answers[q] = line;
  }
  return true;
}

// The marker line, and the command ranges only when it says the game has
// meta-commands.
bool ReadCommandRanges(CountsReader& in, std::string& error) {
  GameTables& t = Tables();
  std::string line;
  if (!in.Text("the commands marker", 22, line, error)) return false;
  // The comparison is exact: "true" in lower case means no commands.
  State().HasCommands = line == "TRUE";
  // Without commands the very next line already belongs to verb 0, so reading ranges here would
  // put all later reads out of step.
  if (!State().HasCommands) return true;
  for (int k = 0; k < kCommandKeys; ++k) {
    if (!in.Number([&] { return "the first command of key " + std::to_string(k); },
                   t.VerbFirstCommand[k], error) ||
        !in.Number([&] { return "the last command of key " + std::to_string(k); },
                   t.VerbLastCommand[k], error))
      return false;
  }
  return true;
}

bool ReadVerbSynonyms(CountsReader& in, std::string& error) {
  std::string line;
  // Verbs count from 0, unlike questions and messages, which start at 1.
  for (int v = 0; v < kVerbCount; ++v) {
    if (!in.Text([&] { return "the synonyms of verb " + std::to_string(v); }, 80, line, error))
      return false;
    Tables().VerbSynonyms[v] = line;
  }
  return true;
}

// The description ranges of the messages, rooms, nouns and creatures.
bool ReadTextRanges(CountsReader& in, std::string& error) {
  GameTables& t = Tables();
  for (int m = 1; m <= kMessageCount; ++m)
    if (!in.Range([&] { return "message " + std::to_string(m); }, t.MessageText[m], error))
      return false;

  for (int16 r : Rooms()) {
    // Returns a function that spells the name, so the string is put together just when a read
    // fails. The room number is captured by value and remains right inside the returned function.
    auto of = [r](const char* text) {
      return [text, r] { return std::string(text) + " of room " + std::to_string(r); };
    };
    if (!in.Range(of("the description"), t.RoomDescription[r], error) ||
        !in.Range(of("the help"), t.HelpOrNounDescription[r], error) ||
        !in.Range(of("the special text"), t.RoomSpecial[r], error))
      return false;
  }

  for (int16 n : Nouns()) {
    auto of = [n](const char* text) {
      return [text, n] { return std::string(text) + " of noun " + std::to_string(n); };
    };
    // Room help and noun descriptions share one table, told apart by the room or noun number. The
    // noun's lines come as description, push, pull, text, turn, play, and this order must match
    // the file.
    if (!in.Range(of("the description"), t.HelpOrNounDescription[n], error) ||
        !in.Range(of("the push text"), t.NounPush[n], error) ||
        !in.Range(of("the pull text"), t.NounPull[n], error) ||
        !in.Range(of("the text"), t.NounText[n], error) ||
        !in.Range(of("the turn text"), t.NounTurn[n], error) ||
        !in.Range(of("the play text"), t.NounPlay[n], error))
      return false;
  }

  for (int16 c : Creatures())
    if (!in.Range([&] { return "the description of creature " + std::to_string(c); },
                  t.CreatureDescription[c], error))
      return false;
  return true;
}

// NAME.DA1, in the order of its lines.
bool ReadCounts(const std::string& baseName, std::string& error) {
  const std::string fileName = baseName + ".DA1";
  TextFile file;
  // Looked for first so that a missing file and an unreadable one get different messages.
  if (!FindFile(fileName)) {
    error = fileName + " is missing.";
    return false;
  }
  if (!file.Open(fileName)) {
    error = fileName + " cannot be read.";
    return false;
  }
  CountsReader in(file, fileName);
  // The && chain follows the file from top to bottom and stops at the first failure, whose message
  // is then in `error`. No step may be moved, since each continues at the line where the one
  // before it stopped.
  return ReadHeader(in, fileName, error) && in.Range("the introduction", Tables().IntroText, error) &&
         ReadQuestions(in, error) && ReadCommandRanges(in, error) && ReadVerbSynonyms(in, error) &&
         ReadTextRanges(in, error);
}

// Opens a record file and checks that it holds `needed` whole records
// (none for 0).
bool OpenRecords(RecordFile& file, const std::string& fileName, std::size_t size, int needed,
                 const char* kind, std::string& error) {
  if (!FindFile(fileName)) {
    error = fileName + " is missing.";
    return false;
  }
  if (!file.Open(fileName, size)) {
    error = fileName + " cannot be read.";
    return false;
  }
  // Even when no records are needed, the file must exist and open.
  if (needed <= 0) return true;
  const long held = file.RecordCount();
  // Extra records at the end are accepted and simply not read.
  if (held >= needed) return true;
  error = fileName + " is too short: it holds " + std::to_string(held) + " " + kind +
          (held == 1 ? " record" : " records") + ", the game needs " + std::to_string(needed) +
          ".";
  return false;
}

// Reads the records numbered `first` to `last` in file order and hands each to `store` with its
// number. The file's first record is number `first`: for rooms that is 2, so a highest room of 40
// needs 40 - 2 + 1 = 39 records.
template <typename Record, typename Store>
bool ReadRecords(const std::string& fileName, int first, int last, const char* kind, Store store,
                 std::string& error) {
  RecordFile file;
  // A range that ends before it starts, such as nouns 200 to 199, needs no records, and the loop
  // below does not run.
  int needed = last >= first ? last - first + 1 : 0;
  if (!OpenRecords(file, fileName, Record::kSize, needed, kind, error)) return false;
  std::vector<std::uint8_t> bytes(Record::kSize);
  for (int n = first; n <= last; ++n) {
    if (!file.ReadNext(bytes.data())) {
      error = fileName + " cannot be read.";
      return false;
    }
    Record record;
    record.Decode(bytes.data());
    store(n, record);
  }
  return true;
}

}  // namespace

RecordFile& DescriptionFile() { return g_descriptionFile; }

// Loads the game called `baseName`, replacing the one in memory. Clearing comes first because the
// readers fill just the entries the new files mention. A failure can come after some tables are
// filled, so after false the state and tables must not be played from.
bool LoadGame(const std::string& baseName, std::string& error) {
  error.clear();
  g_descriptionFile.Close();
  ResetGameState();
  ForgetRecords();
  FillPronouns();
  // Cleared here because a load that fails before the marker line would otherwise keep the
  // previous game's answer.
  State().HasCommands = false;

  if (!ReadCounts(baseName, error)) return false;
  const WorldState& s = State();
  GameTables& t = Tables();

  if (!ReadRecords<RoomRecord>(
          baseName + ".DA2", 2, s.MaxRoom, "room",
          [&](int n, const RoomRecord& r) { t.Rooms[n] = std::make_unique<RoomRecord>(r); },
          error))
    return false;
  if (!ReadRecords<NounRecord>(
          baseName + ".DA3", 200, s.MaxNoun, "noun",
          [&](int n, const NounRecord& r) { t.Nouns[n] = std::make_unique<NounRecord>(r); },
          error))
    return false;
  // A game without creatures needs no .DA4 file at all, while .DA2 and .DA3 must be there in every
  // game.
  if (s.MaxCreature > 0 &&
      !ReadRecords<CreatureRecord>(
          baseName + ".DA4", 300, s.MaxCreature, "creature",
          [&](int n, const CreatureRecord& r) {
            t.Creatures[n] = std::make_unique<CreatureRecord>(r);
          },
          error))
    return false;
  // As with creatures, .DA5 is not looked for unless the marker said TRUE. Commands are numbered
  // from 1 but appended to a list, so command 1 sits at index 0.
  if (s.HasCommands &&
      !ReadRecords<CommandRecord>(
          baseName + ".DA5", 1, s.CommandCount, "command",
          [&](int, const CommandRecord& r) { t.Commands.push_back(r); }, error))
    return false;

  // Description lines are read where they stand, so no count is needed.
  if (!OpenRecords(g_descriptionFile, baseName + ".D$$", kDescriptionLineSize, 0, "description",
                   error))
    return false;
  // Comes last, when the records it points into are in place.
  BuildWordIndex();
  return true;
}

bool StartRoomIsARoom(const std::string& baseName, std::string& error) {
  // The number is tested before it is used to look up the room, and both tests must pass.
  if (IsRoom(State().StartRoom) && RoomAt(State().StartRoom) != nullptr) return true;
  error = baseName + ".DA1: the start room " + std::to_string(State().StartRoom) +
          " is not a room of the game.";
  return false;
}

}  // namespace plyx
