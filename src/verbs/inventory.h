// INVENTORY: what the player carries and wears.
#pragma once

namespace plyx {

void DoInventory();

}  // namespace plyx
