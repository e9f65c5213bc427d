// Where things are and how they move: the questions every part of the
// game asks about the world, and the moves that keep the per-place counts
// right. Numbers that name no record get neutral answers and are never
// used as an index.
#pragma once
#include <string>
#include <string_view>

#include "database/int16.h"

namespace plyx {

// A noun's or creature's own Location; 0 for anything else.
int16 DirectLocation(int16 thing);
// Where the thing effectively is: its Location, passed on through open
// containers. 0 for a number that names no noun or creature, and 0 when
// the chain of open containers loops.
int16 ResolveLocation(int16 thing);
// The player can reach the thing: it resolves to CARRIED, WORN or the
// current room.
bool IsPresent(int16 thing);
// The outermost holder, climbing through every noun and creature, open or
// closed. A place below 200 and WORN are their own top; 0 when the chain
// of holders loops.
int16 TopLocation(int16 place);
// Sums over the nouns whose top location is CARRIED (16-bit wrapping).
int16 CarriedWeight();
int16 CarriedSize();

// The number of nouns at a place (CARRIED, WORN, a room, noun or
// creature); anything else has no count: 0, and changing it does nothing.
void AdjustCount(int16 place, int16 delta);
int16 CountAt(int16 place);

// Moves a noun (keeping the counts and forgetting positions) or a creature
// (no count changes) to dest. Nothing happens for a number that names no
// noun or creature.
void MoveThing(int16 thing, int16 dest);
// Forgets the noun's Position and every Position that refers to it.
void ClearPosition(int16 noun);
// The creatures that follow the player and stand in `from` go to `to`.
void MoveFollowers(int16 from, int16 to);
// True when putting `thing` into `dest` would put it inside itself,
// directly or through the nouns and creatures that hold dest.
bool WouldContainItself(int16 thing, int16 dest);

// The opposite exit direction (exit indexes 0..11); 0 for anything else.
int16 OppositeDirection(int16 direction);

// Agreement words: "is"/"are" and "it"/"them" by a noun's Plural; "is" and
// "it" for anything else.
std::string_view IsAreOf(int16 thing);
std::string_view ItThemOf(int16 thing);
// A noun's or creature's adjective in lower case; empty when it has none
// ("NO_ADJ" or a single blank) and for anything else.
std::string AdjectiveOf(int16 thing);

}  // namespace plyx
