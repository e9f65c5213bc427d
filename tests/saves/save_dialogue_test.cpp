// SAVE as the player meets it: the file name rule, Return alone, the
// overwrite question (also for another letter case), refused names and the
// disk-space warning with its loop; then the saves that fail, each leaving
// the old file as it was and no temporary file behind.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "database/queries.h"
#include "platform/disk.h"
#include "support/captured_errors.h"
#include "support/case_name.h"
#include "saves_world.h"

namespace plyx::test_support {
namespace {

const std::string kAsk = "Name to save under (1-8 characters, CR to abort): ";
const std::string kOld = "an old saved game\r\n";

// The names in the current directory other than the game's own files.
std::set<std::string> OtherFiles() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().rfind("KEEP.", 0) != 0)
      names.insert(entry.path().filename().string());
  return names;
}

struct SaveCase {
  std::string name;
  std::map<std::string, std::string> before;  // files there before
  std::deque<std::uint64_t> free;             // the free-space answers in turn
  std::string keys;
  std::string output;
  std::set<std::string> after;  // the files afterwards
  std::string written;          // the file holding the new saved game ("" none)
  int freeQueries = 1;
};

const SaveCase kSaves[] = {
    {"FullStopCutsTheName", {}, {kRoomyDisk}, "MYGAME.XYZ\r", kAsk + "MYGAME.XYZ\n",
     {"MYGAME.$AV"}, "MYGAME.$AV"},
    {"EightCharactersKept", {}, {kRoomyDisk}, "LONGNAME123\r", kAsk + "LONGNAME123\n",
     {"LONGNAME.$AV"}, "LONGNAME.$AV"},
    {"ReturnAloneSaysNothing", {}, {kRoomyDisk}, "\r", kAsk + "\n", {}, "", 0},
    {"LeadingFullStopSaysNothing", {}, {kRoomyDisk}, ".HIDDEN\r", kAsk + ".HIDDEN\n", {}, "", 0},
    {"OverwriteAnsweredN", {{"OLD.$AV", kOld}}, {kRoomyDisk}, "OLD\rN\r",
     kAsk + "OLD\nFile exists. Overwrite (y/n)?N\n", {"OLD.$AV"}, ""},
    {"OverwriteAnsweredReturn", {{"OLD.$AV", kOld}}, {kRoomyDisk}, "OLD\r\r",
     kAsk + "OLD\nFile exists. Overwrite (y/n)?\n", {"OLD.$AV"}, ""},
    {"OverwriteAnsweredYes", {{"OLD.$AV", kOld}}, {kRoomyDisk}, "OLD\rYES\r",
     kAsk + "OLD\nFile exists. Overwrite (y/n)?YES\n", {"OLD.$AV"}, "OLD.$AV"},
    {"OtherLetterCaseAsksAndKeepsItsName", {{"old.$av", kOld}}, {kRoomyDisk}, "old\ry\r",
     kAsk + "OLD\nFile exists. Overwrite (y/n)?Y\n", {"old.$av"}, "old.$av"},
    {"SlashRefused", {}, {kRoomyDisk}, "SAVES/A\r",
     kAsk + "SAVES/A\nSorry, a saved game's name can't hold /, \\ or :.\n", {}, "", 0},
    {"ParentRefused", {}, {kRoomyDisk}, "X/../../A\r",
     kAsk + "X/../../A\nSorry, a saved game's name can't hold /, \\ or :.\n", {}, "", 0},
    {"BackslashRefused", {}, {kRoomyDisk}, "A\\B\r",
     kAsk + "A\\B\nSorry, a saved game's name can't hold /, \\ or :.\n", {}, "", 0},
    {"ColonRefused", {}, {kRoomyDisk}, "C:GAME\r",
     kAsk + "C:GAME\nSorry, a saved game's name can't hold /, \\ or :.\n", {}, "", 0},
    {"BlanksAroundTheNameAreDropped", {}, {kRoomyDisk}, "  MINE  \r", kAsk + "  MINE  \n",
     {"MINE.$AV"}, "MINE.$AV"},
    {"BlanksAroundAnOldNameAskToOverwriteIt", {{"OLD.$AV", kOld}}, {kRoomyDisk}, " OLD\ry\r",
     kAsk + " OLD\nFile exists. Overwrite (y/n)?Y\n", {"OLD.$AV"}, "OLD.$AV"},
    {"BlanksOnlyStopWithoutAMessage", {}, {kRoomyDisk}, "   \r", kAsk + "   \n", {}, "", 0},
    // 20 K × 1.05 = 21 K needed; 20,400 bytes free is F = 20.9.
    {"TooLittleSpaceWarnsThenAsksForTheGameDisk", {}, {20400, 50000}, "NEW\r\r\r",
     kAsk + "NEW\n"
            "\n"
            "Save files require approximately    20 K bytes of disk space.\n"
            "There are currently    21 K bytes free on your disk.\n"
            "\n"
            "Please insert a fresh disk (already FORMATed).\n"
            "\n"
            "Hit RETURN when ready to proceed \n"
            "\n"
            "Please re-insert the Adventure Game Disk now.\n"
            "\n"
            "Hit RETURN when ready to proceed \n"
            "\n",
     {"NEW.$AV"}, "NEW.$AV", 2},
    // F of exactly 21 is enough at first (21 is not more than 21), but not
    // after a warning (the loop goes on while 21 is not less than F).
    {"ExactlyEnoughAtFirst", {}, {20500}, "NEW\r", kAsk + "NEW\n", {"NEW.$AV"}, "NEW.$AV"},
    {"ExactlyEnoughIsTooLittleInTheLoop", {}, {1500, 20500, 30000}, "NEW\r\r\r\r",
     kAsk + "NEW\n"
            "\n"
            "Save files require approximately    20 K bytes of disk space.\n"
            "There are currently     2 K bytes free on your disk.\n"
            "\n"
            "Please insert a fresh disk (already FORMATed).\n"
            "\n"
            "Hit RETURN when ready to proceed \n"
            "\n"
            "Save files require approximately    20 K bytes of disk space.\n"
            "There are currently    21 K bytes free on your disk.\n"
            "\n"
            "Please insert a fresh disk (already FORMATed).\n"
            "\n"
            "Hit RETURN when ready to proceed \n"
            "\n"
            "Please re-insert the Adventure Game Disk now.\n"
            "\n"
            "Hit RETURN when ready to proceed \n"
            "\n",
     {"NEW.$AV"}, "NEW.$AV", 3},
    // Over an existing file 0.1 K is needed: 1,000 bytes free (F = 1.5) do.
    {"OverwriteNeedsLittle", {{"OLD.$AV", kOld}}, {1000}, "OLD\rY\r",
     kAsk + "OLD\nFile exists. Overwrite (y/n)?Y\n", {"OLD.$AV"}, "OLD.$AV"},
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveDialogue : public SavesWorld, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveDialogue, WritesWhatTheAnswersAskFor) {
  const SaveCase& c = GetParam();
  for (const auto& [name, bytes] : c.before) WriteFile(name, bytes);
  scripted_.disk.AnswerFreeBytes(c.free);
  State().MoveCount = 7;
  const int16 savesBefore = State().SaveCount;

  EXPECT_EQ(Save(c.keys), c.output);
  EXPECT_EQ(OtherFiles(), c.after);
  EXPECT_EQ(scripted_.disk.FreeQueries(), c.freeQueries);
  if (c.written.empty()) {
    EXPECT_EQ(State().SaveCount, savesBefore);
    for (const auto& [name, bytes] : c.before) EXPECT_EQ(FileBytes(name), bytes) << name;
  } else {
    EXPECT_EQ(State().SaveCount, savesBefore + 1);
    EXPECT_EQ(FileBytes(c.written), SavedGameText(Fields()));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveDialogue, ::testing::ValuesIn(kSaves),
                         [](const auto& info) { return info.param.name; });

// The characters of a name: what a DOS file name could hold is saved, any
// other character is refused in one line and nothing is written.
struct NameCase {
  std::string name;
  std::string typed;    // the keys of the name, before Return
  std::string echoed;   // what the screen shows of them
  std::string written;  // the saved game's file, "" when refused
};

const std::string kRefusedName =
    "Sorry, a saved game's name holds only letters, digits and !#$%&'()-@^_{}~.\n";

const NameCase kNames[] = {
    {"SignsOfADosName", "!#$%&'()", "!#$%&'()", "!#$%&'().$AV"},
    // A "-" alone on the line is the key for UP; after a digit it is typed.
    {"MoreSignsOfADosName", "9-@^_{}~", "9-@^_{}~", "9-@^_{}~.$AV"},
    {"BlankInside", "A B", "A B", ""},
    {"ControlCharacters", "\x01\x02A", "\x01\x02A", ""},
    {"Star", "*", "*", ""},
    {"Equals", "A=B", "A=B", ""},
    {"CommaAndSemicolon", "A,B;C", "A,B;C", ""},
    {"Brackets", "[AB]", "[AB]", ""},
    {"DoubleQuote", "\"A", "\"A", ""},
    {"LessAndGreater", "<A>", "<A>", ""},
    {"Bar", "A|B", "A|B", ""},
    {"ByteAbove127", "CAF\x82", "CAF\x82", ""},
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class SaveName : public SavesWorld, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SaveName, IsSavedOnlyWhenADosNameCouldHoldIt) {
  const NameCase& c = GetParam();
  const int16 savesBefore = State().SaveCount;
  EXPECT_EQ(Save(c.typed + "\r"),
            kAsk + c.echoed + "\n" + (c.written.empty() ? kRefusedName : ""));
  if (c.written.empty()) {
    EXPECT_EQ(OtherFiles(), std::set<std::string>{});
    EXPECT_EQ(State().SaveCount, savesBefore);
  } else {
    EXPECT_EQ(OtherFiles(), std::set<std::string>{c.written});
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveName, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return info.param.name; });

// The saves that fail: each says so in one line, and the old file, the
// save count and the directory are as they were.
struct FailureCase {
  std::string name;
  void (*inject)(ScriptedDisk&);
  std::string reason;
};

const FailureCase kFailures[] = {
    {"CreateRefused", [](ScriptedDisk& d) { d.FailCreate(EACCES); },
     "The disk or directory is write-protected."},
    {"ReadOnlyFileSystem", [](ScriptedDisk& d) { d.FailCreate(EROFS); },
     "The disk or directory is write-protected."},
    {"DiskFullHalfway", [](ScriptedDisk& d) { d.FailWriteAfter(500, ENOSPC); },
     "The disk is full."},
    {"DiskFullAtOnce", [](ScriptedDisk& d) { d.FailWriteAfter(0, ENOSPC); }, "The disk is full."},
    {"WriteErrorHalfway", [](ScriptedDisk& d) { d.FailWriteAfter(1000, EIO); },
     "The disk could not be written."},
    {"FlushFails", [](ScriptedDisk& d) { d.FailSync(EIO); }, "The disk could not be written."},
    {"RenameFails", [](ScriptedDisk& d) { d.FailRename(EACCES); },
     "The disk or directory is write-protected."},
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SaveFailure : public SavesWorld, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, LeavesTheOldFileAndNoTemporaryFile) {
  WriteFile("GAME.$AV", kOld);
  GetParam().inject(scripted_.disk);
  const int16 savesBefore = State().SaveCount;
  EXPECT_EQ(Save("GAME\rY\r"), kAsk + "GAME\nFile exists. Overwrite (y/n)?Y\n"
                                      "Sorry, the game could not be saved. " +
                                   GetParam().reason + "\n");
  EXPECT_EQ(FileBytes("GAME.$AV"), kOld);
  EXPECT_EQ(OtherFiles(), std::set<std::string>{"GAME.$AV"});
  EXPECT_EQ(State().SaveCount, savesBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return info.param.name; });

// Overwriting a saved game keeps its permission bits: a save made private
// stays private.
TEST_F(SavesWorld, OverwritingKeepsTheOldFilesPermissions) {
  for (const ::mode_t mode : {0600, 0640, 0604}) {
    SCOPED_TRACE(mode);
    WriteFile("OLD.$AV", kOld);
    ASSERT_EQ(::chmod("OLD.$AV", mode), 0);
    EXPECT_EQ(Save("OLD\rY\r"), kAsk + "OLD\nFile exists. Overwrite (y/n)?Y\n");
    EXPECT_EQ(FileBytes("OLD.$AV"), SavedGameText(Fields()));
    struct stat info {};
    ASSERT_EQ(::stat("OLD.$AV", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
}

// The temporary files that killed saves left (named ones, on a file system
// without unnamed files) go at the next save when their writer is gone;
// one whose writer still runs stays, and so does any other file.
TEST_F(SavesWorld, ASaveTakesAwayTheTemporaryFilesOfKilledSaves) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string stale = ".OLD.$AV.plyx-" + std::to_string(gone) + "-0.tmp";
  const std::string staleOther = ".MINE.$AV.plyx-" + std::to_string(gone) + "-3.tmp";
  const std::string running = ".OLD.$AV.plyx-1-0.tmp";  // process 1 always runs
  for (const std::string& name : {stale, staleOther, running, std::string(".notes.tmp")})
    WriteFile(name, "half a saved game");
  scripted_.disk.RefuseUnnamed();
  EXPECT_EQ(Save("NEW\r"), kAsk + "NEW\n");
  EXPECT_EQ(OtherFiles(), (std::set<std::string>{"NEW.$AV", running, ".notes.tmp"}));
}

// Where the file system has no unnamed files, a named temporary file
// carries the save, and a failure takes it away again.
TEST_F(SavesWorld, ANamedTemporaryFileWhereNoUnnamedOneCanBeMade) {
  scripted_.disk.RefuseUnnamed();
  WriteFile("OLD.$AV", kOld);
  EXPECT_EQ(Save("NEW\r"), kAsk + "NEW\n");
  scripted_.disk.FailRename(EACCES);
  EXPECT_EQ(Save("OLD\rY\r"), kAsk + "OLD\nFile exists. Overwrite (y/n)?Y\n"
                                       "Sorry, the game could not be saved. The disk or "
                                       "directory is write-protected.\n");
  EXPECT_EQ(FileBytes("OLD.$AV"), kOld);
  EXPECT_EQ(OtherFiles(), (std::set<std::string>{"NEW.$AV", "OLD.$AV"}));
}

// The player's own folder of saved games, where the game's directory
// cannot be written: made at the first SAVE, which names it once; SAVE,
// the overwrite question and RESTORE's listing all work in it.
class PlayersFolder : public SavesWorld {
 protected:
  void TearDown() override {
    UseSavesFolder("", false);
    SavesWorld::TearDown();
  }
};

TEST_F(PlayersFolder, IsMadeAtTheFirstSaveAndNamedOnce) {
  UseSavesFolder("data/plyx/KEEP", true);
  test_support::CapturedErrors errors;
  EXPECT_EQ(Save("MINE\r"), kAsk + "MINE\n");
  EXPECT_EQ(errors.Text(),
            "plyx: the game's folder cannot be written; saved games and the printer file are in "
            "data/plyx/KEEP\n");
  EXPECT_EQ(FileBytes("data/plyx/KEEP/MINE.$AV"), SavedGameText(Fields()));
  EXPECT_EQ(Save("MINE\ry\r"), kAsk + "MINE\nFile exists. Overwrite (y/n)?Y\n");
  EXPECT_EQ(Save("OTHER\r"), kAsk + "OTHER\n");
  EXPECT_EQ(errors.Text(),
            "plyx: the game's folder cannot be written; saved games and the printer file are in "
            "data/plyx/KEEP\n");
  EXPECT_EQ(SavedGameFiles(), (std::vector<std::string>{"MINE.$AV", "OTHER.$AV"}));
  EXPECT_EQ(OtherFiles(), std::set<std::string>{"data"});
}

TEST_F(PlayersFolder, ThatCannotBeMadeFailsTheSaveInOneLine) {
  WriteFile("data", "a file where the folder would be");
  UseSavesFolder("data/plyx/KEEP", true);
  test_support::CapturedErrors errors;
  const int16 savesBefore = State().SaveCount;
  EXPECT_EQ(Save("MINE\r"), kAsk + "MINE\nSorry, the game could not be saved. The file could not be written.\n");
  EXPECT_EQ(errors.Text(), "plyx: cannot make the folder data/plyx/KEEP\n");
  EXPECT_EQ(State().SaveCount, savesBefore);
}

TEST_F(PlayersFolder, NamedByTheOptionIsNotAnnounced) {
  UseSavesFolder("my saves", false);
  test_support::CapturedErrors errors;
  EXPECT_EQ(Save("MINE\r"), kAsk + "MINE\n");
  EXPECT_EQ(errors.Text(), "");
  EXPECT_EQ(FileBytes("my saves/MINE.$AV"), SavedGameText(Fields()));
}

// $XDG_DATA_HOME/plyx/NAME, else ~/.local/share/plyx/NAME; a variable that
// is empty or relative does not count.
TEST(PlayersFolderFor, FollowsTheDataHome) {
  struct Case {
    const char* data;  // nullptr: unset
    const char* home;
    std::string folder;
  } cases[] = {
      {"/srv/data", "/home/ann", "/srv/data/plyx/HOLLOW"},
      {nullptr, "/home/ann", "/home/ann/.local/share/plyx/HOLLOW"},
      {"", "/home/ann", "/home/ann/.local/share/plyx/HOLLOW"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/plyx/HOLLOW"},
      {nullptr, nullptr, ""},
  };
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const std::string keptData = data ? data : "", keptHome = home ? home : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.data ? c.data : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    if (c.data) ::setenv("XDG_DATA_HOME", c.data, 1); else ::unsetenv("XDG_DATA_HOME");
    if (c.home) ::setenv("HOME", c.home, 1); else ::unsetenv("HOME");
    EXPECT_EQ(PlayersFolderFor("HOLLOW"), c.folder);
  }
  if (data) ::setenv("XDG_DATA_HOME", keptData.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
  if (home) ::setenv("HOME", keptHome.c_str(), 1); else ::unsetenv("HOME");
}

// A file system that reports no size (0 blocks in total, as a memory file
// system without a limit does) cannot tell its free space: that counts as
// room enough, and the save is written without a warning.
TEST_F(SavesWorld, AFileSystemOfNoSizeHasRoomEnough) {
  scripted_.disk.AnswerSpace({{.totalBlocks = 0, .freeBlocks = 0, .blockSize = 4096}});
  EXPECT_EQ(Save("NEW\r"), kAsk + "NEW\n");
  EXPECT_EQ(OtherFiles(), std::set<std::string>{"NEW.$AV"});
  EXPECT_EQ(FileBytes("NEW.$AV"), SavedGameText(Fields()));
}

TEST_F(SavesWorld, SaveIntoAReadOnlyDirectory) {
  WriteFile("GAME.$AV", kOld);
  ASSERT_EQ(::chmod(".", 0555), 0);
  // A user whom permissions do not stop (root) can still create files here;
  // the scripted CreateRefused row above covers that case.
  std::ofstream probe("probe");
  const bool stopped = !probe;
  probe.close();
  if (!stopped) {
    std::filesystem::remove("probe");
    ::chmod(".", 0755);
    GTEST_SKIP() << "permissions do not stop this user from writing; see SaveFailure.CreateRefused";
  }
  const std::string output = Save("GAME\rY\r");
  ::chmod(".", 0755);
  EXPECT_EQ(output, kAsk + "GAME\nFile exists. Overwrite (y/n)?Y\n"
                           "Sorry, the game could not be saved. The disk or directory is "
                           "write-protected.\n");
  EXPECT_EQ(FileBytes("GAME.$AV"), kOld);
  EXPECT_EQ(OtherFiles(), std::set<std::string>{"GAME.$AV"});
}

TEST_F(SavesWorld, WorldItsOwnRestoreWouldRefuseIsNotWritten) {
  WriteFile("GAME.$AV", kOld);
  // A containment loop, which play cannot make: the lamp in the box in the lamp.
  NounAt(kLamp)->Location = kBox;
  NounAt(kBox)->Location = kLamp;
  EXPECT_EQ(Save("GAME\rY\r"), kAsk + "GAME\nFile exists. Overwrite (y/n)?Y\n"
                                      "Sorry, the game could not be saved. The game's state is "
                                      "out of range.\n");
  EXPECT_EQ(FileBytes("GAME.$AV"), kOld);
  EXPECT_EQ(State().SaveCount, 0);
}

// What the loader accepts a save writes: a location that names nothing
// is nowhere, in a game file and in a saved game alike.
class NowhereGame : public SavesWorld {
  const char* Source() const override { return "saves/nowhere.game"; }
};

TEST_F(NowhereGame, ThingsAtLocationsThatNameNothingAreSavedAndRestored) {
  ASSERT_EQ(NounAt(kLamp)->Location, 5000);
  ASSERT_EQ(CreatureAt(kCat)->Location, -7);
  EXPECT_EQ(Save("GAME\r"), kAsk + "GAME\n");
  EXPECT_EQ(State().SaveCount, 1);
  // Room 2's fourteen lines, then the lamp's eight, then the cat's five.
  const std::string bytes = FileBytes("GAME.$AV");
  const std::string tail = "closed\r\noff\r\nunlocked\r\ncant_shoot\r\n0\r\n5000\r\n0\r\nnone\r\n"
                           "-7\r\n0\r\n0\r\n0\r\nFALSE\r\n";
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

  MoveThing(kLamp, kCarried);
  MoveThing(kCat, kHall);
  EXPECT_EQ(Restore("GAME\r"), "Saved files on this disk: GAME\n\n"
                               "Name saved under (1-8 characters, CR to abort): GAME\n\n");
  EXPECT_EQ(NounAt(kLamp)->Location, 5000);
  EXPECT_EQ(CreatureAt(kCat)->Location, -7);
}

TEST_F(SavesWorld, ADirectoryOfThatNameIsNotReplaced) {
  std::filesystem::create_directory("GAME.$AV");
  EXPECT_EQ(Save("GAME\rY\r"), kAsk + "GAME\nFile exists. Overwrite (y/n)?Y\n"
                                      "Sorry, the game could not be saved. A directory has that "
                                      "name.\n");
  EXPECT_TRUE(std::filesystem::is_directory("GAME.$AV"));
  EXPECT_EQ(OtherFiles(), std::set<std::string>{"GAME.$AV"});
}

TEST_F(SavesWorld, SaveCountInTheFileIsAlreadyRaised) {
  State().SaveCount = 4;
  Save("GAME\r");
  EXPECT_EQ(State().SaveCount, 5);
  std::string bytes = FileBytes("GAME.$AV");
  // Lines 1 to 4: the identity, the description file's size, MoveCount, SaveCount.
  std::size_t at = 0;
  for (int line = 0; line < 3; ++line) at = bytes.find("\r\n", at) + 2;
  EXPECT_EQ(bytes.substr(at, 3), "5\r\n");
}

}  // namespace
}  // namespace plyx::test_support
