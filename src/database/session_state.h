// What the running program knows beside the world: the game's name, what
// start-up found, and whether the room the player arrived in was new. It
// lives in the lowest layer because the layers above all read it; the
// world itself is in world.h.
#pragma once
#include <string>

namespace plyx {

struct SessionState {
  // The game's name without its directory: trimmed, upper case, at most 22
  // characters. Set by start-up from the command line; the game's files
  // and saved games are named after it.
  std::string BaseName;
  // NAME.DA1, NAME.DA2 and NAME.D$$ are all there.
  bool DataFilesFound = false;
  // The "/B" option: accepted and ignored, since both consoles write alike.
  bool VideoServiceOutput = false;
  // The world has been loaded (an end of input then ends the game with a
  // line end; before it the program just ends).
  bool GameLoaded = false;
  // The current room had not been Seen when the player arrived in it; set
  // by DescribeRoom, read by the RoomIsNew condition.
  bool FirstVisit = false;
};

namespace detail {
extern SessionState g_session;
}  // namespace detail

inline SessionState& Session() { return detail::g_session; }
// Gives every field its initial value (before start-up, and in tests).
void ResetSession();

}  // namespace plyx
