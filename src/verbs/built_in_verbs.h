// The built-in verbs: each verb word with whether it needs a noun and the
// handler that does it. The dispatcher and anything that lists what a
// player can do read this one table.
#pragma once
#include <span>
#include <string_view>

namespace plyx {

// The four parsed words of a sentence, each in upper case.
struct VerbWords {
  std::string_view verb;
  std::string_view noun;
  std::string_view preposition;
  std::string_view object;
};

struct BuiltInVerb {
  std::string_view name;
  // The row applies only when the noun is this word (SHOW SCORE); empty
  // for any noun.
  std::string_view onlyNoun{};
  // Without a noun the player is asked for one instead.
  bool needsNoun;
  void (*handle)(const VerbWords& words);
};

// Every built-in verb, movement aside (it has its own test of the verb).
std::span<const BuiltInVerb> BuiltInVerbs();

// The row for these words, or nullptr when no built-in verb takes them.
const BuiltInVerb* FindBuiltInVerb(std::string_view verb, std::string_view noun);

}  // namespace plyx
