#include "session/undo.h"

#include <deque>
#include <optional>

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

void TakeLineSnapshot() { g_beforeLine = GameSnapshot::Take(); }

void KeepLineSnapshot() {
  if (!g_beforeLine) return;
  g_lines.push_back(std::move(*g_beforeLine));
  g_beforeLine.reset();
  if (g_lines.size() > kUndoLines) g_lines.pop_front();
}

void UndoLastLine() {
  g_beforeLine.reset();
  GameWriteLine(" ");
  // A snapshot of a world since replaced cannot be put back.
  if (g_lines.empty() || !g_lines.back().Restore()) {
    g_lines.clear();
    GameWriteLine("There is nothing to undo.");
    return;
  }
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
  ForgetSnapshots();
}

}  // namespace plyx
