// Files that the program writes as it plays (the printer file, the
// recording of typed keys): opened without ever waiting, written whole or
// not at all, and never the cause of the program's death by a signal.
#pragma once
#include <string>
#include <string_view>

namespace plyx {

// Whether a symbolic link in the last place of a path is followed: a file
// the player named is their own choice; one the program picked by itself
// (the game's printer file) must not lead elsewhere.
enum class Links { Followed, NotFollowed };

// Opens `path` for writing without waiting (a FIFO nobody reads, a device
// that would wait, fail at once), appended to or emptied; -1 with errno set
// when it cannot be opened.
enum class Opening { Append, Truncate };
int OpenOutputFile(const std::string& path, Opening opening, Links links);

// Writes all of `bytes`. A slow reader is waited for, until a stop signal
// (Ctrl-C, termination, hang-up) ends the wait; a reader gone (EPIPE) or a
// file-size limit (EFBIG) fails the write instead of killing the program.
// False when not all was written, with errno set.
bool WriteWhole(int fd, std::string_view bytes);

}  // namespace plyx
