#include "session/program.h"

#include "console/game_output.h"
#include "console/screen.h"
#include "database/random.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "session/run_game.h"
#include "session/startup.h"

namespace plyx {

void RunProgram(const Options& options) {
  SetNoDelay(options.noDelay);
  SeedRandom(options.seed ? *options.seed : SeedFromClock());
  try {
    if (options.version) {
      GameWriteLine(VersionLine());
    } else if (options.help || options.badOption) {
      WriteUsageText();
      if (options.help)
        for (const auto& line : OptionHelpLines()) GameWriteLine(line);
    } else {
      StartUp(options.gameArguments);
      RunGame();
    }
  } catch (const ProgramEnd&) {
  } catch (const EndOfInput&) {
    // As if Return had ended the read that was waiting.
    if (GameLoaded()) GameWriteLine();
  }
  RestoreCursor();
}

}  // namespace plyx
