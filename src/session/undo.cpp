#include "session/undo.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "console/game_output.h"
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

}  // namespace plyx
