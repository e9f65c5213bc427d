/*
 * Tells which class a typed word belongs to, from fixed word lists and from the names and synonyms
 * of the nouns and creatures. The classes overlap: a word can name a noun and a creature at once,
 * and ANY is both a preposition and a special noun, so the order in which a caller asks matters.
 */
#include "parser/word_classes.h"

#include <cstdint>
#include <optional>
#include <string>

#include "database/record_ranges.h"
#include "database/text.h"
#include "database/world.h"

namespace plyx {
namespace {

template <std::size_t N>
bool OneOf(std::string_view word, const std::string_view (&choices)[N]) {
  for (std::string_view choice : choices)
    if (word == choice) return true;
  return false;
}

constexpr std::string_view kPrepositions[] = {
    "TO",     "INTO",   "WITH",   "FOR",   "FROM",   "AT",      "ABOUT", "ANY",
    "BEHIND", "ACROSS", "OVER",   "UNDER", "BY",     "BESIDE",  "NEAR",  "INSIDE",
    "THROUGH", "THRU",  "DOWN",   "UP",    "OFF",    "ON",      "IN",
};
constexpr std::string_view kPrepositionVerbs[] = {"UNLOCK", "LOCK", "ASK", "TELL", "PUT", "FIRE"};
// Accepted as nouns without naming a thing.
constexpr std::string_view kSpecialNouns[] = {
    "ALL", "EXITS", "DOORS",  "GAME", "IT",  "THEM", "HIM",
    "HER", "VERB",  "NAME",   "NOUN", "OBJECT", "ANY", "DOOR",
};
constexpr std::string_view kPronouns[] = {"HER", "HIM", "THEM", "IT"};

bool MatchesWords(bool hasSynonyms, std::string_view synonyms, std::string_view name,
                  std::string_view word) {
  // A thing with synonyms answers only to those, so its own name counts only if it is listed too.
  // The blanks round the word keep LAMP from matching inside LAMPSHADE.
  if (!hasSynonyms) return name == word;
  std::string padded = " ";
  padded += word;
  padded += ' ';
  return synonyms.find(padded) != std::string_view::npos;
}

// Decimal digits only, with a value that fits in 31 bits.
bool IsWholeNumber(std::string_view w) {
  std::optional<std::int64_t> value = DecimalValue(w, Signs::None);
  // 2147483647 still passes and 2147483648 does not.
  return value && *value <= 2147483647LL;
}

}  // namespace

bool NameMatches(int thing, std::string_view word) {
  if (const NounRecord* noun = NounAt(thing))
    return MatchesWords(noun->HasSynonyms, noun->Synonyms.view(), noun->Name.view(), word);
  if (const CreatureRecord* creature = CreatureAt(thing))
    return MatchesWords(creature->HasSynonyms, creature->Synonyms.view(), creature->Name.view(),
                        word);
  return false;
}

bool IsNounWord(std::string_view word) {
  const std::string w = TrimmedUpper(word);
  if (IsWholeNumber(w)) return true;
  bool named = false;
  // The visitor gives false at the first noun, which ends the walk with named true; a word that
  // only creatures answer to leaves it false.
  if (!w.empty()) ForEachThingNamed(w, [&](int thing) { return !(named = IsNoun(thing)); });
  return named || OneOf(w, kSpecialNouns);
}

// Unlike in IsNounWord, the word is neither trimmed nor put in capitals here, so it must arrive in
// the form the records use.
bool IsCreatureWord(std::string_view word) {
  if (word.empty()) return false;
  bool named = false;
  ForEachThingNamed(word, [&](int thing) { return !(named = IsCreature(thing)); });
  return named;
}

bool IsNounOrCreature(std::string_view word) { return IsNounWord(word) || IsCreatureWord(word); }

bool IsPreposition(std::string_view word) { return OneOf(word, kPrepositions); }

bool NeedsPrepositionObject(std::string_view verb) { return OneOf(verb, kPrepositionVerbs); }

bool IsPronoun(std::string_view word) { return OneOf(word, kPronouns); }

}  // namespace plyx
