// The kinds of the tokens' parameters, from what each token does with them:
// the check tests them, the source names them by label.
#include "engine/token_table.h"
#include "inspect.h"

namespace plyx::inspect {
namespace {

using K = ParamKind;
using T = Token;

// clang-format off
ParamKind FirstParameterKind(Token t) {
  // A token that is not listed falls to Number, which the source printer writes as bare digits. A
  // new token whose first parameter refers to a record therefore needs a case here to be shown by
  // its label.
  switch (t) {
    case T::InRoom: case T::GoToRoom: case T::GoToRandomRoom: case T::SendFollowers:
      return K::Room;
    case T::ThingPresent: case T::ThingWorn: case T::ThingCarried: case T::ThingNowhere:
    case T::ThingSomewhere: case T::ThingHere: case T::ThingDirectlyIn: case T::ThingsTogether:
    case T::ThingOn: case T::ThingOff: case T::ThingOpen: case T::ThingClosed: case T::ThingLocked:
    case T::ThingUnlocked: case T::ThingEdible: case T::ThingDrinkable: case T::ThingPoisonous:
    case T::ThingMovable: case T::NounIs: case T::ObjectIs: case T::SendToStoredPlace:
    case T::GetThing: case T::WearThing: case T::DropThing: case T::PutThingHere:
    case T::BringThingHere: case T::SendThing: case T::DestroyThing: case T::SwapThings:
    case T::PutThingWith: case T::PutNounWith: case T::OpenThing: case T::CloseThing:
    case T::LockThing: case T::UnlockThing: case T::DescribeThing:
      return K::Thing;
    case T::ThingFollows: case T::StartFollowing: case T::StopFollowing:
      return K::Creature;
    case T::NounDirectlyIn: case T::HoldsSomething: case T::SendNoun: case T::SendAllCarried:
    case T::SendTreasures: case T::SendContents: case T::ListContents:
      // Place is wider than Room or Thing: the source printer accepts a room, noun or creature for
      // it, and also the words carried, worn and, for 0, nowhere.
      return K::Place;
    case T::ShowMessage: case T::ShowRandomMessage:
      return K::Message;
    case T::FlagOn: case T::FlagOff: case T::SetFlag: case T::ClearFlag: case T::ToggleFlag:
      return K::Flag;
    case T::CounterIs: case T::CounterAbove: case T::CounterBelow: case T::StartCounter:
    case T::StopCounter:
      return K::Counter;
    case T::VariableIs: case T::VariableAbove: case T::VariableBelow:
    case T::VariableBelowVariable: case T::VariableBelowRandom: case T::StoreRoom:
    case T::StoreNoun: case T::StoreObject: case T::GoToStoredRoom: case T::GetStoredThing:
    case T::ShowStoredMessage: case T::SetVariable: case T::AddToVariable:
    case T::SubtractFromVariable: case T::AddVariable: case T::SubtractVariable:
    case T::RandomVariable: case T::StoreNounValue: case T::StoreObjectValue:
      return K::Variable;
    case T::AskQuestion:
      return K::Question;
    case T::ChangeExit:
      // A direction counts from 1, as the map's use of ChangeExit shows: 1 to 12 become the exit
      // indexes 0 to 11.
      return K::Direction;
    default:
      return K::Number;
  }
}

ParamKind SecondParameterKind(Token t) {
  // The two parameters of a token can differ in kind, so this table stands apart from the first.
  // SendThing, for example, takes a Thing first and a Place second, while SwapThings takes two
  // Things.
  switch (t) {
    case T::GoToRandomRoom:
      return K::Room;
    case T::ThingDirectlyIn: case T::SendThing: case T::SendContents:
      return K::Place;
    case T::ThingsTogether: case T::SwapThings: case T::PutThingWith:
      return K::Thing;
    case T::ShowRandomMessage:
      return K::Message;
    case T::VariableBelowVariable: case T::SendToStoredPlace: case T::AddVariable:
    case T::SubtractVariable:
      return K::Variable;
    case T::ChangeExit:
      // This kind tells the user of the table that 0 is a legal value here, not a reference to a
      // room that does not exist.
      return K::RoomOrZero;
    default:
      return K::Number;
  }
}

}  // namespace
// clang-format on

ParamKind ParameterKind(int t, int p) {
  // The number is not checked: one that matches no case comes out as Number. A p other than 0 is
  // answered as the second parameter.
  const Token token = static_cast<Token>(t);
  return p == 0 ? FirstParameterKind(token) : SecondParameterKind(token);
}

}  // namespace plyx::inspect
