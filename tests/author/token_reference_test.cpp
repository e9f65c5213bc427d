// The token reference of the source format (FORMAT.md) and of its manual
// page names every token of the engine's table once, by its number and
// name, with as many parameters as the engine reads.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "engine/token_table.h"

namespace plyx {
namespace {

struct Entry {
  std::string name;
  int parameters = 0;
  int rows = 0;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int WordsIn(const std::string& text, const std::regex& word) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), word), std::sregex_iterator()));
}

void ExpectEveryToken(const std::map<int, Entry>& found, const std::string& where) {
  InitTokenParamCount();
  for (int n = 0; n <= kLastToken; ++n) {
    const TokenInfo* token = TokenByNumber(n);
    ASSERT_NE(token, nullptr) << n;
    auto entry = found.find(n);
    if (entry == found.end()) {
      ADD_FAILURE() << where << " lacks token " << n << " " << token->Name;
      continue;
    }
    EXPECT_EQ(entry->second.name, token->Name) << where << ", token " << n;
    EXPECT_EQ(entry->second.parameters, token->Parameters) << where << ", token " << n << " " << token->Name;
    EXPECT_EQ(entry->second.rows, 1) << where << ", token " << n << " " << token->Name;
  }
  EXPECT_EQ(found.size(), static_cast<std::size_t>(kTokenCount)) << where << " names tokens the engine lacks";
}

TEST(TokenReference, TheFormatsTableNamesEveryTokenWithItsParameters) {
  const std::string text = ReadAll(PLYX_TEST_SOURCE_DIR "/../tools/gamewriter/FORMAT.md");
  ASSERT_FALSE(text.empty());
  // | 153 | `ChangeExit` | DIRECTION ROOM | what it does |
  const std::regex row(R"(\n\| (\d+) \| `(\w+)` \| ([^|]*) \| [^|\n]+ \|)");
  const std::regex word(R"([A-Z]+)");
  std::map<int, Entry> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), row); match != std::sregex_iterator(); ++match) {
    Entry& entry = found[std::stoi((*match)[1])];
    entry.name = (*match)[2];
    entry.parameters = WordsIn((*match)[3], word);
    ++entry.rows;
  }
  ExpectEveryToken(found, "FORMAT.md");
}

TEST(TokenReference, TheManualPageNamesEveryTokenWithItsParameters) {
  const std::string text = ReadAll(PLYX_TEST_SOURCE_DIR "/../man/plyx-gamewriter.5");
  ASSERT_FALSE(text.empty());
  // .TP / \fBChangeExit\fP \fIDIRECTION\fP \fIROOM\fP / (153) what it does.
  const std::regex entry(R"(\n\.TP\n(?:\.B (\w+)|\\fB(\w+)\\fP((?: \\fI\w+\\fP)*))\n\((\d+)\) )");
  const std::regex parameter(R"(\\fI\w+\\fP)");
  std::map<int, Entry> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), entry); match != std::sregex_iterator(); ++match) {
    Entry& e = found[std::stoi((*match)[4])];
    e.name = (*match)[1].matched ? (*match)[1] : (*match)[2];
    e.parameters = WordsIn((*match)[3], parameter);
    ++e.rows;
  }
  ExpectEveryToken(found, "plyx-gamewriter(5)");
}

}  // namespace
}  // namespace plyx
