// RESTORE: the listing of the saved games, the name question, the search
// on another disk, and a saved game checked whole before it replaces the
// running one.
#pragma once
#include <cstddef>

namespace plyx {

// A saved game's file is at most about 110 K bytes; one above this size is
// refused without being read whole.
inline constexpr std::size_t kSavedFileLimit = 1 << 20;

// Lists the saved games of the current directory on one line; false, with
// the line that says so, when there are none.
bool ListSavedFiles();

// `describeRoom` describes the restored room (the room description belongs
// to the verbs, above this layer).
void RestoreGame(void (*describeRoom)());

}  // namespace plyx
