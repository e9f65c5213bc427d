// A transcript of the demo (tests/transcripts) read as the steps of a
// driver: the text before the first typed line, then each typed line with
// the text the game writes after it, up to the next read. The transcripts'
// expected texts were worked out by hand; here they check the library
// layer's answers line by line.
#pragma once
#include <fstream>
#include <string>
#include <vector>

namespace plyx::api::test {

struct Step {
  std::string line;  // as typed
  std::string text;  // what the game writes after it, up to the next read
};

struct Steps {
  std::string opening;
  std::vector<Step> steps;
};

// Reads tests/transcripts/NAME (plain typed lines only).
inline Steps ReadTranscriptSteps(const std::string& name) {
  std::ifstream in(std::string(PLYX_TEST_SOURCE_DIR) + "/transcripts/" + name);
  std::string line;
  while (std::getline(in, line) && line != "---") {
  }
  Steps result;
  std::string* text = &result.opening;
  bool first = true;
  while (std::getline(in, line)) {
    if (line == ">" || line.rfind("> ", 0) == 0) {
      std::string typed = line.size() > 2 ? line.substr(2) : std::string();
      if (const std::size_t arrow = typed.find(" => "); arrow != std::string::npos) typed.resize(arrow);
      result.steps.push_back({typed, {}});
      text = &result.steps.back().text;
      first = true;
      continue;
    }
    // The line of a read ends with the echo, not in the text.
    if (!first) *text += '\n';
    *text += line;
    first = false;
  }
  // The transcripts' last line is a whole line.
  if (!first) *text += '\n';
  return result;
}


}  // namespace plyx::api::test
