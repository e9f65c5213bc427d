#include "session/undo.h"

#include <deque>
#include <optional>
#include <vector>

#include "console/game_output.h"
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

// Everything play changes, whole: the state structures as they are, and
// the records and question tables in their file layout (which keeps every
// field exactly and costs a few kilobytes a line).
struct GameSnapshot {
  WorldState World;
  SentenceState Words;
  TurnState Line;
  std::vector<std::uint8_t> Records;
  std::array<LineText, kQuestionCount + 1> Questions, Answers;
};

template <typename Record>
void Put(std::vector<std::uint8_t>& bytes, const Record* record) {
  std::size_t at = bytes.size();
  bytes.resize(at + Record::kSize);
  record->Encode(bytes.data() + at);
}

template <typename Record>
void Take(const std::vector<std::uint8_t>& bytes, std::size_t& at, Record* record) {
  record->Decode(bytes.data() + at);
  at += Record::kSize;
}

GameSnapshot Snapshot() {
  GameSnapshot s{State(), Sentence(), Turn(), {}, Tables().Questions, Tables().Answers};
  for (int r = 2; r <= State().MaxRoom; ++r)
    if (RoomAt(r)) Put(s.Records, RoomAt(r));
  for (int n = 200; n <= State().MaxNoun; ++n)
    if (NounAt(n)) Put(s.Records, NounAt(n));
  for (int c = 300; c <= State().MaxCreature; ++c)
    if (CreatureAt(c)) Put(s.Records, CreatureAt(c));
  return s;
}

void PutBack(const GameSnapshot& s) {
  // The printer transcript belongs to the console, not to the game: SCRIPT
  // stays on or off as it is now.
  const bool scripting = State().ScriptingOn;
  State() = s.World;
  State().ScriptingOn = scripting;
  Sentence() = s.Words;
  Turn() = s.Line;
  Tables().Questions = s.Questions;
  Tables().Answers = s.Answers;
  std::size_t at = 0;
  for (int r = 2; r <= State().MaxRoom; ++r)
    if (RoomAt(r)) Take(s.Records, at, RoomAt(r));
  for (int n = 200; n <= State().MaxNoun; ++n)
    if (NounAt(n)) Take(s.Records, at, NounAt(n));
  for (int c = 300; c <= State().MaxCreature; ++c)
    if (CreatureAt(c)) Take(s.Records, at, CreatureAt(c));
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
}

}  // namespace plyx
