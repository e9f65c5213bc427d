#include "session/undo.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "console/game_output.h"
#include "database/random.h"
#include "database/record_fields.h"
#include "database/world.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "parser/word_classes.h"
#include "parser/word_list.h"
#include "session/turn_state.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

constexpr std::size_t kUndoLines = 100;

// The record fields that play changes (the field tables say which);
// every other field is as the game files gave it from loading to the end,
// so a snapshot leaves it out and costs a turn little time and a hundred
// lines little memory.
using RoomState = PlayState<RoomRecord>;
using NounState = PlayState<NounRecord>;
using CreatureState = PlayState<CreatureRecord>;
template <typename Record>
PlayState<Record> StateOf(const Record& r) {
  return PlayStateOf(r);
}
template <typename Record>
void PutState(Record& r, const PlayState<Record>& s) {
  PutPlayState(r, s);
}

// The questions and answers change only when a question is first asked, so
// the lines share one copy until they differ.
struct QuestionTables {
  std::array<LineText, kQuestionCount + 1> Questions, Answers;
};

struct GameSnapshot {
  WorldState World;
  SentenceState Words;
  TurnState Line;
  std::vector<RoomState> Rooms;
  std::vector<NounState> Nouns;
  std::vector<CreatureState> Creatures;
  std::shared_ptr<const QuestionTables> Asked;
};

std::shared_ptr<const QuestionTables> g_lastAsked;

std::shared_ptr<const QuestionTables> CurrentQuestions() {
  const GameTables& t = Tables();
  if (!g_lastAsked || g_lastAsked->Questions != t.Questions || g_lastAsked->Answers != t.Answers)
    g_lastAsked = std::make_shared<const QuestionTables>(QuestionTables{t.Questions, t.Answers});
  return g_lastAsked;
}

GameSnapshot Snapshot() {
  GameSnapshot s{State(), Sentence(), Turn(), {}, {}, {}, CurrentQuestions()};
  for (int r = 2; r <= State().MaxRoom; ++r)
    if (const RoomRecord* room = RoomAt(r)) s.Rooms.push_back(StateOf(*room));
  for (int n = 200; n <= State().MaxNoun; ++n)
    if (const NounRecord* noun = NounAt(n)) s.Nouns.push_back(StateOf(*noun));
  for (int c = 300; c <= State().MaxCreature; ++c)
    if (const CreatureRecord* creature = CreatureAt(c)) s.Creatures.push_back(StateOf(*creature));
  return s;
}

void PutBack(const GameSnapshot& s) {
  State() = s.World;
  Sentence() = s.Words;
  Turn() = s.Line;
  Tables().Questions = s.Asked->Questions;
  Tables().Answers = s.Asked->Answers;
  std::size_t k = 0;
  for (int r = 2; r <= State().MaxRoom; ++r)
    if (RoomRecord* room = RoomAt(r)) PutState(*room, s.Rooms[k++]);
  k = 0;
  for (int n = 200; n <= State().MaxNoun; ++n)
    if (NounRecord* noun = NounAt(n)) PutState(*noun, s.Nouns[k++]);
  k = 0;
  for (int c = 300; c <= State().MaxCreature; ++c)
    if (CreatureRecord* creature = CreatureAt(c)) PutState(*creature, s.Creatures[k++]);
}

std::deque<GameSnapshot> g_lines;
std::optional<GameSnapshot> g_beforeLine;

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

void TakeLineSnapshot() { g_beforeLine = Snapshot(); }

void KeepLineSnapshot() {
  if (!g_beforeLine) return;
  g_lines.push_back(std::move(*g_beforeLine));
  g_beforeLine.reset();
  if (g_lines.size() > kUndoLines) g_lines.pop_front();
}

void UndoLastLine() {
  g_beforeLine.reset();
  GameWriteLine(" ");
  if (g_lines.empty()) {
    GameWriteLine("There is nothing to undo.");
    return;
  }
  PutBack(g_lines.back());
  g_lines.pop_back();
  GameWriteLine("Previous turn undone.");
  GameWriteLine(" ");
  Sentence().ParsedVerb = "LOOK";
  State().LastDescribedRoom = -1;
  DescribeRoom();
}

void ForgetUndo() {
  g_lines.clear();
  g_beforeLine.reset();
  g_lastAsked.reset();
}

struct StateSnapshot {
  GameSnapshot Now;
  std::uint64_t Random = 0;
  bool HasLines = false;
  std::deque<GameSnapshot> Lines;
};

std::shared_ptr<const StateSnapshot> TakeStateSnapshot(bool withUndoLines) {
  auto s = std::make_shared<StateSnapshot>(StateSnapshot{Snapshot(), RandomState(), withUndoLines, {}});
  if (withUndoLines) s->Lines = g_lines;
  return s;
}

void RestoreStateSnapshot(const StateSnapshot& snapshot) {
  PutBack(snapshot.Now);
  SetRandomState(snapshot.Random);
  if (snapshot.HasLines) g_lines = snapshot.Lines;
  g_beforeLine = snapshot.Now;
}

namespace {

bool SameRecords(const GameSnapshot& a, const GameSnapshot& b) {
  return a.Rooms == b.Rooms && a.Nouns == b.Nouns && a.Creatures == b.Creatures;
}

bool SameSnapshot(const GameSnapshot& a, const GameSnapshot& b) {
  return a.World == b.World && a.Words == b.Words && a.Line == b.Line && SameRecords(a, b) &&
         a.Asked->Questions == b.Asked->Questions && a.Asked->Answers == b.Asked->Answers;
}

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
    return PlayedWorld(a.Now.World) == PlayedWorld(b.Now.World) && SameRecords(a.Now, b.Now);
  if (!SameSnapshot(a.Now, b.Now) || a.Random != b.Random || a.HasLines != b.HasLines) return false;
  return std::equal(a.Lines.begin(), a.Lines.end(), b.Lines.begin(), b.Lines.end(), SameSnapshot);
}

bool SameAsNow(const StateSnapshot& snapshot, StateCompared how) {
  if (how == StateCompared::Everything) return SameState(*TakeStateSnapshot(snapshot.HasLines), snapshot, how);
  const GameSnapshot& s = snapshot.Now;
  if (!(PlayedWorld(State()) == PlayedWorld(s.World))) return false;
  std::size_t k = 0;
  for (int r = 2; r <= State().MaxRoom; ++r)
    if (const RoomRecord* room = RoomAt(r); room && !(k < s.Rooms.size() && StateOf(*room) == s.Rooms[k++])) return false;
  k = 0;
  for (int n = 200; n <= State().MaxNoun; ++n)
    if (const NounRecord* noun = NounAt(n); noun && !(k < s.Nouns.size() && StateOf(*noun) == s.Nouns[k++])) return false;
  k = 0;
  for (int c = 300; c <= State().MaxCreature; ++c)
    if (const CreatureRecord* creature = CreatureAt(c);
        creature && !(k < s.Creatures.size() && StateOf(*creature) == s.Creatures[k++]))
      return false;
  return true;
}

}  // namespace plyx
