#include "session/undo_snapshot.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/game_output.h"
#include "database/world.h"
#include "platform/console.h"
#include "session/line_commands.h"
#include "session/run_game.h"
#include "session/undo.h"
#include "support/fixture_game.h"
#include "support/scripted.h"

namespace plyx {
namespace {

// Where two images first differ, for the failure message.
std::string Difference(const GameImage& a, const GameImage& b) {
  if (!(a.World == b.World)) return "the world state";
  if (!(a.Words == b.Words)) return "the sentence";
  if (!(a.Line == b.Line)) return "the turn state";
  if (!(a.Asked == b.Asked)) return "the questions";
  if (a.Records.size() != b.Records.size()) return "the number of record bytes";
  for (std::size_t i = 0; i < a.Records.size(); ++i)
    if (a.Records[i] != b.Records[i]) return "record byte " + std::to_string(i);
  return "nothing";
}

// Random lines of play in the demonstration game: every verb that moves,
// opens, locks, lights, wears, eats, fights or puts, at every thing, with
// UNDO among them, each with spare answers for the questions it may ask.
class RandomPlay {
 public:
  explicit RandomPlay(unsigned seed) : random_(seed) {
    for (int n = 200; n <= State().MaxNoun; ++n)
      if (const NounRecord* noun = NounAt(n)) things_.push_back(noun->Name.str());
    for (int c = 300; c <= State().MaxCreature; ++c)
      if (const CreatureRecord* creature = CreatureAt(c)) things_.push_back(creature->Name.str());
    things_.push_back("ALL");
  }

  std::string Line() {
    static const std::vector<std::string> alone = {
        "N", "S", "E", "W", "U", "D", "NE", "NW", "SE", "SW", "IN", "OUT",
        "LOOK", "INVENTORY", "WAIT", "SCORE", "UNDO", "YELL", "DUMMY_VERB1", "DUMMY_VERB2"};
    static const std::vector<std::string> withNoun = {
        "GET", "DROP", "OPEN", "CLOSE", "WEAR", "REMOVE", "EAT", "DRINK", "LIGHT",
        "EXTINGUISH", "PUSH", "PULL", "TURN", "PLAY", "READ", "EXAMINE", "ATTACK", "KILL",
        "THROW", "MOVE", "SEARCH", "DUMMY_VERB3"};
    static const std::vector<std::string> withObject = {"PUT", "UNLOCK", "LOCK", "THROW", "GIVE",
                                                        "SHOOT", "ATTACK"};
    static const std::vector<std::string> prepositions = {"IN", "ON", "WITH", "AT", "UNDER", "TO"};
    switch (Pick(4)) {
      case 0: return alone[Pick(alone.size())];
      case 1: return withNoun[Pick(withNoun.size())] + " " + Thing();
      case 2:
        return withObject[Pick(withObject.size())] + " " + Thing() + " " +
               prepositions[Pick(prepositions.size())] + " " + Thing();
      default: return withNoun[Pick(withNoun.size())] + " " + Thing() + " AND " + alone[Pick(6)];
    }
  }

  // One typed line through the main loop's own code, on a console of its
  // own so that answers left over never reach the next line.
  void Play() {
    ScriptedConsole console(Line() + "\rY\rN\r\r\r\r");
    SetConsole(&console);
    try {
      PlayLine();
    } catch (const EndOfInput&) {
    }
    SetConsole(nullptr);
  }

 private:
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  const std::string& Thing() { return things_[Pick(things_.size())]; }
  std::mt19937 random_;
  std::vector<std::string> things_;
};

class SnapshotPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(game_.Load("../games/hollow/hollow.game", "HOLLOW", error)) << error;
    ForgetUndo();
    OpenGameOutput();
  }
  void TearDown() override { ForgetUndo(); }
  test_support::FixtureGame game_;
};

// After any stretch of play, a restored snapshot gives back exactly the
// game that a full copy saw when it was taken: a field that play writes
// without keeping its old value shows up here as a difference.
TEST_F(SnapshotPlay, RestoredSnapshotEqualsAFullCopyAfterRandomPlay) {
  RandomPlay play(21);
  for (int round = 0; round < 300; ++round) {
    const GameImage before = CopyGame();
    const GameSnapshot snapshot = GameSnapshot::Take();
    const int lines = 1 + round % 12;
    for (int i = 0; i < lines; ++i) play.Play();
    ASSERT_TRUE(snapshot.Restore()) << "round " << round;
    const GameImage after = CopyGame();
    ASSERT_TRUE(after == before) << "round " << round << ": " << Difference(before, after);
    // Go on from a new point, and start again when the game is over.
    play.Play();
    if (GameIsOver()) SetUp();
  }
}

// Snapshots can be restored in any order and again: the later one, then
// the earlier one, then, after more play from there, the later one again.
TEST_F(SnapshotPlay, EverySnapshotStaysRestorableWhateverWasRestoredSince) {
  RandomPlay play(5);
  const GameImage first = CopyGame();
  const GameSnapshot early = GameSnapshot::Take();
  for (int i = 0; i < 10; ++i) play.Play();
  const GameImage second = CopyGame();
  const GameSnapshot late = GameSnapshot::Take();
  for (int i = 0; i < 10; ++i) play.Play();

  ASSERT_TRUE(late.Restore());
  EXPECT_TRUE(CopyGame() == second) << Difference(second, CopyGame());
  ASSERT_TRUE(early.Restore());
  EXPECT_TRUE(CopyGame() == first) << Difference(first, CopyGame());
  ASSERT_TRUE(early.Restore());
  EXPECT_TRUE(CopyGame() == first) << Difference(first, CopyGame());

  ScriptedConsole console("GET LAMP AND DROP LAMP AND N\r");
  SetConsole(&console);
  PlayLine();
  SetConsole(nullptr);
  for (int i = 0; i < 10; ++i) play.Play();
  ASSERT_TRUE(late.Restore());
  EXPECT_TRUE(CopyGame() == second) << Difference(second, CopyGame());
  ASSERT_TRUE(early.Restore());
  EXPECT_TRUE(CopyGame() == first) << Difference(first, CopyGame());
}

// A new game replaces every record: the snapshots of the old one are gone.
TEST_F(SnapshotPlay, NoSnapshotOutlivesTheWorldItWasTakenIn) {
  const GameSnapshot snapshot = GameSnapshot::Take();
  EXPECT_TRUE(snapshot.Restorable());
  SetUp();
  EXPECT_FALSE(snapshot.Restorable());
  EXPECT_FALSE(snapshot.Restore());
}

}  // namespace
}  // namespace plyx
