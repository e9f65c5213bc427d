// Every condition token in a world where it holds and in one where it does
// not; parameters that name nothing; the yes/no question; Chance.
#include "engine/conditions.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "console/game_output.h"
#include "database/random.h"
#include "database/session_state.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "platform/console.h"
#include "support/case_name.h"
#include "support/memory_world.h"
#include "support/scripted.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

using test_support::Creature;
using test_support::Noun;
using test_support::Room;

// Rooms 2..5 (the player in 2), nouns 200..204 nowhere, creatures 300 and
// 301 nowhere. The lamp and the coin are plain things, the bag a
// container (open or closed as a row says).
constexpr int16 kLamp = 200, kBag = 201, kCoin = 202;
constexpr int16 kElf = 300, kOgre = 301;

// Moves a noun or a creature, told apart by its number, without applying any rule of play: a coin
// can go into a closed bag. The place may be a room, kCarried, kWorn or the number of a container.
// A number that is neither noun nor creature moves nothing.
void Put(int16 thing, int16 where) {
  if (IsNoun(thing)) Noun(thing).Location = where;
  if (IsCreature(thing)) Creature(thing).Location = where;
  // Writing Location directly skips the game's own moves, so the counts are made afresh after each
  // change.
  test_support::RecountAll();
}
// The coin's Location is the bag's number wherever the bag is, so a row can vary the bag's place
// and whether it is open independently.
void BagWithCoin(int16 bagAt, bool open) {
  Noun(kBag).IsOpen = open;
  Put(kBag, bagAt);
  Put(kCoin, kBag);
}
// Puts the lamp in the hands and the coin first in the carried open bag, then at coinAt: kBag
// leaves it there, kWorn takes it out. With weights 3 and 4 the load is 7 with the coin in the bag
// and 3 with it worn, the bag itself adding nothing.
void Weights(int16 lamp, int16 coin, int16 coinAt) {
  Noun(kLamp).Weight = lamp;
  Noun(kCoin).Weight = coin;
  Put(kLamp, kCarried);
  BagWithCoin(kCarried, true);
  Put(kCoin, coinAt);
}
// Sets the number only. The rows that ask whether a word is a creature's set ParsedNoun instead.
void TheNoun(int16 n) { Sentence().ParsedNounNumber = n; }
void NounAt(int16 where) {
  TheNoun(kLamp);
  Put(kLamp, where);
}

using SetUp = void (*)();

// One condition token with its parameters and two ways to prepare a fresh world. Each set-up
// changes only what differs from the start made by ConditionWorld. The keys stay empty except for
// the yes/no tokens, so another condition that asked a question would run out of input.
struct ConditionCase {
  const char* name;
  int token;
  int16 p1;
  int16 p2;
  SetUp holds;  // a world where the condition holds
  SetUp fails;  // and one where it does not
  const char* holdsKeys = "";
  const char* failsKeys = "";
};

// For rows where the starting world already gives the wanted answer: the player in room 2, things
// nowhere, flags and switches off.
void Nothing() {}

