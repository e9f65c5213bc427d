/*
 * Plays the game line by line. Each round draws the status line, reads and normalises a line,
 * leaves it in Sentence().RestOfLine, and sends it to UNDO, to one of two whole-line commands, or
 * to the simple commands. The loop learns of the end through GameIsOver, which looks at the state
 * that the line left behind.
 */
#include "session/run_game.h"

#include <string>

#include "console/console_state.h"
#include "console/game_output.h"
#include "console/line_editor.h"
#include "console/screen.h"
#include "console/status_line.h"
#include "console/transcript.h"
#include "database/score.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "platform/console.h"
#include "session/ending.h"
#include "session/line_commands.h"
#include "session/turn_state.h"
#include "session/undo.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

std::string CurrentRoomName() {
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  return room ? room->Name.str() : std::string();
}

void DescribeAsLook() {
  // The verb stays in the sentence, so GameIsOver sees LOOK when the line is done.
  Sentence().ParsedVerb = "LOOK";
  DescribeRoom();
}

void ChangeColours(int score) {
  SetColours(Sentence().RestOfLine.view());
  UseFullScreen();
  UseNormalColours();
  ClearScreen();
  StatusLine(CurrentRoomName(), score, State().MoveCount);
  UseGameWindow();
  UseNormalColours();
  ClearGameWindow();
  GameWriteLine(" ");
  DescribeAsLook();
}

void OrderForm() {
  PrintOrderForm();
  ClearGameWindow();
  GameWriteLine(" ");
  GameWriteLine("I'll give you 10 extra points for printing the order form.");
  GameWriteLine(" ");
  State().BonusScore = Add16(State().BonusScore, 10);
  DescribeAsLook();
}

// The function keys work only while the command line is read, however the
// read ends (an end of input ends it with an exception).
class FunctionKeysWhileReading {
 public:
  FunctionKeysWhileReading() { TheConsoleState().functionKeysOn = true; }
  ~FunctionKeysWhileReading() { TheConsoleState().functionKeysOn = false; }
  FunctionKeysWhileReading(const FunctionKeysWhileReading&) = delete;
  FunctionKeysWhileReading& operator=(const FunctionKeysWhileReading&) = delete;
};

std::string ReadWithFunctionKeys() {
  // Needs its name: an unnamed object would be destroyed before the read began.
  const FunctionKeysWhileReading keys;
  return ReadCommandLine();
}

}  // namespace

void PlayLine() {
  WorldState& state = State();
  SentenceState& sentence = Sentence();
  // The score is a walk over every thing of the game: only a console that
  // shows it on a status line needs it.
  const int score = TheConsole().DrawsStatusLine() ? CurrentScore() : 0;
  // Taken before the line changes the state, and kept further down only when the line is not an
  // UNDO.
  TakeLineSnapshot();
  StatusLine(CurrentRoomName(), score, state.MoveCount);
  GameWriteLine(" ");
  GameWrite("Now what? ");

  UseInputColours();
  ShowBlockCursor();
  sentence.PreviousVerb = " ";
  LineText line;
  line = ReadWithFunctionKeys();

  NormaliseLine(line);
  std::string rest = line.str();
  FindAddressee(rest);
  sentence.RestOfLine = rest;

  // CutCommand only sets this to true, so each line has to clear it.
  sentence.SeveralCommands = false;
  Turn().MoreCommands = false;
  HideCursor();
  UseNormalColours();
  state.LinesSincePause = 0;

  if (IsUndoLine(sentence.RestOfLine)) {
    UndoLastLine();
    return;
  }
  KeepLineSnapshot();
  // Only the first six characters are compared; the whole line, this word included, goes to
  // SetColours.
  if (sentence.RestOfLine.view().substr(0, 6) == "COLORS")
    ChangeColours(score);
  else if (sentence.RestOfLine == "PRINT ORDER FORM")
    OrderForm();
  else
    RunSimpleCommands();
}

void ContinueGame() {
  // The test comes after the line, so at least one line is played whatever the state is on entry.
  do {
    PlayLine();
  } while (!GameIsOver());
  EndOfGame();
}

void RunGame() {
  ResetTurn();
  ForgetUndo();
  DescribeRoom();
  ContinueGame();
}

}  // namespace plyx
