// Names looked up whatever their letter case: game files (regular files,
// links followed) and the directory entries of saved games (links never
// followed).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/disk.h"
#include "platform/files.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

using test_support::ScratchDirectory;

// Needs a file system that tells letter cases apart; elsewhere the three names would be one file.
TEST(FindSpelling, TheExactSpellingComesFirst) {
  ScratchDirectory directory;
  directory.Write("Game.dat", "a");
  directory.Write("GAME.DAT", "b");
  directory.Write("game.dat", "c");
  EXPECT_EQ(FindFile("game.dat"), std::optional<std::string>("game.dat"));
  EXPECT_EQ(FindEntry("Game.dat"), std::optional<std::string>("Game.dat"));
}

TEST(FindSpelling, OtherwiseTheFirstSpellingInByteOrder) {
  ScratchDirectory directory;
  directory.Write("game.DAT", "a");
  directory.Write("GAME.dat", "b");
  // Capitals come before small letters in byte order, so GAME.dat wins although it was written
  // second.
  EXPECT_EQ(FindFile("Game.Dat"), std::optional<std::string>("GAME.dat"));
  EXPECT_EQ(FindEntry("Game.Dat"), std::optional<std::string>("GAME.dat"));
  EXPECT_EQ(FindFile("other.dat"), std::nullopt);
  EXPECT_EQ(FindEntry(""), std::nullopt);
}

TEST(FindSpelling, AGameFileIsARegularFileAndASavedGameAnyEntry) {
  ScratchDirectory directory;
  std::filesystem::create_directory("SAVE.$AV");
  // The link's target does not exist. FindFile follows the link and finds no regular file;
  // FindEntry takes the link itself as the entry, just as it takes the directory above.
  std::filesystem::create_symlink("nowhere", "lost.$av");
  EXPECT_EQ(FindFile("save.$av"), std::nullopt);
  EXPECT_EQ(FindEntry("save.$av"), std::optional<std::string>("SAVE.$AV"));
  EXPECT_EQ(FindFile("LOST.$AV"), std::nullopt);
  EXPECT_EQ(FindEntry("LOST.$AV"), std::optional<std::string>("lost.$av"));
}

}  // namespace
}  // namespace plyx