// A token may have several rows, told apart by name. The failing worlds of the Above and Below
// rows mostly sit exactly on the limit, which pins the comparisons as strict: with a limit of 2,
// being in room 2 is neither above nor below it.
const ConditionCase kConditions[] = {
    {"InRoom", 0, 2, 0, Nothing, [] { State().CurrentRoom = 3; }},
    {"InRoomAbove", 1, 2, 0, [] { State().CurrentRoom = 3; }, Nothing},
    {"InRoomBelow", 2, 3, 0, Nothing, [] { State().CurrentRoom = 3; }},
    {"RoomIsNew", 3, 0, 0, [] { Session().FirstVisit = true; }, [] { Session().FirstVisit = false; }},
    {"FirstCommand", 4, 0, 0, [] { State().FirstTurn = true; }, Nothing},
    {"CarryingSomething", 5, 0, 0, [] { Put(kLamp, kCarried); }, [] { Put(kLamp, kWorn); }},
    {"CarryingNothing", 6, 0, 0, [] { Put(kLamp, kWorn); }, [] { Put(kLamp, kCarried); }},
    {"WearingSomething", 7, 0, 0, [] { Put(kLamp, kWorn); }, [] { Put(kLamp, kCarried); }},
    // Only a treasure held in the hands counts, not one in a carried bag.
    {"CarryingTreasure", 8, 10, 0,
     [] {
       // Exactly the asked 10 points are enough when the coin is in the hands.
       Noun(kCoin).Points = 10;
       Put(kCoin, kCarried);
     },
     [] {
       Noun(kCoin).Points = 10;
       BagWithCoin(kCarried, true);
     }},
    {"CarryingTreasureBelowThePoints", 8, 10, 0,
     [] {
       // The parameter is a minimum: 11 points satisfy a request for 10, and 9 do not.
       Noun(kCoin).Points = 11;
       Put(kCoin, kCarried);
     },
     [] {
       Noun(kCoin).Points = 9;
       Put(kCoin, kCarried);
     }},
    {"WearingNothing", 9, 0, 0, [] { Put(kLamp, kCarried); }, [] { Put(kLamp, kWorn); }},
    // The coin in the carried bag weighs, a worn one does not.
    {"LoadIs", 10, 7, 0, [] { Weights(3, 4, kBag); }, [] { Weights(3, 4, kWorn); }},
    {"LoadAbove", 11, 6, 0, [] { Weights(3, 4, kBag); }, [] { Weights(3, 3, kBag); }},
    {"LoadBelow", 12, 6, 0, [] { Weights(3, 2, kBag); }, [] { Weights(3, 3, kBag); }},
    {"ThingPresent", 13, kLamp, 0, [] { Put(kLamp, 2); }, [] { Put(kLamp, 3); }},
    {"ThingPresentInAnOpenBagHere", 13, kCoin, 0, [] { BagWithCoin(2, true); },
     [] { BagWithCoin(2, false); }},
    {"ThingWorn", 14, kLamp, 0, [] { Put(kLamp, kWorn); }, [] { Put(kLamp, kCarried); }},
    {"ThingCarriedInAnOpenBag", 15, kCoin, 0, [] { BagWithCoin(kCarried, true); },
     [] { BagWithCoin(kCarried, false); }},
    {"ThingNowhere", 16, kLamp, 0, Nothing, [] { Put(kLamp, 3); }},
    {"ThingSomewhere", 17, kLamp, 0, [] { Put(kLamp, 3); }, Nothing},
    {"ThingHere", 18, kLamp, 0, [] { Put(kLamp, 2); }, [] { Put(kLamp, kCarried); }},
    {"ThingHereCreature", 18, kElf, 0, [] { Put(kElf, 2); }, [] { Put(kElf, 3); }},
    // The Location itself, even through a closed bag.
    {"ThingDirectlyIn", 19, kCoin, kBag, [] { BagWithCoin(kCarried, false); },
     [] { Put(kCoin, kCarried); }},
    {"ThingsTogether", 20, kLamp, kOgre,
     [] {
       // Both are in room 3 while the player is in room 2: being together depends on the two
       // Locations, not on the player. It also shows a noun compared with a creature.
       Put(kLamp, 3);
       Put(kOgre, 3);
     },
     [] {
       Put(kLamp, 3);
       Put(kOgre, 4);
     }},
    {"ThingOn", 21, kLamp, 0, [] { Noun(kLamp).IsOn = true; }, Nothing},
    {"ThingOff", 22, kLamp, 0, Nothing, [] { Noun(kLamp).IsOn = true; }},
    {"ThingFollows", 23, kElf, 0, [] { Creature(kElf).Follows = true; }, Nothing},
    {"ThingOpen", 24, kLamp, 0, [] { Noun(kLamp).IsOpen = true; }, Nothing},
    {"ThingClosed", 25, kLamp, 0, Nothing, [] { Noun(kLamp).IsOpen = true; }},
    {"ThingLocked", 26, kLamp, 0, [] { Noun(kLamp).IsLocked = true; }, Nothing},
    {"ThingUnlocked", 27, kLamp, 0, Nothing, [] { Noun(kLamp).IsLocked = true; }},
    {"ThingEdible", 28, kLamp, 0, [] { Noun(kLamp).Edible = true; }, Nothing},
    {"ThingDrinkable", 29, kLamp, 0, [] { Noun(kLamp).Drinkable = true; }, Nothing},
    {"ThingPoisonous", 30, kLamp, 0, [] { Noun(kLamp).Poisonous = true; }, Nothing},
    {"ThingMovable", 31, kLamp, 0, [] { Noun(kLamp).Movable = true; }, Nothing},
    {"NounPresent", 32, 0, 0, [] { NounAt(2); }, [] { NounAt(3); }},
    {"NounWorn", 33, 0, 0, [] { NounAt(kWorn); }, [] { NounAt(kCarried); }},
    {"NounCarried", 34, 0, 0, [] { NounAt(kCarried); }, [] { NounAt(kWorn); }},
    // With no noun in the sentence the noun is nowhere.
    {"NounNowhere", 35, 0, 0, [] { TheNoun(0); }, [] { NounAt(3); }},
    {"NounSomewhere", 36, 0, 0, [] { NounAt(3); }, [] { TheNoun(0); }},
    {"NounHere", 37, 0, 0, [] { NounAt(2); }, [] { NounAt(kCarried); }},
    {"NounDirectlyIn", 38, 4, 0, [] { NounAt(4); }, [] { NounAt(3); }},
    {"NounDirectlyInWithNoNounComparesZero", 38, 0, 0, [] { TheNoun(0); },
     [] { NounAt(kCarried); }},
    {"NounOn", 39, 0, 0,
     [] {
       // The sentence's noun must be named first: the Noun tokens find their record through
       // ParsedNounNumber, not through a parameter.
       TheNoun(kLamp);
       Noun(kLamp).IsOn = true;
     },
     [] { TheNoun(kLamp); }},
    {"NounOff", 40, 0, 0, [] { TheNoun(kLamp); },
     [] {
       // Naming the lamp matters in both worlds, because a sentence without a noun answers false
       // for off as well as for on.
       TheNoun(kLamp);
       Noun(kLamp).IsOn = true;
     }},
    {"NounOpen", 41, 0, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).IsOpen = true;
     },
     [] { TheNoun(kLamp); }},
    {"NounClosed", 42, 0, 0, [] { TheNoun(kLamp); },
     [] {
       TheNoun(kLamp);
       Noun(kLamp).IsOpen = true;
     }},
    {"NounLocked", 43, 0, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).IsLocked = true;
     },
     [] { TheNoun(kLamp); }},
    {"NounUnlocked", 44, 0, 0, [] { TheNoun(kLamp); },
     [] {
       TheNoun(kLamp);
       Noun(kLamp).IsLocked = true;
     }},
    {"NounEdible", 45, 0, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Edible = true;
     },
     [] { TheNoun(kLamp); }},
    {"NounDrinkable", 46, 0, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Drinkable = true;
     },
     [] { TheNoun(kLamp); }},
    {"NounPoisonous", 47, 0, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Poisonous = true;
     },
     [] { TheNoun(kLamp); }},
    {"NounMovable", 48, 0, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Movable = true;
     },
     [] { TheNoun(kLamp); }},
    {"NounPointsIs", 49, 5, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Points = 5;
     },
     [] {
       // One point short is enough to fail, as equality is asked for.
       TheNoun(kLamp);
       Noun(kLamp).Points = 4;
     }},
    {"NounPointsAbove", 50, 5, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Points = 6;
     },
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Points = 5;
     }},
    {"NounPointsBelow", 51, 5, 0,
     [] {
       // Points may be negative and are compared as signed values, so -1 lies below 5.
       TheNoun(kLamp);
       Noun(kLamp).Points = -1;
     },
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Points = 5;
     }},
    {"NounWeightIs", 52, 5, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Weight = 5;
     },
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Weight = 6;
     }},
    {"NounWeightAbove", 53, 5, 0,
     [] {
       // 6 is above the limit of 5, while the failing world uses 5 itself.
       TheNoun(kLamp);
       Noun(kLamp).Weight = 6;
     },
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Weight = 5;
     }},
    {"NounWeightBelow", 54, 5, 0,
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Weight = 4;
     },
     [] {
       TheNoun(kLamp);
       Noun(kLamp).Weight = 5;
     }},
    {"LightHere", 55, 0, 0, Nothing, [] { Room(2).Light = 1; }},
    {"LightHereFromALampThatIsOn", 55, 0, 0,
     [] {
       // A nonzero Light makes the room need a lamp; without this line the room would be lit
       // anyway and the row would prove nothing.
       Room(2).Light = 1;
       // Both switches are needed: the failing world has the same carried light source, but not
       // turned on.
       Noun(kLamp).LightSource = Noun(kLamp).IsOn = true;
       Put(kLamp, kCarried);
     },
     [] {
       Room(2).Light = 1;
       Noun(kLamp).LightSource = true;
       Put(kLamp, kCarried);
     }},
    {"RoomNeedsLight", 56, 0, 0, [] { Room(2).Light = 1; }, Nothing},
    {"FlagOn", 57, 7, 0, [] { State().Flags[7] = true; }, Nothing},
    {"FlagOff", 58, 255, 0, Nothing, [] { State().Flags[255] = true; }},
    {"ScoreIs", 59, 5, 0, [] { State().BonusScore = 5; }, [] { State().BonusScore = 4; }},
    {"ScoreAbove", 60, 4, 0, [] { State().BonusScore = 5; }, [] { State().BonusScore = 4; }},
    {"ScoreBelow", 61, 5, 0, [] { State().BonusScore = 4; }, [] { State().BonusScore = 5; }},
    {"NumberIs", 62, 3, 0, [] { State().NumberAnswer = 3; }, [] { State().NumberAnswer = 4; }},
    {"NumberAbove", 63, 3, 0, [] { State().NumberAnswer = 4; }, [] { State().NumberAnswer = 3; }},
    {"NumberBelow", 64, 3, 0, [] { State().NumberAnswer = -2; }, [] { State().NumberAnswer = 3; }},
    {"AnswerRight", 65, 0, 0, [] { State().AnswerCorrect = true; }, Nothing},
    {"AnswerWrong", 66, 0, 0, Nothing, [] { State().AnswerCorrect = true; }},
    {"TurnIs", 67, 9, 0, [] { State().MoveCount = 9; }, [] { State().MoveCount = 10; }},
    {"TurnAbove", 68, 9, 0, [] { State().MoveCount = 10; }, [] { State().MoveCount = 9; }},
    {"TurnBelow", 69, 9, 0, [] { State().MoveCount = 8; }, [] { State().MoveCount = 9; }},
    {"CounterIs", 70, 25, 4, [] { State().Counters[25] = 4; }, [] { State().Counters[25] = 5; }},
    {"CounterAbove", 71, 0, 4, [] { State().Counters[0] = 5; }, [] { State().Counters[0] = 4; }},
    {"CounterBelow", 72, 3, 4, [] { State().Counters[3] = 3; }, [] { State().Counters[3] = 4; }},
    {"VariableIs", 73, 3, -4, [] { State().Variables[3] = -4; }, [] { State().Variables[3] = 4; }},
    {"VariableAbove", 74, 3, 4, [] { State().Variables[3] = 5; }, [] { State().Variables[3] = 4; }},
    {"VariableBelow", 75, 25, 4, [] { State().Variables[25] = 3; },
     [] { State().Variables[25] = 4; }},
    {"VariableBelowVariable", 76, 3, 4,
     [] {
       // Both parameters are variable numbers here, so 1 is compared with 2, not with the
       // parameter 4.
       State().Variables[3] = 1;
       State().Variables[4] = 2;
     },
     [] {
       // Equal values are not below.
       State().Variables[3] = 2;
       State().Variables[4] = 2;
     }},
    // Random(1) is always 0: only a negative variable lies below it.
    {"VariableBelowRandomOfZero", 77, 3, 0, [] { State().Variables[3] = -1; }, Nothing},
    {"AddresseePresent", 78, 0, 0,
     [] {
       // The number alone does not make the addressee present; the elf must also be in the
       // player's room.
       Sentence().AddresseeNumber = kElf;
       Put(kElf, 2);
     },
     [] {
       Sentence().AddresseeNumber = kElf;
       Put(kElf, 3);
     }},
    {"AddresseeIs", 79, kElf, 0, [] { Sentence().AddresseeNumber = kElf; },
     [] { Sentence().AddresseeNumber = kOgre; }},
    {"NounIs", 80, kLamp, 0, [] { TheNoun(kLamp); }, [] { TheNoun(kBag); }},
    {"ObjectIs", 81, kBag, 0, [] { Sentence().ParsedObjectNumber = kBag; },
     [] { Sentence().ParsedObjectNumber = kLamp; }},
    {"HoldsSomething", 82, kBag, 0, [] { BagWithCoin(3, false); }, [] { Put(kBag, 3); }},
    {"PlayerSaysYes", 84, 0, 0, Nothing, Nothing, "YES PLEASE\r", "NO\r"},
    {"PlayerSaysYesNotAfterABlank", 84, 0, 0, Nothing, Nothing, "y\r", " YES\r"},
    {"PlayerSaysNo", 85, 0, 0, Nothing, Nothing, "NOPE\r", "\r"},
    {"VerbIsDirection", 86, 0, 0, [] { Sentence().ParsedVerb = "SPECIAL"; },
     [] { Sentence().ParsedVerb = "GET"; }},
    {"VerbIsDirectionNorth", 86, 0, 0, [] { Sentence().ParsedVerb = "NORTH"; },
     [] { Sentence().ParsedVerb = "ANY"; }},
    // A creature's word, present or not.
    {"NounIsCreature", 87, 0, 0, [] { Sentence().ParsedNoun = "CREATURE301"; },
     [] { Sentence().ParsedNoun = "NOUN200"; }},
    {"ObjectIsCreature", 88, 0, 0, [] { Sentence().ParsedObject = "CREATURE300"; },
     [] { Sentence().ParsedObject = "NOUN200"; }},
    {"ObjectPresent", 89, 0, 0,
     [] {
       // A worn thing counts as present, just like one lying in the room.
       Sentence().ParsedObjectNumber = kLamp;
       Put(kLamp, kWorn);
     },
     [] {
       Sentence().ParsedObjectNumber = kLamp;
       Put(kLamp, 3);
     }},
};

