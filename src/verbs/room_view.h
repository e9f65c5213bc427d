// Seeing the current room: the light rule and the description that ends
// every turn.
#pragma once

namespace plyx {

// The current room had not been Seen when the player arrived in it; set by
// DescribeRoom, read by the command engine's conditions.
extern bool FirstVisit;

// Whether the current room can be seen in.
bool RoomIsLit();
// Describes the room in full, briefly or not at all, as the verb of the
// turn, the player's move and the verbose mode ask; the dark line instead
// in a dark room. Marks the room Seen.
void DescribeRoom();

}  // namespace plyx
