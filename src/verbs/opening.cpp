/*
 * Opens and closes things by changing IsOpen, after a chain of tests that each print their reason
 * and return. The public functions start the internal ones with the ALL form enabled; that form
 * walks the openable nouns and calls the same function again for each name with the form disabled.
 * Door words get an answer about the room when the parsed noun is not in it. A lock is released on
 * the way to opening, and closing leaves it alone.
 */
#include "verbs/opening.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "verbs/every_capable.h"
#include "verbs/verb_words.h"

namespace plyx {
namespace {

// The filter for both ALL forms. A number without a noun record counts as not openable.
bool IsOpenable(int16 n) {
  const NounRecord* noun = NounAt(n);
  return noun != nullptr && noun->Openable;
}

// `allForm` is false for the names that the ALL form hands on: a thing
// that the game itself calls ALL is then opened as a thing, instead of
// starting the ALL form again without end.
void Open(std::string_view noun, std::string_view preposition, std::string_view object,
          bool allForm) {
  // Tested before the lookup, so a door that is mere scenery gets a door answer. When the parsed
  // noun is in the room, the word goes on and is opened like another thing.
  if ((noun == "DOOR" || noun == "DOORS") && ParsedNounIsNotInRoom()) {
    GameWriteLine(RoomHasLockedDoor() ? "I tried my best, but the door won't open!"
                                      : "Open what door? There isn't any closed door here!");
    return;
  }
  if (allForm && noun == "ALL") {
    // The preposition and object go along with each name, so OPEN ALL WITH KEY tries the same key
    // on each openable thing.
    if (!ForEachCapableNoun(IsOpenable, [&](std::string_view name) {
          Open(name, preposition, object, false);
        }))
      GameWriteLine("There's nothing here to open!");
    return;
  }
  const int16 n = FindObject(noun);
  const int16 k = FindObject(object);
  const std::string w = Lowered(noun);
  const std::string ow = Lowered(object);
  if (!preposition.empty() && preposition != "WITH") {
    GameWriteLine("I'm not sure what you mean by that.");
    return;
  }
  if (!IsPresent(n)) {
    GameWriteLine("There " + std::string(IsAreOf(n)) + " no " + AdjectiveOf(n) + " " + w + " here.");
    return;
  }
  // An empty object means no tool was named, so its absence is no reason to refuse.
  if (!object.empty() && !IsPresent(k)) {
    GameWriteLine("There " + std::string(IsAreOf(k)) + " no " + ow + " here.");
    return;
  }
  NounRecord* thing = NounAt(n);
  if (thing == nullptr || !thing->Openable) {
    GameWriteLine("There doesn't seem to be any way to open the " + w + ".");
    return;
  }
  if (thing->IsOpen) {
    GameWriteLine("The " + AdjectiveOf(n) + " " + w + " " + std::string(IsAreOf(n)) +
                  " already open!");
    return;
  }
  // Three outcomes: no preposition asks for unlocking first, a wrong tool is refused, and the
  // right one unlocks and opens in one command. With Key 12, a tool numbered 12 opens it and one
  // numbered 7 does not.
  if (thing->IsLocked) {
    if (preposition.empty()) {
      GameWriteLine("I need to unlock " + std::string(ItThemOf(n)) + " first!");
    } else if (k == 0 || thing->Key != k) {
      // Naming no tool never opens a lock, not even one whose Key is 0.
      GameWriteLine("I can't open the " + w + " with the " + ow + "!");
    } else {
      // Close does not set IsLocked again, so a thing unlocked here can be closed and reopened
      // without its key.
      Change(thing->IsLocked, false);
      Change(thing->IsOpen, true);
      GameWriteLine("I have opened " + TheWithAdjective(n, w) + " with the " + ow + ".");
    }
    return;
  }
  // Reached for an unlocked thing. A tool named with WITH had to be present, but it is not
  // compared with Key here.
  Change(thing->IsOpen, true);
  GameWriteLine("The " + AdjectiveOf(n) + " " + w + " " + std::string(IsAreOf(n)) + " now open.");
}

void Close(std::string_view noun, bool allForm) {
  if (allForm && noun == "ALL") {
    if (!ForEachCapableNoun(IsOpenable, [](std::string_view name) { Close(name, false); }))
      GameWriteLine("There's nothing here to close!");
    return;
  }
  const int16 n = FindObject(noun);
  const std::string w = Lowered(noun);
  // Door words are judged only after the presence test fails, the reverse of the order in Open, so
  // a door that is present is closed as a thing.
  if (!IsPresent(n)) {
    if (IsDoorWord(noun) && ParsedNounIsNotInRoom())
      GameWriteLine(RoomHasLockedDoor() ? "The door is already closed!"
                                        : "None of the doors here seem to be closable!");
    else
      GameWriteLine("The " + AdjectiveOf(n) + " " + w + " " + std::string(IsAreOf(n)) +
                    " not here!");
    return;
  }
  NounRecord* thing = NounAt(n);
  if (thing == nullptr || !thing->Openable) {
    GameWriteLine("The " + w + " can't be closed!");
    return;
  }
  if (!thing->IsOpen) {
    GameWriteLine("The " + w + " isn't open!");
    return;
  }
  Change(thing->IsOpen, false);
  GameWriteLine("The " + AdjectiveOf(n) + " " + w + " " + std::string(IsAreOf(n)) + " now closed.");
}

}  // namespace

void DoOpen(std::string_view noun, std::string_view preposition, std::string_view object) {
  Open(noun, preposition, object, true);
}

void DoClose(std::string_view noun) { Close(noun, true); }

}  // namespace plyx
