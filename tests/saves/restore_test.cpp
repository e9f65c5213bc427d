// RESTORE: the round trip of every saved field, the listing, the dialogues
// of a missing file, another game's file and a changed description file,
// and every kind of damage, each refused with the world untouched.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "database/loader.h"
#include "database/queries.h"
#include "saves/saved_layout.h"
#include "saves_world.h"

namespace plyx::test_support {
namespace {

// Plays RESTORE through a scripted console and compares both what is shown and what the world
// holds afterwards. The usual path is to save GAME, change the file or the world, restore, and
// compare Fields() with what is expected. ChangeEverything has two sets of values, one to save and
// one to put over them, so that a restored field can be told from one left alone. The damage and
// accepted cases are tables of edits to the lines of a good file, placed by line number or by
// asking the saved layout for a field.
const std::string kAsk = "Name saved under (1-8 characters, CR to abort): ";
// What the listing shows while GAME.$AV is the only saved file it finds; a test that expects this
// must save under GAME first.
const std::string kListed = "Saved files on this disk: GAME\n\n";

// A world changed in every saved field away from the fixture's start.
void ChangeEverything(int16 shift) {
  // Callers pass 0 or 1. Numbers made with Add16 or Sub16 move by shift, and the conditional
  // fields take one value for even and another for odd: the lamp is carried and lit at 0, worn and
  // unlit at 1. SaveCount and RestoreCount are not set here, since saving and restoring change
  // them; a test that needs known values sets them itself.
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
  // -32768 at shift 0 and -32767 at shift 1, so the lowest 16-bit number goes through the file
  // too.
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

TEST_F(SavesWorld, RoundTripRestoresEverySavedField) {
  ChangeEverything(0);
  State().SaveCount = 2;
  State().RestoreCount = 5;
  ASSERT_EQ(Save("GAME\r"), "Name to save under (1-8 characters, CR to abort): GAME\n");
  const SavedGame saved = Fields();
  // The save counts itself, 2 becoming 3, and the file holds the new count: SaveCount is 3 again
  // after the restore, not the 9 set in between.
  EXPECT_EQ(saved.World.SaveCount, 3);

  ChangeEverything(1);
  State().SaveCount = 9;
  State().RestoreCount = 9;
  // Were the two worlds alike, a restore that did nothing would pass the comparison below.
  ASSERT_FALSE(Fields() == saved);
  // Fields that the file does not hold keep what they have in memory.
  NounAt(kBox)->AnchorNoun = kLamp;
  CreatureAt(kCat)->Hostile = true;
  State().PlayerDead = false;
  State().LastDescribedRoom = kCellar;

  descriptions = 0;
  EXPECT_EQ(Restore("GAME\r"), kListed + kAsk + "GAME\n\n");
  SavedGame expected = saved;
  expected.World.RestoreCount = 6;  // the saved 5, plus this restore
  EXPECT_EQ(Fields(), expected);
  EXPECT_EQ(State().SaveCount, 3);
  EXPECT_EQ(State().Variables[0], -3);
  EXPECT_EQ(NounAt(kBox)->AnchorNoun, kLamp);
  EXPECT_TRUE(CreatureAt(kCat)->Hostile);
  // The screen is cleared and the room described as newly entered.
  EXPECT_EQ(descriptions, 1);
  // 3000 is no room of the fixture, whose rooms are 2 to 4, so the kCellar set above no longer
  // marks a room as described.
  EXPECT_EQ(State().LastDescribedRoom, 3000);
  EXPECT_NE(std::find(console_.Events().begin(), console_.Events().end(), "clear"),
            console_.Events().end());
}

TEST_F(SavesWorld, RestoreOfAFileInAnotherLetterCase) {
  Save("GAME\r");
  std::filesystem::rename("GAME.$AV", "game.$av");
  State().MoveCount = 99;
  // The listing shows the name as it is on the disk, while the prompt echoes it in capitals; the
  // file must be found although the two differ.
  EXPECT_EQ(Restore("game\r"), "Saved files on this disk: game\n\n" + kAsk + "GAME\n\n");
  EXPECT_EQ(State().MoveCount, 0);
}

TEST_F(SavesWorld, ListingIsAlphabeticalCutAndAtMost31) {
  // 33 files, made in reverse order, in both letter cases.
  for (int i = 32; i >= 0; --i) {
    // The letter comes from the tens and the digit from the units: 0 is A0, 13 is b3, 32 is D2,
    // with odd numbers in lower case. Sorting by bytes would put the small letters last, but the
    // list expected below runs A0 a1 A2.
    std::string name = std::string(1, static_cast<char>('A' + i / 10)) + std::to_string(i % 10);
    if (i % 2) std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    // Number 5 becomes a5.OLD.$AV and must be listed as a5, cut at its first full stop.
    WriteFile(name + (i == 5 ? ".OLD.$AV" : ".$av"), "x");
  }
  WriteFile("NOTSAVED.TXT", "x");
  std::string expected = "Saved files on this disk:";
  // Only 0 to 30 are expected, A0 to D0; d1 and D2 fall off the end. Those two were made first, so
  // the list must be sorted before it is cut to 31.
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
  // The first Return answers the pause and brings the second listing; the second answers the
  // request for the game disk. The dialogue does not get as far as asking for a name.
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
  // Four answers: the name, Y, Return once the other disk is in, and Return once the game disk is
  // back. The second search uses the same name without asking again.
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
  State().MoveCount = 99;
  EXPECT_EQ(Restore("\r"), kListed + kAsk + "\n\n");
  EXPECT_EQ(State().MoveCount, 99);
}

TEST_F(SavesWorld, NameWithASlashIsRefused) {
  Save("GAME\r");
  // Nothing is left before the full stop, so this ends like Return alone, without the refusal that
  // X/GAME gets.
  EXPECT_EQ(Restore("../GAME\r"), kListed + kAsk + "../GAME\n\n");  // cut before the full stop
  EXPECT_EQ(Restore("X/GAME\r"),
            kListed + kAsk + "X/GAME\n\nSorry, a saved game's name can't hold /, \\ or :.\n");
}

// The saved file's lines, and the file made of them again.
std::vector<std::string> LinesOf(const std::string& file) {
  std::vector<std::string> lines;
  // Expects CR LF after the last line too, as a save writes it. end is the place of the CR, so the
  // next line starts two bytes on.
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}
// The inverse of LinesOf. No lines at all give an empty file, which is how KeepLines(0) makes its
// case.
std::string FileOf(const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  return file;
}

// A line of the file, named by the field it holds; found in the layout of
// the loaded game, so only once the game is loaded.
using Position = std::function<int()>;
// Gives a function, not a number, because the tables below are filled before any test has loaded a
// game; the layout is asked only when a test applies the edit. number is that of the room, noun or
// creature, 0 for a world field, and element is the index in an array field:
// At(&WorldState::Flags, 0, 7) is flag 7.
template <typename Owner, typename Value>
Position At(Value Owner::*field, int number = 0, int element = 0) {
  return [=] {
    const int line = saved::LineOf(field, number, element);
    // EXPECT and not ASSERT: a fatal check returns without a value, which a function that gives an
    // int cannot do.
    EXPECT_GT(line, 0) << "no line holds that field";
    return line;
  };
}
Position AtLine(int line) {
  return [=] { return line; };
}
Position Before(Position line) {
  return [=] { return line() - 1; };
}
const Position kDescriptionSize = AtLine(2);  // the second identity line

using Damage = std::function<void(std::vector<std::string>&)>;
// Positions count from 1 and the vector from 0, hence the - 1. at() throws for a line that is not
// there, so a wrong position fails the test instead of writing outside the vector.
Damage SetLine(Position line, std::string text) {
  return [=](std::vector<std::string>& lines) { lines.at(static_cast<std::size_t>(line() - 1)) = text; };
}
// Several edits to one file, for damage that no single line shows: a loop of two or three things
// needs the Location of each changed.
Damage SetLines(std::vector<std::pair<Position, std::string>> changes) {
  return [=](std::vector<std::string>& lines) {
    for (const auto& [line, text] : changes) lines.at(static_cast<std::size_t>(line() - 1)) = text;
  };
}
Damage KeepLines(Position count) {
  return [=](std::vector<std::string>& lines) { lines.resize(static_cast<std::size_t>(count())); };
}
Damage KeepLines(int count) { return KeepLines(AtLine(count)); }

// Damage of every kind, made on a good file: lines changed, cut or added.
// The fixture has rooms 2 to 4, nouns 200 to 202 and creature 300.
struct DamageCase {
  std::string name;
  Damage damage;
  // The exact text shown after the echoed name and its blank line.
  std::string refusal;
};

const std::string kDamaged = "That saved game is damaged - can't restore\n";

// A number is digits with at most a minus, from -32768 to 32767, so -32769 and 32768 are just
// outside. CurrentRoom must be one of rooms 2 to 4. Locations may not form a loop, such as lamp
// (200) in box (201), box in coin (202), coin in lamp. The identity is judged before the rest: a
// file of the single line CRYPT.DAT is reported as another game's, not as damaged. An Esc in that
// name is shown as "?", so that it cannot act on the terminal.
const DamageCase kDamage[] = {
    {"EmptyFile", KeepLines(0), kDamaged},
    {"OnlyTheIdentity", KeepLines(1), kDamaged},
    {"CutAfterTheHeader", KeepLines(At(&WorldState::CurrentRoom)), kDamaged},
    {"LastLineCut", KeepLines(Before(At(&CreatureRecord::Follows, kCat))), kDamaged},
    {"LastLineGone", [](auto& lines) { lines.pop_back(); }, kDamaged},
    {"LineAdded", [](auto& lines) { lines.push_back("0"); }, kDamaged},
    {"DescriptionSizeNotANumber", SetLine(kDescriptionSize, "many"), kDamaged},
    {"MoveCountNotANumber", SetLine(At(&WorldState::MoveCount), "twelve"), kDamaged},
    {"MoveCountEmpty", SetLine(At(&WorldState::MoveCount), ""), kDamaged},
    {"MoveCountWithABlank", SetLine(At(&WorldState::MoveCount), "1 2"), kDamaged},
    {"MoveCountWithAPlus", SetLine(At(&WorldState::MoveCount), "+12"), kDamaged},
    {"MoveCountHalf", SetLine(At(&WorldState::MoveCount), "1.5"), kDamaged},
    {"BonusBelowSixteenBits", SetLine(At(&WorldState::BonusScore), "-32769"), kDamaged},
    {"CounterAboveSixteenBits", SetLine(At(&WorldState::Counters, 0, 0), "32768"), kDamaged},
    {"VariableHuge", SetLine(At(&WorldState::Variables, 0, 0), "99999999999999999999999"),
     kDamaged},
    {"CurrentRoomNoRoom", SetLine(At(&WorldState::CurrentRoom), "5"), kDamaged},
    {"CurrentRoomCarried", SetLine(At(&WorldState::CurrentRoom), "1"), kDamaged},
    {"CurrentRoomNowhere", SetLine(At(&WorldState::CurrentRoom), "0"), kDamaged},
    {"ExitNotANumber", SetLine(At(&RoomRecord::Exits, kHall, kExit), "north"), kDamaged},
    {"ShotsNotANumber", SetLine(At(&NounRecord::Shots, kCoin), "six"), kDamaged},
    {"NounLocationNotANumber", SetLine(At(&NounRecord::Location, kLamp), "hall"), kDamaged},
    {"CreatureLocationBeyondSixteenBits", SetLine(At(&CreatureRecord::Location, kCat), "65536"),
     kDamaged},
    {"NounInsideItself", SetLine(At(&NounRecord::Location, kBox), "201"), kDamaged},
    {"TwoNounsInsideEachOther",
     SetLines({{At(&NounRecord::Location, kLamp), "201"}, {At(&NounRecord::Location, kBox), "200"}}),
     kDamaged},
    {"ThreeNounsInALoop",
     SetLines({{At(&NounRecord::Location, kLamp), "201"},
               {At(&NounRecord::Location, kBox), "202"},
               {At(&NounRecord::Location, kCoin), "200"}}),
     kDamaged},
    {"ALoopThroughACreature",
     SetLines({{At(&NounRecord::Location, kCoin), "300"}, {At(&CreatureRecord::Location, kCat), "202"}}),
     kDamaged},
    {"ACreatureInsideItself", SetLine(At(&CreatureRecord::Location, kCat), "300"), kDamaged},
    {"AnotherGame", SetLine(AtLine(1), "CRYPT.DAT"),
     "Saved from game \"CRYPT.DAT\" - can't restore\n"},
    {"AnotherGameEvenWhenDamaged", [](auto& lines) { lines = {"CRYPT.DAT"}; },
     "Saved from game \"CRYPT.DAT\" - can't restore\n"},
    {"IdentityWithControlCharacters", SetLine(AtLine(1), "X\x1b[2J"),
     "Saved from game \"X?[2J\" - can't restore\n"},
    {"DescriptionFileChanged", SetLine(kDescriptionSize, "9999"),
     "File changed since this game was saved - can't restore\n"},
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// SavesWorld is already a fixture for TEST_F, so only the parameter is added, through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RestoreDamage : public SavesWorld, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RestoreDamage, RefusedWithTheWorldUntouched) {
  ChangeEverything(0);
  Save("GAME\r");
  std::vector<std::string> lines = LinesOf(FileBytes("GAME.$AV"));
  ASSERT_EQ(lines.size(), 392u);
  ASSERT_EQ(lines[387], "3");  // the cat's location (the attic), where the layout puts it
  ASSERT_EQ(saved::LineOf(&CreatureRecord::Location, kCat), 388);
  GetParam().damage(lines);
  WriteFile("GAME.$AV", FileOf(lines));

  // The world now differs from the file, so a restore that copied some fields before it refused
  // would show in the comparison.
  ChangeEverything(1);
  const SavedGame before = Fields();
  // Fields() does not cover this one, so it is compared by itself; a restore that goes through
  // sets it to 3000.
  const int16 described = State().LastDescribedRoom;
  descriptions = 0;
  EXPECT_EQ(Restore("GAME\r"), kListed + kAsk + "GAME\n\n" + GetParam().refusal);
  EXPECT_EQ(Fields(), before);
  EXPECT_EQ(State().LastDescribedRoom, described);
  EXPECT_EQ(descriptions, 0);
  // Clearing belongs to a restore that succeeds; a refusal must leave the screen as it was.
  EXPECT_EQ(std::find(console_.Events().begin(), console_.Events().end(), "clear"),
            console_.Events().end());
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoreDamage, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return info.param.name; });

// Lines that are no damage: a word line that is not its true word reads as
// false, whatever it holds, and a location that names nothing is nowhere,
// as it is in a game file. The file restores; only that field differs from
// what was saved.
struct AcceptedCase {
  std::string name;
  Position line;
  std::string text;
  std::function<void(SavedGame&)> expected;  // the saved fields, changed as the line reads
};

// Each word line has one true spelling, such as TRUE, has or can_shoot, matched to the letter and
// blank. The vectors start at the first number of their kind: Rooms[0] is the hall, Nouns[0] noun
// 200, Creatures[0] creature 300. Locations 203 and 301 are one past the last noun and the only
// creature; the saved field keeps the number as read, not the one for nowhere.
const AcceptedCase kAccepted[] = {
    {"VerboseCapitalised", At(&WorldState::Verbose), "Verbose",
     [](SavedGame& g) { g.World.Verbose = false; }},
    {"FlagInLowerCase", At(&WorldState::Flags, 0, 7), "true",
     [](SavedGame& g) { g.World.Flags[7] = false; }},
    {"FlagYes", At(&WorldState::Flags, 0, 7), "yes", [](SavedGame& g) { g.World.Flags[7] = false; }},
    {"SeenInCapitals", At(&RoomRecord::Seen, kHall), "HAS",
     [](SavedGame& g) { g.Rooms[0].Seen = false; }},
    {"SeenWithTwoBlanks", At(&RoomRecord::Seen, kHall), "has  not",
     [](SavedGame& g) { g.Rooms[0].Seen = false; }},
    {"OpenGivenAsClosedOnASeenLine", At(&RoomRecord::Seen, kHall), "closed",
     [](SavedGame& g) { g.Rooms[0].Seen = false; }},
    {"OpenedIsNotOpen", At(&NounRecord::IsOpen, kLamp), "opened",
     [](SavedGame& g) { g.Nouns[0].IsOpen = false; }},
    {"OnInCapitals", At(&NounRecord::IsOn, kLamp), "ON", [](SavedGame& g) { g.Nouns[0].IsOn = false; }},
    {"LockedWithABlank", At(&NounRecord::IsLocked, kLamp), "locked ",
     [](SavedGame& g) { g.Nouns[0].IsLocked = false; }},
    {"CanShootWithABlank", At(&NounRecord::CanShoot, kLamp), "can shoot",
     [](SavedGame& g) { g.Nouns[0].CanShoot = false; }},
    {"FollowsYes", At(&CreatureRecord::Follows, kCat), "yes",
     [](SavedGame& g) { g.Creatures[0].Follows = false; }},
    {"NounLocationNamesNothing", At(&NounRecord::Location, kLamp), "999",
     [](SavedGame& g) { g.Nouns[0].Location = 999; }},
    {"NounLocationPastTheNouns", At(&NounRecord::Location, kLamp), "203",
     [](SavedGame& g) { g.Nouns[0].Location = 203; }},
    {"NounLocationNegative", At(&NounRecord::Location, kLamp), "-7",
     [](SavedGame& g) { g.Nouns[0].Location = -7; }},
    {"CreatureLocationPastTheCreatures", At(&CreatureRecord::Location, kCat), "301",
     [](SavedGame& g) { g.Creatures[0].Location = 301; }},
    {"CreatureLocationFarAway", At(&CreatureRecord::Location, kCat), "5000",
     [](SavedGame& g) { g.Creatures[0].Location = 5000; }},
};

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class RestoreAccepts : public SavesWorld, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(RestoreAccepts, ReadsTheLineAsWritten) {
  ChangeEverything(0);
  // Every word line of the lamp and the cat holds its true word.
  NounRecord& lamp = *NounAt(kLamp);
  // Only a line that was saved as true can show that a wrong word turns it false.
  // ChangeEverything(0) makes CanShoot false and does not set IsOpen, so the lamp needs this; the
  // next line checks the other words.
  lamp.IsOpen = lamp.IsOn = lamp.IsLocked = lamp.CanShoot = true;
  ASSERT_TRUE(State().Verbose && State().Flags[7] && RoomAt(kHall)->Seen && CreatureAt(kCat)->Follows);
  Save("GAME\r");
  // Taken after the save, so that it holds the same SaveCount as the file.
  SavedGame expected = Fields();
  std::vector<std::string> lines = LinesOf(FileBytes("GAME.$AV"));
  SetLine(GetParam().line, GetParam().text)(lines);
  WriteFile("GAME.$AV", FileOf(lines));

  ChangeEverything(1);
  descriptions = 0;
  EXPECT_EQ(Restore("GAME\r"), kListed + kAsk + "GAME\n\n");
  // The case changes the saved value to what its edited line reads as; RestoreCount then goes up
  // by one, as in any restore that succeeds.
  GetParam().expected(expected);
  expected.World.RestoreCount = Add16(expected.World.RestoreCount, 1);
  EXPECT_EQ(Fields(), expected);
  EXPECT_EQ(descriptions, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoreAccepts, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return info.param.name; });

// A thing at a place that names nothing is nowhere: the player cannot
// reach it.
TEST_F(SavesWorld, ALampAtALocationThatNamesNothingIsNowhere) {
  Save("GAME\r");
  std::vector<std::string> lines = LinesOf(FileBytes("GAME.$AV"));
  SetLine(At(&NounRecord::Location, kLamp), "5000")(lines);
  WriteFile("GAME.$AV", FileOf(lines));
  ASSERT_EQ(Restore("GAME\r"), kListed + kAsk + "GAME\n\n");
  // The number stays in the field as read. It is IsPlace that turns it down, so code that uses a
  // location must not take it for a real place unasked.
  EXPECT_EQ(NounAt(kLamp)->Location, 5000);
  EXPECT_FALSE(IsPlace(NounAt(kLamp)->Location));
  EXPECT_FALSE(IsPresent(kLamp));
}

TEST_F(SavesWorld, OnlyAPlainFileIsRead) {
  Save("GAME\r");
  std::filesystem::create_directory("DIR.$AV");
  // The link leads to a good file, so the refusal below is for being a link, not for what it
  // holds. The listing leaves out both the directory and the link, and still shows GAME alone.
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
  // 4 << 20 is 4,194,304 zeros after the last CR LF; the good lines still stand whole in front of
  // them, and the file must be refused all the same.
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
  // Rules out a match of 0 with 0, which would say nothing about the description file.
  EXPECT_GT(DescriptionFile().RecordCount(), 0);
}

}  // namespace
}  // namespace plyx::test_support
