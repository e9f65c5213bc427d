#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "api/for_programs.h"
#include "platform/options.h"
#include "platform/own_lines.h"
#include "platform/plain/plain_console.h"
#include "platform/recording_console.h"
#include "platform/standard_streams.h"
#include "platform/stop_signals.h"
#include "platform/terminal/terminal_console.h"
#include "session/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  plyx::Options options = plyx::ParseOptions(words);
  // The game for other programs: the library layer on the standard streams.
  if ((options.json || options.mcp) && !options.help && !options.version && options.mistakes.empty())
    return plyx::api::RunForPrograms(options);
  plyx::CatchStopSignals();
  std::unique_ptr<plyx::Console> terminal;
  if (!options.plain && plyx::StandardStreamsAreTerminals()) {
    std::string whyNot;
    terminal = plyx::OpenTerminalConsole(whyNot);
    if (!terminal) std::cerr << whyNot << std::endl;
  }
  // Asked once the terminal console has given way, when the terminal has
  // its own modes back.
  plyx::PlainConsole plain(plyx::StandardInput(), std::cout, plyx::StandardInputEchoes(),
                          plyx::StandardInputIsTerminal());
  plyx::Console* console = terminal ? terminal.get() : static_cast<plyx::Console*>(&plain);
  // The program's own lines wait while the full screen holds the terminal:
  // drawn over, they would be lost; they are said once it is back.
  plyx::RouteOwnLines([&plain] { plain.Flush(); }, terminal != nullptr);
  auto say = [](const std::string& line) { plyx::SayOwnLine(line); };
  std::unique_ptr<plyx::RecordingConsole> recorder;
  if (!options.recordFile.empty()) {
    recorder = std::make_unique<plyx::RecordingConsole>(*console, options.recordFile, say);
    console = recorder.get();
  }
  plyx::SetConsole(console);
  try {
    plyx::RunProgram(options);
  } catch (const std::exception& error) {
    // Nothing the game does should get here; if something does, what was
    // already said still reaches the player, and the reason is told.
    plain.Flush();
    terminal.reset();
    std::cerr << "plyx: stopped by an internal error: " << error.what() << std::endl;
  }
  plain.Flush();
  plyx::SetConsole(nullptr);
  // The terminal given back, the lines that waited for it go out.
  recorder.reset();
  terminal.reset();
  plyx::WriteHeldOwnLines();
  return 0;
}
