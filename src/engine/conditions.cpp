#include "engine/conditions.h"

#include "database/queries.h"
#include "database/random.h"
#include "database/record_ranges.h"
#include "database/score.h"
#include "database/world.h"
#include "engine/condition_fields.h"
#include "engine/yes_no.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "parser/word_classes.h"
#include "verbs/room_view.h"

namespace plyx {
namespace {

// An index into Flags, Counters or Variables, or -1 when it lies outside.
int FlagIndex(int16 n) { return n >= 0 && n < kFlagCount ? n : -1; }
int SmallIndex(int16 n) { return n >= 0 && n < kCounterCount ? n : -1; }

// The tests of where thing P1 is (13..20); false when P1 is no thing.
bool ThingPlace(const TokenCall& c) {
  if (!IsThing(c.P1)) return false;
  const int16 at = ResolveLocation(c.P1);
  switch (c.Token) {
    case 13: return IsPresent(c.P1);
    case 14: return at == kWorn;
    case 15: return at == kCarried;
    case 16: return at == kNowhere;
    case 17: return at != kNowhere;
    case 18: return at == State().CurrentRoom;
    case 19: return DirectLocation(c.P1) == c.P2;
    case 20: return IsThing(c.P2) && ResolveLocation(c.P2) == at;
  }
  return false;
}

// The tests of where the sentence's noun is (32..38): with no noun it is
// nowhere.
bool NounPlace(const TokenCall& c) {
  const int16 noun = Sentence().ParsedNounNumber;
  const int16 at = IsThing(noun) ? ResolveLocation(noun) : kNowhere;
  switch (c.Token) {
    case 32: return IsThing(noun) && IsPresent(noun);
    case 33: return at == kWorn;
    case 34: return at == kCarried;
    case 35: return at == kNowhere;
    case 36: return at != kNowhere;
    case 37: return at == State().CurrentRoom;
    case 38: return DirectLocation(noun) == c.P1;
  }
  return false;
}

bool CarryingTreasure(int16 points) {
  for (int16 n : Nouns()) {
    const NounRecord* noun = NounAt(n);
    if (noun && DirectLocation(n) == kCarried && noun->Points >= points)
      return true;
  }
  return false;
}

bool RoomNeedsLight() {
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  return room && room->Light > 0;
}

bool FlagIs(int16 n, bool wanted) {
  const int i = FlagIndex(n);
  return i >= 0 && State().Flags[static_cast<std::size_t>(i)] == wanted;
}

// Counters (70..72) and variables (73..77) compared with P2.
bool TableCompare(const TokenCall& c) {
  const int i = SmallIndex(c.P1);
  if (i < 0) return false;
  const WorldState& state = State();
  const int16 counter = state.Counters[static_cast<std::size_t>(i)];
  const int16 variable = state.Variables[static_cast<std::size_t>(i)];
  switch (c.Token) {
    case 70: return counter == c.P2;
    case 71: return counter > c.P2;
    case 72: return counter < c.P2;
    case 73: return variable == c.P2;
    case 74: return variable > c.P2;
    case 75: return variable < c.P2;
    case 76: {
      const int j = SmallIndex(c.P2);
      return j >= 0 && variable < state.Variables[static_cast<std::size_t>(j)];
    }
    case 77: return variable < Random(Add16(c.P2, 1));
  }
  return false;
}

bool AddresseePresent() {
  const int16 addressee = Sentence().AddresseeNumber;
  return addressee != 0 && IsThing(addressee) && IsPresent(addressee);
}

}  // namespace

bool TestCondition(const TokenCall& c) {
  const WorldState& state = State();
  const SentenceState& sentence = Sentence();
  const int16 p1 = c.P1;
  switch (c.Token) {
    case 0: return state.CurrentRoom == p1;
    case 1: return state.CurrentRoom > p1;
    case 2: return state.CurrentRoom < p1;
    case 3: return FirstVisit;
    case 4: return state.FirstTurn;
    case 5: return state.CarriedCount > 0;
    case 6: return state.CarriedCount < 1;
    case 7: return state.WornCount > 0;
    case 8: return CarryingTreasure(p1);
    case 9: return state.WornCount < 1;
    case 10: return CarriedWeight() == p1;
    case 11: return CarriedWeight() > p1;
    case 12: return CarriedWeight() < p1;
    case 55: return RoomIsLit();
    case 56: return RoomNeedsLight();
    case 57: return FlagIs(p1, true);
    case 58: return FlagIs(p1, false);
    case 59: return CurrentScore() == p1;
    case 60: return CurrentScore() > p1;
    case 61: return CurrentScore() < p1;
    case 62: return state.NumberAnswer == p1;
    case 63: return state.NumberAnswer > p1;
    case 64: return state.NumberAnswer < p1;
    case 65: return state.AnswerCorrect;
    case 66: return !state.AnswerCorrect;
    case 67: return state.MoveCount == p1;
    case 68: return state.MoveCount > p1;
    case 69: return state.MoveCount < p1;
    case 78: return AddresseePresent();
    case 79: return sentence.AddresseeNumber == p1;
    case 80: return sentence.ParsedNounNumber == p1;
    case 81: return sentence.ParsedObjectNumber == p1;
    case 82: return CountAt(p1) > 0;
    case 83: return p1 > Random(100);
    case 84: return AskYesNo() == 'Y';
    case 85: return AskYesNo() == 'N';
    case 86: return IsDirectionVerb(sentence.ParsedVerb);
    case 87: return IsCreatureWord(sentence.ParsedNoun);
    case 88: return IsCreatureWord(sentence.ParsedObject);
    case 89: return IsThing(sentence.ParsedObjectNumber) && IsPresent(sentence.ParsedObjectNumber);
    default: break;
  }
  if (c.Token >= 13 && c.Token <= 20) return ThingPlace(c);
  if (c.Token >= 21 && c.Token <= 31) return ThingField(c.Token, p1);
  if (c.Token >= 32 && c.Token <= 38) return NounPlace(c);
  if (c.Token >= 39 && c.Token <= 54) return NounField(c.Token, sentence.ParsedNounNumber, p1);
  if (c.Token >= 70 && c.Token <= 77) return TableCompare(c);
  return false;
}

}  // namespace plyx