// A complete small world for one question to the engine. Building another one starts everything
// over, so tests create one for each case instead of undoing changes.
class ConditionWorld {
 public:
  // The console member is built before this body runs, so the game output is opened with the
  // scripted keys and capture already in place.
  explicit ConditionWorld(const std::string& keys) : use_(keys) {
    // The last room, noun and creature numbers. The out-of-range rows depend on them: 205 and 302
    // are the first numbers past the end.
    test_support::StartMemoryWorld(5, 204, 301);
    InitVerbTable();
    // Clears the sentence, so a row that sets no noun really tests a command without one.
    ResetSentence();
    OpenGameOutput();
    // A fixed seed gives the Chance counts the same draws on each run.
    SeedRandom(1);
    Session().FirstVisit = false;
  }
  std::string Output() const { return use_.console.Text(); }

 private:
  test_support::UseScriptedConsole use_;
};

// Builds a new world, applies the set-up and asks the condition once. The set-up must come after
// the world, whose construction would otherwise wipe it out.
bool Holds(const ConditionCase& c, SetUp setUp, const std::string& keys) {
  ConditionWorld world(keys);
  setUp();
  TokenCall call;
  call.Token = c.token;
  call.P1 = c.p1;
  call.P2 = c.p2;
  return TestCondition(call);
}

