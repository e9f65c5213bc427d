// The parser tests' world: the fixture game loaded, a scripted console
// capturing everything written, and a typed line run through the parser
// the way the main loop runs it, cut into commands by the main loop's own
// CutCommand.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/analyse.h"
#include "parser/find_object.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "platform/scripted/scripted_console.h"
#include "session/line_commands.h"
#include "session/turn_state.h"
#include "support/fixture_game.h"
#include "support/fresh_state.h"

namespace plyx::test_support {

class ParserWorld : public FreshProgram {
 protected:
  void SetUp() override {
    FreshProgram::SetUp();
    std::string error;
    ASSERT_TRUE(game_.Load("parser/fixture.game", "PARSE", error)) << error;
  }

  // Normalises the line, takes off the addressee, cuts it into simple
  // commands and analyses them in turn until one fails; the sentence
  // after each command.
  std::vector<SentenceState> RunLine(const std::string& typed) {
    SentenceState& s = Sentence();
    s.PreviousVerb = " ";
    std::string line = typed.substr(0, 80);
    NormaliseLine(line);
    FindAddressee(line);
    s.SeveralCommands = false;
    s.RestOfLine = line;
    std::vector<SentenceState> after;
    for (;;) {
      const LineText command = CutCommand();
      const bool more = Turn().MoreCommands;
      AnalyseCommand(command);
      s.PreviousVerb = s.ParsedVerb;
      after.push_back(s);
      if (!more || s.StopLine) break;
    }
    return after;
  }

  std::string Output() const { return console_.Text(); }

  FixtureGame game_;
};

}  // namespace plyx::test_support
