/*
 * Runs plyx as a child process on two pipes or a pseudo-terminal and plays the person at the keys.
 * The constructor forks and execs; after that Send, WaitFor and Wait all pull the output through
 * ReadSome into shown_, so a program with much to show does not stall on a full pipe. On a
 * terminal input_ and output_ are one descriptor, and comparing the two is how the methods tell
 * the cases apart. Wait reaps the child and sets reaped_, which keeps the destructor from
 * signalling a process that is gone.
 */
#include "real_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "gamewriter/gamewriter.h"

extern char** environ;

namespace plyx_real_program {

std::string PlyxPath() { return PLYX_PROGRAM; }

void WriteEndsGame() {
  static const char* const kSource =
      "game ENDS\n"
      "start hall\n"
      "\n"
      "intro\n"
      "| You wake in a bare hall.\n"
      "\n"
      "room hall\n"
      "  name The Hall\n"
      "  description\n"
      "  | A bare hall.\n";
  std::string error;
  if (!plyx::gamewriter::WriteGameFromSource(kSource, ".", error)) throw std::runtime_error(error);
}

std::string Describe(const Ending& e) {
  if (e.timedOut) return "no end within the time limit (killed)";
  if (!e.exited) return "killed by signal " + std::to_string(e.status);
  return "exit status " + std::to_string(e.status);
}

namespace {

std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    // The "=" is part of the match: TERM=vt100 is dropped, while an entry such as TERMINFO=/x
    // stays.
    for (const char* dropped : {"TERM=", "LINES=", "COLUMNS=", "LANG=", "LC_ALL="})
      if (entry.rfind(dropped, 0) == 0) entry.clear();
    if (!entry.empty()) env.push_back(entry);
  }
  env.push_back("TERM=xterm");
  env.push_back("LANG=C.UTF-8");
  return env;
}

// Runs in the forked child. If execve fails, _exit gives status 127 without flushing stdio buffers
// copied from the test. argv and envp point into program, copies and env, so these must stay
// unchanged until execve.
[[noreturn]] void Exec(const std::vector<std::string>& args) {
  std::vector<std::string> env = ChildEnvironment();
  std::string program = PlyxPath();
  std::vector<char*> argv{program.data()};
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  execve(program.c_str(), argv.data(), envp.data());
  _exit(127);
}

}  // namespace

RealProgram::RealProgram(const std::vector<std::string>& args, Over over, int columns, int rows) {
  // A write to a program that has ended must fail, not end the test.
  signal(SIGPIPE, SIG_IGN);
  if (over == Over::Pipes) {
    int in[2], out[2];
    // Close-on-exec rids the program of the original pipe ends, while the dup2 copies on 0 to 2
    // stay open. If the program kept a copy of in[1], its standard input would never end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(out[1], 2);
      Exec(args);
    }
    // With out[1] still open here, reading out[0] would never report the end of the output.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  } else {
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) throw std::runtime_error("no pseudo-terminal");
    std::string name = ptsname(master);
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master, TIOCSWINSZ, &size);
    terminal_ = open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0) throw std::runtime_error("cannot open " + name);
    tcgetattr(terminal_, &found_);
    pid_ = fork();
    if (pid_ == 0) {
      // TIOCSCTTY needs a session leader without a controlling terminal, so the new session comes
      // first.
      setsid();
      int own = open(name.c_str(), O_RDWR);  // becomes the controlling terminal
      if (own < 0) _exit(126);
      ioctl(own, TIOCSCTTY, 0);
      dup2(own, 0);
      dup2(own, 1);
      dup2(own, 2);
      if (own > 2) close(own);
      Exec(args);
    }
    input_ = output_ = master;
  }
  if (pid_ < 0) throw std::runtime_error("fork");
}

