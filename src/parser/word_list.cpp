/*
 * Cuts a command into words held in slots numbered from 1, with Count as the last slot in use.
 * SplitWords fills the slots first and then removes noise words through DeleteWord, which closes
 * the gap and empties the freed slot. Too many words set StopLine in the shared sentence, but the
 * list is still returned.
 */
#include "parser/word_list.h"

#include "console/game_output.h"
#include "parser/sentence.h"

namespace plyx {
namespace {

// A word starts with a character from "0" to "z" in code order; inside a
// word "-" and the apostrophe continue it as well.
bool StartsWord(unsigned char c) { return c >= '0' && c <= 'z'; }
bool ContinuesWord(unsigned char c) { return StartsWord(c) || c == '-' || c == '\''; }

const ShortText kNoWord;
ShortText g_spareSlot;

}  // namespace

const ShortText& WordList::operator[](int slot) const {
  if (slot < 1 || slot > kMaxWords) return kNoWord;
  return Slots[slot];
}

ShortText& WordList::At(int slot) {
  if (slot < 1 || slot > kMaxWords) {
    // Emptied on each call, so nothing written to the spare earlier can be read back as a word.
    g_spareSlot = ShortText{};
    return g_spareSlot;
  }
  return Slots[slot];
}

WordList SplitWords(std::string_view text) {
  WordList list;
  std::size_t pos = 0;
  auto skipToWord = [&] {
    while (pos < text.size() && !StartsWord(static_cast<unsigned char>(text[pos]))) ++pos;
  };
  skipToWord();
  while (list.Count < kMaxWords && pos < text.size()) {
    ++list.Count;
    std::string word;
    do {
      // Letters beyond the capacity are dropped but still consumed; otherwise the tail of a long
      // word would become a word of its own.
      if (word.size() < ShortText::kCapacity) word += text[pos];
      ++pos;
    } while (pos < text.size() && ContinuesWord(static_cast<unsigned char>(text[pos])));
    list.Slots[list.Count] = word;
    skipToWord();
  }
  // The last skipToWord has passed blanks and punctuation, so text left here means a thirteenth
  // word; twelve words and a full stop pass.
  if (list.Count == kMaxWords && pos < text.size()) {
    GameWriteLine("Hold it! There's too many words in your sentence");
    Sentence().StopLine = true;
  }
  // Noise words count toward the twelve: they are dropped only now.
  for (int i = 1; i <= list.Count;) {
    // After a deletion the next word sits in slot i, so i advances only when the word is kept.
    if (IsNoiseWord(list.Slots[i].view()))
      DeleteWord(list, i);
    else
      ++i;
  }
  return list;
}

bool IsNoiseWord(std::string_view word) {
  static constexpr std::string_view kNoise[] = {"THE", "PLEASE", "NOW", "A", "AN", "ITS", "MY"};
  for (std::string_view noise : kNoise)
    if (word == noise) return true;
  return false;
}

void DeleteWord(WordList& list, int slot) {
  if (slot < 1 || slot > list.Count) return;
  for (int i = slot; i < list.Count; ++i) list.Slots[i] = list.Slots[i + 1];
  list.Slots[list.Count] = ShortText{};
  --list.Count;
}

}  // namespace plyx
