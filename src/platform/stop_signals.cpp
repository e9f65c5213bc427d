#include "platform/stop_signals.h"

#include <poll.h>
#include <signal.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/console.h"
#include "platform/program_end.h"

namespace plyx {
namespace {

constexpr std::array<int, 4> kStopSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t g_interrupted = 0;
volatile std::sig_atomic_t g_hungUp = 0;

void OnStopSignal(int signal) {
  if (signal == SIGHUP)
    g_hungUp = 1;
  else
    g_interrupted = 1;
}

void OnOutputFailure(int) {}

sigset_t StopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void CatchStopSignals() {
  // Output that goes away (a reader gone: SIGPIPE) and a file-size limit
  // reached (SIGXFSZ) must not kill the program: the write fails instead
  // and its caller says what that means. A handler that does nothing,
  // rather than ignoring them, so that the programs the game starts get
  // the signals' usual meaning back.
  struct sigaction outputFailure {};
  outputFailure.sa_handler = OnOutputFailure;
  sigemptyset(&outputFailure.sa_mask);
  outputFailure.sa_flags = SA_RESTART;
  sigaction(SIGPIPE, &outputFailure, nullptr);
  sigaction(SIGXFSZ, &outputFailure, nullptr);

  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted writes go on where they were; the waits for a key are
  // woken all the same (a poll is never restarted).
  action.sa_flags = SA_RESTART;
  for (int signal : kStopSignals) {
    // A signal ignored when the program started (nohup, a background job)
    // stays ignored.
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

bool StopRequested() { return g_interrupted != 0 || g_hungUp != 0; }

void EndIfStopRequested() {
  if (g_hungUp) throw ProgramEnd{};
  if (g_interrupted) throw EndOfInput{};
}

namespace {

bool WaitFor(int fd, short events) {
  const sigset_t stops = StopSignalSet();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &stops, &before);
  bool ready = false;
  if (!StopRequested()) {
    struct pollfd wanted {fd, events, 0};
    // The stop signals are let in only while the poll waits. A failed poll
    // other than by a signal counts as ready, so that the read or write
    // which follows reports the fault instead of a wait going round for ever.
    ready = ppoll(&wanted, 1, nullptr, &before) > 0 || errno != EINTR;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return ready;
}

}  // namespace

bool WaitForInput(int fd) { return WaitFor(fd, POLLIN); }
bool WaitForOutput(int fd) { return WaitFor(fd, POLLOUT); }

}  // namespace plyx