// Shows the row's name in failure messages where GoogleTest would otherwise dump the bytes of the
// struct.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << test_support::RowText(c.name); }

// Holds no world of its own, because each row needs two, one after the other.
class ConditionTable : public ::testing::TestWithParam<ConditionCase> {};

// Asking both ways catches a condition that gives the same answer whatever the world is like.
TEST_P(ConditionTable, HoldsInOneWorldAndNotInTheOther) {
  const ConditionCase& c = GetParam();
  EXPECT_TRUE(Holds(c, c.holds, c.holdsKeys)) << "where it should hold";
  EXPECT_FALSE(Holds(c, c.fails, c.failsKeys)) << "where it should not";
}

INSTANTIATE_TEST_SUITE_P(Tokens, ConditionTable, ::testing::ValuesIn(kConditions),
                         [](const ::testing::TestParamInfo<ConditionCase>& info) {
                           return test_support::RowName(info.index, info.param.name);
                         });

// Guards against a token left without a row. Tokens run from 0 to 89, and the set counts a token
// with several rows once; a new condition beyond 89 needs the limit raised as well as a row.
TEST(ConditionTableCover, EveryConditionHasARow) {
  std::set<int> covered{83};  // Chance: by the counts below
  for (const ConditionCase& c : kConditions) covered.insert(c.token);
  for (int t = 0; t <= 89; ++t) EXPECT_TRUE(covered.count(t)) << "token " << t;
}

