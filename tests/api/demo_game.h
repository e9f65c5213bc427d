// The demo game written into a scratch directory of the test's own and
// opened through the library layer.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "api/game.h"
#include "support/scratch_dir.h"

namespace plyx::api::test {

class DemoGame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    std::ifstream in(PLYX_TEST_SOURCE_DIR "/../games/hollow/hollow.game");
    std::ostringstream source;
    source << in.rdbuf();
    ASSERT_TRUE(test_support::WriteGameHere(source.str(), error)) << error;
    Result<std::unique_ptr<Game>> opened = Game::Open("HOLLOW", 1);
    ASSERT_TRUE(opened.value) << opened.error;
    game = std::move(*opened.value);
  }
  void TearDown() override { game.reset(); }

  // Plays the line, which must be accepted.
  Answer Play(const std::string& line) {
    Result<Answer> answer = game->Play(line);
    EXPECT_TRUE(answer.value) << line << ": " << answer.error;
    return answer.value ? *answer.value : Answer{};
  }
  // Past the introduction's pause and the instructions question.
  void ToFirstCommand() {
    Play("");
    Play("n");
  }

  test_support::ScratchDirectory directory;
  std::unique_ptr<Game> game;
};

}  // namespace plyx::api::test
