#include <gtest/gtest.h>

#include <iostream>

#include "api/demo_game.h"
#include "api/game.h"

namespace plyx::api::test {
namespace {

using ValidActionsTest = DemoGame;

TEST_F(ValidActionsTest, Dump) {
  ToFirstCommand();
  for (const char* line : {"", "get lamp", "light lamp", "n", "d"}) {
    if (*line) Play(line);
    Result<std::vector<ValidAction>> actions = game->ValidActions();
    ASSERT_TRUE(actions.value) << actions.error;
    std::cout << "after " << line << ":";
    for (const ValidAction& a : *actions.value) {
      std::cout << " [" << a.line;
      for (const auto& s : a.sameAs) std::cout << " = " << s;
      std::cout << "]";
    }
    std::cout << "\n";
  }
}

}  // namespace
}  // namespace plyx::api::test
