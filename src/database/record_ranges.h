// The numbers of the rooms, nouns and creatures a game has, for range-for:
// `for (int16 n : Nouns())`. Each range ends at the game's highest number
// of its kind, never past the highest its record table can hold, so a loop
// over it needs no clamp of its own.
#pragma once
#include <algorithm>

#include "database/int16.h"
#include "database/world.h"

namespace plyx {

// The object numbers from first to last, both included; empty when last
// is below first. The bounds are fixed when the range is made.
class NumberRange {
 public:
  class Iterator {
   public:
    explicit Iterator(int n) : n_(n) {}
    int16 operator*() const { return static_cast<int16>(n_); }
    Iterator& operator++() {
      ++n_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    int n_;
  };

  NumberRange(int first, int last) : first_(first), last_(std::max(last, first - 1)) {}
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(last_ + 1); }
  bool empty() const { return last_ < first_; }
  int size() const { return last_ - first_ + 1; }

 private:
  int first_;
  int last_;
};

inline NumberRange Rooms() { return {kFirstRoom, std::min<int>(State().MaxRoom, kMaxRoomLimit)}; }
inline NumberRange Nouns() { return {kFirstNoun, std::min<int>(State().MaxNoun, kMaxNounLimit)}; }
inline NumberRange Creatures() {
  return {kFirstCreature, std::min<int>(State().MaxCreature, kMaxCreatureLimit)};
}

}  // namespace plyx
