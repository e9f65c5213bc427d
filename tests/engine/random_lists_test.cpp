// 2,000 random token lists through the engine on the engine's test game:
// valid tokens, NOT and OR anywhere, numbers above 171, parameters at and
// past every table's edge. Each list runs a whole turn; afterwards the
// counts must agree and the program must still stand. A hang fails by the
// test's timeout, an out-of-range access under the sanitizers.
#include <random>
#include <string>
#include <vector>

#include "engine_world.h"
#include "platform/console.h"
#include "support/world_invariant.h"

namespace plyx::test_support {
namespace {

constexpr int kLists = 2000;
constexpr std::uint32_t kSeed = 20261218;

// Numbers on and past the edges of the rooms, nouns, creatures, flags,
// counters, variables, questions and directions.
const int16 kEdges[] = {-32768, -1, 0, 1, 2, 3, 4, 12, 13, 25, 26, 100, 101, 199, 200, 201,
                        202, 203, 255, 256, 299, 300, 301, 302, 399, 400, 999, 1000, 1001,
                        2000, 2027, 32767};

const char* const kTyped[] = {"WAIT",          "ELF, WAIT", "GET LAMP",  "DROP LAMP WITH BAG",
                              "ANYBODY, WAIT", "RING COIN", "OPEN BAG",  "WAIT AND GET COIN",
                              "OGRE, GET BAG", "NORTH",     "LOOK",      "SHOW SCORE"};

// Every verb the typed lines use has commands, some of them redirections.
constexpr const char* kCommands =
    "command ANY\n  SetFlag 9\n"
    "command ANY\n  SetFlag 9\n"
    "command WAIT\n  SetFlag 9\n"
    "command WAIT for ANYBODY\n  SetFlag 9\n"
    "command WAIT for ELF\n  SetFlag 9\n"
    "command GET\n  SetFlag 9\n  Redirect\n  redirect DROP OBJECT NOUN\n"
    "command GET for OGRE\n  SetFlag 9\n"
    "command DROP\n  SetFlag 9\n  Redirect\n  redirect VERB NAME NOUN\n"
    "command DUMMY_VERB1\n  SetFlag 9\n  Redirect\n  redirect GET NOUN OBJECT\n"
    "command OPEN\n  SetFlag 9\n"
    "command NORTH\n  SetFlag 9\n"
    "command LOOK\n  SetFlag 9\n"
    "command SHOW\n  SetFlag 9\n";

class RandomLists : public EngineWorld {
 protected:
  int16 Slot() {
    const int kind = Pick(10);
    if (kind < 5) return static_cast<int16>(Pick(172));                 // a token
    if (kind == 5) return static_cast<int16>(90 + Pick(2));            // NOT or OR
    if (kind == 6) return static_cast<int16>(Pick(65536) - 32768);     // anything
    return kEdges[Pick(sizeof kEdges / sizeof kEdges[0])];             // an edge
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Answers() {
    static const char* const kAnswers[] = {"Y\r", "N\r", "5\r", "\r", "42\r", "NO 3\r"};
    std::string keys;
    for (int i = 0; i < 6; ++i) keys += kAnswers[Pick(6)];
    return keys;
  }

  std::mt19937 random_{kSeed};
};

TEST_F(RandomLists, NeverCrashNorHangNorBreakTheCounts) {
  std::string error;
  for (int list = 0; list < kLists; ++list) {
    ASSERT_TRUE(Load(kCommands, error)) << error;
    State().Flags[0] = Pick(8) == 0;  // sometimes traced
    for (CommandRecord& command : Tables().Commands) {
      if (command.VerbNumber >= 2000) {
        // A target may name any verb number, even none in the tables.
        if (Pick(4) == 0) command.VerbNumber = static_cast<int16>(2000 + Pick(420) - 10);
        continue;
      }
      for (int16& slot : command.Tokens) slot = Slot();
    }
    AddKeys(Answers());
    const char* typed = kTyped[Pick(sizeof kTyped / sizeof kTyped[0])];
    try {
      Type(typed);
    } catch (const EndOfInput&) {
      // The questions ran out of answers: the game would end here.
    }
    ASSERT_TRUE(CountsAreConsistent()) << "list " << list << ", typed " << typed;
    const int16 room = State().CurrentRoom;
    ASSERT_TRUE(room == 0 || IsRoom(room)) << "list " << list << ": room " << room;
  }
}

}  // namespace
}  // namespace plyx::test_support
