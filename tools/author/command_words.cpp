/*
 * Splits "--name=value" words and reads bounded whole numbers; both functions answer true or false
 * and hand the result back by reference, leaving the error message to the caller.
 */
#include "command_words.h"

#include <charconv>

namespace plyx::author {

bool OptionValue(const std::string& word, const std::string& name, std::string& value) {
  // `value` stays untouched here; "--seed=" does match and gives an empty value.
  if (word.rfind(name + "=", 0) != 0) return false;
  value = word.substr(name.size() + 1);
  return true;
}

bool WholeNumber(std::string_view text, unsigned long most, unsigned long& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early refuses "12x", and the error code refuses overflow and a minus sign. `value`
  // may already be written when the answer is false, as for a number above `most`.
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && value <= most;
}

}  // namespace plyx::author
