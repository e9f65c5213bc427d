/*
 * Takes, puts back and copies the game state. A snapshot copies world, sentence and turn, shares
 * one question table and marks the journal; restoring rolls the records back by that mark, then
 * assigns the rest. CopyGame encodes the records into bytes instead, for comparing.
 */
#include "session/undo_snapshot.h"

#include "database/records.h"

namespace plyx {
namespace {

std::shared_ptr<const QuestionTables> g_lastAsked;
std::uint64_t g_askedAt = 0;  // QuestionsChangeCount() when g_lastAsked was compared

std::shared_ptr<const QuestionTables> CurrentQuestions() {
  // An unchanged count saves comparing every text; once it has moved, a new copy is made only if
  // some text differs.
  if (g_lastAsked && g_askedAt == QuestionsChangeCount()) return g_lastAsked;
  const GameTables& t = Tables();
  if (!g_lastAsked || g_lastAsked->Questions != t.Questions || g_lastAsked->Answers != t.Answers)
    g_lastAsked = std::make_shared<const QuestionTables>(QuestionTables{t.Questions, t.Answers});
  g_askedAt = QuestionsChangeCount();
  return g_lastAsked;
}

template <typename Record>
void Append(std::vector<std::uint8_t>& bytes, const Record* record) {
  if (record == nullptr) return;
  const std::size_t at = bytes.size();
  bytes.resize(at + Record::kSize);
  record->Encode(bytes.data() + at);
}

}  // namespace

GameSnapshot GameSnapshot::Take() {
  GameSnapshot s;
  s.Retake();
  return s;
}

void GameSnapshot::Retake() {
  world_ = State();
  words_ = Sentence();
  line_ = Turn();
  asked_ = CurrentQuestions();
  records_ = JournalMark::Here();
}

bool GameSnapshot::Restore() const {
  // The rollback goes first because it can fail, and until then nothing else may be overwritten.
  if (!records_.RollBack()) return false;
  State() = world_;
  Sentence() = words_;
  Turn() = line_;
  Tables().Questions = asked_->Questions;
  Tables().Answers = asked_->Answers;
  // The tables are this snapshot's again: the next snapshot shares them.
  g_lastAsked = asked_;
  g_askedAt = QuestionsChangeCount();
  return true;
}

GameImage CopyGame() {
  GameImage image{State(), Sentence(), Turn(), {Tables().Questions, Tables().Answers}, {}};
  for (int r = 2; r <= State().MaxRoom; ++r) Append(image.Records, RoomAt(r));
  for (int n = 200; n <= State().MaxNoun; ++n) Append(image.Records, NounAt(n));
  for (int c = 300; c <= State().MaxCreature; ++c) Append(image.Records, CreatureAt(c));
  return image;
}

// Clearing the pointer is enough: CurrentQuestions then makes a new copy whatever g_askedAt holds.
void ForgetSnapshots() { g_lastAsked.reset(); }

}  // namespace plyx
