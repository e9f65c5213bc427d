// DROP and REMOVE: a thing from the hands or the body onto the floor.
#pragma once
#include <string_view>

namespace plyx {

// Both verbs: a removed garment lands on the floor like a dropped thing.
void DoDrop(std::string_view word);
// Every thing in the hands.
void DoDropAll();
// Every thing worn.
void DoRemoveAll();

}  // namespace plyx
