// The real program killed (SIGKILL) at random moments while it saves one
// game over and over: afterwards the saved game is always there and whole
// (the old file or the new one, never a cut one). Each save's write is
// slowed by a test-only knob (PLYX_TEST_SAVE_PAUSE_US) so that most kills
// land inside a write; the program is stopped just before each kill, and
// a file it holds open for writing in the game's directory shows that the
// kill landed inside one. A killed save leaves nothing behind once the
// next save has run: an unnamed temporary file vanishes with its writer,
// and a named one whose writer is gone is taken away.
//
//   kill-during-save PLYX GAME_DIR/NAME WORK_DIR
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 40;
constexpr int kSavesPerRun = 60;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the program in `dir` with `input` as its standard input.
pid_t Start(const std::string& plyx, const std::string& game, const fs::path& dir,
            const fs::path& input, bool slow) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(dir.c_str()) != 0) _exit(126);
  const int in = open(input.c_str(), O_RDONLY);
  const int out = open("/dev/null", O_WRONLY);
  if (in < 0 || out < 0) _exit(126);
  dup2(in, 0);
  dup2(out, 1);
  dup2(out, 2);
  if (slow) setenv("PLYX_TEST_SAVE_PAUSE_US", "300", 1);
  execl(plyx.c_str(), plyx.c_str(), "--plain", "--no-delay", "--seed", "1", game.c_str(),
        static_cast<char*>(nullptr));
  _exit(127);
}

// The program (stopped) holds a file of `dir` open for writing: the
// temporary file of a save, named or not.
bool WritesInto(pid_t pid, const fs::path& dir) {
  const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fds, error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (error) continue;
    const std::string text = target.string();
    if (text.rfind(dir.string() + "/", 0) == 0 &&
        (text.find(" (deleted)") != std::string::npos || text.find(".plyx-") != std::string::npos))
      return true;
  }
  return false;
}

// The temporary files of saves in `dir`.
int TemporaryFiles(const fs::path& dir) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind(".KEEP.$AV.", 0) == 0) ++count;
  return count;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::size_t LineCount(const std::string& bytes) {
  std::size_t lines = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
    ++lines;
  return lines;
}

// A whole saved game of this game: its identity first, as many lines as
// the first save had, and its last line ended.
std::string Problem(const std::string& bytes, const std::string& identity, std::size_t lines) {
  if (bytes.empty()) return "the saved game is missing or empty";
  if (bytes.rfind(identity + "\r\n", 0) != 0) return "the first line is not the game's identity";
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") return "the last line is cut";
  if (LineCount(bytes) != lines)
    return "the file has " + std::to_string(LineCount(bytes)) + " lines instead of " +
           std::to_string(lines);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kill-during-save PLYX GAME_DIR/NAME WORK_DIR\n";
    return 2;
  }
  const std::string plyx = fs::absolute(argv[1]).string();
  const fs::path gamePath = argv[2];
  const std::string name = gamePath.filename().string();
  const fs::path work = fs::absolute(argv[3]);
  fs::remove_all(work);
  fs::create_directories(work);
  // The game's own files only, not what a player left beside it.
  for (const char* extension : {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"}) {
    const fs::path file = gamePath.parent_path() / (name + extension);
    if (fs::exists(file)) fs::copy_file(file, work / file.filename());
  }
  const fs::path saved = work / "KEEP.$AV";

  // The first save makes the good file that every later round must keep.
  const fs::path first = work / "first.input";
  std::ofstream(first) << "\nn\nsave\nkeep\n";
  const fs::path many = work / "many.input";
  {
    std::ofstream out(many);
    out << "\nn\n";
    for (int i = 0; i < kSavesPerRun; ++i) out << "save\nkeep\ny\n" << (i % 2 ? "n\n" : "s\n");
  }
  Wait(Start(plyx, name, work, first, false));
  const std::string good = ReadWhole(saved);
  const std::string identity = name + ".DAT";
  const std::size_t lines = LineCount(good);
  if (std::string problem = Problem(good, identity, lines); !problem.empty() || lines < 321) {
    std::cerr << "the first save did not make a good file: " << problem << "\n";
    return 1;
  }

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> moment(30, 900);
  int killedInsideAWrite = 0;
  for (int round = 1; round <= kRounds; ++round) {
    const pid_t pid = Start(plyx, name, work, many, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    kill(pid, SIGSTOP);
    int stopped = 0;
    waitpid(pid, &stopped, WUNTRACED);
    if (WIFSTOPPED(stopped) && WritesInto(pid, work)) ++killedInsideAWrite;
    kill(pid, SIGKILL);
    const int status = WIFSTOPPED(stopped) ? Wait(pid) : stopped;
    const std::string bytes = ReadWhole(saved);
    if (std::string problem = Problem(bytes, identity, lines); !problem.empty()) {
      std::cerr << "round " << round << " (" << (WIFSIGNALED(status) ? "killed" : "ended")
                << "): " << problem << "\n";
      return 1;
    }
  }
  const int left = TemporaryFiles(work);
  std::cout << killedInsideAWrite << " of " << kRounds
            << " kills landed inside a write; the saved game stayed whole every time; " << left
            << " temporary files were left before the next save\n";
  if (killedInsideAWrite == 0) {
    std::cerr << "no kill landed inside a write: the test showed nothing\n";
    return 1;
  }
  // The next save takes away what the killed ones left.
  Wait(Start(plyx, name, work, first, false));
  if (const int still = TemporaryFiles(work); still != 0) {
    std::cerr << still << " temporary files of killed saves are still there after a save\n";
    return 1;
  }
  fs::remove_all(work);
  return 0;
}
