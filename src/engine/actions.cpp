/*
 * Carries out one action token of a meta-command on the world. PerformAction picks the action by
 * token number, takes its operands from the call's two parameters or from the words of the parsed
 * sentence, and hands the work to small helpers or to the movement, text and prompt functions. The
 * returned ActionFlow is how an action steers the token loop; most actions just let it go on.
 * Operands are checked in the helpers, so an index or number that names nothing leaves the world
 * unchanged.
 */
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
#include "engine/token_table.h"
#include "engine/variables.h"
#include "parser/sentence.h"
#include "verbs/inventory.h"
#include "verbs/observation.h"
#include "verbs/score_report.h"

namespace plyx {
namespace {

// VariableAt's null result for an index that names no variable is what turns a bad index into no
// action; the flag and counter helpers below work the same way.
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
  // Here `amount` starts as an index and is replaced by that variable's value. With variable 3 at
  // 10 and variable 4 at 7, subtracting 4 from variable 3 gives 6 directly, but 3 by variable. The
  // value is copied before the write, so a variable can also be added to itself.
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

// `mark` selects which bool of the room is set, so WinGame and EndGame share this. The game does
// not stop here: the room is only marked, and the token loop goes on.
void MarkCurrentRoom(bool RoomRecord::*mark) {
  if (RoomRecord* room = RoomAt(State().CurrentRoom)) room->*mark = true;
}

}  // namespace

ActionFlow PerformAction(const TokenCall& call) {
  WorldState& state = State();
  const SentenceState& sentence = Sentence();
  const int16 p1 = call.P1;
  const int16 p2 = call.P2;
  // The sentence's noun and the room are read once, before the action runs. Those cases that use
  // `here` mean the room the player was in when the token began.
  const int16 noun = sentence.ParsedNounNumber;
  const int16 here = state.CurrentRoom;

  // A token number that matches no case reaches the default and returns Continue, so the rest of
  // the list still runs.
  switch (static_cast<Token>(call.Token)) {
    case Token::GoToRoom: GoToRoom(p1); break;
    case Token::GoToRandomRoom: GoToRandomRoom(p1, p2); break;
    case Token::StoreRoom: StoreVariable(p1, here); break;
    case Token::StoreNoun: StoreVariable(p1, noun); break;
    case Token::StoreObject: StoreVariable(p1, sentence.ParsedObjectNumber); break;
    case Token::GoToStoredRoom: GoToStoredRoom(p1); break;
    case Token::SendToStoredPlace: SendToStoredPlace(p1, p2); break;
    case Token::GetStoredThing: GetStoredThing(p1); break;
    // The variable holds the message number, and ShowMessage ignores a value outside 1 to 250.
    case Token::ShowStoredMessage:
      if (const int16* stored = VariableAt(p1)) ShowMessage(*stored);
      break;
    case Token::GetThing: MoveChecked(p1, kCarried); break;
    case Token::WearThing: MoveChecked(p1, kWorn); break;
    case Token::DropThing:
    case Token::PutThingHere:
    case Token::BringThingHere: MoveChecked(p1, here); break;
    case Token::GetNoun: MoveChecked(noun, kCarried); break;
    case Token::WearNoun: MoveChecked(noun, kWorn); break;
    case Token::DropNoun:
    case Token::PutNounHere:
    case Token::BringNounHere: MoveChecked(noun, here); break;
    // Only nouns lying directly at kCarried move. A coin inside a carried bag has the bag as its
    // location, so it stays in the bag and travels with it.
    case Token::DropEverything: SendThingsAt(kCarried, here); break;
    case Token::DropEverythingWorn: SendThingsAt(kWorn, here); break;
    // Only the mark is set here. Ending the sentence keeps later tokens from acting for a dead
    // player.
    case Token::KillPlayer:
      state.PlayerDead = true;
      return ActionFlow::EndSentence;
    case Token::SendThing: MoveChecked(p1, p2); break;
    case Token::SendNoun: MoveChecked(noun, p1); break;
    // The limit of -1 lets nouns worth 0 points go but leaves those with negative points behind,
    // unlike DropEverything, whose default limit lies below every int16.
    case Token::SendAllCarried: SendThingsAt(kCarried, p1, -1); break;
    // The comparison is strict: with P2 at 5, a noun worth 5 points stays and one worth 6 goes.
    case Token::SendTreasures: SendThingsAt(kCarried, p1, p2); break;
    case Token::SendContents: SendThingsAt(p1, p2); break;
    case Token::DestroyThing: MoveChecked(p1, kNowhere); break;
    case Token::DestroyNoun: MoveChecked(noun, kNowhere); break;
    case Token::SwapThings: SwapThings(p1, p2); break;
    case Token::PutThingWith: PutThingWith(p1, p2); break;
    case Token::PutNounWith: PutThingWith(noun, p1); break;
    case Token::StartFollowing: SetFollowing(p1, true); break;
    case Token::StopFollowing: SetFollowing(p1, false); break;
    case Token::SendFollowers: SendFollowers(p1); break;
    // Nothing is done to the world; the token loop does the redirecting when it sees this result.
    case Token::Redirect: return ActionFlow::Redirect;
    case Token::ShowRandomMessage: ShowRandomMessage(p1, p2); break;
    case Token::ListContents: ListContents(p1); break;
    case Token::OpenThing: SetOpen(p1, true); break;
    case Token::CloseThing: SetOpen(p1, false); break;
    case Token::LockThing: SetLocked(p1, true); break;
    case Token::UnlockThing: SetLocked(p1, false); break;
    case Token::OpenNoun: SetOpen(noun, true); break;
    case Token::CloseNoun: SetOpen(noun, false); break;
    case Token::LockNoun: SetLocked(noun, true); break;
    case Token::UnlockNoun: SetLocked(noun, false); break;
    case Token::ReportScore: ShowScoreReport(); break;
    case Token::AddPoints: state.BonusScore = Add16(state.BonusScore, p1); break;
    case Token::SubtractPoints: state.BonusScore = Sub16(state.BonusScore, p1); break;
    case Token::ShowInventory: DoInventory(); break;
    case Token::WaitForReturn: HitReturn(); break;
    case Token::TimePasses: DoWait(); break;
    case Token::PauseSeconds: PauseSeconds(p1); break;
    case Token::ClearScreen: ClearTextWindow(); break;
    case Token::DescribeThing: DescribeThing(p1); break;
    case Token::DescribeRoomAgain: DescribeRoomAgain(); break;
    case Token::ShowMessage: ShowMessage(p1); break;
    case Token::BlankLine: BlankLine(); break;
    case Token::PlayTone: PlayTone(p1, p2); break;
    case Token::AskNumber: AskNumber(p1, p2); break;
    case Token::AskQuestion: AskQuestion(p1); break;
    case Token::ChangeExit: ChangeExit(p1, p2, call.Trace); break;
    case Token::SetFlag: SetFlag(p1, true); break;
    case Token::ClearFlag: SetFlag(p1, false); break;
    case Token::ToggleFlag: ToggleFlag(p1); break;
    // A started counter begins at 1, which sets it apart at once from a stopped one at 0.
    case Token::StartCounter: SetCounter(p1, 1); break;
    case Token::StopCounter: SetCounter(p1, 0); break;
    case Token::SetVariable: StoreVariable(p1, p2); break;
    // The two bools are byVariable and then subtract; these four cases cover their combinations.
    case Token::AddToVariable: ChangeVariable(p1, p2, false, false); break;
    case Token::SubtractFromVariable: ChangeVariable(p1, p2, false, true); break;
    case Token::AddVariable: ChangeVariable(p1, p2, true, false); break;
    case Token::SubtractVariable: ChangeVariable(p1, p2, true, true); break;
    // The 1 makes P2 itself a possible result: 6 asks for a draw from 0 to 6. Nothing is drawn
    // when P1 names no variable.
    case Token::RandomVariable:
      if (int16* variable = VariableAt(p1)) *variable = Random(Add16(p2, 1));
      break;
    // This stores the number the player typed as the noun, whereas StoreNoun stores the record
    // number the noun was resolved to.
    case Token::StoreNounValue: StoreVariable(p1, WholeNumberOf(sentence.ParsedNoun)); break;
    case Token::StoreObjectValue: StoreVariable(p1, WholeNumberOf(sentence.ParsedObject)); break;
    case Token::WinGame: MarkCurrentRoom(&RoomRecord::WinsGame); break;
    case Token::EndGame: MarkCurrentRoom(&RoomRecord::EndsGame); break;
    case Token::EndCommand: return ActionFlow::EndCommand;
    case Token::StopCommands: return ActionFlow::EndCall;
    case Token::DoneWithTurn: return ActionFlow::EndSentence;
    default: break;
  }
  return ActionFlow::Continue;
}

}  // namespace plyx
