// UNDO: the whole game state as it was before each of the last 100 typed
// lines, put back whole when the player types UNDO and the game itself
// does not know that word.
#pragma once
#include "database/text.h"

namespace plyx {

// The typed line (normalised) is our UNDO: the whole line is UNDO and the
// game knows no verb, local verb, noun or creature by that word.
bool IsUndoLine(const LineText& line);

// Taken before a line is read; kept once the line turns out not to be
// UNDO, so that the line can be taken back.
void TakeLineSnapshot();
void KeepLineSnapshot();

// Puts the state before the last line back ("Previous turn undone." and
// the room), or says "There is nothing to undo.". No move passes.
void UndoLastLine();

// Forgets every line (a new game).
void ForgetUndo();

}  // namespace plyx
