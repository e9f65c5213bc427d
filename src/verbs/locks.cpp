/*
 * Locks and unlocks things with a carried key through one shared routine, LockOrUnlock, which a
 * constant LockVerb supplies with the direction and the differing answers. The routine is a chain
 * of refusals, each of which writes its answer and returns; only a command that passes them all
 * changes IsLocked. ALL calls the same routine once for each lockable thing present, with the same
 * preposition and tool.
 */
#include "verbs/locks.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "parser/sentence.h"
#include "verbs/every_capable.h"
#include "verbs/verb_words.h"

namespace plyx {
namespace {

// What sets LOCK and UNLOCK apart; the steps are shared.
struct LockVerb {
  // Also the value that IsLocked receives when the verb succeeds.
  bool locking;
  std::string_view verb;  // "lock" / "unlock"
  std::string_view nothingHere;
  // RoomHasLockedDoor picks between this answer and the next when the noun is a door word.
  std::string_view doorLocked;
  std::string_view doorNotLocked;
  // Follows the thing's name directly, hence the leading blank.
  std::string_view cannotTail;
};

constexpr LockVerb kUnlock{false,
                           "unlock",
                           "There's nothing here to unlock!",
                           "Nice try, but I can't seem to unlock the door.",
                           "All the doors here are already open!",
                           " can't be locked or unlocked!"};
constexpr LockVerb kLock{true,
                         "lock",
                         "There's nothing here to lock!",
                         "The door is already locked!",
                         "I can't lock these doors!",
                         " can't be locked!"};

// Looks at the Lockable flag alone, so LOCK ALL also hands on things that are already locked, and
// LockOrUnlock answers for each of them.
bool IsLockable(int16 n) {
  const NounRecord* noun = NounAt(n);
  return noun != nullptr && noun->Lockable;
}

// `allForm` is false for the names that the ALL form hands on: a thing
// that the game itself calls ALL is then handled as a thing, instead of
// starting the ALL form again without end.
void LockOrUnlock(const LockVerb& v, std::string_view noun, std::string_view preposition,
                  std::string_view object, bool allForm) {
  if (allForm && noun == "ALL") {
    if (!ForEachCapableNoun(IsLockable, [&](std::string_view name) {
          LockOrUnlock(v, name, preposition, object, false);
        }))
      GameWriteLine(v.nothingHere);
    return;
  }
  const int16 n = FindObject(noun);
  const int16 k = FindObject(object);
  const std::string w = Lowered(noun);
  const std::string ow = Lowered(object);
  const std::string is(IsAreOf(n));
  const std::string it(ItThemOf(n));
  // Doors are dealt with before a tool is asked for, so UNLOCK DOOR needs no WITH to get its
  // answer. This branch only reports; it changes no lock.
  if (IsDoorWord(noun) && ParsedNounIsNotInRoom()) {
    GameWriteLine(RoomHasLockedDoor() ? v.doorLocked : v.doorNotLocked);
    return;
  }
  // Comes before the presence test, so a command without WITH gets this answer even for a thing
  // that is elsewhere.
  if (preposition != "WITH") {
    GameWriteLine("What a strange request!  I really can't figure out what you mean by that.");
    GameWriteLine("Perhaps, you should specify a tool to " + std::string(v.verb) + " the " + w +
                  " with.");
    Sentence().StopLine = true;
    return;
  }
  if (!IsPresent(n)) {
    GameWriteLine("The " + AdjectiveOf(n) + " " + w + " " + is + " not here.");
    return;
  }
  // The tool must be in the hands, or in an open container there; a worn
  // one does not count.
  if (ResolveLocation(k) != kCarried) {
    GameWriteLine("I'm not carrying the " + ow + "!");
    return;
  }
  // Something present that has no noun record, such as a creature, gets the same answer as a noun
  // that is not lockable.
  NounRecord* thing = NounAt(n);
  if (thing == nullptr || !thing->Lockable) {
    GameWriteLine("The " + w + std::string(v.cannotTail));
    return;
  }
  // The thing's state is tested before the key, so a box that is already locked says so even when
  // the wrong tool is named.
  if (v.locking) {
    if (thing->IsLocked) {
      GameWriteLine("The " + w + " " + is + " already locked!");
      return;
    }
    if (thing->IsOpen) {
      GameWriteLine("The " + AdjectiveOf(n) + " " + w + " has to be closed before you can lock " + it +
                    "!");
      return;
    }
  } else {
    if (!thing->IsLocked) {
      GameWriteLine("The " + w + " isn't locked!");
      return;
    }
    // Reached only for a thing that is both locked and open. LOCK refuses open things, so this
    // routine does not itself bring that state about.
    if (thing->IsOpen) {
      GameWriteLine("The " + w + " " + is + " open. Why unlock " + it + "?");
      return;
    }
  }
  // Key holds a single object number, and the same key serves for locking and for unlocking.
  if (thing->Key != k) {
    GameWriteLine("I can't seem to " + std::string(v.verb) + " the " + w + " with the " + ow + ".");
    return;
  }
  // The checks above leave the thing closed and IsLocked opposite to v.locking, so this always
  // flips the flag.
  Change(thing->IsLocked, v.locking);
  if (v.locking)
    GameWriteLine("I have now locked " + TheWithAdjective(n, w) + " securely with the " + ow + ".");
  else
    GameWriteLine("I have now unlocked " + TheWithAdjective(n, w) + ", using the " + ow + ".");
}

}  // namespace

void DoUnlock(std::string_view noun, std::string_view preposition, std::string_view object) {
  LockOrUnlock(kUnlock, noun, preposition, object, true);
}

void DoLock(std::string_view noun, std::string_view preposition, std::string_view object) {
  LockOrUnlock(kLock, noun, preposition, object, true);
}

}  // namespace plyx
