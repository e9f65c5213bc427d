#include <gtest/gtest.h>

#include "session/startup.h"

namespace plyx {
namespace {

struct ArgumentsCase {
  std::vector<std::string> arguments;
  bool usage;
  std::string game;
  bool echoUpper;
  bool video;
};

TEST(Arguments, Table) {
  const ArgumentsCase cases[] = {
      {{}, true, "", true, false},
      {{"HELP"}, true, "", true, false},
      {{"help"}, true, "", true, false},
      {{"?"}, true, "", true, false},
      {{"crypt"}, false, "crypt", true, false},
      {{"  crypt  "}, false, "crypt", true, false},
      {{"crypt", "L", "B"}, false, "crypt", false, true},
      {{"crypt", "/l", "/b"}, false, "crypt", false, true},
      {{"crypt", "/B", "/L"}, false, "crypt", false, true},
      {{"crypt", "l"}, false, "crypt", false, false},
      {{"crypt", "b"}, false, "crypt", true, true},
      {{"crypt", " /L "}, false, "crypt", false, false},
      // An option before the game name is taken as the name; the name is
      // then an extra word.
      {{"/L", "crypt"}, true, "", true, false},
      {{"crypt", "extra"}, true, "", true, false},
      {{"crypt", "extra", "/L"}, true, "", false, false},
      {{"crypt", "/L", "extra"}, true, "", false, false},
      {{"crypt", "/L", "/B", "extra"}, true, "", false, true},
      {{"crypt", "/X"}, true, "", true, false},
      {{"HELP", "/L"}, true, "", false, false},
      // An option word alone is a game name.
      {{"/L"}, false, "/L", true, false},
      // The name keeps its case and its whole length.
      {{"Games/VeryLongDirectoryName/Crypt"}, false, "Games/VeryLongDirectoryName/Crypt", true, false},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const auto& a : c.arguments) line += "[" + a + "]";
    SCOPED_TRACE(line);
    ArgumentChoice choice = ChooseFromArguments(c.arguments);
    EXPECT_EQ(choice.showUsage, c.usage);
    if (!c.usage) {
      EXPECT_EQ(choice.gameName, c.game);
    }
    EXPECT_EQ(choice.echoUpperCase, c.echoUpper);
    EXPECT_EQ(choice.videoServices, c.video);
  }
}

}  // namespace
}  // namespace plyx
