// The real program against hostile surroundings: game files that are
// directories or FIFOs, directories it may not read or write, a line of a
// megabyte, and standard input that ends at every kind of prompt. Each run
// must end by itself with status 0, in time, with nothing on the error
// output, having said what it says to a player in plain words.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_runs.h"

namespace fs = std::filesystem;
using namespace plyx_robustness;

namespace {

const std::vector<std::string> kGameFiles = {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$",
                                             ".INS", ".TTL"};

const std::string kReportEnd = "(This game was SAVEd 0 times and RESTOREd 0 times.)\n";

// The first lines a player types to reach the game: Return at the
// introduction's pause, "n" to the instructions question.
const std::string kToTheGame = "\nn\n";

class HostileInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::path(PLYX_WORK_DIR) / info->name();
    fs::remove_all(work_);
    fs::create_directories(work_ / "game");
    fs::create_directories(work_ / "play");
    for (const std::string& ext : kGameFiles)
      fs::copy_file(std::string(PLYX_HOLLOW) + ext, work_ / "game" / ("HOLLOW" + ext));
  }
  void TearDown() override {
    // Directories made unreadable by a test must be removable again.
    for (const fs::path& dir : {work_ / "game", work_ / "play"})
      if (fs::exists(dir)) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    if (!HasFailure()) fs::remove_all(work_);
    if (!reachable_.empty() && !HasFailure()) fs::remove_all(reachable_);
  }

  // A test of permissions run by a privileged user plays as the
  // unprivileged one, who may not reach the build tree (a clone inside a
  // home directory of mode 700): the program and the test's directories
  // then move into a scratch directory of the system's temporary folder
  // that everyone may enter. Empty when that user reaches the copy, else
  // why the test cannot run.
  std::string ReachableByTheUnprivilegedUser() {
    if (geteuid() != 0) return {};
    std::string pattern = (fs::temp_directory_path() / "plyx-unprivileged-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return "no scratch directory in the temporary folder";
    reachable_ = pattern;
    fs::permissions(reachable_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    program_ = (reachable_ / "plyx").string();
    fs::copy_file(PLYX_PROGRAM, program_);
    fs::permissions(program_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path moved = reachable_ / "work";
    fs::create_directories(moved / "play");
    fs::copy(work_ / "game", moved / "game");
    fs::permissions(moved, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::remove_all(work_);
    work_ = moved;
    // The copy is reachable when the unprivileged user can start it.
    std::ofstream(work_ / "input", std::ios::binary) << "";
    ChildRun probe;
    probe.args = {program_, "--version"};
    probe.input = work_ / "input";
    probe.output = work_ / "output";
    probe.errors = work_ / "errors";
    probe.user = kNobody;
    const ChildResult result = RunAll({probe}, 1, std::chrono::seconds(20))[0];
    if (result.hung || result.signalled || result.code != 0)
      return "the unprivileged user cannot start the program in " + reachable_.string() + " (" +
             Describe(result) + ")";
    return {};
  }

  // Plays `input` with `game` (a path from the directory play/ of the
  // test); what the program showed.
  std::string Play(const std::string& input, const std::string& game = "../game/HOLLOW",
                   bool unprivileged = false, const std::vector<std::string>& options = {}) {
    std::ofstream(work_ / "input", std::ios::binary) << input;
    ChildRun run;
    run.args = {program_, "--plain", "--no-delay"};
    run.args.insert(run.args.end(), options.begin(), options.end());
    run.args.push_back(game);
    run.input = work_ / "input";
    run.output = work_ / "output";
    run.errors = work_ / "errors";
    // A privileged user reads and writes whatever the permissions say.
    if (unprivileged && geteuid() == 0) run.user = kNobody;
    const fs::path before = fs::current_path();
    fs::current_path(work_ / "play");
    const ChildResult result = RunAll({run}, 1, std::chrono::seconds(20))[0];
    fs::current_path(before);
    const bool ended = !result.hung && !result.signalled && result.code == 0;
    EXPECT_EQ(ended ? "" : Describe(result), "") << "input: " << input.substr(0, 200);
    EXPECT_EQ(ReadWhole(run.errors), errors_) << "input: " << input.substr(0, 200);
    errors_.clear();
    return ReadWhole(run.output);
  }

  static constexpr int kNobody = 65534;
  fs::path work_;
  std::string errors_;  // the error output the next Play expects: the program's own lines
  std::string program_ = PLYX_PROGRAM;
  fs::path reachable_;  // the scratch directory of an unprivileged run, if one was made
};

// A line the output holds, with what surrounds it for the message.
::testing::AssertionResult Shows(const std::string& output, const std::string& text) {
  if (output.find(text) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\"" << text << "\" not shown; the output ends:\n"
         << output.substr(output.size() > 1500 ? output.size() - 1500 : 0);
}

std::string TrimmedUpper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Its first line holds a blank, which the screen does not keep.
const std::string kNoCompiledGame =
    "\nFinal version data file not present on default drive.\n"
    "You need to compile your adventure, before playing it.\n"
    "(i.e., First \"GRINDLE VORTHANE\")\nPLYX program terminated.\n";

// The program's own line that names the description file looked for.
std::string NoGameFile(const std::string& descriptions) {
  return "plyx: no game file " + descriptions + "\n";
}

TEST_F(HostileInputs, AGameFileThatIsADirectoryOrAFifoIsAMissingFile) {
  struct Case {
    const char* ext;
    std::string says;         // what a missing file of this kind makes the program say
    std::string errors = {};  // and its own line on the error output
  } cases[] = {
      {".DA1", "Game file HOLLOW.DA1 is missing; PLYX program terminated.\n"},
      {".DA2", "Game file HOLLOW.DA2 is missing; PLYX program terminated.\n"},
      {".DA3", "HOLLOW.DA3 is missing.\n"},
      {".DA4", "HOLLOW.DA4 is missing.\n"},
      {".DA5", "HOLLOW.DA5 is missing.\n"},
      {".D$$", kNoCompiledGame, NoGameFile("../game/HOLLOW.D$$")},
  };
  for (const Case& c : cases) {
    for (const bool fifo : {false, true}) {
      SCOPED_TRACE(std::string(c.ext) + (fifo ? " as a FIFO" : " as a directory"));
      const fs::path file = work_ / "game" / (std::string("HOLLOW") + c.ext);
      const fs::path kept = work_ / "kept";
      fs::rename(file, kept);
      if (fifo)
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
      else
        fs::create_directory(file);
      errors_ = c.errors;
      const std::string output = Play(kToTheGame + "look\n");
      EXPECT_TRUE(EndsWith(output, c.says)) << output;
      fs::remove(file);
      fs::rename(kept, file);
    }
  }
}

TEST_F(HostileInputs, AGameNameThatIsADirectory) {
  fs::create_directory(work_ / "game" / "CAVE");
  errors_ = NoGameFile("../game/CAVE.D$$");
  EXPECT_EQ(Play("look\n", "../game/CAVE"), kNoCompiledGame);
}

TEST_F(HostileInputs, AGameDirectoryThatDoesNotExist) {
  EXPECT_EQ(Play("look\n", "../nowhere/HOLLOW"), "Cannot find directory: ../nowhere\n");
}

TEST_F(HostileInputs, AGameFileThatCannotBeRead) {
  if (const std::string why = ReachableByTheUnprivilegedUser(); !why.empty()) GTEST_SKIP() << why;
  fs::permissions(work_ / "game" / "HOLLOW.DA2", fs::perms::none);
  const std::string output = Play(kToTheGame + "look\n", "../game/HOLLOW", true);
  EXPECT_TRUE(EndsWith(output, "Game file HOLLOW.DA2 is missing; PLYX program terminated.\n"))
      << output;
}

// The game's directory may be neither listed nor written (a game installed
// for everyone): saved games and the printer file go to the player's own
// folder, $XDG_DATA_HOME/plyx/NAME, made at the first SAVE, which names it
// once on the error output. RESTORE finds nothing there before that save
// and the save afterwards; SCRIPT prints there; the game goes on, and the
// game's directory is untouched.
TEST_F(HostileInputs, AGameDirectoryThatCannotBeListedOrWritten) {
  if (const std::string why = ReachableByTheUnprivilegedUser(); !why.empty()) GTEST_SKIP() << why;
  fs::permissions(work_ / "game",
                  fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  const fs::path data = work_ / "data";
  fs::create_directory(data);
  fs::permissions(data, fs::perms::all);  // the unprivileged user makes its folder here
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string kept = before ? before : "";
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  const fs::path folder = data / "plyx" / "HOLLOW";
  errors_ = "plyx: the game's folder cannot be written; saved games and the printer file are in " +
            folder.string() + "\n";
  // RESTORE: the listing, its pause, the listing again, the game disk's
  // request; SAVE under a name; SCRIPT and a look; RESTORE of that save;
  // QUIT and yes.
  const std::string output = Play(kToTheGame + "restore\n\n\nsave\nmine\nscript\nlook\nunscript\n"
                                  "restore\nmine\nquit\ny\n",
                                  "../game/HOLLOW", true);
  if (before)
    ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(Shows(output, "No saved files on this disk.  Please insert another disk and try again."));
  EXPECT_TRUE(Shows(output, "Please re-insert the Adventure Game Disk now."));
  EXPECT_TRUE(Shows(output, "Name to save under (1-8 characters, CR to abort): MINE\n\nNow what? "));
  EXPECT_FALSE(Shows(output, "could not be saved"));
  EXPECT_FALSE(Shows(output, "Printer is not ready"));
  EXPECT_TRUE(Shows(output, "Saved files on this disk: MINE\n"));
  EXPECT_TRUE(Shows(output, "OK - quitting game.\n"));
  EXPECT_TRUE(EndsWith(output, "(This game was SAVEd 1 times and RESTOREd 1 times.)\n")) << output;
  EXPECT_TRUE(fs::is_regular_file(folder / "MINE.$AV"));
  EXPECT_TRUE(fs::is_regular_file(folder / "HOLLOW.PRN"));
  fs::permissions(work_ / "game", fs::perms::owner_all);
  for (const fs::directory_entry& entry : fs::directory_iterator(work_ / "game"))
    EXPECT_EQ(entry.path().filename().string().rfind("HOLLOW.", 0), 0u) << entry.path();
  EXPECT_FALSE(fs::exists(work_ / "game" / "HOLLOW.PRN"));
}

// With --saves the folder is the one named, for a game whose directory can
// be written too, and nothing is said of it.
TEST_F(HostileInputs, SavesGoWhereTheOptionSays) {
  const std::string output =
      Play(kToTheGame + "save\nmine\nquit\ny\n", "../game/HOLLOW", false, {"--saves", "../my saves"});
  EXPECT_TRUE(Shows(output, "Name to save under (1-8 characters, CR to abort): MINE\n\nNow what? "));
  EXPECT_TRUE(fs::is_regular_file(work_ / "my saves" / "MINE.$AV"));
  EXPECT_FALSE(fs::exists(work_ / "game" / "MINE.$AV"));
}

// A line of a megabyte is one command of its first 80 characters (its
// echo shows it all); the game answers it and then the next line as usual.
TEST_F(HostileInputs, ALineOfAMegabyte) {
  const std::string output =
      Play(kToTheGame + std::string(1 << 20, 'x') + "\nlook\nquit\ny\n");
  // The word in the message is a short text: its first 22 characters.
  EXPECT_TRUE(Shows(output, "I don't understand " + std::string(22, 'x') + " as a verb.\n"));
  EXPECT_TRUE(Shows(output, "Now what? LOOK\n"));
  EXPECT_TRUE(Shows(output, "Grass grows long around a leaning oak."));
  EXPECT_TRUE(EndsWith(output, kReportEnd)) << output.substr(output.size() - 500);
}

// A transcript into a device that is always full: the printer is ready
// (the file opens), each line it cannot take is lost to the printer alone,
// and the screen shows everything as without a transcript.
TEST_F(HostileInputs, ATranscriptIntoAFullDevice) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  const std::string output =
      Play(kToTheGame + "script\nlook\nunscript\nlook\nquit\ny\n", "../game/HOLLOW", false,
           {"--printer", "/dev/full"});
  EXPECT_EQ(output.find("Printer is not ready"), std::string::npos);
  EXPECT_TRUE(Shows(output, "Now what? SCRIPT\n"));
  EXPECT_TRUE(Shows(output, "Now what? LOOK\n\nGrass grows long around a leaning oak."));
  EXPECT_TRUE(Shows(output, "Now what? UNSCRIPT\n"));
  EXPECT_TRUE(Shows(output, "OK - quitting game.\n"));
  EXPECT_TRUE(EndsWith(output, kReportEnd)) << output;
}

// Standard input that ends at each kind of read: the read gives up, a line
// end is written where Return would have been, then the score report.
TEST_F(HostileInputs, EndOfInputAtEveryKindOfPrompt) {
  const std::string pause = "-- Hit <RETURN> to continue --";
  const std::string saveName = "(1-8 characters, CR to abort): ";
  struct Case {
    const char* prompt;
    std::string input;
    std::string read;  // the end of what was shown before the input ended
    int rooms;         // rooms visited: none before the first is described
    int saves;
  } cases[] = {
      {"the introduction's pause", "", pause, 0, 0},
      {"the instructions question", "\n", "Would you like to read the instructions ? ", 0, 0},
      {"the instructions' pause", "\ny\n", pause, 0, 0},
      {"the command line", kToTheGame, "Now what? ", 1, 0},
      {"the command line in mid-word", kToTheGame + "loo", "Now what? LOO", 1, 0},
      {"the quit question", kToTheGame + "quit\n", "Are you sure? (y/n) ", 1, 0},
      {"the save name", kToTheGame + "save\n", "Name to save under " + saveName, 1, 0},
      {"the overwrite question", kToTheGame + "save\nmine\nsave\nmine\n",
       "File exists. Overwrite (y/n)?", 1, 1},
      {"the restore name", kToTheGame + "save\nmine\nrestore\n", "Name saved under " + saveName, 1, 1},
      {"the empty listing's pause", kToTheGame + "restore\n", pause, 1, 0},
      {"the game disk's request", kToTheGame + "restore\n\n", "Hit RETURN when ready to proceed ", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    // Saved games go beside the game files.
    for (const fs::directory_entry& entry : fs::directory_iterator(work_ / "game"))
      if (entry.path().extension() == ".$AV") fs::remove(entry.path());
    const std::string output = Play(c.input);
    EXPECT_TRUE(Shows(output, c.read + "\nI visited " + std::to_string(c.rooms) +
                                  " locations (out of "));
    EXPECT_TRUE(EndsWith(output, "You scored 0 out of a possible 60 points.\n(This game was SAVEd " +
                                     std::to_string(c.saves) + " times and RESTOREd 0 times.)\n"))
        << output.substr(output.size() > 600 ? output.size() - 600 : 0);
  }
}

// The same at the reads of the game's own meta-commands: the number
// prompt, a question, and a condition that asks yes or no.
TEST_F(HostileInputs, EndOfInputAtTheGamesOwnPrompts) {
  for (const std::string& ext : kGameFiles)
    fs::copy_file(std::string(PLYX_PROMPTS_GAME) + ext, work_ / "game" / ("FUZZ" + ext));
  struct Case {
    const char* command;
    std::string read;
  } cases[] = {
      {"dial", "What number (from 1 to 9) ? "},
      {"say", "What has roots nobody sees?"},
      {"yell", "Please answer Yes or No: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string output = Play(kToTheGame + c.command + "\n", "../game/FUZZ");
    EXPECT_TRUE(Shows(output, "Now what? " + TrimmedUpper(c.command) + "\n"));
    EXPECT_TRUE(Shows(output, c.read + "\nI visited 1 locations (out of "));
    EXPECT_TRUE(EndsWith(output, "You scored 0 out of a possible 50 points.\n" + kReportEnd)) << output;
  }
}

}  // namespace
