#include "database/word_index.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "database/world.h"

namespace plyx {
namespace {

struct WordHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
};

struct WordIndex {
  bool built = false;
  std::unordered_map<std::string, std::vector<int16>, WordHash, std::equal_to<>> things;
  std::unordered_map<std::string, int, WordHash, std::equal_to<>> verbs;
};

WordIndex g_index;

void Add(std::string_view word, int thing) {
  std::vector<int16>& list = g_index.things[std::string(word)];
  // A synonym written twice names its thing once.
  if (list.empty() || list.back() != thing) list.push_back(static_cast<int16>(thing));
}

// Every run of non-blank characters with a blank on either side: the words
// w for which a blank, w and a blank occur in the list.
template <typename Visit>
void ForEachListedWord(std::string_view list, Visit visit) {
  std::size_t at = 0;
  while (at < list.size()) {
    if (list[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = list.find(' ', at);
    if (end == std::string_view::npos) break;  // no blank after the last word
    if (at > 0) visit(list.substr(at, end - at));
    at = end;
  }
}

// The words that a thing answers to: with synonyms, every word listed in
// them; otherwise the whole name, when it holds no blank (a word with a
// blank is never looked up here).
void AddWords(int thing, bool hasSynonyms, std::string_view synonyms, std::string_view name) {
  if (!hasSynonyms) {
    if (!name.empty() && name.find(' ') == std::string_view::npos) Add(name, thing);
    return;
  }
  ForEachListedWord(synonyms, [&](std::string_view word) { Add(word, thing); });
}

}  // namespace

void BuildWordIndex() {
  ForgetWordIndex();
  for (int n = 200; n <= State().MaxNoun && n <= kMaxNounLimit; ++n)
    if (const NounRecord* noun = NounAt(n))
      AddWords(n, noun->HasSynonyms, noun->Synonyms.view(), noun->Name.view());
  for (int c = 300; c <= State().MaxCreature && c <= kMaxCreatureLimit; ++c)
    if (const CreatureRecord* creature = CreatureAt(c))
      AddWords(c, creature->HasSynonyms, creature->Synonyms.view(), creature->Name.view());
  // Ascending, so that a word given to several verbs ends with the highest.
  for (int v = 1; v <= kLastVerb; ++v)
    ForEachListedWord(Tables().VerbSynonyms[static_cast<std::size_t>(v)].view(),
                      [&](std::string_view word) { g_index.verbs[std::string(word)] = v; });
  g_index.built = true;
}

void ForgetWordIndex() {
  g_index.things.clear();
  g_index.verbs.clear();
  g_index.built = false;
}

bool IndexedThingsNamed(std::string_view word, std::span<const int16>& things) {
  if (!g_index.built || word.empty() || word.find(' ') != std::string_view::npos) return false;
  const auto found = g_index.things.find(word);
  if (found == g_index.things.end())
    things = {};
  else
    things = found->second;
  return true;
}

}  // namespace plyx

namespace plyx {

bool IndexedVerbSynonym(std::string_view word, int& verb) {
  if (!g_index.built || word.empty() || word.find(' ') != std::string_view::npos) return false;
  const auto found = g_index.verbs.find(word);
  verb = found == g_index.verbs.end() ? 0 : found->second;
  return true;
}

}  // namespace plyx
