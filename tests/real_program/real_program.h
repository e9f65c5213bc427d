// The real program, started as a player starts it: on pipes, or on a
// pseudo-terminal of a given size as the controlling terminal of a session
// of its own. The test types, reads what is shown, sends signals and hangs
// up; the ending gives the exit status and the peak memory that the
// system accounted to the program.
#pragma once
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <vector>

namespace plyx_real_program {

// The plyx built beside these tests.
std::string PlyxPath();

// Writes the small game ENDS (an introduction with its pause, one room)
// into the current directory.
void WriteEndsGame();

struct Ending {
  bool exited = false;    // ended by itself (else killed by a signal)
  int status = -1;        // the exit status, or the signal's number
  bool timedOut = false;  // killed by the test after its time limit
  long peakKilobytes = 0; // the largest resident size, from the system
};
std::string Describe(const Ending& ending);

class RealProgram {
 public:
  enum class Over { Pipes, Terminal };
  // Starts plyx with `args` (without the program's name) in the current
  // directory; on a terminal of `columns` x `rows` with TERM=xterm.
  RealProgram(const std::vector<std::string>& args, Over over, int columns = 80, int rows = 25);
  ~RealProgram();
  RealProgram(const RealProgram&) = delete;
  RealProgram& operator=(const RealProgram&) = delete;

  // Sends keys, reading what is shown meanwhile so that neither side waits
  // for the other.
  void Type(const std::string& keys);
  // Types `count` times the same key without holding them all, and keeps
  // only the last 64 kB of what is shown meanwhile: the peak memory
  // accounted to the program includes what the test process held when it
  // started the program, so the test stays small.
  void TypeMany(char key, std::size_t count);
  // Waits until `text` has been shown since the start (true), or the
  // limit passes or the program ends without showing it (false).
  bool WaitFor(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(20));
  void Signal(int signal);
  // Pipes: standard input ends. Terminal: the terminal hangs up.
  void CloseInput();
  // Waits for the end, reading what is shown; kills the program after the limit.
  Ending Wait(std::chrono::seconds limit = std::chrono::seconds(30));

  // Everything shown so far (with CR as the terminal sends it).
  const std::string& Shown() const { return shown_; }
  // The terminal's modes as they are now, and as the program found them
  // (Terminal only).
  termios Modes() const;
  const termios& ModesFound() const { return found_; }

 private:
  // Reads what is there to read, waiting at most `milliseconds`; false at
  // the end of the output.
  bool ReadSome(int milliseconds);
  void Send(const char* keys, std::size_t size);

  pid_t pid_ = -1;
  int input_ = -1;   // what the program reads (the terminal's master side)
  int output_ = -1;  // what the program shows (the same descriptor on a terminal)
  int terminal_ = -1;  // the terminal's program side, kept to read its modes
  bool outputEnded_ = false;
  bool reaped_ = false;
  std::string shown_;
  termios found_{};
};

}  // namespace plyx_real_program