// A parameter that names no record or lies outside its table answers
// false, whatever the condition would say of a real one.
struct OutOfRange {
  int token;
  int16 p1;
  int16 p2;
};

// Many rows would hold if a missing record were read as zeros: noun 205 would be nowhere, flag 256
// would be off, and counter -1 would be above -5. Two missing things, 250 and 251, are not
// together either. A record of the wrong sort is refused too: the lamp cannot follow and the elf
// cannot be closed. Variable 26 is tried on both sides of the comparison between variables.
const OutOfRange kOutOfRange[] = {
    {13, 250, 0},  {14, 1000, 0}, {15, 1, 0},   {16, 205, 0},  {16, 302, 0},  {17, 0, 0},
    {18, 2, 0},    {19, 250, 0},  {20, 250, 251}, {20, kLamp, 999}, {21, 999, 0}, {22, 205, 0},
    {23, kLamp, 0}, {23, 302, 0}, {25, kElf, 0}, {27, -1, 0},   {31, 300, 0},  {57, 256, 0},
    {58, 256, 0},  {58, -1, 0},   {70, 26, 0},   {71, -1, -5},  {72, 26, 5},   {73, 26, 0},
    {74, -1, -5},  {75, 26, 5},   {76, 26, 0},   {76, 0, 26},   {77, 26, 5},   {82, 999, 0},
};

