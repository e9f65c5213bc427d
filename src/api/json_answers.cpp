/*
 * Builds the JSON objects that both front ends send from the library's plain values. The larger
 * objects are put together from the smaller ones, so a Thing looks the same in a status, in an
 * answer and in the world. Members that would say nothing are left out, and a client has to test
 * for them.
 */
#include "api/json_answers.h"

namespace plyx::api {
namespace {

// Starting from array() makes an empty list come out as [], where a default Json would be null.
Json ListOf(const std::vector<Thing>& things) {
  Json list = Json::array();
  for (const Thing& thing : things) list.push_back(JsonOf(thing));
  return list;
}

}  // namespace

Json JsonOf(const Thing& thing) {
  Json json = {{"number", thing.number}, {"name", thing.name}};
  if (!thing.adjective.empty()) json["adjective"] = thing.adjective;
  return json;
}

Json JsonOf(const Status& status) {
  Json json = {
      {"room", status.room},
      {"room_name", status.roomName},
      {"score", status.score},
      {"possible_score", status.possibleScore},
      {"moves", status.moves},
      {"carried", ListOf(status.carried)},
      {"worn", ListOf(status.worn)},
      {"things", ListOf(status.things)},
      {"creatures", ListOf(status.creatures)},
      {"waiting", NameOf(status.waiting)},
  };
  // The prompt belongs to a waiting read, so an ended game has none; "ending" is likewise absent
  // while the game is still on.
  if (status.waiting != Waiting::Ended) json["prompt"] = status.prompt;
  if (status.ending != Ending::None) json["ending"] = NameOf(status.ending);
  return json;
}

Json JsonOf(const Answer& answer) { return {{"text", answer.text}, {"state", JsonOf(answer.status)}}; }

Json JsonOf(const World& world) {
  Json rooms = Json::array(), nouns = Json::array(),
                 creatures = Json::array();
  for (const WorldRoom& room : world.rooms) {
    Json entry = JsonOf(room.room);
    entry["seen"] = room.seen;
    // An object from the start, so a room without known exits gives {} and not null.
    Json exits = Json::object();
    for (const auto& [direction, to] : room.exits) exits[direction] = to;
    entry["exits"] = exits;
    rooms.push_back(entry);
  }
  for (const WorldThing& noun : world.nouns) {
    Json entry = JsonOf(noun.thing);
    entry["location"] = noun.location;
    nouns.push_back(entry);
  }
  for (const WorldThing& creature : world.creatures) {
    Json entry = JsonOf(creature.thing);
    entry["location"] = creature.location;
    creatures.push_back(entry);
  }
  return {{"rooms", rooms}, {"nouns", nouns}, {"creatures", creatures}};
}

Json JsonOf(const std::vector<ValidAction>& actions) {
  Json list = Json::array();
  for (const ValidAction& action : actions) list.push_back({{"line", action.line}, {"same_as", action.sameAs}});
  return list;
}

}  // namespace plyx::api
