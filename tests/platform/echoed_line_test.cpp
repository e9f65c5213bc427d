// The line input of the consoles that show it on their own screen (the
// terminal, and the web page in either mode).
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/scripted/scripted_console.h"

namespace plyx {
namespace {

struct EchoedLineCase {
  std::string name;
  std::string keys;
  bool backspaceEdits;
  std::string line;
  std::string echoed;
};

void PrintTo(const EchoedLineCase& c, std::ostream* os) { *os << c.name; }

class EchoedLine : public ::testing::TestWithParam<EchoedLineCase> {};

TEST_P(EchoedLine, KeepsAndEchoes) {
  const EchoedLineCase& c = GetParam();
  ScriptedConsole console(c.keys);
  EXPECT_EQ(ReadEchoedLine(console, c.backspaceEdits), c.line);
  EXPECT_EQ(console.Written(), c.echoed);
}

const std::string k80(80, 'a');
const std::string k5(5, 'b');

INSTANTIATE_TEST_SUITE_P(
    Cases, EchoedLine,
    ::testing::Values(
        EchoedLineCase{"ReturnEndsTheLineUnechoed", "look\rx", true, "look", "look"},
        EchoedLineCase{"AnExtendedKeyTypesNothing", std::string("n\0Ho\r", 5), true, "no", "no"},
        EchoedLineCase{"BackspaceTakesOneBack", "ab\bc\r", true, "ac", "ab\b \bc"},
        EchoedLineCase{"BackspaceOnNothingDoesNothing", "\ba\r", true, "a", "a"},
        EchoedLineCase{"BackspaceIsACharacterWhereItDoesNotEdit", "ab\b\r", false, "ab\b", "ab\b"},
        // Past the kept characters Backspace first takes back what was
        // shown and let go, then the kept ones.
        EchoedLineCase{"BackspacePastTheKeptCharacters", k80 + k5 + std::string(6, '\b') + "c\r", true,
                       std::string(79, 'a') + "c",
                       k80 + k5 + [] {
                         std::string wipes;
                         for (int i = 0; i < 6; ++i) wipes += "\b \b";
                         return wipes;
                       }() + "c"}),
    [](const ::testing::TestParamInfo<EchoedLineCase>& info) { return info.param.name; });

}  // namespace
}  // namespace plyx
