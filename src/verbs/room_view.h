// Seeing the current room: the light rule and the description that ends
// every turn.
#pragma once

namespace plyx {

// Whether the current room can be seen in.
bool RoomIsLit();
// Describes the room in full, briefly or not at all, as the verb of the
// turn, the player's move and the verbose mode ask; the dark line instead
// in a dark room. Marks the room Seen.
void DescribeRoom();

}  // namespace plyx
