#include "database/game_name.h"

namespace plyx {

std::string BaseName;

}  // namespace plyx
