/*
 * Splits a typed line into commands and runs a turn for each. The loop swaps a repeat word for
 * earlier text, cuts the next command off the remainder in Sentence() and hands it to the turn,
 * which works through the shared world, sentence and turn states. The MoreCommands flag set by the
 * cut, the StopLine flag and the end-of-game conditions then decide whether the loop goes round
 * again.
 */
#include "session/line_commands.h"

#include <algorithm>
#include <string>

#include "database/world.h"
#include "engine/run_commands.h"
#include "parser/analyse.h"
#include "session/ending.h"
#include "session/turn_state.h"
#include "verbs/creatures_turn.h"
#include "verbs/dispatch.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

constexpr std::string_view kThen = " THEN ";
constexpr std::string_view kAnd = " AND ";
// Both separators are skipped by five characters: after " AND " the rest
// starts right after it, after " THEN " with its last blank.
constexpr std::size_t kSeparatorSkip = 5;

bool IsRepeatWord(const LineText& text) { return text == "G" || text == "AGAIN"; }

void TakeRoomEndings() {
  WorldState& state = State();
  const RoomRecord* room = RoomAt(state.CurrentRoom);
  state.GameWon = room && room->WinsGame;
  state.GameEnded = room && room->EndsGame;
  // A death earlier in the turn stands even if this room is harmless.
  if (!state.PlayerDead) state.PlayerDead = room && room->KillsPlayer;
}

bool LineGoesOn(const SentenceState& sentence) {
  return Turn().MoreCommands && !sentence.StopLine && !GameIsOver();
}

}  // namespace

LineText CutCommand() {
  SentenceState& sentence = Sentence();
  const std::string rest = sentence.RestOfLine.str();
  const std::size_t then = rest.find(kThen);
  const std::size_t andAt = rest.find(kAnd);
  if (then == std::string::npos && andAt == std::string::npos) {
    Turn().MoreCommands = false;
    return sentence.RestOfLine;
  }
  Turn().MoreCommands = true;
  sentence.SeveralCommands = true;
  // npos is the largest size_t, so the minimum is the one separator found, or the earlier of two.
  // "TAKE LAMP AND GO NORTH" is cut at 9 and leaves "GO NORTH" from 14.
  const std::size_t k = std::min(then, andAt);
  sentence.RestOfLine = rest.substr(k + kSeparatorSkip);
  return LineText(std::string_view(rest).substr(0, k));
}

bool QuitConfirmed(const SentenceState& sentence) {
  return !sentence.StopLine && !Turn().PresenceRefused &&
         (sentence.ParsedVerb == "Q" || sentence.ParsedVerb == "QUIT");
}

bool GameIsOver() {
  const WorldState& state = State();
  return QuitConfirmed(Sentence()) || state.PlayerDead || state.GameWon || state.GameEnded;
}

void RunTurn(std::string_view command) {
  WorldState& state = State();
  SentenceState& sentence = Sentence();
  TurnState& turn = Turn();

  state.SentencePending = true;
  turn.PresenceRefused = false;
  AnalyseCommand(command);
  sentence.PreviousVerb = sentence.ParsedVerb;
  if (!sentence.StopLine) {
    // A command that was not understood costs no move and gives the creatures no turn.
    state.MoveCount = Add16(state.MoveCount, 1);
    state.FirstTurn = turn.FreshStart;
    turn.FreshStart = false;
    RunCommandPasses();
    // Copies: a handler may change the sentence while it runs.
    const ShortText verb = sentence.ParsedVerb;
    const ShortText noun = sentence.ParsedNoun;
    const ShortText preposition = sentence.ParsedPreposition;
    const ShortText object = sentence.ParsedObject;
    if (state.SentencePending) {
      CheckPresence(noun, object);
      // SentencePending was true before the check, so false now means that the check refused.
      turn.PresenceRefused = !state.SentencePending;
    }
    if (state.SentencePending) DispatchVerb(verb, noun, preposition, object);
    DescribeRoom();
    CreaturesTakeTurn();
    TakeRoomEndings();
  }
  // A MaxLives of 0 makes the death final without a question.
  if (state.MaxLives > 0 && !state.GameEnded && state.PlayerDead) OfferRestart();
  state.LinesSincePause = Add16(state.LinesSincePause, 2);
}

void RunSimpleCommands() {
  SentenceState& sentence = Sentence();
  TurnState& turn = Turn();
  bool firstOfLine = true;
  LineText previous;
  do {
    if (IsRepeatWord(sentence.RestOfLine)) {
      // A later repeat word repeats only the command before it, so a line
      // can never repeat itself without end.
      sentence.RestOfLine = firstOfLine ? turn.LastLine : previous;
      if (!firstOfLine) turn.LastLine = previous;
    } else {
      // Set again for each command to what remains: once "TAKE LAMP AND GO NORTH" has run to its
      // end, G on the next line repeats only "GO NORTH".
      turn.LastLine = sentence.RestOfLine;
    }
    const LineText command = CutCommand();
    previous = command;
    firstOfLine = false;
    RunTurn(command);
  } while (LineGoesOn(sentence));
}

}  // namespace plyx
