// The token reference of the source format (FORMAT.md) and of its manual
// page names every token of the engine's table once, by its number and
// name, with as many parameters as the engine reads.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <map>
#include <vector>
#include <sstream>
#include <string>

#include "engine/token_table.h"

namespace plyx {
namespace {

// What a document says of one token number; rows counts how often that number turns up, so a token
// listed twice fails although its name is right.
struct Entry {
  std::string name;
  int parameters = 0;
  int rows = 0;
};

// A file that cannot be opened gives no lines, so the callers find no entries and each token is
// then reported as lacking.
std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Strips blanks only, not tabs. For "  ab " the first letter is at 2 and the last at 3, so 3 - 2 +
// 1 = 2 characters are kept; a text of blanks alone gives an empty string.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Guards std::stoi in both tests: an empty text is refused, as are signs and blanks.
bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The search goes on after the end of each match, so matches do not overlap. The part must not be
// empty, or the position would never move on.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Looks up each engine token in what a document gave. A missing token is reported and the loop
// goes on, so one run lists every gap; only a hole in the engine's own table ends it early.
void ExpectEveryToken(const std::map<int, Entry>& found, const std::string& where) {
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
  // The loop above asks only for numbers the engine has; the size shows numbers beyond them.
  EXPECT_EQ(found.size(), static_cast<std::size_t>(kTokenCount)) << where << " names tokens the engine lacks";
}

TEST(TokenReference, TheFormatsTableNamesEveryTokenWithItsParameters) {
  // | 153 | `ChangeExit` | DIRECTION ROOM | what it does |
  std::map<int, Entry> found;
  for (const std::string& line : LinesOf(PLYX_TEST_SOURCE_DIR "/../tools/gamewriter/FORMAT.md")) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    // The bar that opens a row gives an empty cell 0, and the one that closes it adds no cell, so
    // a row has five: empty, number, name, parameters, description.
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(Trimmed(cell));
    // Headings, rulers and other tables fail one of these tests and are passed over. The length of
    // 3 leaves at least one character between the backquotes.
    if (line.rfind("| ", 0) != 0 || cells.size() != 5 || !AllDigits(cells[1]) || cells[2].size() < 3 ||
        cells[2].front() != '`' || cells[2].back() != '`')
      continue;
    Entry& entry = found[std::stoi(cells[1])];
    entry.name = cells[2].substr(1, cells[2].size() - 2);
    std::istringstream words(cells[3]);
    // A lone dash in the cell means no parameters and adds 0; each other word adds 1.
    for (std::string word; words >> word;) entry.parameters += word != "\u2014";
    ++entry.rows;
  }
  ExpectEveryToken(found, "FORMAT.md");
}

TEST(TokenReference, TheManualPageNamesEveryTokenWithItsParameters) {
  // .TP / \fBChangeExit\fP \fIDIRECTION\fP \fIROOM\fP / (153) what it does.
  const std::vector<std::string> lines = LinesOf(PLYX_TEST_SOURCE_DIR "/../man/plyx-gamewriter.5");
  std::map<int, Entry> found;
  // Written as i + 2 < size so that a file of fewer than three lines runs no turn; size - 2 would
  // wrap round.
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const std::string& head = lines[i + 1];
    const std::string& text = lines[i + 2];
    if (lines[i] != ".TP" || text.size() < 3 || text[0] != '(') continue;
    const std::size_t close = text.find(") ");
    // For "(153) what" the bracket closes at 4, so the three characters from 1 are the number.
    if (close == std::string::npos || !AllDigits(text.substr(1, close - 1))) continue;
    Entry& entry = found[std::stoi(text.substr(1, close - 1))];
    // A head in the .B form has no parameters, so the count stays 0; in the other form each change
    // to italics is one parameter.
    if (head.rfind(".B ", 0) == 0) {
      entry.name = head.substr(3);
    } else if (head.rfind("\\fB", 0) == 0 && head.find("\\fP") != std::string::npos) {
      entry.name = head.substr(3, head.find("\\fP") - 3);
      entry.parameters = Count(head, "\\fI");
    }
    ++entry.rows;
  }
  ExpectEveryToken(found, "plyx-gamewriter(5)");
}

}  // namespace
}  // namespace plyx
