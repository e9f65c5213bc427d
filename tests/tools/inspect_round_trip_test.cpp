// plyx-inspect's source written back by the game writer: the same files
// for every game the writer wrote, the same fields for games whose records
// were changed by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "database/loader.h"
#include "database/record_ranges.h"
#include "database/world.h"
#include "gamewriter/gamewriter.h"
#include "inspect/inspect.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDirectory;

// Reads in binary mode so that CR LF pairs, NUL and control bytes arrive unchanged. A file that
// cannot be opened gives an empty string and no error, so a caller that cares has to test for the
// file first.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string SourceText(const fs::path& file) { return Bytes(file); }

// The base name of the game written into `dir` (its one .DA1 file).
std::string BaseIn(const fs::path& dir) {
  // The extension is compared in upper case as it stands. With no such file the result is empty,
  // and the load that follows is left to report the failure.
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".DA1") return entry.path().stem().string();
  return "";
}

// Inspects the game in `from` and writes the source it gives into `to`.
// False with `error` when the game cannot be loaded or the source is refused.
bool InspectAndRewrite(const fs::path& from, const fs::path& to, std::string& source, std::string& error) {
  // The current directory is noted before the load and put back whether the load succeeds or not,
  // so relative paths mean the same to the caller afterwards.
  fs::path here = fs::current_path();
  bool loaded = inspect::LoadForInspection((from / BaseIn(from)).string(), error);
  // The model is taken from the game loaded last, so this has to come before anything else is
  // loaded. When the load fails, `source` keeps what the caller had in it.
  if (loaded) source = inspect::SourceOf(inspect::ModelOfLoadedGame());
  fs::current_path(here);
  if (!loaded) return false;
  return gamewriter::WriteGameFromSource(source, to.string(), error);
}

std::vector<fs::path> EveryGameSource() {
  std::vector<fs::path> sources;
  fs::path root = fs::path(PLYX_TEST_SOURCE_DIR).parent_path();
  for (const char* folder : {"games", "tests"})
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.path().extension() == ".game") sources.push_back(entry.path());
  // Directory iteration has no set order; sorting makes every run go through the games in the same
  // sequence.
  std::sort(sources.begin(), sources.end());
  return sources;
}

TEST(InspectRoundTrip, EveryGameSourceGivesBackTheSameFiles) {
  std::vector<fs::path> sources = EveryGameSource();
  // Guards against a search that finds next to nothing, which would let the loop below pass
  // without comparing anything.
  ASSERT_GE(sources.size(), 10u);
  int compared = 0;
  for (const fs::path& file : sources) {
    SCOPED_TRACE(file.string());
    ScratchDirectory scratch;
    std::string error;
    ASSERT_TRUE(gamewriter::WriteGameFromSource(SourceText(file), "a", error)) << error;
    std::string source;
    // False has two causes that only the error text tells apart: a message holding "line " is
    // taken as the writer refusing the source that was given back, which is a failure, and
    // anything else as the loader refusing the game.
    if (!InspectAndRewrite(scratch.Path() / "a", scratch.Path() / "b", source, error)) {
      // A game the player's loader refuses (a broken test game) has no
      // source to give back; the loader's refusal is all there is.
      EXPECT_EQ(error.find("line "), std::string::npos) << "the writer refused the source:\n" << error << "\n" << source;
      continue;
    }
    // The two loops together compare the directories both ways: this one finds files that are
    // missing or differ, the next one files that only the rewritten game has.
    for (const auto& entry : fs::directory_iterator(scratch.Path() / "a")) {
      fs::path twin = scratch.Path() / "b" / entry.path().filename();
      ASSERT_TRUE(fs::exists(twin)) << entry.path().filename() << " was not written back";
      // The comparison is made inside EXPECT_TRUE so that a difference prints the file name and
      // the source rather than two binary files.
      EXPECT_TRUE(Bytes(entry.path()) == Bytes(twin)) << entry.path().filename() << " differs\n" << source;
    }
    for (const auto& entry : fs::directory_iterator(scratch.Path() / "b"))
      EXPECT_TRUE(fs::exists(scratch.Path() / "a" / entry.path().filename())) << entry.path().filename();
    ++compared;
  }
  // At most five sources may be skipped as refused by the loader. With 20 sources, for example, at
  // least 15 must have been compared in full.
  EXPECT_GE(compared, static_cast<int>(sources.size()) - 5);
}

// Everything the player's loader reads, with each text by its lines rather
// than by where it stands in the description file.
std::string TextOf(DescriptionRange r) {
  // A start below 1 means there is no text. It gets its own mark so that it differs from a text of
  // no lines, which gives just "<text>".
  if (r.Start < 1) return "<none>";
  std::string text = "<text>";
  std::uint8_t bytes[kDescriptionLineSize];
  for (int i = 0; i < r.Lines; ++i) {
    // Records are counted on from the start: a range with start 3 and 2 lines reads records 3 and
    // 4. A range that runs past the file ends in "<short>", so a cut text does not compare equal
    // to a whole one.
    if (!DescriptionFile().ReadAt(r.Start + i, bytes)) return text + "<short>";
    LineText line;
    line.Decode(bytes);
    text += line.str() + "\n";
  }
  return text;
}

