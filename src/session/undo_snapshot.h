// A snapshot of the whole game, for UNDO and for the library layer's peek
// and valid actions: the state, the sentence and the turn are copied (a
// few hundred bytes), the records are a mark in the change journal, so a
// snapshot costs almost nothing to take and restoring one costs what play
// changed since.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/change_journal.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "session/turn_state.h"

namespace plyx {

// The questions and answers change only when a question is first asked, so
// snapshots share one copy until they differ.
struct QuestionTables {
  std::array<LineText, kQuestionCount + 1> Questions, Answers;
  friend bool operator==(const QuestionTables&, const QuestionTables&) = default;
};

class GameSnapshot {
 public:
  // The game as it is now.
  static GameSnapshot Take();
  // This snapshot taken again, of the game as it is now (its texts keep
  // their storage), and forgotten (its journal mark let go).
  void Retake();
  void Forget() { records_ = JournalMark{}; }
  // Puts the game back as it was when the snapshot was taken, whatever
  // was restored or played meanwhile. Gives false and changes nothing when
  // it no longer can: a new game was loaded since.
  bool Restore() const;
  bool Restorable() const { return records_.Reachable(); }

 private:
  WorldState world_;
  SentenceState words_;
  TurnState line_;
  std::shared_ptr<const QuestionTables> asked_;
  JournalMark records_;
};

// A full copy of everything a snapshot covers, every field of every record
// included: to compare two states of the game (slow; for tests and tools).
struct GameImage {
  WorldState World;
  SentenceState Words;
  TurnState Line;
  QuestionTables Asked;
  std::vector<std::uint8_t> Records;  // every record in its file layout
  friend bool operator==(const GameImage&, const GameImage&) = default;
};
GameImage CopyGame();

// Forgets the shared question tables (a new game).
void ForgetSnapshots();

}  // namespace plyx
