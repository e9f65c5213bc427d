// Runs the real program many times side by side, each run with its
// standard input, output and error output in files and with a time limit,
// for the robustness drivers. A run that outlives its limit is killed and
// counts as hung.
#pragma once
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace plyx_robustness {

namespace fs = std::filesystem;

struct ChildRun {
  std::vector<std::string> args;  // args[0] is the program
  fs::path input, output, errors;
  // A user to run as (its group too), for a test of permissions that a
  // privileged user would pass by; -1 keeps the test's own.
  int user = -1;
};

struct ChildResult {
  bool hung = false;
  bool signalled = false;
  int code = 0;  // the exit status, or the signal's number when signalled
};

inline std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string Describe(const ChildResult& r) {
  if (r.hung) return "no end within the time limit (killed)";
  if (r.signalled) return "killed by signal " + std::to_string(r.code);
  return "exit status " + std::to_string(r.code);
}

// The error output holds only the program's own lines ("plyx: no game
// file ...", which a missing file rightly gives), none of them an internal
// error; a sanitizer's report or any other text is a problem.
inline bool OnlyOwnLines(const std::string& errors) {
  std::istringstream lines(errors);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("plyx: ", 0) != 0 || line.rfind("plyx: stopped by an internal error", 0) == 0)
      return false;
  return true;
}

// What went wrong with a finished run; empty when it ended with status 0
// and wrote nothing to the error output but the program's own lines.
inline std::string ProblemOf(const ChildResult& r, const ChildRun& run) {
  if (r.hung || r.signalled || r.code != 0) return Describe(r);
  const std::string errors = ReadWhole(run.errors);
  if (!OnlyOwnLines(errors)) return "error output: " + errors.substr(0, 3000);
  return {};
}

namespace detail {

inline pid_t Start(const ChildRun& run) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int in = open(run.input.c_str(), O_RDONLY);
  const int out = open(run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open(run.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0) _exit(126);
  if (run.user >= 0 && (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(run.user)) != 0 ||
                        setuid(static_cast<uid_t>(run.user)) != 0))
    _exit(125);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  std::vector<char*> argv;
  for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

}  // namespace detail

// Runs every run, at most `width` at a time; results in the order of runs.
inline std::vector<ChildResult> RunAll(const std::vector<ChildRun>& runs, unsigned width,
                                       std::chrono::seconds limit) {
  using Clock = std::chrono::steady_clock;
  struct Active {
    std::size_t index;
    pid_t pid;
    Clock::time_point deadline;
    bool killed;
  };
  std::vector<ChildResult> results(runs.size());
  std::vector<Active> active;
  std::size_t next = 0;
  if (width == 0) width = 1;
  while (next < runs.size() || !active.empty()) {
    while (next < runs.size() && active.size() < width) {
      active.push_back({next, detail::Start(runs[next]), Clock::now() + limit, false});
      ++next;
    }
    bool progressed = false;
    for (std::size_t i = 0; i < active.size();) {
      Active& a = active[i];
      int status = 0;
      if (a.pid > 0 && waitpid(a.pid, &status, WNOHANG) == 0) {
        if (!a.killed && Clock::now() > a.deadline) {
          kill(a.pid, SIGKILL);
          a.killed = true;
        }
        ++i;
        continue;
      }
      ChildResult& r = results[a.index];
      if (a.pid <= 0) {
        r.code = 126;
      } else if (a.killed) {
        r.hung = true;
      } else if (WIFSIGNALED(status)) {
        r.signalled = true;
        r.code = WTERMSIG(status);
      } else {
        r.code = WEXITSTATUS(status);
      }
      active.erase(active.begin() + static_cast<long>(i));
      progressed = true;
    }
    if (!progressed) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return results;
}

// How many runs go side by side: the machine's threads, at most 8.
inline unsigned RunWidth() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 2 : (n > 8 ? 8 : n);
}

// A count from the environment (for a slower sanitizer build), else `fallback`.
inline int CountFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  const int n = std::atoi(text);
  return n > 0 ? n : fallback;
}

}  // namespace plyx_robustness
