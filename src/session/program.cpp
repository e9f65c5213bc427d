/*
 * Runs the program once, from the options to the last cursor change. Settings come first, then one
 * of three paths: the version, the usage text, or start-up followed by play. ProgramEnd and
 * EndOfInput are exceptions that end a path early, and after both the cursor is still restored.
 */
#include "session/program.h"

#include "console/console_state.h"
#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "database/random.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "platform/own_lines.h"
#include "platform/printer_file.h"
#include "platform/program_end.h"
#include "session/ending.h"
#include "session/run_game.h"
#include "session/startup.h"

namespace plyx {

void RunProgram(const Options& options) {
  ResetConsoleState();
  SetNoDelay(options.noDelay);
  OpenKeyboardStream();
  // Taken while the directory the program was started in is current.
  if (!options.printerFile.empty()) ThePrinterFile().SetPath(options.printerFile, Links::Followed);
  if (!options.savesFolder.empty()) UseSavesFolder(AbsolutePath(options.savesFolder), false);
  SeedRandom(options.seed ? *options.seed : SeedFromClock());
  try {
    // The version wins when help or mistaken options are given with it.
    if (options.version) {
      GameWriteLine(VersionLine());
    } else if (options.help || !options.mistakes.empty()) {
      for (const auto& mistake : options.mistakes) SayOwnLine(mistake);
      WriteUsageText();
      if (options.help)
        for (const auto& line : OptionHelpLines()) GameWriteLine(line);
    } else {
      StartUp(options.gameArguments);
      RunGame();
    }
  } catch (const ProgramEnd&) {
  } catch (const EndOfInput&) {
    EndAtEndOfInput();
  }
  RestoreCursor();
}

void EndAtEndOfInput() {
  // An end of input at the title just stops; at the instructions question it already brings the
  // report.
  if (GameLoaded()) {
    GameWriteLine();
    EndOfGame();
  }
}

}  // namespace plyx
