#include "session/undo.h"

#include <memory>
#include <vector>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/random.h"
#include "database/record_fields.h"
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
  // Where the kept lines stand, and back there: the lines kept since are
  // forgotten (and, had the ring been full, its oldest line with them).
  struct Position {
    std::size_t first = 0, count = 0;
    friend bool operator==(const Position&, const Position&) = default;
  };
  Position Where() const { return {first_, count_}; }
  void GoBackTo(Position p) {
    DropPending();
    Ring();
    first_ = p.first;
    count_ = p.count;
    // Every slot outside the kept lines is free again.
    for (std::size_t k = count_; k < ring_.size(); ++k) ring_[Slot(k)].Forget();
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

// The record fields that play changes, of every record, for comparing.
struct PlayRecords {
  std::vector<PlayState<RoomRecord>> Rooms;
  std::vector<PlayState<NounRecord>> Nouns;
  std::vector<PlayState<CreatureRecord>> Creatures;
  friend bool operator==(const PlayRecords&, const PlayRecords&) = default;
};

PlayRecords PlayRecordsNow() {
  PlayRecords p;
  for (int r = 2; r <= State().MaxRoom; ++r)
    if (const RoomRecord* room = RoomAt(r)) p.Rooms.push_back(PlayStateOf(*room));
  for (int n = 200; n <= State().MaxNoun; ++n)
    if (const NounRecord* noun = NounAt(n)) p.Nouns.push_back(PlayStateOf(*noun));
  for (int c = 300; c <= State().MaxCreature; ++c)
    if (const CreatureRecord* creature = CreatureAt(c)) p.Creatures.push_back(PlayStateOf(*creature));
  return p;
}

// The records now have the play fields of `p`, compared in place.
bool RecordsPlayAs(const PlayRecords& p) {
  std::size_t k = 0;
  for (int r = 2; r <= State().MaxRoom; ++r)
    if (const RoomRecord* room = RoomAt(r); room && !(k < p.Rooms.size() && PlayStateOf(*room) == p.Rooms[k++]))
      return false;
  k = 0;
  for (int n = 200; n <= State().MaxNoun; ++n)
    if (const NounRecord* noun = NounAt(n); noun && !(k < p.Nouns.size() && PlayStateOf(*noun) == p.Nouns[k++]))
      return false;
  k = 0;
  for (int c = 300; c <= State().MaxCreature; ++c)
    if (const CreatureRecord* creature = CreatureAt(c);
        creature && !(k < p.Creatures.size() && PlayStateOf(*creature) == p.Creatures[k++]))
      return false;
  return true;
}

struct StateSnapshot {
  GameSnapshot Game;  // what is put back
  GameImage Image;    // what is compared, byte for byte
  PlayRecords Played; // what play changes, compared for valid actions
  std::uint64_t Changes = 0;  // RecordChangeCount() when taken
  std::uint64_t Random = 0;
  bool HasLines = false;
  LineSnapshots::Position Lines;
};

std::shared_ptr<const StateSnapshot> TakeStateSnapshot(bool withUndoLines, bool restorable) {
  auto s = std::make_shared<StateSnapshot>();
  if (restorable) s->Game = GameSnapshot::Take();
  s->Image = CopyGame();
  s->Played = PlayRecordsNow();
  s->Changes = RecordChangeCount();
  s->Random = RandomState();
  s->HasLines = withUndoLines;
  if (withUndoLines) s->Lines = g_lines.Where();
  return s;
}

namespace {

// Writes back the play fields of every record that differs from `saved`,
// keeping the old ones in the journal, so that the marks taken since stay
// good without the journal keeping a rollback of everything since.
template <typename Record, typename At>
void PutPlayBack(int first, int last, At at, const std::vector<PlayState<Record>>& saved) {
  std::size_t k = 0;
  for (int n = first; n <= last && k < saved.size(); ++n) {
    Record* record = at(n);
    if (record == nullptr) continue;
    const PlayState<Record>& was = saved[k++];
    if (PlayStateOf(*record) == was) continue;
    KeepRecord(*record);
    PutPlayState(*record, was);
  }
}

}  // namespace

bool RestoreStateSnapshotByValue(const StateSnapshot& snapshot) {
  if (snapshot.HasLines) g_lines.GoBackTo(snapshot.Lines);
  const GameImage& image = snapshot.Image;
  PutPlayBack<RoomRecord>(2, State().MaxRoom, [](int n) { return RoomAt(n); }, snapshot.Played.Rooms);
  PutPlayBack<NounRecord>(200, State().MaxNoun, [](int n) { return NounAt(n); }, snapshot.Played.Nouns);
  PutPlayBack<CreatureRecord>(300, State().MaxCreature, [](int n) { return CreatureAt(n); },
                              snapshot.Played.Creatures);
  State() = image.World;
  Sentence() = image.Words;
  Turn() = image.Line;
  if (Tables().Questions != image.Asked.Questions || Tables().Answers != image.Asked.Answers) {
    NoteQuestionsChange();
    Tables().Questions = image.Asked.Questions;
    Tables().Answers = image.Asked.Answers;
  }
  SetRandomState(snapshot.Random);
  g_lines.TakeBeforeLine();
  return true;
}

bool RestoreStateSnapshot(const StateSnapshot& snapshot) {
  if (!snapshot.Game.Restorable()) return false;
  // The lines kept since go first, so that no later mark makes the journal
  // keep the rollback itself.
  if (snapshot.HasLines) g_lines.GoBackTo(snapshot.Lines);
  if (!snapshot.Game.Restore()) return false;
  SetRandomState(snapshot.Random);
  g_lines.TakeBeforeLine();
  return true;
}

namespace {

// The world as play leaves it, without what changes on every line or only
// on the screen.
WorldState PlayedWorld(WorldState world) {
  world.MoveCount = 0;
  world.LinesSincePause = 0;
  world.LastDescribedRoom = 0;
  world.SentencePending = false;
  world.FirstTurn = false;
  world.Verbose = true;
  world.NumberAnswer = 0;
  world.AnswerCorrect = false;
  return world;
}

}  // namespace

bool SameState(const StateSnapshot& a, const StateSnapshot& b, StateCompared how) {
  if (how == StateCompared::WhatPlayChanges)
    return PlayedWorld(a.Image.World) == PlayedWorld(b.Image.World) && a.Played == b.Played;
  return a.Image == b.Image && a.Random == b.Random && a.HasLines == b.HasLines && a.Lines == b.Lines;
}

bool SameAsNow(const StateSnapshot& snapshot, StateCompared how) {
  if (how == StateCompared::Everything) return SameState(*TakeStateSnapshot(snapshot.HasLines), snapshot, how);
  if (!(PlayedWorld(State()) == PlayedWorld(snapshot.Image.World))) return false;
  // No record field written since: the records are as they were.
  return RecordChangeCount() == snapshot.Changes || RecordsPlayAs(snapshot.Played);
}

}  // namespace plyx
