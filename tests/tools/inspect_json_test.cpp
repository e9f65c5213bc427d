// plyx-inspect --json: one line of JSON that holds the game's fields,
// texts in UTF-8 and tokens by name, read back by nlohmann-json.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "gamewriter/gamewriter.h"
#include "inspect/inspect.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

TEST(InspectJson, HoldsTheGameAsWellFormedJson) {
  test_support::ScratchDirectory scratch;
  std::string error;
  ASSERT_TRUE(gamewriter::WriteGameFromSource(
      "game J\nstart hall\nroom hall\n  name Hall \"Caf\x82\"\n  north 7\n  description\n  | Tab\there.\n"
      "noun lamp\n  location hall\n  weight 3\ncommand GET LAMP\n  InRoom hall\n  ShowMessage 1\n",
      ".", error))
      << error;
  ASSERT_TRUE(inspect::LoadForInspection("J", error)) << error;
  const std::string text = inspect::JsonOf(inspect::ModelOfLoadedGame());
  // One JSON value on one line.
  ASSERT_EQ(text.find('\n'), text.size() - 1) << text;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  ASSERT_FALSE(json.is_discarded()) << text;
  EXPECT_EQ(json["game"], "J");
  const nlohmann::json& room = json["rooms"][0];
  // Code page 437 byte 0x82 is U+00E9; the quotes and the tab come back
  // as they were written.
  EXPECT_EQ(room["name"], "Hall \"Caf\xC3\xA9\"");
  EXPECT_EQ(room["exits"]["north"], 7);
  EXPECT_EQ(room["exits"]["south"], 0);
  EXPECT_EQ(room["description"], nlohmann::json::array({"Tab\there."}));
  EXPECT_EQ(json["nouns"][0]["location"], 2);
  EXPECT_EQ(json["nouns"][0]["weight"], 3);
  EXPECT_EQ(json["commands"][0]["tokens"],
            nlohmann::json::parse(R"([{"slot": 1, "token": "InRoom", "parameters": [2]},
                                      {"slot": 3, "token": "ShowMessage", "parameters": [1]}])"));
  // The members stay in the order of the game's source.
  EXPECT_EQ(text.rfind("{\"game\":\"J\",\"start\":", 0), 0u) << text;
}

}  // namespace
}  // namespace plyx
