// SAVE as the player meets it: the file name rule, Return alone, the
// overwrite question (also for another letter case), refused names and the
// disk-space warning with its loop; then the saves that fail, each leaving
// the old file as it was and no temporary file behind.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "database/queries.h"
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
