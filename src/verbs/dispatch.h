// The hand-over of a command to the built-in verbs: the presence check and
// the dispatcher.
#pragma once
#include <string_view>

namespace plyx {

// Clears SentencePending, and sets it again only when the noun and then
// the object are at hand (or are doors, or name nothing); otherwise says
// which one is not here.
void CheckPresence(std::string_view noun, std::string_view object);

// Runs the built-in verb for the four parsed words, in the fixed order of
// tests: the door object, movement, the verbs that need no noun, the noun
// check, the verbs that need one, and the refusal.
void DispatchVerb(std::string_view verb, std::string_view noun, std::string_view preposition,
                  std::string_view object);

}  // namespace plyx
