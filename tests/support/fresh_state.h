// Every piece of the program's state at its initial value, and the base of
// the test fixtures that play a game, so that no test sees what another
// left behind and no fixture needs its own list of what to reset.
#pragma once
#include <gtest/gtest.h>

#include "platform/scripted/scripted_console.h"

namespace plyx::test_support {

// The program's whole state as ResetProgramState gives it, with an idle
// console current.
void ResetEverything();

// Everything reset before each test, a scripted console (console_) as the
// console with the game output opened on it, and an idle console after
// it. A fixture that loads a game does so in its own SetUp after this
// one's.
class FreshProgram : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedConsole console_;
};

}  // namespace plyx::test_support
