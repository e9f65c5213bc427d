/*
 * Answers whether one condition token holds. TestCondition settles single tokens in its switch and
 * passes families of neighbouring tokens to ThingPlace, NounPlace and TableCompare here, or to
 * ThingField and NounField, picked by ranges of token numbers. The answers come from the world
 * state, the session and the parsed sentence as they stand at the call, and nothing is remembered
 * between calls. Some tests do more than read: the yes/no ones prompt the player and the random
 * ones draw a number, so asking again can give another answer.
 */
#include "engine/conditions.h"

#include "database/queries.h"
#include "database/random.h"
#include "database/record_ranges.h"
#include "database/score.h"
#include "database/session_state.h"
#include "database/world.h"
#include "engine/condition_fields.h"
#include "engine/token_table.h"
#include "engine/yes_no.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "parser/word_classes.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

// An index into Flags, Counters or Variables, or -1 when it lies outside.
int FlagIndex(int16 n) { return n >= 0 && n < kFlagCount ? n : -1; }
// One bound serves both Counters and Variables, so neither table may be shorter than
// kCounterCount.
int SmallIndex(int16 n) { return n >= 0 && n < kCounterCount ? n : -1; }

// The tests of where thing P1 is (ThingPresent..ThingsTogether); false
// when P1 is no thing.
bool ThingPlace(const TokenCall& c) {
  if (!IsThing(c.P1)) return false;
  const int16 at = ResolveLocation(c.P1);
  switch (static_cast<Token>(c.Token)) {
    case Token::ThingPresent: return IsPresent(c.P1);
    case Token::ThingWorn: return at == kWorn;
    case Token::ThingCarried: return at == kCarried;
    case Token::ThingNowhere: return at == kNowhere;
    case Token::ThingSomewhere: return at != kNowhere;
    case Token::ThingHere: return at == State().CurrentRoom;
    case Token::ThingDirectlyIn: return DirectLocation(c.P1) == c.P2;
    // Equal locations are enough, so two things that are both nowhere count as together.
    case Token::ThingsTogether: return IsThing(c.P2) && ResolveLocation(c.P2) == at;
    default: break;
  }
  return false;
}

// The tests of where the sentence's noun is (NounPresent..NounDirectlyIn):
// with no noun it is nowhere.
bool NounPlace(const TokenCall& c) {
  const int16 noun = Sentence().ParsedNounNumber;
  // NounNowhere therefore holds for a sentence without a noun, while ThingNowhere fails for a
  // number that is no thing.
  const int16 at = IsThing(noun) ? ResolveLocation(noun) : kNowhere;
  switch (static_cast<Token>(c.Token)) {
    case Token::NounPresent: return IsThing(noun) && IsPresent(noun);
    case Token::NounWorn: return at == kWorn;
    case Token::NounCarried: return at == kCarried;
    case Token::NounNowhere: return at == kNowhere;
    case Token::NounSomewhere: return at != kNowhere;
    case Token::NounHere: return at == State().CurrentRoom;
    case Token::NounDirectlyIn: return DirectLocation(noun) == c.P1;
    default: break;
  }
  return false;
}

// The limit is inclusive: with points 10, a noun worth 10 counts and one worth 9 does not. Only a
// direct location of kCarried qualifies, so a noun whose direct location is anything else, worn
// ones included, is passed over.
bool CarryingTreasure(int16 points) {
  for (int16 n : Nouns()) {
    const NounRecord* noun = NounAt(n);
    if (noun && DirectLocation(n) == kCarried && noun->Points >= points) return true;
  }
  return false;
}

bool RoomNeedsLight() {
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  return room && room->Light > 0;
}

// An index outside the table fails for both wanted values, so FlagOff is not simply the opposite
// of FlagOn.
bool FlagIs(int16 n, bool wanted) {
  const int i = FlagIndex(n);
  return i >= 0 && State().Flags[static_cast<std::size_t>(i)] == wanted;
}

// Counters (CounterIs..CounterBelow) and variables (VariableIs..
// VariableBelowRandom) compared with P2.
bool TableCompare(const TokenCall& c) {
  const int i = SmallIndex(c.P1);
  if (i < 0) return false;
  const WorldState& state = State();
  const int16 counter = state.Counters[static_cast<std::size_t>(i)];
  const int16 variable = state.Variables[static_cast<std::size_t>(i)];
  switch (static_cast<Token>(c.Token)) {
    case Token::CounterIs: return counter == c.P2;
    case Token::CounterAbove: return counter > c.P2;
    case Token::CounterBelow: return counter < c.P2;
    case Token::VariableIs: return variable == c.P2;
    case Token::VariableAbove: return variable > c.P2;
    case Token::VariableBelow: return variable < c.P2;
    case Token::VariableBelowVariable: {
      // Here P2 is a second index rather than a value, so it needs its own range check before the
      // table is read.
      const int j = SmallIndex(c.P2);
      return j >= 0 && variable < state.Variables[static_cast<std::size_t>(j)];
    }
    case Token::VariableBelowRandom: return variable < Random(Add16(c.P2, 1));
    default: break;
  }
  return false;
}

