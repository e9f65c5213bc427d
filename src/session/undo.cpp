#include "session/undo.h"

#include <vector>

#include "console/game_output.h"
#include "database/world.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "parser/word_classes.h"
#include "parser/word_list.h"
#include "session/turn_state.h"
#include "session/undo_snapshot.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

constexpr std::size_t kUndoLines = 100;

// The snapshots of the last lines in a ring, with one slot more for the
// line being read: a slot is taken again for every line, so its texts keep
// their storage and a line allocates nothing.
class LineSnapshots {
 public:
  void TakeBeforeLine() {
    Ring();
    ring_[Slot(count_)].Retake();
    pending_ = true;
  }
  void KeepLine() {
    if (!pending_) return;
    pending_ = false;
    if (count_ == kUndoLines) {
      ring_[first_].Forget();
      first_ = Slot(1);
      --count_;
    }
    ++count_;
  }
  // Puts the last kept line's snapshot back and forgets it; false when
  // there is none that can be put back.
  bool UndoLast() {
    DropPending();
    if (count_ == 0) return false;
    GameSnapshot& last = ring_[Slot(count_ - 1)];
    const bool restored = last.Restore();
    if (!restored) {
      Forget();
      return false;
    }
    last.Forget();
    --count_;
    return true;
  }
  void Forget() {
    for (GameSnapshot& s : ring_) s.Forget();
    first_ = count_ = 0;
    pending_ = false;
  }

 private:
  void Ring() {
    if (ring_.empty()) ring_.resize(kUndoLines + 1);
  }
  void DropPending() {
    if (pending_) ring_[Slot(count_)].Forget();
    pending_ = false;
  }
  std::size_t Slot(std::size_t k) const { return (first_ + k) % ring_.size(); }

  std::vector<GameSnapshot> ring_;
  std::size_t first_ = 0, count_ = 0;
  bool pending_ = false;
};

LineSnapshots g_lines;

// Does the game give the word UNDO a meaning of its own? The verb
// normalisation (synonyms, local synonyms, abbreviations) runs on a copy
// of the sentence, so it leaves nothing behind.
bool GameKnowsUndo() {
  const SentenceState saved = Sentence();
  WordList words = SplitWords("UNDO");
  NormaliseVerb(words);
  const bool known = Sentence().VerbKnown || words[1] != "UNDO" || IsVerb("UNDO") || IsNounOrCreature("UNDO");
  Sentence() = saved;
  return known;
}

}  // namespace

bool IsUndoLine(const LineText& line) { return line == "UNDO" && !GameKnowsUndo(); }

void TakeLineSnapshot() { g_lines.TakeBeforeLine(); }

void KeepLineSnapshot() { g_lines.KeepLine(); }

void UndoLastLine() {
  GameWriteLine(" ");
  // A snapshot of a world since replaced cannot be put back.
  if (!g_lines.UndoLast()) {
    GameWriteLine("There is nothing to undo.");
    return;
  }
  GameWriteLine("Previous turn undone.");
  GameWriteLine(" ");
  Sentence().ParsedVerb = "LOOK";
  State().LastDescribedRoom = -1;
  DescribeRoom();
}

void ForgetUndo() {
  g_lines.Forget();
  ForgetSnapshots();
}

}  // namespace plyx
