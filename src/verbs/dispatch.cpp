#include "verbs/dispatch.h"

#include <string>

#include "console/game_output.h"
#include "console/transcript.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "saves/restore_game.h"
#include "saves/save_game.h"
#include "verbs/confirm_quit.h"
#include "verbs/handlers.h"
#include "verbs/movement.h"
#include "verbs/observation.h"
#include "verbs/room_view.h"
#include "verbs/score_report.h"

namespace plyx {
namespace {

bool IsDoorWord(std::string_view word) { return word == "DOOR" || word == "DOORS"; }

// Step 3: the verbs that need no noun. True when one of them took the verb.
bool DispatchWithoutNoun(std::string_view verb, std::string_view noun,
                         std::string_view preposition, std::string_view object) {
  if (verb == "LOOK") {
    if (RoomRecord* room = RoomAt(State().CurrentRoom)) Change(room->Seen, false);
  } else if (verb == "SCORE" || (verb == "SHOW" && noun == "SCORE")) {
    ShowScoreReport();
  } else if (verb == "INVENTORY") {
    DoInventory();
  } else if (verb == "HELP") {
    DoHelp();
  } else if (verb == "WAIT") {
    DoWait();
  } else if (verb == "SCRIPT") {
    StartScript();
  } else if (verb == "UNSCRIPT") {
    StopScript();
  } else if (verb == "YELL") {
    DoYell();
  } else if (verb == "LIST_EXITS" || (noun == "EXITS" && (verb == "SHOW" || verb == "LIST"))) {
    ListExits();
  } else if (verb == "VERBOSE") {
    State().Verbose = true;
  } else if (verb == "BRIEF") {
    State().Verbose = false;
  } else if (verb == "QUIT") {
    ConfirmQuit();
  } else if (verb == "ATTACK") {
    DoAttack(noun, preposition, object);
  } else if (verb == "FIRE") {
    DoShoot(noun, preposition, object);
  } else if (verb == "SAVE") {
    SaveGame();
  } else if (verb == "RESTORE") {
    RestoreGame(DescribeRoom);
  } else if (verb == "MAGIC_WORD") {
    DoMagicWord();
  } else {
    return false;
  }
  return true;
}

void ExamineHere(std::string_view noun) {
  if (RoomIsLit()) {
    DoExamine(noun);
    return;
  }
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  GameWriteLine(room && room->Light == 1
                    ? "It's pitch black.  I can examine nothing, not even my hands."
                    : "For some reason, I can't see or examine anything here.");
}

// Step 5: the verbs that need a noun. True when one of them took the verb.
bool DispatchWithNoun(std::string_view verb, std::string_view noun, std::string_view preposition,
                      std::string_view object) {
  const bool all = noun == "ALL";
  if (verb == "GET") {
    all ? DoGetAll() : DoGet(noun);
  } else if (verb == "WEAR") {
    all ? DoWearAll() : DoWear(noun);
  } else if (verb == "DROP") {
    all ? DoDropAll() : DoDrop(noun);
  } else if (verb == "REMOVE") {
    all ? DoRemoveAll() : DoDrop(noun);
  } else if (verb == "PUT") {
    DoPut(noun, preposition, object);
  } else if (verb == "THROW") {
    DoThrow(noun, preposition, object);
  } else if (verb == "TELL") {
    DoTell(noun, object);
  } else if (verb == "ASK") {
    DoAsk(noun, object);
  } else if (verb == "OPEN") {
    DoOpen(noun, preposition, object);
  } else if (verb == "CLOSE") {
    DoClose(noun);
  } else if (verb == "LOCK") {
    DoLock(noun, preposition, object);
  } else if (verb == "UNLOCK") {
    DoUnlock(noun, preposition, object);
  } else if (verb == "DRINK") {
    DoDrink(noun);
  } else if (verb == "EAT") {
    DoEat(noun);
  } else if (verb == "READ") {
    DoRead(noun);
  } else if (verb == "EXAMINE") {
    ExamineHere(noun);
  } else if (verb == "TURN") {
    DoTurn(noun, preposition, object);
  } else if (verb == "PUSH") {
    DoPush(noun, preposition, object);
  } else if (verb == "PULL") {
    DoPull(noun, preposition, object);
  } else if (verb == "PLAY") {
    DoPlay(noun);
  } else if (verb == "CHANGE_LOCATIONS") {
    DoChangeLocations(noun);
  } else if (verb == "LIGHT") {
    DoLight(noun);
  } else if (verb == "EXTINGUISH") {
    DoExtinguish(noun);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void CheckPresence(std::string_view noun, std::string_view object) {
  State().SentencePending = false;
  for (std::string_view word : {noun, object}) {
    const int16 thing = FindObject(word);
    const std::string lower = Lowered(word);
    if (lower == "door" || lower == "doors" || thing == 0 || IsPresent(thing)) continue;
    GameWriteLine("What " + lower + "?  There " + std::string(IsAreOf(thing)) + " no " + lower +
                  " here.");
    return;
  }
  State().SentencePending = true;
}

void DispatchVerb(std::string_view verb, std::string_view noun, std::string_view preposition,
                  std::string_view object) {
  if (IsDoorWord(object) && !IsPresent(FindObject(object))) {
    // On the console only: the printer transcript never gets these lines.
    ConsoleWriteLine("To " + Lowered(verb) + " the " + Lowered(noun) + " " + Lowered(preposition) +
                     " the " + Lowered(object) + " suddenly seems rather useless,");
    ConsoleWriteLine("so let's not, right this moment.");
    return;
  }
  if (IsMovementVerb(verb)) {
    DoMove(verb);
    return;
  }
  if (DispatchWithoutNoun(verb, noun, preposition, object)) return;
  if (noun.empty()) {
    GameWriteLine("You should specify a noun!");
    return;
  }
  if (DispatchWithNoun(verb, noun, preposition, object)) return;
  // The blank a noun-first command borrows as its verb counts as no verb.
  if (!TrimmedUpper(verb).empty()) GameWriteLine("Sorry, I can't do that....");
}

}  // namespace plyx
