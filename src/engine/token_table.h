// The tokens of a meta-command's token list: their numbers, names and
// parameter counts, in one list. A token's number is its place in the
// list, fixed by the game files: conditions are 0..89, NOT is 90, OR is
// 91, actions are 92..171. Nothing may be inserted, removed or moved. The
// command engine, the game-file writer and the inspector all read it.
#pragma once
#include <string_view>

namespace plyx {

// X(Name, parameters) for every token, in number order. The name is the
// token's name in a game source.
#define PLYX_TOKENS(X) \
  /* conditions */ \
  X(InRoom, 1) \
  X(InRoomAbove, 1) \
  X(InRoomBelow, 1) \
  X(RoomIsNew, 0) \
  X(FirstCommand, 0) \
  X(CarryingSomething, 0) \
  X(CarryingNothing, 0) \
  X(WearingSomething, 0) \
  X(CarryingTreasure, 1) \
  X(WearingNothing, 0) \
  X(LoadIs, 1) \
  X(LoadAbove, 1) \
  X(LoadBelow, 1) \
  X(ThingPresent, 1) \
  X(ThingWorn, 1) \
  X(ThingCarried, 1) \
  X(ThingNowhere, 1) \
  X(ThingSomewhere, 1) \
  X(ThingHere, 1) \
  X(ThingDirectlyIn, 2) \
  X(ThingsTogether, 2) \
  X(ThingOn, 1) \
  X(ThingOff, 1) \
  X(ThingFollows, 1) \
  X(ThingOpen, 1) \
  X(ThingClosed, 1) \
  X(ThingLocked, 1) \
  X(ThingUnlocked, 1) \
  X(ThingEdible, 1) \
  X(ThingDrinkable, 1) \
  X(ThingPoisonous, 1) \
  X(ThingMovable, 1) \
  X(NounPresent, 0) \
  X(NounWorn, 0) \
  X(NounCarried, 0) \
  X(NounNowhere, 0) \
  X(NounSomewhere, 0) \
  X(NounHere, 0) \
  X(NounDirectlyIn, 1) \
  X(NounOn, 0) \
  X(NounOff, 0) \
  X(NounOpen, 0) \
  X(NounClosed, 0) \
  X(NounLocked, 0) \
  X(NounUnlocked, 0) \
  X(NounEdible, 0) \
  X(NounDrinkable, 0) \
  X(NounPoisonous, 0) \
  X(NounMovable, 0) \
  X(NounPointsIs, 1) \
  X(NounPointsAbove, 1) \
  X(NounPointsBelow, 1) \
  X(NounWeightIs, 1) \
  X(NounWeightAbove, 1) \
  X(NounWeightBelow, 1) \
  X(LightHere, 0) \
  X(RoomNeedsLight, 0) \
  X(FlagOn, 1) \
  X(FlagOff, 1) \
  X(ScoreIs, 1) \
  X(ScoreAbove, 1) \
  X(ScoreBelow, 1) \
  X(NumberIs, 1) \
  X(NumberAbove, 1) \
  X(NumberBelow, 1) \
  X(AnswerRight, 0) \
  X(AnswerWrong, 0) \
  X(TurnIs, 1) \
  X(TurnAbove, 1) \
  X(TurnBelow, 1) \
  X(CounterIs, 2) \
  X(CounterAbove, 2) \
  X(CounterBelow, 2) \
  X(VariableIs, 2) \
  X(VariableAbove, 2) \
  X(VariableBelow, 2) \
  X(VariableBelowVariable, 2) \
  X(VariableBelowRandom, 2) \
  X(AddresseePresent, 0) \
  X(AddresseeIs, 1) \
  X(NounIs, 1) \
  X(ObjectIs, 1) \
  X(HoldsSomething, 1) \
  X(Chance, 1) \
  X(PlayerSaysYes, 0) \
  X(PlayerSaysNo, 0) \
  X(VerbIsDirection, 0) \
  X(NounIsCreature, 0) \
  X(ObjectIsCreature, 0) \
  X(ObjectPresent, 0) \
  /* NOT and OR */ \
  X(NOT, 0) \
  X(OR, 0) \
  /* actions */ \
  X(GoToRoom, 1) \
  X(GoToRandomRoom, 2) \
  X(StoreRoom, 1) \
  X(StoreNoun, 1) \
  X(StoreObject, 1) \
  X(GoToStoredRoom, 1) \
  X(SendToStoredPlace, 2) \
  X(GetStoredThing, 1) \
  X(ShowStoredMessage, 1) \
  X(GetThing, 1) \
  X(WearThing, 1) \
  X(DropThing, 1) \
  X(PutThingHere, 1) \
  X(GetNoun, 0) \
  X(WearNoun, 0) \
  X(DropNoun, 0) \
  X(PutNounHere, 0) \
  X(DropEverything, 0) \
  X(DropEverythingWorn, 0) \
  X(KillPlayer, 0) \
  X(BringThingHere, 1) \
  X(SendThing, 2) \
  X(BringNounHere, 0) \
  X(SendNoun, 1) \
  X(SendAllCarried, 1) \
  X(SendTreasures, 2) \
  X(SendContents, 2) \
  X(DestroyThing, 1) \
  X(DestroyNoun, 0) \
  X(SwapThings, 2) \
  X(PutThingWith, 2) \
  X(PutNounWith, 1) \
  X(StartFollowing, 1) \
  X(StopFollowing, 1) \
  X(SendFollowers, 1) \
  X(Redirect, 0) \
  X(ShowRandomMessage, 2) \
  X(ListContents, 1) \
  X(OpenThing, 1) \
  X(CloseThing, 1) \
  X(LockThing, 1) \
  X(UnlockThing, 1) \
  X(OpenNoun, 0) \
  X(CloseNoun, 0) \
  X(LockNoun, 0) \
  X(UnlockNoun, 0) \
  X(ReportScore, 0) \
  X(AddPoints, 1) \
  X(SubtractPoints, 1) \
  X(ShowInventory, 0) \
  X(WaitForReturn, 0) \
  X(TimePasses, 0) \
  X(PauseSeconds, 1) \
  X(ClearScreen, 0) \
  X(DescribeThing, 1) \
  X(DescribeRoomAgain, 0) \
  X(ShowMessage, 1) \
  X(BlankLine, 0) \
  X(PlayTone, 2) \
  X(AskNumber, 2) \
  X(AskQuestion, 1) \
  X(ChangeExit, 2) \
  X(SetFlag, 1) \
  X(ClearFlag, 1) \
  X(ToggleFlag, 1) \
  X(StartCounter, 1) \
  X(StopCounter, 1) \
  X(SetVariable, 2) \
  X(AddToVariable, 2) \
  X(SubtractFromVariable, 2) \
  X(AddVariable, 2) \
  X(SubtractVariable, 2) \
  X(RandomVariable, 2) \
  X(StoreNounValue, 1) \
  X(StoreObjectValue, 1) \
  X(WinGame, 0) \
  X(EndGame, 0) \
  X(EndCommand, 0) \
  X(StopCommands, 0) \
  X(DoneWithTurn, 0) \
  /* end of the tokens */

enum class Token : int {
#define PLYX_TOKEN_ENUMERATOR(name, parameters) name,
  PLYX_TOKENS(PLYX_TOKEN_ENUMERATOR)
#undef PLYX_TOKEN_ENUMERATOR
};

constexpr int TokenNumber(Token t) { return static_cast<int>(t); }

constexpr int kTokenCount = TokenNumber(Token::DoneWithTurn) + 1;  // 0..171
constexpr int kLastCondition = TokenNumber(Token::ObjectPresent);
constexpr int kTokenNot = TokenNumber(Token::NOT);
constexpr int kTokenOr = TokenNumber(Token::OR);
constexpr int kFirstAction = TokenNumber(Token::GoToRoom);
constexpr int kLastToken = TokenNumber(Token::DoneWithTurn);
constexpr int kTokenRedirect = TokenNumber(Token::Redirect);
constexpr int kTokenKillPlayer = TokenNumber(Token::KillPlayer);
constexpr int kTokenEndCommand = TokenNumber(Token::EndCommand);
constexpr int kTokenStopCommands = TokenNumber(Token::StopCommands);
constexpr int kTokenDoneWithTurn = TokenNumber(Token::DoneWithTurn);

// The numbers the game files give them; a token moved in the list would
// change the meaning of every game.
static_assert(kLastCondition == 89 && kTokenNot == 90 && kTokenOr == 91);
static_assert(kFirstAction == 92 && kTokenRedirect == 127 && kLastToken == 171);

// `token` lies in first..last of the list (both included).
constexpr bool TokenBetween(int token, Token first, Token last) {
  return token >= TokenNumber(first) && token <= TokenNumber(last);
}

enum class TokenKind { Condition, Not, Or, Action };

struct TokenInfo {
  int Number;
  std::string_view Name;
  int Parameters;
  TokenKind Kind;
};

// The token numbered n, or nullptr when n names no token.
const TokenInfo* TokenByNumber(int n);
// The token called `name`, compared without regard to letter case; nullptr
// when there is none.
const TokenInfo* TokenByName(std::string_view name);

// Parameters taken by the token in a slot's low byte: the table entry for
// 0..171; a number above 171 is no token and takes none.
int TokenParameters(int token);

}  // namespace plyx
