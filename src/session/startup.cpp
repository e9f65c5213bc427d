/*
 * Brings a game from the words of the command line to the point where the first room can be
 * described. The name is split into directory and base name, the directory is made current and the
 * base name goes into Session(), from which the names of the game's files are built. Title,
 * loading, introduction and instructions follow in that order; the directory must be entered first
 * because the files are opened by bare name. A failed check or load writes its message and ends
 * the program, so nothing after it runs.
 */
#include "session/startup.h"

#include "console/console_state.h"
#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "database/loader.h"
#include "database/text.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "platform/console.h"
#include "platform/disk.h"
#include "platform/files.h"
#include "platform/own_lines.h"
#include "platform/printer_file.h"
#include "platform/program_end.h"
#include "session/installed_demo.h"

namespace plyx {

namespace {

constexpr std::size_t kShortTextLimit = 22;
constexpr std::size_t kLineLimit = 80;
constexpr int kScreenColumns = 80;
constexpr int kTitlePauseAbove = 22;
constexpr int kInstructionPauseAt = 22;
constexpr int kTitleWaitMilliseconds = 5000;

std::string TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The word must be in upper case already: L and /L match, -L does not.
bool IsLetterOption(std::string_view word, char letter) {
  return word.size() == 1 ? word[0] == letter : word.size() == 2 && word[0] == '/' && word[1] == letter;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string ReadLineOf(TextFile& file) {
  std::string line;
  file.ReadLine(line);
  if (line.size() > kLineLimit) line.resize(kLineLimit);
  return line;
}

void AddLine() { State().LinesSincePause = Add16(State().LinesSincePause, 1); }

// The credit banner, between the title and the wait.
void ShowCreditBanner() {
  CenterLine(std::string("plyx ") + PLYX_VERSION);
  CenterLine("an interpreter for the games of Brevadine 1.21");
}

}  // namespace

std::string GameFileName(std::string_view extension) { return Session().BaseName + std::string(extension); }

ArgumentChoice ChooseFromArguments(const std::vector<std::string>& arguments) {
  ArgumentChoice choice;
  // Each option taken off lowers n, so it ends at 1 only when one word is left over. For CRYPT /L
  // /B it goes from 3 to 2 to 1; for CRYPT /X it stays at 2 and the usage text is shown.
  int n = static_cast<int>(arguments.size());
  auto word = [&](std::size_t i) {
    std::string w = i < arguments.size() ? TrimmedUpper(arguments[i]) : std::string();
    if (w.size() > kShortTextLimit) w.resize(kShortTextLimit);
    return w;
  };
  std::string a1 = word(0), a2 = word(1), a3 = word(2);
  if (IsLetterOption(a2, 'L')) {
    choice.echoUpperCase = false;
    a2 = a3;
    --n;
  } else if (IsLetterOption(a2, 'B')) {
    choice.videoServices = true;
    a2 = a3;
    --n;
  }
  if (IsLetterOption(a3, 'L')) {
    choice.echoUpperCase = false;
    --n;
  } else if (IsLetterOption(a3, 'B')) {
    choice.videoServices = true;
    --n;
  }
  // a1 is in upper case, so "help" in small letters asks for the usage text too. With n at 1 there
  // is at least one argument, so arguments[0] exists.
  if (n == 1 && a1 != "HELP" && a1 != "?") {
    // The name keeps its case and length: only its base name is cut later.
    choice.gameName = TrimBlanks(arguments[0]);
  } else {
    choice.showUsage = true;
  }
  return choice;
}

void WriteUsageText() {
  GameWriteLine(" ");
  GameWriteLine("Command format: PLYX filename");
  GameWrite(" (where \"filename\" is 1..8 characters; do not");
  GameWriteLine(" specify any file extension.)");
  GameWriteLine(" ");
}

void ParseArguments(const std::vector<std::string>& arguments) {
  Session().DataFilesFound = false;
  TheConsoleState().echoUpperCase = true;
  ArgumentChoice choice = ChooseFromArguments(arguments);
  TheConsoleState().echoUpperCase = choice.echoUpperCase;
  Session().VideoServiceOutput = choice.videoServices;
  if (choice.showUsage) {
    WriteUsageText();
    if (arguments.empty()) NameInstalledDemo();
    EndProgram();
  }
  CheckGameFiles(choice.gameName);
}

// The directory takes a drive prefix and the path up to the last separator of either kind.
// C:\GAMES\crypt gives C:\GAMES and CRYPT, C:crypt gives C: and CRYPT, and crypt alone gives an
// empty directory.
GamePath SplitGamePath(std::string_view name) {
  GamePath path;
  std::string_view rest = name;
  std::size_t colon = rest.find(':');
  if (colon != std::string_view::npos) {
    path.directory = std::string(rest.substr(0, colon + 1));
    rest.remove_prefix(colon + 1);
  }
  for (std::size_t i = rest.size(); i > 0; --i) {
    if (IsSeparator(rest[i - 1])) {
      path.directory += std::string(rest.substr(0, i));
      rest.remove_prefix(i);
      break;
    }
  }
  if (!path.directory.empty() && IsSeparator(path.directory.back())) {
    path.directory.pop_back();
    // A name such as "/CRYPT": the root stays a directory to enter.
    if (path.directory.empty()) path.directory = name.substr(0, 1);
  }
  path.baseName = TrimmedUpper(rest);
  if (path.baseName.size() > kShortTextLimit) path.baseName.resize(kShortTextLimit);
  return path;
}

void CheckGameFiles(std::string_view name) {
  GamePath path = SplitGamePath(name);
  // Only this copy gets forward slashes; the message about a missing directory shows the
  // separators as typed.
  std::string target = path.directory;
  for (char& c : target)
    if (c == '\\') c = '/';
  if (!path.directory.empty()) {
    // A drive prefix names nothing that can be made current here.
    bool entered = target.find(':') == std::string::npos && ChangeDirectory(target);
    if (!entered) {
      ConsoleWriteLine("Cannot find directory: " + path.directory);
      EndProgram();
    }
  }
  // Set before the checks, since GameFileName builds each name from it, and after the directory
  // change, so that they look in the game's directory.
  Session().BaseName = path.baseName;
  bool descriptions = FileExists(GameFileName(".D$$"));
  bool counts = FileExists(GameFileName(".DA1"));
  bool rooms = FileExists(GameFileName(".DA2"));
  if (descriptions && counts && rooms) {
    Session().DataFilesFound = true;
    return;
  }
  // Only one missing file is named: .DA1 when both are absent.
  if (descriptions) {
    // Our choice: rather than play a game that cannot be loaded, stop here.
    GameWriteLine("Game file " + GameFileName(counts ? ".DA2" : ".DA1") + " is missing; PLYX program terminated.");
    EndProgram();
  }
  GameWriteLine(" ");
  GameWriteLine("Final version data file not present on default drive.");
  GameWriteLine("You need to compile your adventure, before playing it.");
  GameWriteLine("(i.e., First \"GRINDLE VORTHANE\")");
  GameWriteLine("PLYX program terminated.");
  // The lines above name no file; the path, as the player gave it, shows
  // where the game was looked for.
  if (!target.empty() && target.back() != '/') target += '/';
  SayOwnLine("plyx: no game file " + target + GameFileName(".D$$"));
  EndProgram();
}

bool FileExists(std::string_view name) { return CanOpenForReading(name); }

void TitleColourDirective(std::string& line) {
  // COLOR anywhere in the line, in either case, makes it a directive, so a title line with that
  // word in it is not shown as text.
  std::string directive = TrimmedUpper(line);
  if (directive.find("COLOR") == std::string::npos) return;
  SetColours(directive);
  line.clear();
}

void CenterLine(std::string_view text) {
  // Cut to 80, so the padding cannot go negative: 20 characters get (80 - 20) / 2 = 30 blanks, 21
  // get 29.
  std::string line(text.substr(0, kLineLimit));
  WorldState& state = State();
  // Checked before the line is written: at a count of 22 it still goes out, at 23 the player is
  // asked first.
  if (state.LinesSincePause > kTitlePauseAbove) {
    HitReturn();
    state.LinesSincePause = 0;
  }
  if (line.size() > 1) {
    std::size_t first = line.find_first_not_of(' ');
    line.erase(0, first == std::string::npos ? line.size() : first);
  }
  std::string centred(static_cast<std::size_t>(kScreenColumns - static_cast<int>(line.size())) / 2, ' ');
  GameWriteLine(centred + line);
  AddLine();
}

void ShowTitle() {
  WorldState& state = State();
  SetColours("DEFAULT");
  ScriptingOn() = false;
  GameWriteLine(" ");
  state.LinesSincePause = 1;
  TextFile title;
  if (FileExists(GameFileName(".TTL")) && title.Open(GameFileName(".TTL"))) {
    // The first line is read before the screen is cleared, so a directive in it has set the
    // colours by then.
    std::string line = ReadLineOf(title);
    TitleColourDirective(line);
    ClearScreen();
    UseInputColours();
    ClearScreen();
    // A line is shown only once the next has been read, so the last line
    // of the file never is; "END OF FILE" as the first line shows nothing.
    if (!title.AtEnd() && line != "END OF FILE") {
      do {
        if (!line.empty()) {
          CenterLine(line);
        } else {
          // An emptied colour directive lands here as well and leaves a blank line, which AddLine
          // does not count.
          ConsoleWriteLine();
        }
        line = ReadLineOf(title);
        TitleColourDirective(line);
        UseInputColours();
      } while (!title.AtEnd() && line != "END OF FILE");
    }
    title.Close();
  }
  UseNormalColours();
  GameWriteLine(" ");
  AddLine();
  ShowCreditBanner();
  TheConsole().Delay(kTitleWaitMilliseconds);
  GameWriteLine(" ");
  if (Session().DataFilesFound) CenterLine("Reading data, please wait (should take 10 to 15 seconds)");
  state.LinesSincePause = 1;
  GameWrite(" ");
}

void OfferInstructions() {
  TextFile instructions;
  if (FileExists(GameFileName(".INS"))) {
    GameWrite("Would you like to read the instructions ? ");
    TheConsoleState().functionKeysOn = false;
    std::string answer = ReadCommandLine(LineWanted::YesNo);
    // Anything that does not start with N is taken as yes, an empty answer included.
    bool declined = !answer.empty() && (answer[0] == 'N' || answer[0] == 'n');
    if (!declined && instructions.Open(GameFileName(".INS"))) {
      ClearScreen();
      int count = 0;
      std::string line;
      do {
        // The first page has 21 lines, since the wait comes before the 22nd; the count then
        // restarts at 0 with that line, so later pages have 22.
        if (++count == kInstructionPauseAt) {
          HitReturn();
          count = 0;
        }
        line = ReadLineOf(instructions);
        // Written before the test, so the END OF FILE line itself is shown, unlike in the title.
        GameWriteLine(line);
      } while (line.find("END OF FILE") == std::string::npos && !instructions.AtEnd());
      instructions.Close();
      HitReturn();
    }
  }
  ClearScreen();
}

void StartUp(const std::vector<std::string>& arguments) {
  ResetWorld();
  Session().GameLoaded = false;
  OpenGameOutput();
  // Comes before the folder and printer choices below: it sets BaseName and makes the game's
  // directory current, and both depend on that.
  ParseArguments(arguments);
  // A game directory the player cannot write into keeps its saved games
  // and its printer file in the player's own folder (unless --saves named
  // one).
  if (SavesFolder().empty() && !CurrentDirectoryIsWritable())
    UseSavesFolder(PlayersFolderFor(Session().BaseName), true);
  // The game's own printer file, in its directory or that folder, unless
  // --printer named one.
  if (ThePrinterFile().Path().empty()) {
    if (SavesFolder().empty())
      ThePrinterFile().SetPath(FindFile(GameFileName(".PRN")).value_or(GameFileName(".PRN")));
    else
      ThePrinterFile().SetPath(PathIn(SavesFolder(), GameFileName(".PRN")));
  }
  HideCursor();
  State().LastDescribedRoom = 1000;
  ShowTitle();
  InitVerbTable();
  State().BonusScore = 0;
  std::string error;
  // The start room is checked only after a successful load, and the text in error is shown
  // whichever of the two fails.
  if (!LoadGame(Session().BaseName, error) || !StartRoomIsARoom(Session().BaseName, error)) {
    GameWriteLine(error);
    EndProgram();
  }
  // From here an end of input brings the score report, even during the introduction.
  Session().GameLoaded = true;
  // A Start below 1 skips the introduction.
  if (Tables().IntroText.Start >= 1) {
    ClearGameWindow();
    ShowDescription(TextKind::Intro, 0);
    HitReturn();
  }
  ClearScreen();
  OfferInstructions();
  State().LinesSincePause = 0;
  GameWriteLine(" ");
  GameWriteLine(" ");
}

}  // namespace plyx
