// RESTORE: the round trip of every saved field, the listing, the dialogues
// of a missing file, another game's file and a changed description file,
// and every kind of damage, each refused with the world untouched.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "database/loader.h"
#include "saves_world.h"

namespace plyx::test_support {
namespace {

// The name prompt as RESTORE words it. The typed name follows it on the same line, echoed in
// capitals.
const std::string kAsk = "Name saved under (1-8 characters, CR to abort): ";
// The listing when GAME.$AV is the only file it shows. Tests that compare against this text must
// first save under GAME.
const std::string kListed = "Saved files on this disk: GAME\n\n";

// A world changed in every saved field away from the fixture's start.
void ChangeEverything(int16 shift) {
  // Calls with shift 0 and shift 1 give two different worlds. Numbers move by the shift and the
  // yes/no fields follow whether it is even. A test saves one world, switches to the other, and
  // can then tell which of the two it is looking at.
  WorldState& s = State();
  s.MoveCount = Add16(40, shift);
  s.BonusScore = Add16(-7, shift);
  s.TreasureRoom = kCellar;
  s.MaxScore = Add16(90, shift);
  s.LifeNumber = Add16(2, shift);
  s.Verbose = shift % 2 == 0;
  s.CurrentRoom = shift % 2 == 0 ? int16{kAttic} : int16{kCellar};
  s.Flags[7] = shift % 2 == 0;
  s.Flags[255] = shift % 2 != 0;
  s.Counters[3] = Add16(5, shift);
  s.Variables[0] = Sub16(-3, shift);
  // With shift 0 this is the lowest value 16 bits can hold, so the round trip also covers the edge
  // of the range. With shift 1 it becomes -32767.
  s.Variables[25] = Add16(-32768, shift);
  RoomRecord& hall = *RoomAt(kHall);
  hall.Seen = shift % 2 == 0;
  hall.Exits[kEast] = Add16(kCellar, shift);
  hall.Exits[kUp] = Add16(1003, shift);
  NounRecord& lamp = *NounAt(kLamp);
  lamp.Location = shift % 2 == 0 ? kCarried : kWorn;
  lamp.IsOn = shift % 2 == 0;
  lamp.CanShoot = shift % 2 != 0;
  lamp.Shots = Add16(3, shift);
  lamp.IsLocked = shift % 2 == 0;
  NounRecord& box = *NounAt(kBox);
  box.IsOpen = shift % 2 != 0;
  box.Position = shift % 2 == 0 ? "under the LAMP" : "none";
  box.ContentsCount = Add16(1, shift);
  s.CarriedCount = Add16(1, shift);
  s.WornCount = shift;
  CreatureRecord& cat = *CreatureAt(kCat);
  cat.Location = shift % 2 == 0 ? int16{kAttic} : kNowhere;
  cat.TimesAttacked = Add16(2, shift);
  cat.TurnsWaited = Sub16(1, shift);
  cat.Follows = shift % 2 == 0;
  cat.ContentsCount = shift;
}

// Saves the shift 0 world, overwrites it with the shift 1 world, then restores and compares
// against the snapshot taken right after the save.
TEST_F(SavesWorld, RoundTripRestoresEverySavedField) {
  ChangeEverything(0);
  State().SaveCount = 2;
  State().RestoreCount = 5;
  ASSERT_EQ(Save("GAME\r"), "Name to save under (1-8 characters, CR to abort): GAME\n");
  const SavedGame saved = Fields();
  // The save itself raised the count from 2 to 3, so the snapshot already holds what the file
  // should give back.
  EXPECT_EQ(saved.SaveCount, 3);

  ChangeEverything(1);
  State().SaveCount = 9;
  State().RestoreCount = 9;
  // If the two worlds were equal, the comparison after the restore would pass even if nothing had
  // been loaded.
  ASSERT_FALSE(Fields() == saved);
  // Fields that the file does not hold keep what they have in memory.
  NounAt(kBox)->AnchorNoun = kLamp;
  CreatureAt(kCat)->Hostile = true;
  State().PlayerDead = false;
  State().LastDescribedRoom = kCellar;

  // Reset here so that only room descriptions made by the restore are counted.
  descriptions = 0;
  EXPECT_EQ(Restore("GAME\r"), kListed + kAsk + "GAME\n\n");
  // RestoreCount is the one field expected to differ from the snapshot. The 9 in memory is dropped
  // for the saved 5, which then goes up by one.
  SavedGame expected = saved;
  expected.RestoreCount = 6;  // the saved 5, plus this restore
  EXPECT_EQ(Fields(), expected);
  EXPECT_EQ(State().SaveCount, 3);
  EXPECT_EQ(State().Variables[0], -3);
  EXPECT_EQ(NounAt(kBox)->AnchorNoun, kLamp);
  EXPECT_TRUE(CreatureAt(kCat)->Hostile);
  // The screen is cleared and the room described as newly entered.
  EXPECT_EQ(descriptions, 1);
  EXPECT_EQ(State().LastDescribedRoom, 3000);
  EXPECT_NE(std::find(console_.Events().begin(), console_.Events().end(), "clear"),
            console_.Events().end());
}

TEST_F(SavesWorld, RestoreOfAFileInAnotherLetterCase) {
  Save("GAME\r");
  // Only the name on disk changes case. The listing shows it as the disk has it, while the typed
  // name is echoed in capitals and must still find the file.
  std::filesystem::rename("GAME.$AV", "game.$av");
  State().MoveCount = 99;
  EXPECT_EQ(Restore("game\r"), "Saved files on this disk: game\n\n" + kAsk + "GAME\n\n");
  EXPECT_EQ(State().MoveCount, 0);
}

TEST_F(SavesWorld, ListingIsAlphabeticalCutAndAtMost31) {
  // 33 files, made in reverse order, in both letter cases.
  for (int i = 32; i >= 0; --i) {
    // The number becomes a letter and a digit: 0 gives A0, 12 gives B2 and 32 gives D2. Odd
    // numbers are then put in lower case, so the expected order A0 a1 A2 holds only if sorting
    // ignores case.
    std::string name = std::string(1, static_cast<char>('A' + i / 10)) + std::to_string(i % 10);
    if (i % 2) std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    // File 5 is a5.OLD.$AV, which must be listed as a5, cut at its first full stop.
    WriteFile(name + (i == 5 ? ".OLD.$AV" : ".$av"), "x");
  }
  // Lacks the saved game's extension, so it must not appear in the listing.
  WriteFile("NOTSAVED.TXT", "x");
  std::string expected = "Saved files on this disk:";
  // Stops after D0, the 31st name; d1 and D2 exist on disk but must be left out.
  for (int i = 0; i < 31; ++i) {
    std::string name = std::string(1, static_cast<char>('A' + i / 10)) + std::to_string(i % 10);
    if (i % 2) std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    expected += " " + name;
  }
  console_ = ScriptedConsole();
  OpenGameOutput();
  EXPECT_TRUE(ListSavedFiles());
  EXPECT_EQ(console_.Text(), expected + "\n\n");
}

TEST_F(SavesWorld, NoSavedFilesListsTwiceThenAsksForTheGameDisk) {
  // The first Return answers the prompt after the first listing, the second the request for the
  // game disk. No name is ever asked for.
  EXPECT_EQ(Restore("\r\r"),
            "No saved files on this disk.  Please insert another disk and try again.\n"
            "\n"
            "                    -- Hit <RETURN> to continue --\n"
            "\n"
            "No saved files on this disk.  Please insert another disk and try again.\n"
            "\n"
            "Please re-insert the Adventure Game Disk now.\n"
            "\n"
            "Hit RETURN when ready to proceed \n");
}

TEST_F(SavesWorld, MissingFileAnsweredN) {
  Save("GAME\r");
  EXPECT_EQ(Restore("LOST\rN\r"), kListed + kAsk + "LOST\n\n"
                                      "File not found, can't restore LOST.$AV\n"
                                      "Does File exists on another disk (y/n)? N\n");
}

TEST_F(SavesWorld, MissingFileNotOnTheOtherDiskEither) {
  Save("GAME\r");
  // After the Y, one Return answers each of the two disk prompts. The second failure to find the
  // file does not ask about another disk again.
  EXPECT_EQ(Restore("LOST\rY\r\r\r"), kListed + kAsk + "LOST\n\n"
                                          "File not found, can't restore LOST.$AV\n"
                                          "Does File exists on another disk (y/n)? Y\n"
                                          "\n"
                                          "Please insert the disk with the saved game on it now.\n"
                                          "\n"
                                          "Hit RETURN when ready to proceed \n"
                                          "File not found, can't restore LOST.$AV\n"
                                          "\n"
                                          "Please re-insert the Adventure Game Disk now.\n"
                                          "\n"
                                          "Hit RETURN when ready to proceed \n");
}

TEST_F(SavesWorld, ReturnAloneRestoresNothing) {
  Save("GAME\r");
  // A value the saved file does not hold, so a restore that went ahead by mistake would show.
  State().MoveCount = 99;
  EXPECT_EQ(Restore("\r"), kListed + kAsk + "\n\n");
  EXPECT_EQ(State().MoveCount, 99);
}

TEST_F(SavesWorld, NameWithASlashIsRefused) {
  Save("GAME\r");
  // Nothing is left before the first full stop, so this ends like Return alone and the refusal of
  // slashes is not reached.
  EXPECT_EQ(Restore("../GAME\r"), kListed + kAsk + "../GAME\n\n");  // cut before the full stop
  EXPECT_EQ(Restore("X/GAME\r"),
            kListed + kAsk + "X/GAME\n\nSorry, a saved game's name can't hold /, \\ or :.\n");
}

// Damage of every kind, made on a good file: one line changed, lines cut or
// added. Line numbers count from 1; the fixture has rooms 2 to 4 (lines
// 322-363), nouns 200 to 202 (364-387) and creature 300 (388-392).
struct DamageCase {
  // Also becomes the last part of the test's name, so it must be unique and hold only letters,
  // digits or underscores.
  std::string name;
  // Edits the file's lines in place, given without their line ends; the test adds those back
  // afterwards.
  std::function<void(std::vector<std::string>&)> damage;
  std::string refusal;
};

// Must stay above kDamage, which copies it while the file's globals are set up in order.
const std::string kDamaged = "That saved game is damaged - can't restore\n";

// Captures by value because the returned function outlives this call. A line number past the end
// throws instead of quietly changing nothing.
std::function<void(std::vector<std::string>&)> SetLine(std::size_t line, std::string text) {
  return [=](std::vector<std::string>& lines) { lines.at(line - 1) = text; };
}
// The lines kept are still written with their ends, so what these cases show is a wrong number of
// lines, not a line broken in the middle.
std::function<void(std::vector<std::string>&)> KeepLines(std::size_t count) {
  return [=](std::vector<std::string>& lines) { lines.resize(count); };
}

// The order of checks shows in the last rows: a foreign identity is reported even when the rest is
// missing, and a description size that is a number but differs gets its own message. Limits are
// tried one step outside, such as 32768, noun 203 and creature 301.
const DamageCase kDamage[] = {
    {"EmptyFile", KeepLines(0), kDamaged},
    {"OnlyTheIdentity", KeepLines(1), kDamaged},
    {"CutAfterTheHeader", KeepLines(13), kDamaged},
    {"LastLineCut", KeepLines(391), kDamaged},
    {"LineAdded", [](auto& lines) { lines.push_back("0"); }, kDamaged},
    {"DescriptionSizeNotANumber", SetLine(2, "many"), kDamaged},
    {"MoveCountNotANumber", SetLine(3, "twelve"), kDamaged},
    {"MoveCountEmpty", SetLine(3, ""), kDamaged},
    {"MoveCountWithABlank", SetLine(3, "1 2"), kDamaged},
    {"MoveCountWithAPlus", SetLine(3, "+12"), kDamaged},
    {"MoveCountHalf", SetLine(3, "1.5"), kDamaged},
    {"BonusBelowSixteenBits", SetLine(6, "-32769"), kDamaged},
    {"CounterAboveSixteenBits", SetLine(270, "32768"), kDamaged},
    {"VariableHuge", SetLine(296, "99999999999999999999999"), kDamaged},
    {"VerboseWordWrong", SetLine(12, "Verbose"), kDamaged},
    {"CurrentRoomNoRoom", SetLine(13, "5"), kDamaged},
    {"CurrentRoomCarried", SetLine(13, "1"), kDamaged},
    {"FlagInLowerCase", SetLine(14, "true"), kDamaged},
    {"LastFlagWrong", SetLine(269, "YES"), kDamaged},
    {"SeenWordWrong", SetLine(322, "has  not"), kDamaged},
    {"ExitNotANumber", SetLine(335, "north"), kDamaged},
    {"OpenWordWrong", SetLine(364, "opened"), kDamaged},
    {"OnWordWrong", SetLine(365, "ON"), kDamaged},
    {"LockedWordWrong", SetLine(366, "unlocked "), kDamaged},
    {"CanShootWordWrong", SetLine(367, "can shoot"), kDamaged},
    {"NounLocationNamesNothing", SetLine(369, "999"), kDamaged},
    {"NounLocationPastTheNouns", SetLine(369, "203"), kDamaged},
    {"CreatureLocationPastTheCreatures", SetLine(388, "301"), kDamaged},
    {"FollowsWordWrong", SetLine(392, "FALSE!"), kDamaged},
    {"AnotherGame", SetLine(1, "CRYPT.DAT"),
     "Saved from game \"CRYPT.DAT\" - can't restore\n"},
    {"AnotherGameEvenWhenDamaged", [](auto& lines) { lines = {"CRYPT.DAT"}; },
     "Saved from game \"CRYPT.DAT\" - can't restore\n"},
    {"IdentityWithControlCharacters", SetLine(1, "X\x1b[2J"),
     "Saved from game \"X?[2J\" - can't restore\n"},
    {"DescriptionFileChanged", SetLine(2, "9999"),
     "File changed since this game was saved - can't restore\n"},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// DamageCase.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class RestoreDamage : public SavesWorld, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RestoreDamage, RefusedWithTheWorldUntouched) {
  ChangeEverything(0);
  Save("GAME\r");
  std::vector<std::string> lines;
  const std::string good = FileBytes("GAME.$AV");
  // Splits at each CR LF. The loop ends only because a saved file finishes its last line; without
  // that, find would fail and the position would wrap round to the start.
  for (std::size_t at = 0; at < good.size();) {
    const std::size_t end = good.find("\r\n", at);
    lines.push_back(good.substr(at, end - at));
    at = end + 2;
  }
  // The table addresses lines by number, so a change to the file's layout or the fixture must stop
  // the test here, before a case damages the wrong line.
  ASSERT_EQ(lines.size(), 392u);
  ASSERT_EQ(lines[387], "3");  // the cat's location (the attic), as the table expects
  GetParam().damage(lines);
  std::string damaged;
  for (const std::string& line : lines) damaged += line + "\r\n";
  WriteFile("GAME.$AV", damaged);

  // The world in memory now differs from the file, so even a partly applied restore would change
  // Fields.
  ChangeEverything(1);
  const SavedGame before = Fields();
  // Kept apart because it is not among the saved fields, so comparing Fields would miss a change
  // to it.
  const int16 described = State().LastDescribedRoom;
  descriptions = 0;
  EXPECT_EQ(Restore("GAME\r"), kListed + kAsk + "GAME\n\n" + GetParam().refusal);
  EXPECT_EQ(Fields(), before);
  EXPECT_EQ(State().LastDescribedRoom, described);
  EXPECT_EQ(descriptions, 0);
  EXPECT_EQ(std::find(console_.Events().begin(), console_.Events().end(), "clear"),
            console_.Events().end());
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoreDamage, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return info.param.name; });

TEST_F(SavesWorld, OnlyAPlainFileIsRead) {
  Save("GAME\r");
  std::filesystem::create_directory("DIR.$AV");
  // The link leads to a good saved game and is refused all the same. The expected listing names
  // only GAME, so neither the link nor the directory is shown.
  std::filesystem::create_symlink("GAME.$AV", "LINK.$AV");
  State().MoveCount = 99;
  const std::string refusal = "Sorry, that saved game could not be read.\n";
  EXPECT_EQ(Restore("DIR\r"), kListed + kAsk + "DIR\n\n" + refusal);
  EXPECT_EQ(Restore("LINK\r"), kListed + kAsk + "LINK\n\n" + refusal);
  EXPECT_EQ(State().MoveCount, 99);
}

TEST_F(SavesWorld, FileOfManyMegabytesIsRefused) {
  Save("GAME\r");
  std::string bytes = FileBytes("GAME.$AV");
  // Adds 4,194,304 zeros after the last line end, with no line end of their own.
  bytes.append(4 << 20, '0');
  WriteFile("GAME.$AV", bytes);
  State().MoveCount = 99;
  EXPECT_EQ(Restore("GAME\r"), kListed + kAsk + "GAME\n\n" + kDamaged);
  EXPECT_EQ(State().MoveCount, 99);
}

TEST_F(SavesWorld, DescriptionFileIsTheFingerprint) {
  Save("GAME\r");
  const std::string bytes = FileBytes("GAME.$AV");
  const std::string second = bytes.substr(bytes.find("\r\n") + 2);
  EXPECT_EQ(second.substr(0, second.find("\r\n")), std::to_string(DescriptionFile().RecordCount()));
  // Rules out a match on zero, which would say nothing about the description file.
  EXPECT_GT(DescriptionFile().RecordCount(), 0);
}

}  // namespace
}  // namespace plyx::test_support
