// What both author's tools need around the library layer: a scratch
// directory to play in, and the start-up played up to the first command.
#pragma once
#include <filesystem>
#include <string>

#include "api/game.h"

namespace plyx::author {

// A fresh temporary directory made current while it lives, so that
// nothing a game writes (a saved game) lands beside the author's files.
class PlayDirectory {
 public:
  PlayDirectory();
  ~PlayDirectory();
  PlayDirectory(const PlayDirectory&) = delete;
  PlayDirectory& operator=(const PlayDirectory&) = delete;
  bool Made() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_, path_;
};

// Copies the files of the game (a directory and base name: every file of
// that directory named BASE.something, in any letter case) into the
// directory, so that what the game writes beside its files (saved games)
// lands there; the path to open the copy by. Empty when nothing was copied.
std::string CopyGameInto(const std::string& game, const std::filesystem::path& directory);

// Answers the start-up's reads, a Return at a pause and No to a yes/no
// question (the instructions), until the game waits for a command or has
// ended; adds what it wrote to `text`.
void PlayToFirstCommand(api::Game& game, std::string& text);

// The lower-case name of a wait, as the walkthrough files write it.
std::string WaitingWord(api::Waiting waiting);
// How the game stands, in words: "won", "waiting for a command".
std::string StandingOf(const api::Status& status);

}  // namespace plyx::author