TEST(ConditionParameters, ThatNameNothingAnswerFalse) {
  for (const OutOfRange& c : kOutOfRange) {
    // A fresh world for each row, so no answer can depend on the row before it.
    ConditionWorld world("");
    // A world where the real record would hold for the negative forms.
    State().CurrentRoom = 2;
    TokenCall call;
    call.Token = c.token;
    call.P1 = c.p1;
    call.P2 = c.p2;
    EXPECT_FALSE(TestCondition(call)) << "token " << c.token << " " << c.p1 << " " << c.p2;
  }
}

// Covers the tokens that read a field of the sentence's noun. The negative ones among them, off,
// closed and unlocked, must not take a missing noun for one whose switches are false.
TEST(ConditionParameters, NounFieldsWithNoNounAnswerFalse) {
  for (int token = 39; token <= 54; ++token) {
    ConditionWorld world("");
    TokenCall call;
    call.Token = token;
    // With 5 as the limit, points or weight read as 0 from a missing noun would count as below it
    // and wrongly hold.
    call.P1 = 5;
    EXPECT_FALSE(TestCondition(call)) << "token " << token;
  }
}

// The first answer is not kept for the second token, so two lines of keys are needed. The same N
// makes the yes token false and the no token true, and each typed answer is echoed after its
// question.
TEST(YesNo, AsksOnceForEachTokenAndWritesTheQuestion) {
  ConditionWorld world("N\rN\r");
  TokenCall yes;
  yes.Token = 84;
  TokenCall no;
  no.Token = 85;
  EXPECT_FALSE(TestCondition(yes));
  EXPECT_TRUE(TestCondition(no));
  EXPECT_EQ(world.Output(),
            "Please answer Yes or No: N\nPlease answer Yes or No: N\n");
}

// With no keys left, the exception has to leave TestCondition; treating the end of input as an
// unclear answer could ask for ever.
TEST(YesNo, EndOfInputEndsTheGameInsteadOfAskingAgain) {
  ConditionWorld world("");
  TokenCall yes;
  yes.Token = 84;
  EXPECT_THROW(TestCondition(yes), EndOfInput);
}

// Counts how often Chance holds in 1000 tries. The caller must have a ConditionWorld alive, and
// successive calls carry on along the same random sequence.
int Successes(int16 percent) {
  TokenCall call;
  call.Token = 83;
  call.P1 = percent;
  int held = 0;
  for (int i = 0; i < 1000; ++i) held += TestCondition(call) ? 1 : 0;
  return held;
}

TEST(Chance, HoldsAsOftenAsItsPercentSays) {
  ConditionWorld world("");
  // The ends are exact: 0 or less never holds, 100 or more holds each time, with no allowance for
  // luck.
  EXPECT_EQ(Successes(0), 0);
  EXPECT_EQ(Successes(-5), 0);
  EXPECT_EQ(Successes(100), 1000);
  EXPECT_EQ(Successes(250), 1000);
  // About 500 are expected, with a standard deviation near 16, so the allowed band of 80 either
  // way is about five deviations wide.
  const int half = Successes(50);
  EXPECT_GT(half, 420);
  EXPECT_LT(half, 580);
}

}  // namespace
}  // namespace plyx
