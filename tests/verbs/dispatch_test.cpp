// The dispatcher's own lines: the door object bypasses the transcript, and
// an empty or borrowed blank verb says nothing.
#include "verbs/dispatch.h"

#include <gtest/gtest.h>

#include "console/game_output.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "support/memory_world.h"
#include "support/scripted.h"

namespace plyx {
namespace {

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::StartMemoryWorld(2, 199, 0);
    InitVerbTable();
    ResetSentence();
    OpenGameOutput();
    scripted.console.SetPrinterStatus(0, 0x90);
  }
  test::UseScriptedConsole scripted;
};

TEST_F(DispatchTest, DoorLinesNeverReachThePrinter) {
  State().ScriptingOn = true;
  DispatchVerb("UNLOCK", "CHEST", "WITH", "DOOR");
  EXPECT_EQ(scripted.console.Text(),
            "To unlock the chest with the door suddenly seems rather useless,\n"
            "so let's not, right this moment.\n");
  EXPECT_EQ(scripted.console.Printed(0), "");
}

TEST_F(DispatchTest, OtherLinesReachThePrinterWhileScripting) {
  State().ScriptingOn = true;
  DispatchVerb("WAIT", "", "", "");
  EXPECT_EQ(scripted.console.Printed(0), "Time passes...\r\n");
}

TEST_F(DispatchTest, NoVerbSaysNothing) {
  for (const char* verb : {"", " "}) {
    DispatchVerb(verb, "LAMP", "", "");
    EXPECT_EQ(scripted.console.Text(), "") << "verb \"" << verb << "\"";
  }
}

}  // namespace
}  // namespace plyx
