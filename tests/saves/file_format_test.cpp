// The saved-game file line by line: a game with rooms 2 to 10, nouns 200
// to 204 and no creatures gives 321 + 9 × 14 + 5 × 8 = 487 lines, each
// ended by CR LF, written out here by hand from the file's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/world.h"
#include "saves/saved_game.h"
#include "support/memory_world.h"

namespace plyx::test_support {
namespace {

// Checks the saved game's text against lines spelled out by hand, in both directions.
// MakeTinyWorld puts known values in the shared world, CaptureSavedGame copies that world into a
// value, and SavedGameText turns the value into lines; ReadSavedGameText goes back, and
// ApplySavedGame puts the result into the world. The world is global state, so each test starts it
// anew with StartMemoryWorld and must capture what it needs before the next start. Further tests
// cover line ends, creatures and a line end inside a Position.
const GameIdentity kTiny{"TINY.DAT", 57};

// Values sit at the ends of arrays and ranges, so that a shifted or shortened block shows: flags 0
// and 255, counters 0 and 25, the first and last exits, and -32768 and 32767 in the last two
// variables. A change here needs the same change in ExpectedLines.
void MakeTinyWorld() {
  StartMemoryWorld(10, 204, 0);
  WorldState& s = State();
  s.MoveCount = 12;
  s.SaveCount = 3;
  s.RestoreCount = 1;
  s.BonusScore = -5;
  s.TreasureRoom = 10;
  s.MaxScore = 80;
  s.LifeNumber = 2;
  s.CarriedCount = 1;
  s.WornCount = 1;
  s.Verbose = false;
  s.CurrentRoom = 7;
  s.Flags[0] = true;
  s.Flags[255] = true;
  s.Counters[0] = 4;
  s.Counters[25] = -1;
  s.Variables[2] = -3;
  s.Variables[24] = -32768;
  s.Variables[25] = 32767;
  Room(2).Seen = true;
  Room(2).ContentsCount = 2;
  Room(2).Exits[kNorth] = 3;
  Room(2).Exits[kExit] = 1005;
  Room(7).Seen = true;
  Noun(200).IsOn = true;
  Noun(200).Location = kCarried;
  Noun(201).IsOpen = true;
  Noun(201).Location = 2;
  Noun(201).ContentsCount = 1;
  Noun(202).Location = 201;
  Noun(203).IsLocked = true;
  Noun(203).CanShoot = true;
  Noun(203).Shots = 6;
  Noun(203).Location = kWorn;
  Noun(204).Location = 2;
  Noun(204).Position = "under the BOX";
}

std::vector<std::string> ExpectedLines() {
  // Thirteen lines open the file; with 256 flags, 26 counters and 26 variables they make the 321
  // that do not depend on the size of the game. Verbose is a word line, and false gives "brief".
  std::vector<std::string> lines = {"TINY.DAT", "57", "12", "3", "1", "-5", "10", "80", "2", "1",
                                    "1",        "brief", "7"};
  // Flags 0 to 255.
  lines.push_back("TRUE");
  for (int i = 1; i <= 254; ++i) lines.push_back("FALSE");
  lines.push_back("TRUE");
  // Counters 0 to 25.
  lines.push_back("4");
  for (int i = 1; i <= 24; ++i) lines.push_back("0");
  lines.push_back("-1");
  // Variables 0 to 25.
  lines.insert(lines.end(), {"0", "0", "-3"});
  for (int i = 3; i <= 23; ++i) lines.push_back("0");
  lines.insert(lines.end(), {"-32768", "32767"});
  // Rooms 2 to 10: Seen, ContentsCount, the twelve exits.
  lines.insert(lines.end(), {"has", "2", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                             "1005"});
  // Room 7 was only marked as seen, so its other thirteen lines, ContentsCount and the exits, are
  // 0 like those of an untouched room.
  for (int room = 3; room <= 10; ++room) {
    lines.push_back(room == 7 ? "has" : "has not");
    for (int i = 0; i < 13; ++i) lines.push_back("0");
  }
  // Nouns 200 to 204.
  lines.insert(lines.end(), {"closed", "on", "unlocked", "cant_shoot", "0", "1", "0", "none"});
  // Eight lines to a noun: IsOpen, IsOn, IsLocked, CanShoot, Shots, Location, ContentsCount,
  // Position. Location is a bare number, here room 2; the 1 above is carried, the 201 below is
  // inside noun 201, and 1000 is worn.
  lines.insert(lines.end(), {"open", "off", "unlocked", "cant_shoot", "0", "2", "1", "none"});
  lines.insert(lines.end(), {"closed", "off", "unlocked", "cant_shoot", "0", "201", "0", "none"});
  lines.insert(lines.end(), {"closed", "off", "locked", "can_shoot", "6", "1000", "0", "none"});
  lines.insert(lines.end(),
               {"closed", "off", "unlocked", "cant_shoot", "0", "2", "0", "under the BOX"});
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(SavedGameFile, TinyGameGivesItsExactLines) {
  MakeTinyWorld();
  const std::vector<std::string> expected = ExpectedLines();
  ASSERT_EQ(expected.size(), 487u);
  // It takes no argument and counts for the world that is loaded, so MakeTinyWorld must have run.
  EXPECT_EQ(SavedGameLineCount(), 487);
  EXPECT_EQ(SavedGameText(CaptureSavedGame(kTiny)), Joined(expected));
}

TEST(SavedGameFile, HandWrittenFileReadsBackIntoEveryField) {
  MakeTinyWorld();
  const SavedGame before = CaptureSavedGame(kTiny);
  StartMemoryWorld(10, 204, 0);  // the same game, fresh
  const ReadResult read = ReadSavedGameText(Joined(ExpectedLines()), kTiny);
  ASSERT_EQ(read.verdict, SavedGameVerdict::Good);
  EXPECT_EQ(read.game, before);
  // Reading leaves the counts alone: read.game still equals the captured value, with RestoreCount
  // 1. The one is added here, when the game is put into the world.
  ApplySavedGame(read.game);
  EXPECT_EQ(State().Variables[2], -3);
  EXPECT_EQ(Noun(200).Position, "none");
  EXPECT_EQ(Noun(204).Position, "under the BOX");
  EXPECT_EQ(State().RestoreCount, 2);  // the saved 1, plus this restore
  EXPECT_EQ(State().SaveCount, 3);
}

// A file that passed through other tools: its lines end with CR LF, LF
// alone or CR alone, with or without an end after the last line. Each
// reads as the file that plyx wrote.
struct LineEndCase {
  const char* name;
  const char* end;
  bool lastLineEnded;
};

const LineEndCase kLineEnds[] = {
    {.name = "CrLf", .end = "\r\n", .lastLineEnded = true},
    {.name = "CrLfLastLineOpen", .end = "\r\n", .lastLineEnded = false},
    {.name = "Lf", .end = "\n", .lastLineEnded = true},
    {.name = "LfLastLineOpen", .end = "\n", .lastLineEnded = false},
    {.name = "Cr", .end = "\r", .lastLineEnded = true},
    {.name = "CrLastLineOpen", .end = "\r", .lastLineEnded = false},
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure, in place
// of the struct's raw bytes.
void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }

class SavedLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(SavedLineEnds, ReadAlike) {
  MakeTinyWorld();
  const SavedGame before = CaptureSavedGame(kTiny);
  StartMemoryWorld(10, 204, 0);
  std::string text;
  const std::vector<std::string> lines = ExpectedLines();
  // The case's line end follows each line but the last, which gets it only when lastLineEnded is
  // set.
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += lines[i] + (i + 1 < lines.size() || GetParam().lastLineEnded ? GetParam().end : "");
  const ReadResult read = ReadSavedGameText(text, kTiny);
  ASSERT_EQ(read.verdict, SavedGameVerdict::Good);
  EXPECT_EQ(read.game, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedLineEnds, ::testing::ValuesIn(kLineEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedGameFile, AnEmptyLineBetweenTwoLineEndsIsALine) {
  // CR, then CR LF: the Position line is empty, and the file one line longer.
  MakeTinyWorld();
  std::string text = Joined(ExpectedLines());
  text.insert(text.size() - 2, "\r");
  EXPECT_EQ(ReadSavedGameText(text, kTiny).verdict, SavedGameVerdict::Damaged);
}

TEST(SavedGameFile, CreaturesHaveFiveLinesEach) {
  // Nouns start at 200, so a last noun of 199 means none; 301 gives creatures 300 and 301. Their
  // lines are Location, ContentsCount, TimesAttacked, TurnsWaited and Follows.
  StartMemoryWorld(2, 199, 301);
  Creature(300).Location = 2;
  Creature(300).TimesAttacked = 2;
  Creature(300).TurnsWaited = -4;
  Creature(301).Follows = true;
  const std::string text = SavedGameText(CaptureSavedGame(kTiny));
  EXPECT_EQ(SavedGameLineCount(), 321 + 14 + 10);
  // Room 2's fourteen lines, then the creatures; no noun lines.
  const std::string tail = "has not\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                           "2\r\n0\r\n2\r\n-4\r\nFALSE\r\n"
                           "0\r\n0\r\n0\r\n0\r\nTRUE\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(SavedGameFile, PositionWithALineEndStaysOneLine) {
  StartMemoryWorld(2, 200, 0);
  // Written as they stand, the LF and the CR would split the line and make the file too long to
  // read back. Each becomes a blank, so the last 14 bytes are 12 of text and the CR LF.
  Noun(200).Position = "on\nthe\rTABLE";
  const std::string text = SavedGameText(CaptureSavedGame(kTiny));
  EXPECT_EQ(text.substr(text.size() - 14), "on the TABLE\r\n");
  EXPECT_EQ(ReadSavedGameText(text, kTiny).verdict, SavedGameVerdict::Good);
}

}  // namespace
}  // namespace plyx::test_support
