// UNDO: the whole game state as it was before each of the last 100 typed
// lines, put back whole when the player types UNDO and the game itself
// does not know that word.
#pragma once
#include <memory>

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

// The game state in memory, by the same mechanism as UNDO, for the library
// layer: taken, put back whole, compared. What it holds is this file's
// business; it includes the random numbers' state and, when asked for,
// the lines UNDO can take back.
struct StateSnapshot;
// A snapshot that is not `restorable` is only compared, and costs the
// journal nothing.
std::shared_ptr<const StateSnapshot> TakeStateSnapshot(bool withUndoLines, bool restorable = true);
// Puts the state back; the lines UNDO can take back too when the snapshot
// holds them (all but, when a hundred were kept, the oldest). The line
// being read starts from this state (UNDO after it comes back here).
// False, and nothing changed, when the snapshot can no longer be put back.
bool RestoreStateSnapshot(const StateSnapshot& snapshot);
// The same, for a snapshot kept long (one that need not be restorable):
// the records' play fields are written back by value, costing what differs
// from now, so that restoring many long-kept snapshots in any order does
// not make the journal keep each rollback.
bool RestoreStateSnapshotByValue(const StateSnapshot& snapshot);
enum class StateCompared {
  Everything,       // byte for byte, UNDO's lines included when both hold them
  WhatPlayChanges,  // the world and its records; not the move counter, the
                    // parser's memory, BRIEF/VERBOSE or the screen's bookkeeping
};
bool SameState(const StateSnapshot& a, const StateSnapshot& b, StateCompared how);
// The state now is the snapshot's; without a copy for WhatPlayChanges.
bool SameAsNow(const StateSnapshot& snapshot, StateCompared how);

}  // namespace plyx
