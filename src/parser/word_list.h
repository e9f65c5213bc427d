// The words of one simple command: at most twelve, noise words dropped.
#pragma once
#include <array>
#include <string_view>

#include "database/text.h"

namespace plyx {

constexpr int kMaxWords = 12;

struct WordList {
  // Slots 1..12; reading any other slot gives the empty word.
  std::array<ShortText, kMaxWords + 1> Slots{};
  int Count = 0;

  const ShortText& operator[](int slot) const;
  // Writable slot 1..12 (others are ignored by writing to a spare).
  ShortText& At(int slot);
};

// Cuts text into words; a thirteenth word writes the "Hold it!" line and
// sets StopLine, and the first twelve are kept.
WordList SplitWords(std::string_view text);
bool IsNoiseWord(std::string_view word);
// Removes slot `slot` (1..Count); later words move up one place.
void DeleteWord(WordList& list, int slot);

}  // namespace plyx