template <typename Record>
std::string Encoded(const Record& r) {
  // The record is compared in its encoded form, so a field that Encode writes is covered without
  // being named here. The length is passed on because the bytes may hold NUL.
  std::uint8_t bytes[Record::kSize];
  r.Encode(bytes);
  return std::string(reinterpret_cast<char*>(bytes), Record::kSize);
}

std::vector<std::string> LoadedFields(const fs::path& dir) {
  fs::path here = fs::current_path();
  std::string error;
  // An ASSERT cannot be used in a function that returns a value, so a failed load is only recorded
  // here and the function goes on.
  EXPECT_TRUE(inspect::LoadForInspection((dir / BaseIn(dir)).string(), error)) << error;
  fs::current_path(here);
  // These refer to the one loaded game that the next load replaces. Everything is therefore turned
  // into strings here, which lets a test hold the fields of two games side by side.
  const WorldState& s = State();
  const GameTables& t = Tables();
  std::vector<std::string> f;
  // Each value carries its name, so a mismatch says which field differs.
  auto add = [&](const std::string& name, const std::string& value) { f.push_back(name + "=" + value); };
  for (int v : std::initializer_list<int>{s.StartRoom, s.TreasureRoom, s.ResurrectionRoom, s.MaxLives, s.MaxScore, s.MaxRoom, s.MaxNoun,
                s.MaxCreature, s.CommandCount, s.CarriedCount, s.WornCount, int{s.HasCommands}})
    add("count", std::to_string(v));
  add("intro", TextOf(t.IntroText));
  // Questions and messages are numbered from 1, verbs and command keys from 0.
  for (int q = 1; q <= kQuestionCount; ++q) add("q" + std::to_string(q), t.Questions[q].str() + "|" + t.Answers[q].str());
  for (int v = 0; v < kVerbCount; ++v) add("verb" + std::to_string(v), t.VerbSynonyms[v].str());
  for (int k = 0; k < kCommandKeys; ++k)
    add("key" + std::to_string(k), std::to_string(t.VerbFirstCommand[k]) + " " + std::to_string(t.VerbLastCommand[k]));
  for (int m = 1; m <= kMessageCount; ++m) add("message" + std::to_string(m), TextOf(t.MessageText[m]));
  // HelpOrNounDescription is one table indexed by room numbers here and by noun numbers in the
  // next loop, so both loops have to read it.
  for (int16 r : Rooms())
    add("room" + std::to_string(r), Encoded(*RoomAt(r)) + TextOf(t.RoomDescription[r]) +
                                        TextOf(t.HelpOrNounDescription[r]) + TextOf(t.RoomSpecial[r]));
  for (int16 n : Nouns())
    add("noun" + std::to_string(n), Encoded(*NounAt(n)) + TextOf(t.HelpOrNounDescription[n]) + TextOf(t.NounPush[n]) +
                                        TextOf(t.NounPull[n]) + TextOf(t.NounText[n]) + TextOf(t.NounTurn[n]) +
                                        TextOf(t.NounPlay[n]));
  for (int16 c : Creatures())
    add("creature" + std::to_string(c), Encoded(*CreatureAt(c)) + TextOf(t.CreatureDescription[c]));
  // Commands carry no number, so their order in the list is what gets compared.
  for (const CommandRecord& c : t.Commands) add("command", Encoded(c));
  return f;
}

// Changes `size` bytes at `offset` of a file.
void Patch(const fs::path& file, long offset, const std::string& bytes) {
  // Opening for both reading and writing keeps the old contents; opening for writing alone would
  // empty the file. The bytes overwrite what is there, so nothing after them moves.
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(offset);
  io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReplaceLine(const fs::path& file, int line, const std::string& text) {
  // Lines count from 1. Each line, the last one included, must end in CR LF, because the scan
  // steps two bytes past every line end it finds.
  std::string all = Bytes(file), out;
  int at = 1;
  std::size_t pos = 0;
  while (pos < all.size()) {
    std::size_t end = all.find("\r\n", pos);
    std::string l = all.substr(pos, end - pos);
    out += (at == line ? text : l) + "\r\n";
    pos = end + 2;
    ++at;
  }
  std::ofstream(file, std::ios::binary) << out;
}

// The edits below patch fixed offsets in the files made from this source, so adding, removing or
// reordering entries here can move the record an edit is meant for.
const char* kEditedGame = R"(game EDITED
start hall
room hall
  name Hall
  north cellar
  description
  | A hall.
room cellar
  name Cellar
  south hall
noun lamp
  short a lamp
  location hall
  description
  | A lamp.
creature cat
  short A cat.
  location hall
message 1
| One.
message 2
| Two.
command GET LAMP
  ShowMessage 1
  DoneWithTurn
)";

