// The words of the author's tools' command lines and files.
#pragma once
#include <string>
#include <string_view>

namespace plyx::author {

// "--name=value": true with the value when `word` is that option.
bool OptionValue(const std::string& word, const std::string& name, std::string& value);

// A whole decimal number from 0 to `most`, nothing else in the text.
bool WholeNumber(std::string_view text, unsigned long most, unsigned long& value);

}  // namespace plyx::author