// The every-turn pass starts with the addressee set to 0, so this fails there. In the anybody pass
// RunCommands puts the saved addressee back before the first token runs, so the test sees the real
// one and not kAddresseeAnybody.
bool AddresseePresent() {
  const int16 addressee = Sentence().AddresseeNumber;
  return addressee != 0 && IsThing(addressee) && IsPresent(addressee);
}

}  // namespace

bool TestCondition(const TokenCall& c) {
  const WorldState& state = State();
  const SentenceState& sentence = Sentence();
  const int16 p1 = c.P1;
  switch (static_cast<Token>(c.Token)) {
    case Token::InRoom: return state.CurrentRoom == p1;
    case Token::InRoomAbove: return state.CurrentRoom > p1;
    case Token::InRoomBelow: return state.CurrentRoom < p1;
    case Token::RoomIsNew: return Session().FirstVisit;
    case Token::FirstCommand: return state.FirstTurn;
    case Token::CarryingSomething: return state.CarriedCount > 0;
    case Token::CarryingNothing: return state.CarriedCount < 1;
    case Token::WearingSomething: return state.WornCount > 0;
    case Token::CarryingTreasure: return CarryingTreasure(p1);
    case Token::WearingNothing: return state.WornCount < 1;
    case Token::LoadIs: return CarriedWeight() == p1;
    case Token::LoadAbove: return CarriedWeight() > p1;
    case Token::LoadBelow: return CarriedWeight() < p1;
    case Token::LightHere: return RoomIsLit();
    case Token::RoomNeedsLight: return RoomNeedsLight();
    case Token::FlagOn: return FlagIs(p1, true);
    case Token::FlagOff: return FlagIs(p1, false);
    case Token::ScoreIs: return CurrentScore() == p1;
    case Token::ScoreAbove: return CurrentScore() > p1;
    case Token::ScoreBelow: return CurrentScore() < p1;
    // AskNumber and AskQuestion leave their results in the world state; these conditions only read
    // them and never prompt.
    case Token::NumberIs: return state.NumberAnswer == p1;
    case Token::NumberAbove: return state.NumberAnswer > p1;
    case Token::NumberBelow: return state.NumberAnswer < p1;
    case Token::AnswerRight: return state.AnswerCorrect;
    case Token::AnswerWrong: return !state.AnswerCorrect;
    case Token::TurnIs: return state.MoveCount == p1;
    case Token::TurnAbove: return state.MoveCount > p1;
    case Token::TurnBelow: return state.MoveCount < p1;
    case Token::AddresseePresent: return AddresseePresent();
    case Token::AddresseeIs: return sentence.AddresseeNumber == p1;
    case Token::NounIs: return sentence.ParsedNounNumber == p1;
    case Token::ObjectIs: return sentence.ParsedObjectNumber == p1;
    case Token::HoldsSomething: return CountAt(p1) > 0;
    // The comparison is strict: a draw of 30 fails when P1 is 30 and passes when it is 31.
    case Token::Chance: return p1 > Random(100);
    // PlayerSaysYes and PlayerSaysNo each put their own question, so a command that tests both can
    // ask twice. A reply starting with neither letter fails both, so one is not the negation of
    // the other.
    case Token::PlayerSaysYes: return AskYesNo() == 'Y';
    case Token::PlayerSaysNo: return AskYesNo() == 'N';
    case Token::VerbIsDirection: return IsDirectionVerb(sentence.ParsedVerb);
    case Token::NounIsCreature: return IsCreatureWord(sentence.ParsedNoun);
    case Token::ObjectIsCreature: return IsCreatureWord(sentence.ParsedObject);
    case Token::ObjectPresent: return IsThing(sentence.ParsedObjectNumber) && IsPresent(sentence.ParsedObjectNumber);
    default: break;
  }
  const int t = c.Token;
  // The ranges rely on the order of PLYX_TOKENS: a family must stay contiguous there, and its
  // first and last tokens must match the ones named here.
  if (TokenBetween(t, Token::ThingPresent, Token::ThingsTogether)) return ThingPlace(c);
  if (TokenBetween(t, Token::ThingOn, Token::ThingMovable)) return ThingField(c.Token, p1);
  if (TokenBetween(t, Token::NounPresent, Token::NounDirectlyIn)) return NounPlace(c);
  // P1 is the value to compare with, not a thing; the thing is the sentence's noun. The boolean
  // tokens of this range ignore it.
  if (TokenBetween(t, Token::NounOn, Token::NounWeightBelow))
    return NounField(c.Token, sentence.ParsedNounNumber, p1);
  if (TokenBetween(t, Token::CounterIs, Token::VariableBelowRandom)) return TableCompare(c);
  return false;
}

}  // namespace plyx
