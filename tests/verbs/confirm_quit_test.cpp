// The quit question: only the whole answer Y or YES quits.
#include "verbs/confirm_quit.h"

#include <gtest/gtest.h>

#include <string>

#include "console/game_output.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "support/scripted.h"

namespace plyx {
namespace {

// Types each answer into a scripted console, runs ConfirmQuit and checks two results together: the
// full console text, with the answer echoed in capitals, and the verb left in the sentence.
struct QuitCase {
  const char* typed;
  const char* echo;
  bool quits;
};

const QuitCase kCases[] = {
    {"y", "Y", true},          {"Y", "Y", true},          {"yes", "YES", true},
    {"", "", false},           {"n", "N", false},         {"no", "NO", false},
    {"ye", "YE", false},       {"yess", "YESS", false},   {"yes please", "YES PLEASE", false},
    {"y y", "Y Y", false},
};

TEST(ConfirmQuitTest, OnlyYOrYesQuits) {
  for (const QuitCase& c : kCases) {
    test_support::UseScriptedConsole console(std::string(c.typed) + "\r");
    ResetSentence();
    OpenGameOutput();
    // Set by hand because ConfirmQuit is called here without the parser. Quitting leaves QUIT in
    // place and a refusal puts qwerty there, so the answer "ye" ends with qwerty.
    Sentence().ParsedVerb = "QUIT";
    ConfirmQuit();
    std::string expected = std::string("YOU WANT TO QUIT!?! Are you sure? (y/n) ") + c.echo + "\n";
    if (c.quits) expected += "OK - quitting game.\n";
    EXPECT_EQ(console.console.Text(), expected) << c.typed;
    EXPECT_EQ(Sentence().ParsedVerb.str(), c.quits ? "QUIT" : "qwerty") << c.typed;
  }
}

}  // namespace
}  // namespace plyx
