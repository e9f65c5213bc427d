// The library layer's values as JSON: the state, an answer, the world and
// the valid actions, as the JSON lines mode and the MCP server send them.
#pragma once
#include <nlohmann/json.hpp>

#include "api/game.h"

namespace plyx::api {

// Objects keep their members in the order written: a reader sees "text"
// before "state", and the greeting's "protocol" first.
using Json = nlohmann::ordered_json;

Json JsonOf(const Thing& thing);
Json JsonOf(const Status& status);
// {"text": ..., "state": ...}
Json JsonOf(const Answer& answer);
Json JsonOf(const World& world);
Json JsonOf(const std::vector<ValidAction>& actions);

}  // namespace plyx::api
