// The simple commands of one typed line, cut at " THEN " and " AND ", and
// the turn that each of them runs.
#pragma once
#include <string_view>

#include "parser/sentence.h"

namespace plyx {

// Runs the commands of Sentence().RestOfLine one turn each, until the line
// is done, a command is not understood or the game is over.
void RunSimpleCommands();
// Takes the next simple command off the front of Sentence().RestOfLine,
// which keeps what follows its " THEN " or " AND "; sets MoreCommands when
// something does, and SeveralCommands for the sentence.
LineText CutCommand();
// One simple command: analysis, meta-commands, built-in verb, the room,
// the creatures and the end conditions of the room.
void RunTurn(std::string_view command);

// A QUIT that was accepted as a command and not taken back. A command that
// was not understood never ends the game, whatever its first word.
bool QuitConfirmed(const SentenceState& sentence);
// The game is over: quit, death, win or an ending room.
bool GameIsOver();

}  // namespace plyx
