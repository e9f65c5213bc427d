// plyx-inspect: a game's files read back as a readable source, checked for
// what a player would trip over, drawn as a map, or given as JSON.
#pragma once
#include <string>
#include <vector>

#include "database/directions.h"
#include "database/text.h"
#include "gamewriter/game_model.h"

namespace plyx::inspect {

// An exit's name as the source and the map write it: "north" .. "exit".
inline std::string ExitName(int direction) { return Lowered(kDirectionNames[direction]); }

// Loads the game named `gamePath` (a directory and base name, as plyx takes
// it) into the world with the player's own loader. False with one line in
// `error` when the game cannot be loaded.
bool LoadForInspection(const std::string& gamePath, std::string& error);

// The loaded world as the game writer's model: records, texts, tables,
// and the overrides that the writer needs to give back the same files.
gamewriter::Game ModelOfLoadedGame();

// Labels for rooms, nouns and creatures, made from their names.
struct Labels {
  std::string Of(int number) const;  // empty when the number has none
  std::vector<std::pair<int, std::string>> All;
};
Labels MakeLabels(const gamewriter::Game& game);

// The model as a source in the game writer's format.
std::string SourceOf(const gamewriter::Game& game);

// The model as JSON.
std::string JsonOf(const gamewriter::Game& game);

// The loaded world's problems, one line each.
std::vector<std::string> CheckLoadedGame();
// The same, each with the record it was found in: a room, noun or
// creature by number, a message by number, a command by its record number
// in NAME.DA5, or the game as a whole.
struct Problem {
  enum Kind { Game, Record, Message, Command } Where;
  int Number;
  std::string Text;
};
std::vector<Problem> CheckProblems();

// The map of the rooms and exits as a Graphviz graph.
std::string MapOf(const gamewriter::Game& game);

// What kind of value each parameter of a token takes.
enum class ParamKind { Number, Room, RoomOrZero, Thing, Creature, Place, Message, Flag, Counter,
                       Variable, Question, Direction };
ParamKind ParameterKind(int token, int parameter);  // parameter 0 or 1

}  // namespace plyx::inspect