RealProgram::~RealProgram() {
  if (!reaped_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (input_ >= 0) close(input_);
  if (output_ >= 0 && output_ != input_) close(output_);
  if (terminal_ >= 0) close(terminal_);
}

// Returns true also when the time passes with nothing to read, so callers that loop need a limit
// of their own.
bool RealProgram::ReadSome(int milliseconds) {
  if (outputEnded_ || output_ < 0) return false;
  struct pollfd shown {output_, POLLIN, 0};
  if (poll(&shown, 1, milliseconds) <= 0) return true;
  char buffer[65536];
  ssize_t n = read(output_, buffer, sizeof buffer);
  if (n > 0) {
    shown_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  outputEnded_ = true;
  return false;
}

void RealProgram::Type(const std::string& keys) { Send(keys.data(), keys.size()); }

void RealProgram::TypeMany(char key, std::size_t count) {
  const std::string chunk(65536, key);
  constexpr std::size_t kKept = 65536;
  while (count > 0 && input_ >= 0) {
    std::size_t n = std::min(count, chunk.size());
    Send(chunk.data(), n);
    count -= n;
    // Cuts only above 128 kB, so the move is not made for every chunk: 131073 bytes become 65536.
    // Text cut away can no longer be found by WaitFor.
    if (shown_.size() > 2 * kKept) shown_.erase(0, shown_.size() - kKept);
  }
}

void RealProgram::Send(const char* keys, std::size_t size) {
  std::size_t done = 0;
  while (done < size && input_ >= 0) {
    struct pollfd both[2] = {{input_, POLLOUT, 0}, {output_, POLLIN, 0}};
    // A pipe whose writer is gone reports POLLHUP at every poll, so after the end only the input
    // is polled; else the loop would spin.
    nfds_t count = outputEnded_ || output_ == input_ ? 1 : 2;
    if (output_ == input_ && !outputEnded_) both[0].events |= POLLIN;
    if (poll(both, count, 1000) < 0 && errno != EINTR) return;
    if ((both[0].revents & POLLIN) || (count == 2 && (both[1].revents & (POLLIN | POLLHUP)))) ReadSome(0);
    if (both[0].revents & (POLLERR | POLLNVAL)) return;
    if (both[0].revents & POLLOUT) {
      // On Linux a pipe that polls writable has room for 4096 bytes, so this write does not block
      // while output waits to be read.
      std::size_t chunk = std::min<std::size_t>(size - done, 4096);
      ssize_t n = write(input_, keys + done, chunk);
      if (n > 0)
        done += static_cast<std::size_t>(n);
      else if (n < 0 && errno != EINTR && errno != EAGAIN)
        return;  // the program has stopped reading for good
    }
  }
}

// Searches all of shown_, not just what is new: a prompt that was shown before is found at once.
bool RealProgram::WaitFor(const std::string& text, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (shown_.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (!ReadSome(50)) return shown_.find(text) != std::string::npos;
  }
  return true;
}

void RealProgram::Signal(int signal) { kill(pid_, signal); }

void RealProgram::CloseInput() {
  if (input_ < 0) return;
  if (output_ == input_) {
    outputEnded_ = true;
    output_ = -1;
  }
  close(input_);
  input_ = -1;
}

Ending RealProgram::Wait(std::chrono::seconds limit) {
  Ending ending;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    struct rusage usage {};
    pid_t done = wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) {
      reaped_ = true;
      ending.exited = WIFEXITED(status);
      ending.status = ending.exited ? WEXITSTATUS(status) : WTERMSIG(status);
      ending.peakKilobytes = usage.ru_maxrss;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      wait4(pid_, &status, 0, &usage);
      reaped_ = true;
      ending.timedOut = true;
      break;
    }
    // Without output to wait on, ReadSome returns at once, and the sleep keeps the loop from
    // spinning.
    if (!ReadSome(10)) usleep(10000);
  }
  // What the program showed last is read too (a pipe keeps it for us).
  while (output_ != input_ && ReadSome(0) && !outputEnded_) {
    // ReadSome(0) is true for an empty pipe too, so this poll is what stops the loop when the pipe
    // is empty but not ended.
    struct pollfd shown {output_, POLLIN, 0};
    if (poll(&shown, 1, 0) <= 0) break;
  }
  if (output_ == input_) ReadSome(50);
  return ending;
}

termios RealProgram::Modes() const {
  termios modes {};
  tcgetattr(terminal_, &modes);
  return modes;
}

}  // namespace plyx_real_program
