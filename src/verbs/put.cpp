#include "verbs/put.h"

#include <string>

#include "console/game_output.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/record_ranges.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "parser/sentence.h"
#include "verbs/verb_words.h"

namespace plyx {
namespace {

bool IsIntoWord(std::string_view p) { return p == "in" || p == "inside" || p == "into"; }

bool IsBesideWord(std::string_view p) {
  return p == "under" || p == "by" || p == "on" || p == "beside" || p == "behind" ||
         p == "near" || p == "with";
}

// The words of one PUT, lower case, with the thing being placed.
struct Placing {
  int16 n;
  std::string w, p, ow;
};

void RefuseItself(const Placing& put) {
  GameWriteLine("Sorry, but it is impossible to " + TypedVerbWord() + " the " + put.w + " " +
                put.p + " itself!");
}

// Refuses, and gives true, when either thing is a creature.
bool RefuseCreatures(const Placing& put, int16 o) {
  if (IsCreature(o)) {
    GameWriteLine("Sorry, but the " + put.ow + " won't let me.");
    return true;
  }
  if (IsCreature(put.n)) {
    GameWriteLine("Sorry, but the " + put.w + " won't let me.");
    return true;
  }
  return false;
}

// A thing inside itself would make every question about its place loop.
bool RefuseInsideItself(const Placing& put, int16 dest) {
  if (!WouldContainItself(put.n, dest)) return false;
  GameWriteLine("Sorry, but that would put the " + put.w + " inside itself!");
  return true;
}

// The things placed against `anchor` lose their phrase: it would name a
// thing that is no longer beside them. The anchor's own phrase is its own
// business.
void ForgetPlacesAgainst(int16 anchor) {
  NounRecord* record = NounAt(anchor);
  if (record == nullptr || !record->IsAnchor) return;
  for (int16 n : Nouns()) {
    NounRecord* other = NounAt(n);
    if (other != nullptr && other->AnchorNoun == anchor) {
      Change(other->AnchorNoun, 0);
      Change(other->Position, "none");
    }
  }
  Change(record->IsAnchor, false);
}

// Moves the thing, keeping the counts. When it changes its place, what
// was placed against it stays behind and forgets it.
void MoveNoun(int16 n, NounRecord& thing, int16 dest) {
  if (thing.Location != dest) ForgetPlacesAgainst(n);
  AdjustCount(thing.Location, -1);
  AdjustCount(dest, 1);
  Change(thing.Location, dest);
}

void PutInto(const Placing& put, std::string_view object) {
  const int16 o = FindObject(object);
  if (o == put.n) return RefuseItself(put);
  if (!IsPresent(o)) {
    GameWriteLine("Sorry, but there " + std::string(IsAreOf(o)) + " no " + put.ow + " here.");
    return;
  }
  if (RefuseCreatures(put, o)) return;
  NounRecord& thing = *NounAt(put.n);
  const NounRecord& container = *NounAt(o);
  if (!container.IsOpen) {
    if (!container.Openable)
      GameWriteLine("It is impossible to " + Lowered(Sentence().ParsedVerb.view()) + " the " +
                    put.w + " " + put.p + " the " + put.ow);
    else
      GameWriteLine("The " + put.ow + " isn't open!");
    return;
  }
  // Only the thing itself is measured: what the container holds already
  // does not count.
  if (thing.Size >= container.Size) {
    GameWriteLine("The " + put.w + " won't fit " + put.p + " the " + put.ow + "!");
    return;
  }
  if (RefuseInsideItself(put, o)) return;
  MoveNoun(put.n, thing, o);
  GameWriteLine("I've put the " + put.w + " " + put.p + " the " + put.ow + ".");
}

void PutBeside(const Placing& put, std::string_view object) {
  const int16 o = FindObject(object);
  const int16 r = ResolveLocation(o);
  if (o == put.n) return RefuseItself(put);
  if (r == kCarried) {
    GameWriteLine("I am carrying the " + put.ow + ".");
    return;
  }
  if (r == kWorn) {
    GameWriteLine("I am wearing the " + put.ow + ".");
    return;
  }
  if (!IsPresent(o)) {
    GameWriteLine("There " + std::string(IsAreOf(o)) + " no " + put.ow + " here!");
    return;
  }
  if (RefuseCreatures(put, o)) return;
  NounRecord& thing = *NounAt(put.n);
  NounRecord& other = *NounAt(o);
  const std::string is(IsAreOf(put.n));
  const NounRecord* container = NounAt(other.Location);
  // A thing in the hands or on the floor goes where the other thing is and
  // remembers its place next to it. A worn thing, or one in a container,
  // goes into the container that holds the other thing, without a place;
  // when the other thing lies in a room it goes there, placed as a thing
  // from the hands would be.
  if (thing.Location > State().MaxRoom && container != nullptr) {
    if (Add16(thing.Size, other.Size) >= container->Size) {
      GameWriteLine("The " + put.w + " won't fit in the " + Lowered(container->Name.view()) + " " +
                    put.p + " the " + put.ow + ".");
      return;
    }
    if (RefuseInsideItself(put, other.Location)) return;
    MoveNoun(put.n, thing, other.Location);
    GameWriteLine("The " + put.w + " " + is + " now in the " + Lowered(container->Name.view()) +
                  " " + put.p + " the " + put.ow + ".");
    return;
  }
  if (RefuseInsideItself(put, other.Location)) return;
  MoveNoun(put.n, thing, other.Location);
  GameWriteLine("The " + put.w + " " + is + " now " + put.p + " the " + put.ow + ".");
  Change(thing.Position, put.p + " the " + put.ow);
  Change(thing.AnchorNoun, o);
  Change(other.IsAnchor, true);
}

}  // namespace

void DoPut(std::string_view noun, std::string_view preposition, std::string_view object) {
  if (noun == "ALL" || object == "ALL") {
    GameWriteLine("Not everything at once - one at a time!");
    return;
  }
  const Placing put{FindObject(noun), Lowered(noun), Lowered(preposition), Lowered(object)};
  if (!IsPresent(put.n)) {
    GameWriteLine("Sorry, but there " + std::string(IsAreOf(put.n)) + " no " + put.w + " here.");
    return;
  }
  if (const NounRecord* thing = NounAt(put.n); thing != nullptr && !thing->Movable) {
    GameWriteLine("Sorry, but it is impossible to move the " + put.w + ".");
    return;
  }
  if (IsIntoWord(put.p)) return PutInto(put, object);
  if (IsBesideWord(put.p)) return PutBeside(put, object);
  Sentence().StopLine = true;
  GameWriteLine("Sorry, I don't understand what you mean.");
  GameWriteLine("(You should \"" + TypedVerbWord() + "\" the \"" + put.w + "\" some place)");
}

}  // namespace plyx
