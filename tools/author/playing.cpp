/*
 * Sets up a place to play a game and brings the game to its first command. A PlayDirectory makes a
 * temporary directory current for its lifetime, CopyGameInto fills it with the game's files and
 * returns the path to open, and PlayToFirstCommand then answers the opening prompts. The rest puts
 * a game's status into words.
 */
#include "playing.h"

#include <cstdlib>
#include <system_error>

namespace plyx::author {

PlayDirectory::PlayDirectory() {
  std::error_code error;
  previous_ = std::filesystem::current_path(error);
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  std::string pattern = (base / "plyx-author-XXXXXX").string();
  // mkdtemp writes the final name over the X's in pattern. path_ is set only after it succeeds,
  // and an empty path_ is how Made reports failure.
  if (error || !mkdtemp(pattern.data())) return;
  path_ = pattern;
  std::filesystem::current_path(path_, error);
  if (error) {
    std::filesystem::remove(path_, error);
    path_.clear();
  }
}

PlayDirectory::~PlayDirectory() {
  if (path_.empty()) return;
  std::error_code error;
  // The old directory is made current again before the scratch one is deleted with all it holds.
  std::filesystem::current_path(previous_, error);
  std::filesystem::remove_all(path_, error);
}

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return text;
}

}  // namespace

std::string CopyGameInto(const std::string& game, const std::filesystem::path& directory) {
  const std::filesystem::path path(game);
  const std::string base = Upper(path.filename().string());
  std::filesystem::path from = path.parent_path();
  if (from.empty()) from = ".";
  std::error_code error;
  int copied = 0;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from, error)) {
    const std::filesystem::path name = entry.path().filename();
    // For the base "cave", CAVE.DAT matches, but CAVE.OLD.DAT does not, since stem drops only the
    // last extension.
    if (!entry.is_regular_file(error) || Upper(name.stem().string()) != base || !name.has_extension()) continue;
    if (std::filesystem::copy_file(entry.path(), directory / name, error)) ++copied;
  }
  // The path has no extension and keeps the caller's letter case, while the copies keep their own
  // names.
  return copied == 0 ? std::string() : (directory / path.filename()).string();
}

void PlayToFirstCommand(api::Game& game, std::string& text) {
  // The start-up has a pause or two and one question; more is a loop.
  for (int read = 0; read < 16; ++read) {
    const api::Status status = game.CurrentStatus();
    const char* reply = status.waiting == api::Waiting::Return  ? ""
                        : status.waiting == api::Waiting::YesNo ? "n"
                                                                : nullptr;
    // Any other wait, or an ended game, is left for the caller to examine.
    if (!reply) return;
    api::Result<api::Answer> answer = game.Play(reply);
    if (!answer.value) return;
    text += answer.value->text;
  }
}

std::string WaitingWord(api::Waiting waiting) { return std::string(api::NameOf(waiting)); }

std::string StandingOf(const api::Status& status) {
  if (status.waiting == api::Waiting::Ended) return std::string(api::NameOf(status.ending));
  switch (status.waiting) {
    case api::Waiting::Command: return "going on, waiting for a command";
    case api::Waiting::Return: return "going on, waiting for Return";
    case api::Waiting::YesNo: return "going on, waiting for yes or no";
    case api::Waiting::Number: return "going on, waiting for a number";
    default: return "going on, waiting for an answer";
  }
}

}  // namespace plyx::author
