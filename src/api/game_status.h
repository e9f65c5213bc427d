// The state of the game as the library layer reports it, read from the
// world between lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "console/line_editor.h"

namespace plyx::api {

// What the game waits for.
enum class Waiting { Command, Return, YesNo, Number, Question, Ended };
// How it ended.
enum class Ending { None, Won, Died, Quit, EndingRoom, EndOfInput };

std::string_view NameOf(Waiting waiting);
Waiting WaitingFor(LineWanted wanted);
std::string_view NameOf(Ending ending);

// A noun, a creature or a room.
struct Thing {
  int number = 0;
  std::string name;       // lower case (a room's as the game writes it)
  std::string adjective;  // lower case; empty when it has none
};

struct Status {
  int room = 0;
  std::string roomName;
  int score = 0;
  int possibleScore = 0;
  int moves = 0;
  std::vector<Thing> carried, worn, things, creatures;
  Waiting waiting = Waiting::Command;
  std::string prompt;  // the last words written before the read
  Ending ending = Ending::None;
};

// Code page 437 bytes (the game's texts) as UTF-8 (the library's).
std::string Utf8Of(std::string_view bytes);

// The state of the world now (the waiting, prompt and ending fields left
// for the caller).
Status WorldStatus();

// Every thing and creature of the game and where it is, every room and
// whether it has been seen, and the exits of the rooms seen and the room
// the player is in.
struct WorldThing {
  Thing thing;
  int location = 0;  // 0 nowhere, 1 carried, 1000 worn, or a room, noun or creature
};
struct WorldRoom {
  Thing room;
  bool seen = false;
  std::vector<std::pair<std::string, int>> exits;  // direction name, room
};
struct World {
  std::vector<WorldRoom> rooms;
  std::vector<WorldThing> nouns, creatures;
};
World WorldNow();

}  // namespace plyx::api
