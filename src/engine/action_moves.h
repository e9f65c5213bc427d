// The actions that move the player, things and followers. A thing or a
// place that names nothing, and a move that would put a thing inside
// itself, leave the world as it is.
#pragma once
#include "database/int16.h"

namespace plyx {

// MoveThing with the checks: nothing happens unless `thing` is a noun or
// creature, `dest` a place, and the move keeps the thing out of itself.
void MoveChecked(int16 thing, int16 dest);

// The player goes to `room` with the creatures that follow.
void GoToRoom(int16 room);
// A room from low to high other than the current one; the player stays
// when the range holds none.
void GoToRandomRoom(int16 low, int16 high);
void GoToStoredRoom(int16 variable);
void SendToStoredPlace(int16 thing, int16 variable);
void GetStoredThing(int16 variable);
// The nouns lying directly at `from` (CARRIED, WORN, a room, a noun...) go
// to `to`, those with Points above `minPoints` only.
constexpr int kAnyPoints = -32769;
void SendThingsAt(int16 from, int16 to, int minPoints = kAnyPoints);
void SwapThings(int16 first, int16 second);
void PutThingWith(int16 thing, int16 other);
void SetFollowing(int16 creature, bool follows);
void SendFollowers(int16 place);

}  // namespace plyx
