#include "engine/actions.h"

#include "console/line_editor.h"
#include "database/change_journal.h"
#include "database/int16.h"
#include "database/random.h"
#include "database/records.h"
#include "database/text.h"
#include "database/world.h"
#include "engine/action_moves.h"
#include "engine/action_texts.h"
#include "engine/change_exit.h"
#include "engine/prompts.h"
#include "engine/variables.h"
#include "parser/sentence.h"
#include "verbs/inventory.h"
#include "verbs/observation.h"
#include "verbs/score_report.h"

namespace plyx {
namespace {

void StoreVariable(int16 index, int16 value) {
  if (int16* variable = VariableAt(index)) *variable = value;
}

void SetFlag(int16 index, bool on) {
  if (bool* flag = FlagAt(index)) *flag = on;
}

void ToggleFlag(int16 index) {
  if (bool* flag = FlagAt(index)) *flag = !*flag;
}

void SetCounter(int16 index, int16 value) {
  if (int16* counter = CounterAt(index)) *counter = value;
}

// Variable `index` combined with `amount`, or with variable `amount` when
// `byVariable`.
void ChangeVariable(int16 index, int16 amount, bool byVariable, bool subtract) {
  int16* variable = VariableAt(index);
  if (byVariable) {
    const int16* other = VariableAt(amount);
    if (other == nullptr) return;
    amount = *other;
  }
  if (variable != nullptr) *variable = subtract ? Sub16(*variable, amount) : Add16(*variable, amount);
}

void SetOpen(int16 noun, bool open) {
  if (NounRecord* record = NounAt(noun)) Change(record->IsOpen, open);
}

void SetLocked(int16 noun, bool locked) {
  if (NounRecord* record = NounAt(noun)) Change(record->IsLocked, locked);
}

void MarkCurrentRoom(bool RoomRecord::*mark) {
  if (RoomRecord* room = RoomAt(State().CurrentRoom)) room->*mark = true;
}

}  // namespace

ActionFlow PerformAction(const TokenCall& call) {
  WorldState& state = State();
  const SentenceState& sentence = Sentence();
  const int16 p1 = call.P1;
  const int16 p2 = call.P2;
  const int16 noun = sentence.ParsedNounNumber;
  const int16 here = state.CurrentRoom;

  switch (call.Token) {
    case 92: GoToRoom(p1); break;
    case 93: GoToRandomRoom(p1, p2); break;
    case 94: StoreVariable(p1, here); break;                          // StoreRoom
    case 95: StoreVariable(p1, noun); break;                          // StoreNoun
    case 96: StoreVariable(p1, sentence.ParsedObjectNumber); break;   // StoreObject
    case 97: GoToStoredRoom(p1); break;
    case 98: SendToStoredPlace(p1, p2); break;
    case 99: GetStoredThing(p1); break;
    case 100:                                                         // ShowStoredMessage
      if (const int16* stored = VariableAt(p1)) ShowMessage(*stored);
      break;
    case 101: MoveChecked(p1, kCarried); break;                       // GetThing
    case 102: MoveChecked(p1, kWorn); break;                          // WearThing
    case 103:                                                         // DropThing
    case 104:                                                         // PutThingHere
    case 112: MoveChecked(p1, here); break;                           // BringThingHere
    case 105: MoveChecked(noun, kCarried); break;                     // GetNoun
    case 106: MoveChecked(noun, kWorn); break;                        // WearNoun
    case 107:                                                         // DropNoun
    case 108:                                                         // PutNounHere
    case 114: MoveChecked(noun, here); break;                         // BringNounHere
    case 109: SendThingsAt(kCarried, here); break;                    // DropEverything
    case 110: SendThingsAt(kWorn, here); break;                       // DropEverythingWorn
    case 111:                                                         // KillPlayer
      state.PlayerDead = true;
      return ActionFlow::EndSentence;
    case 113: MoveChecked(p1, p2); break;                             // SendThing
    case 115: MoveChecked(noun, p1); break;                           // SendNoun
    case 116: SendThingsAt(kCarried, p1, -1); break;                  // SendAllCarried
    case 117: SendThingsAt(kCarried, p1, p2); break;                  // SendTreasures
    case 118: SendThingsAt(p1, p2); break;                            // SendContents
    case 119: MoveChecked(p1, kNowhere); break;                       // DestroyThing
    case 120: MoveChecked(noun, kNowhere); break;                     // DestroyNoun
    case 121: SwapThings(p1, p2); break;
    case 122: PutThingWith(p1, p2); break;
    case 123: PutThingWith(noun, p1); break;                          // PutNounWith
    case 124: SetFollowing(p1, true); break;                          // StartFollowing
    case 125: SetFollowing(p1, false); break;                         // StopFollowing
    case 126: SendFollowers(p1); break;
    case 127: return ActionFlow::Redirect;
    case 128: ShowRandomMessage(p1, p2); break;
    case 129: ListContents(p1); break;
    case 130: SetOpen(p1, true); break;                               // OpenThing
    case 131: SetOpen(p1, false); break;                              // CloseThing
    case 132: SetLocked(p1, true); break;                             // LockThing
    case 133: SetLocked(p1, false); break;                            // UnlockThing
    case 134: SetOpen(noun, true); break;                             // OpenNoun
    case 135: SetOpen(noun, false); break;                            // CloseNoun
    case 136: SetLocked(noun, true); break;                           // LockNoun
    case 137: SetLocked(noun, false); break;                          // UnlockNoun
    case 138: ShowScoreReport(); break;                               // ReportScore
    case 139: state.BonusScore = Add16(state.BonusScore, p1); break;  // AddPoints
    case 140: state.BonusScore = Sub16(state.BonusScore, p1); break;  // SubtractPoints
    case 141: DoInventory(); break;                                   // ShowInventory
    case 142: HitReturn(); break;                                     // WaitForReturn
    case 143: DoWait(); break;                                        // TimePasses
    case 144: PauseSeconds(p1); break;
    case 145: ClearTextWindow(); break;                               // ClearScreen
    case 146: DescribeThing(p1); break;
    case 147: DescribeRoomAgain(); break;
    case 148: ShowMessage(p1); break;
    case 149: BlankLine(); break;
    case 150: PlayTone(p1, p2); break;
    case 151: AskNumber(p1, p2); break;
    case 152: AskQuestion(p1); break;
    case 153: ChangeExit(p1, p2, call.Trace); break;
    case 154: SetFlag(p1, true); break;                               // SetFlag
    case 155: SetFlag(p1, false); break;                              // ClearFlag
    case 156: ToggleFlag(p1); break;
    case 157: SetCounter(p1, 1); break;                               // StartCounter
    case 158: SetCounter(p1, 0); break;                               // StopCounter
    case 159: StoreVariable(p1, p2); break;                           // SetVariable
    case 160: ChangeVariable(p1, p2, false, false); break;            // AddToVariable
    case 161: ChangeVariable(p1, p2, false, true); break;             // SubtractFromVariable
    case 162: ChangeVariable(p1, p2, true, false); break;             // AddVariable
    case 163: ChangeVariable(p1, p2, true, true); break;              // SubtractVariable
    case 164:                                                         // RandomVariable
      if (int16* variable = VariableAt(p1)) *variable = Random(Add16(p2, 1));
      break;
    case 165: StoreVariable(p1, WholeNumberOf(sentence.ParsedNoun)); break;    // StoreNounValue
    case 166: StoreVariable(p1, WholeNumberOf(sentence.ParsedObject)); break;  // StoreObjectValue
    case 167: MarkCurrentRoom(&RoomRecord::WinsGame); break;          // WinGame
    case 168: MarkCurrentRoom(&RoomRecord::EndsGame); break;          // EndGame
    case 169: return ActionFlow::EndCommand;
    case 170: return ActionFlow::EndCall;                             // StopCommands
    case 171: return ActionFlow::EndSentence;                         // DoneWithTurn
    default: break;
  }
  return ActionFlow::Continue;
}

}  // namespace plyx
