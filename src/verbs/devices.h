// LIGHT and EXTINGUISH: light sources switched on and off, also for TURN
// ... ON and TURN ... OFF, whose answers speak of "on" and "off".
#pragma once
#include <string_view>

namespace plyx {

// Neither tests presence: the presence check, or TURN's own, has.
void DoLight(std::string_view word);
void DoExtinguish(std::string_view word);

}  // namespace plyx