TEST(InspectRoundTrip, RecordsEditedByHandKeepEveryField) {
  struct Edit {
    const char* name;
    const char* file;
    long offset;
    // The raw bytes to write. A text starts with its length: 0x0A and then the ten characters of
    // "brass lamp" make 11 bytes. Numbers are two bytes, low byte first, so FA 00 is 250. The size
    // is given to std::string because the bytes may hold NUL. Some literals are split after the
    // length because a hexadecimal escape would take in a following letter such as the b of
    // "brass".
    std::string bytes;
  } edits[] = {
      {"a noun name in lower case with a blank", "DA3", 0, std::string("\x0A" "brass lamp", 11)},
      {"a room name with blanks around it", "DA2", 0, std::string("\x06 Hall ", 7)},
      {"an adjective left empty", "DA3", 104, std::string("\x00", 1)},
      {"a creature gender of 7", "DA4", 227, std::string("\x07", 1)},
      {"an exit to a number that is no room", "DA2", 135 + 2 * 2, std::string("\xFA\x00", 2)},
      {"a room count that disagrees with the locations", "DA2", 165, std::string("\x05\x00", 2)},
      {"a noun's edible byte set", "DA3", 254, std::string("\x01", 1)},
      {"a noun's synonyms without the flag", "DA3", 155, std::string("\x05 LAMP", 6)},
      {"a local verb in lower case", "DA2", 31, std::string("\x03" "get", 4)},
      {"a token slot above every token", "DA5", 71 + 4, std::string("\xC8\x00", 2)},
      {"a command filed under another verb number", "DA5", 0, std::string("\x29\x00", 2)},
      // Bytes the source can only hold as escapes.
      {"a short text holding line breaks and what would read as fields", "DA3", 23,
       std::string("\x25" "a lamp\r\n  points 500\r\n  winswhentaken", 38)},
      {"a noun name of high bytes, a quote, a backslash, a control byte and NUL", "DA3", 0,
       std::string("\x06\x82\xFF\"\\\x01\x00", 7)},
      {"a command verb holding NUL and a line break, so no verb name", "DA5", 2, std::string("\x05GE\x00\nT", 6)},
      {"a command noun with a blank and a quote", "DA5", 25, std::string("\x06LA \"MP", 7)},
      {"a command noun that reads FOR", "DA5", 25, std::string("\x03" "FOR", 4)},
      {"a message line holding LF, a bar, a quote and a backslash", "D$$", 81, std::string("\x07O\nne|\"\\", 8)},
      {"a message line ending in CR and a tab", "D$$", 81, std::string("\x05One\r\t", 6)},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    ScratchDirectory scratch;
    std::string error, source;
    // The game is written afresh for every edit, so edits never add up.
    ASSERT_TRUE(gamewriter::WriteGameFromSource(kEditedGame, "a", error)) << error;
    Patch(scratch.Path() / "a" / (std::string("EDITED.") + e.file), e.offset, e.bytes);
    ASSERT_TRUE(InspectAndRewrite(scratch.Path() / "a", scratch.Path() / "b", source, error)) << error << "\n" << source;
    // Fields are compared here and not files, as the rewritten game need only load to the same
    // values.
    std::vector<std::string> before = LoadedFields(scratch.Path() / "a");
    std::vector<std::string> after = LoadedFields(scratch.Path() / "b");
    // Must hold before the loop, which indexes both lists by the same number.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], after[i]) << source;
  }
}

TEST(InspectRoundTrip, TextsSharedOrOutOfOrderKeepTheirLines) {
  // Message 2 is made to show message 1's line, and the intro to start on
  // the hall's line: the texts stay, their places in NAME.D$$ do not.
  ScratchDirectory scratch;
  std::string error, source;
  ASSERT_TRUE(gamewriter::WriteGameFromSource(kEditedGame, "a", error)) << error;
  // DA1: 11 counts, the intro, 50 question lines, the marker, 800 key
  // lines, 106 verb lines; message 1 starts on line 971, message 2 on 973.
  ReplaceLine(scratch.Path() / "a" / "EDITED.DA1", 973, "1");
  // Only the start of message 2 was changed, and both messages are one line long, so it now shows
  // "One." in place of "Two.".
  ASSERT_TRUE(InspectAndRewrite(scratch.Path() / "a", scratch.Path() / "b", source, error)) << error;
  std::vector<std::string> before = LoadedFields(scratch.Path() / "a");
  std::vector<std::string> after = LoadedFields(scratch.Path() / "b");
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], after[i]);
  // Equal fields alone would not show that the edit took effect. This checks that the source
  // spells the shared line out a second time under message 2.
  EXPECT_NE(source.find("message 2\n| One."), std::string::npos) << source;
}

}  // namespace
}  // namespace plyx
