// Loading a game's files into the world.
#pragma once
#include <string>

#include "platform/files.h"

namespace plyx {

// Reads BASE.DA1 .. BASE.DA5 from the current directory into State() and
// Tables() and opens BASE.D$$. On a missing, unreadable, short or
// inconsistent file it returns false and sets `error` to one line naming
// the file and what is wrong; the world is then not to be played.
bool LoadGame(const std::string& baseName, std::string& error);

// A loaded game can be played only from a room of its own: false, with
// one line in `error`, when the start room names no room.
bool StartRoomIsARoom(const std::string& baseName, std::string& error);

// The description file, open from loading to the end of the game.
RecordFile& DescriptionFile();

}  // namespace plyx
