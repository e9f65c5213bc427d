#include "platform/terminal/terminal_restore.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <signal.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace plyx {
namespace {

struct termios g_savedModes;
bool g_haveSavedModes = false;
char g_resetText[512];
std::size_t g_resetLength = 0;
volatile std::sig_atomic_t g_cursesActive = 0;
SCREEN* g_screen = nullptr;

// Faults: the terminal is put back, then the fault takes its course so it
// stays visible. Ctrl-C, termination and hang-up are not handled here but
// for the whole program (stop_signals.h).
constexpr std::array<int, 5> kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, kFaultSignals.size()> g_previousActions;

// The terminal library installs handlers of its own for these when it
// starts; they are what the program had before once it has given way,
// whether to the plain console or at the end.
constexpr std::array<int, 9> kLibrarySignals = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP, SIGTSTP,
                                                SIGWINCH, SIGCONT, SIGTTIN, SIGTTOU};
std::array<struct sigaction, kLibrarySignals.size()> g_actionsBeforeCurses;

void AddResetCapability(const char* name) {
  char* text = tigetstr(const_cast<char*>(name));
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return;
  std::size_t length = std::strlen(text);
  if (g_resetLength + length >= sizeof g_resetText) return;
  std::memcpy(g_resetText + g_resetLength, text, length);
  g_resetLength += length;
}

void RestoreTerminalFromSignal() {
  if (!g_cursesActive) return;
  g_cursesActive = 0;
  if (g_resetLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_resetText, g_resetLength);
    (void)ignored;
  }
  if (g_haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedModes);
}

void OnFaultSignal(int signal) {
  RestoreTerminalFromSignal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnFaultSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
    sigaction(kFaultSignals[i], &action, &g_previousActions[i]);
}

void RemoveSignalHandlers() {
  for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
    sigaction(kFaultSignals[i], &g_previousActions[i], nullptr);
}

void SaveActionsBeforeCurses() {
  for (std::size_t i = 0; i < kLibrarySignals.size(); ++i)
    sigaction(kLibrarySignals[i], nullptr, &g_actionsBeforeCurses[i]);
}

void RestoreActionsBeforeCurses() {
  for (std::size_t i = 0; i < kLibrarySignals.size(); ++i)
    sigaction(kLibrarySignals[i], &g_actionsBeforeCurses[i], nullptr);
}

// std::exit from anywhere still leaves the terminal in order.
void EndCursesAtExit() { EndCurses(); }

}  // namespace

bool StartCurses() {
  g_haveSavedModes = tcgetattr(STDIN_FILENO, &g_savedModes) == 0;
  SaveActionsBeforeCurses();
  g_screen = newterm(nullptr, stdout, stdin);
  if (!g_screen) {
    RestoreActionsBeforeCurses();
    return false;
  }
  static bool atExitRegistered = false;
  if (!atExitRegistered) {
    std::atexit(EndCursesAtExit);
    atExitRegistered = true;
  }
  g_resetLength = 0;
  AddResetCapability("sgr0");
  AddResetCapability("cnorm");
  AddResetCapability("Se");
  AddResetCapability("rmkx");
  AddResetCapability("rmcup");
  g_cursesActive = 1;
  InstallSignalHandlers();
  return true;
}

void EndCurses() {
  if (!g_screen) return;
  curs_set(1);
  endwin();
  g_cursesActive = 0;
  RemoveSignalHandlers();
  delscreen(g_screen);
  g_screen = nullptr;
  RestoreActionsBeforeCurses();
  if (g_haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedModes);
}

void SuspendCurses() {
  if (!g_screen) return;
  curs_set(1);
  endwin();
  g_cursesActive = 0;
  if (g_haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedModes);
  // Stopped as the shell expects a job to stop: by SIGTSTP with its usual
  // action, whatever handler the library keeps for it meanwhile. (In a
  // process group that no shell controls the system lets the signal go,
  // and the program simply goes on.)
  struct sigaction usual {}, before {};
  usual.sa_handler = SIG_DFL;
  sigemptyset(&usual.sa_mask);
  sigaction(SIGTSTP, &usual, &before);
  sigset_t stop, mask;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, &mask);
  raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  sigaction(SIGTSTP, &before, nullptr);
  g_cursesActive = 1;
}

}  // namespace plyx
