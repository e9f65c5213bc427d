// The score and the other sums of the score report, counted afresh from
// the world whenever they are needed; none of them is ever stored, except
// while the meta-command passes ask for them again and again.
#pragma once
#include <cstdint>

#include "database/int16.h"

namespace plyx {

// While one lives, the score and the carried load are worked out once for
// each state of the world instead of at every question. Only for code in
// which nothing but play writes the world (the meta-command passes): each
// of its writes to a record is counted (change_journal.h), and the state
// the sums read besides is compared.
class SumsCached {
 public:
  SumsCached();
  ~SumsCached();
  SumsCached(const SumsCached&) = delete;
  SumsCached& operator=(const SumsCached&) = delete;
};
bool SumsAreCached();
// Grows each time sums start to be cached: what was cached before is stale.
std::uint64_t SumsCacheEpoch();

// The bonus, the points of the rooms seen, of the nouns in the treasure
// room or at hand, and of the creatures at hand.
int16 CurrentScore();
// The points of every room, noun and creature that is not named "none",
// or the game's own maximum score when it sets one above 0.
int16 PossibleScore();
// Rooms the player has seen, and rooms that are not named "none".
int16 VisitedRoomCount();
int16 RealRoomCount();

}  // namespace plyx
