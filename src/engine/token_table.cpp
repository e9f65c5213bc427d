/*
 * Holds one row per token and answers lookups by number and by name. The rows are written out once
 * in kEntries. The first lookup copies them into an array indexed by token number and works out
 * each token's kind from its number. Later lookups read that same array. The parameter counts
 * exist a second time in g_paramCount, which stays all zero until InitTokenParamCount has run, so
 * that call must come before any use of TokenParamCount. The other lookups need no such call.
 */
#include "engine/token_table.h"

#include "database/text.h"

namespace plyx {
namespace {

// A row of the source list. It has no kind, because KindOf derives that from the number when the
// full table is built.
struct Entry {
  int Number;
  std::string_view Name;
  // How many parameters the token takes: 0, 1 or 2 in the rows below.
  int Parameters;
};

// Names and parameter counts, by number.
constexpr Entry kEntries[] = {
    {0, "InRoom", 1},
    {1, "InRoomAbove", 1},
    {2, "InRoomBelow", 1},
    {3, "RoomIsNew", 0},
    {4, "FirstCommand", 0},
    {5, "CarryingSomething", 0},
    {6, "CarryingNothing", 0},
    {7, "WearingSomething", 0},
    {8, "CarryingTreasure", 1},
    {9, "WearingNothing", 0},
    {10, "LoadIs", 1},
    {11, "LoadAbove", 1},
    {12, "LoadBelow", 1},
    {13, "ThingPresent", 1},
    {14, "ThingWorn", 1},
    {15, "ThingCarried", 1},
    {16, "ThingNowhere", 1},
    {17, "ThingSomewhere", 1},
    {18, "ThingHere", 1},
    {19, "ThingDirectlyIn", 2},
    {20, "ThingsTogether", 2},
    {21, "ThingOn", 1},
    {22, "ThingOff", 1},
    {23, "ThingFollows", 1},
    {24, "ThingOpen", 1},
    {25, "ThingClosed", 1},
    {26, "ThingLocked", 1},
    {27, "ThingUnlocked", 1},
    {28, "ThingEdible", 1},
    {29, "ThingDrinkable", 1},
    {30, "ThingPoisonous", 1},
    {31, "ThingMovable", 1},
    {32, "NounPresent", 0},
    {33, "NounWorn", 0},
    {34, "NounCarried", 0},
    {35, "NounNowhere", 0},
    {36, "NounSomewhere", 0},
    {37, "NounHere", 0},
    {38, "NounDirectlyIn", 1},
    {39, "NounOn", 0},
    {40, "NounOff", 0},
    {41, "NounOpen", 0},
    {42, "NounClosed", 0},
    {43, "NounLocked", 0},
    {44, "NounUnlocked", 0},
    {45, "NounEdible", 0},
    {46, "NounDrinkable", 0},
    {47, "NounPoisonous", 0},
    {48, "NounMovable", 0},
    {49, "NounPointsIs", 1},
    {50, "NounPointsAbove", 1},
    {51, "NounPointsBelow", 1},
    {52, "NounWeightIs", 1},
    {53, "NounWeightAbove", 1},
    {54, "NounWeightBelow", 1},
    {55, "LightHere", 0},
    {56, "RoomNeedsLight", 0},
    {57, "FlagOn", 1},
    {58, "FlagOff", 1},
    {59, "ScoreIs", 1},
    {60, "ScoreAbove", 1},
    {61, "ScoreBelow", 1},
    {62, "NumberIs", 1},
    {63, "NumberAbove", 1},
    {64, "NumberBelow", 1},
    {65, "AnswerRight", 0},
    {66, "AnswerWrong", 0},
    {67, "TurnIs", 1},
    {68, "TurnAbove", 1},
    {69, "TurnBelow", 1},
    {70, "CounterIs", 2},
    {71, "CounterAbove", 2},
    {72, "CounterBelow", 2},
    {73, "VariableIs", 2},
    {74, "VariableAbove", 2},
    {75, "VariableBelow", 2},
    {76, "VariableBelowVariable", 2},
    {77, "VariableBelowRandom", 2},
    {78, "AddresseePresent", 0},
    {79, "AddresseeIs", 1},
    {80, "NounIs", 1},
    {81, "ObjectIs", 1},
    {82, "HoldsSomething", 1},
    {83, "Chance", 1},
    {84, "PlayerSaysYes", 0},
    {85, "PlayerSaysNo", 0},
    {86, "VerbIsDirection", 0},
    {87, "NounIsCreature", 0},
    {88, "ObjectIsCreature", 0},
    {89, "ObjectPresent", 0},
    {90, "NOT", 0},
    {91, "OR", 0},
    {92, "GoToRoom", 1},
    {93, "GoToRandomRoom", 2},
    {94, "StoreRoom", 1},
    {95, "StoreNoun", 1},
    {96, "StoreObject", 1},
    {97, "GoToStoredRoom", 1},
    {98, "SendToStoredPlace", 2},
    {99, "GetStoredThing", 1},
    {100, "ShowStoredMessage", 1},
    {101, "GetThing", 1},
    {102, "WearThing", 1},
    {103, "DropThing", 1},
    {104, "PutThingHere", 1},
    {105, "GetNoun", 0},
    {106, "WearNoun", 0},
    {107, "DropNoun", 0},
    {108, "PutNounHere", 0},
    {109, "DropEverything", 0},
    {110, "DropEverythingWorn", 0},
    {111, "KillPlayer", 0},
    {112, "BringThingHere", 1},
    {113, "SendThing", 2},
    {114, "BringNounHere", 0},
    {115, "SendNoun", 1},
    {116, "SendAllCarried", 1},
    {117, "SendTreasures", 2},
    {118, "SendContents", 2},
    {119, "DestroyThing", 1},
    {120, "DestroyNoun", 0},
    {121, "SwapThings", 2},
    {122, "PutThingWith", 2},
    {123, "PutNounWith", 1},
    {124, "StartFollowing", 1},
    {125, "StopFollowing", 1},
    {126, "SendFollowers", 1},
    {127, "Redirect", 0},
    {128, "ShowRandomMessage", 2},
    {129, "ListContents", 1},
    {130, "OpenThing", 1},
    {131, "CloseThing", 1},
    {132, "LockThing", 1},
    {133, "UnlockThing", 1},
    {134, "OpenNoun", 0},
    {135, "CloseNoun", 0},
    {136, "LockNoun", 0},
    {137, "UnlockNoun", 0},
    {138, "ReportScore", 0},
    {139, "AddPoints", 1},
    {140, "SubtractPoints", 1},
    {141, "ShowInventory", 0},
    {142, "WaitForReturn", 0},
    {143, "TimePasses", 0},
    {144, "PauseSeconds", 1},
    {145, "ClearScreen", 0},
    {146, "DescribeThing", 1},
    {147, "DescribeRoomAgain", 0},
    {148, "ShowMessage", 1},
    {149, "BlankLine", 0},
    {150, "PlayTone", 2},
    {151, "AskNumber", 2},
    {152, "AskQuestion", 1},
    {153, "ChangeExit", 2},
    {154, "SetFlag", 1},
    {155, "ClearFlag", 1},
    {156, "ToggleFlag", 1},
    {157, "StartCounter", 1},
    {158, "StopCounter", 1},
    {159, "SetVariable", 2},
    {160, "AddToVariable", 2},
    {161, "SubtractFromVariable", 2},
    {162, "AddVariable", 2},
    {163, "SubtractVariable", 2},
    {164, "RandomVariable", 2},
    {165, "StoreNounValue", 1},
    {166, "StoreObjectValue", 1},
    {167, "WinGame", 0},
    {168, "EndGame", 0},
    {169, "EndCommand", 0},
    {170, "StopCommands", 0},
    {171, "DoneWithTurn", 0},
};
// Stops the build when a row is added or dropped without changing kTokenCount. It compares the
// number of rows only: the numbers themselves must stay distinct and within 0..171, since a
// repeated one would overwrite one entry and leave another without a name.
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == kTokenCount);

// Sorts by position in the numbering, so the tests depend on all conditions lying below NOT and
// OR, and all actions above. For example, 89 is still a condition, 90 is NOT, 91 is OR and 92
// falls through to Action. There is no range check, as only numbers from kEntries arrive here.
TokenKind KindOf(int n) {
  if (n <= kLastCondition) return TokenKind::Condition;
  if (n == kTokenNot) return TokenKind::Not;
  if (n == kTokenOr) return TokenKind::Or;
  return TokenKind::Action;
}

// Built on the first call and kept until the program ends, so the pointers that TokenByNumber and
// TokenByName hand out stay valid. Being a local static, it is also ready for code that runs
// during start-up, whatever the order in which other globals are set up.
const std::array<TokenInfo, kTokenCount>& Table() {
  static const std::array<TokenInfo, kTokenCount> table = [] {
    std::array<TokenInfo, kTokenCount> t{};
    // Stored under the row's own number, not its place in the list, so Table()[n] is token n even
    // if rows are moved.
    for (const Entry& e : kEntries) t[e.Number] = {e.Number, e.Name, e.Parameters, KindOf(e.Number)};
    return t;
  }();
  return table;
}

// A separate array of int16 counts, the form in which TokenParamCount offers them.
std::array<int16, kTokenCount> g_paramCount{};

}  // namespace

const TokenInfo* TokenByNumber(int n) {
  // Both ends are tested because the array access below does no checking: -1 and 172 give nullptr,
  // 0 and 171 give an entry.
  if (n < 0 || n >= kTokenCount) return nullptr;
  return &Table()[n];
}

// Walks the table from 0 upwards and returns the first name that fits. NOT and OR are found like
// any other name.
const TokenInfo* TokenByName(std::string_view name) {
  for (const TokenInfo& t : Table())
    if (SameIgnoringCase(t.Name, name)) return &t;
  return nullptr;
}

// Returns a reference to the live array, so a caller that took it before InitTokenParamCount sees
// the counts once that has run.
const std::array<int16, kTokenCount>& TokenParamCount() { return g_paramCount; }

// Copies the counts out of the table. Running it again writes the same values.
void InitTokenParamCount() {
  for (const TokenInfo& t : Table()) g_paramCount[t.Number] = static_cast<int16>(t.Parameters);
}

// Reads the table and not g_paramCount, so the answer is right even before InitTokenParamCount.
int TokenParameters(int token) {
  if (token < 0 || token >= kTokenCount) return 0;
  return Table()[token].Parameters;
}

}  // namespace plyx
