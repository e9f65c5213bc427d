// The largest game the game files can hold, written by the game-file
// writer from a source made here, and loaded into the world.
#pragma once
#include <string>

#include "database/int16.h"

namespace plyx::bench {

enum : int16 {
  kFirstRoom = 2, kLastRoom = 199,
  kFirstNoun = 200, kLastNoun = 299,
  kFirstCreature = 300, kLastCreature = 399,
};
// Nouns 200 .. 200 + kLooseThings - 1 lie movable in the start room; the
// rest form one chain of open containers, each inside the one before.
constexpr int kLooseThings = 40;
constexpr int16 kFirstContainer = kFirstNoun + kLooseThings;
constexpr int kMetaCommands = 400;
// Lines of every room description.
constexpr int kRoomDescriptionLines = 24;

std::string LargestGameSource();

// Writes the game's files once per program into a scratch directory that
// stays current, then loads them into a fresh world with a fresh sentence,
// turn and output stream. Gives false with `error` on any failure.
bool LoadLargestGame(std::string& error);
const char* LargestGameName();

}  // namespace plyx::bench
