// plyx-inspect --json: well-formed JSON that holds the game's fields,
// texts in UTF-8 and tokens by name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gamewriter/gamewriter.h"
#include "inspect/inspect.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

// A strict reader of one JSON value: true when `text` is exactly one.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}
  // Reads one value by recursive descent and then demands the end of the text, so anything left
  // over after a complete value is an error.
  bool Whole() {
    Blanks();
    if (!Value()) return false;
    Blanks();
    return at_ == s_.size();
  }

 private:
  void Blanks() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n')) ++at_;
  }
  // Moves on only when the character matches, so a failed call can serve as a test for an optional
  // comma or closing bracket.
  bool Eat(char c) {
    Blanks();
    if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
    return false;
  }
  bool String() {
    if (!Eat('"')) return false;
    while (at_ < s_.size() && s_[at_] != '"') {
      if (static_cast<unsigned char>(s_[at_]) < 0x20) return false;
      // Skips the backslash along with the character after it, so an escaped quote does not end
      // the string. Which escape it is goes unchecked.
      if (s_[at_] == '\\') ++at_;
      ++at_;
    }
    return Eat('"');
  }
  bool Value() {
    Blanks();
    if (at_ >= s_.size()) return false;
    char c = s_[at_];
    if (c == '"') return String();
    if (c == '{' || c == '[') {
      char close = c == '{' ? '}' : ']';
      ++at_;
      // The empty object or array is settled first, because the loop below demands at least one
      // member, and another after each comma; a trailing comma therefore fails.
      if (Eat(close)) return true;
      do {
        if (c == '{' && !(String() && Eat(':'))) return false;
        if (!Value()) return false;
      } while (Eat(','));
      return Eat(close);
    }
    // Only true, false and whole numbers are left to accept; null and fractions count as errors.
    for (const char* word : {"true", "false"})
      if (s_.compare(at_, std::strlen(word), word) == 0) return at_ += std::strlen(word), true;
    std::size_t start = at_;
    if (s_[at_] == '-') ++at_;
    while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
    // At least one digit is needed: a lone minus moves the position but is still the last
    // character read.
    return at_ > start && s_[at_ - 1] != '-';
  }
  // Only a reference, so the text must outlive the reader.
  const std::string& s_;
  std::size_t at_ = 0;
};

TEST(InspectJson, HoldsTheGameAsWellFormedJson) {
  test_support::ScratchDirectory scratch;
  std::string error;
  ASSERT_TRUE(gamewriter::WriteGameFromSource(
      "game J\nstart hall\nroom hall\n  name Hall \"Caf\x82\"\n  north 7\n  description\n  | Tab\there.\n"
      "noun lamp\n  location hall\n  weight 3\ncommand GET LAMP\n  InRoom hall\n  ShowMessage 1\n",
      ".", error))
      << error;
  ASSERT_TRUE(inspect::LoadForInspection("J", error)) << error;
  std::string json = inspect::JsonOf(inspect::ModelOfLoadedGame());
  EXPECT_TRUE(JsonReader(json).Whole()) << json;
  // Fragments are searched for, not the whole text. InRoom sits in slot 1 and its parameter in
  // slot 2, which puts ShowMessage in slot 3. Room 7 does not exist, but the exit is still shown
  // as given.
  for (const char* part : {
           "\"game\":\"J\"",
           // Code page 437 byte 0x82 is U+00E9; a quote and a tab escaped.
           "\"name\":\"Hall \\\"Caf\xC3\xA9\\\"\"",
           "\"exits\":{\"north\":7,\"south\":0,",
           "\"description\":[\"Tab\\u0009here.\"]",
           "\"location\":2,",
           "\"weight\":3,",
           "\"tokens\":[{\"slot\":1,\"token\":\"InRoom\",\"parameters\":[2]},"
           "{\"slot\":3,\"token\":\"ShowMessage\",\"parameters\":[1]}]",
       })
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
}

}  // namespace
}  // namespace plyx
