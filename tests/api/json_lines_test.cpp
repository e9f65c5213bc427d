/*
 * Sends JSON request texts to a JsonSession over the demo game and compares the JSON that comes
 * back, and checks separately how a stream is split into request lines. The session and the direct
 * calls on game act on the same state, so a request's effect can be checked with SameAsSnapshot.
 * Tests that need a command prompt first call ToFirstCommand, which plays on the game itself and
 * not through the session. Malformed and unusable requests are rows of a table, each run as its
 * own test.
 */
#include "api/json_lines.h"

#include <gtest/gtest.h>

#include <sstream>

#include "api/demo_game.h"
#include "api/transcript_steps.h"
#include "support/case_name.h"

namespace plyx::api::test {
namespace {

class JsonLinesTest : public DemoGame {
 protected:
  Json Ask(const std::string& request) { return session().Answer(request); }
  // Built on first use because game is null until SetUp has run, after the fixture's constructor.
  // Later calls return the same session, so Finished() is asked of the one that answered the quit.
  JsonSession& session() {
    if (!session_) session_ = std::make_unique<JsonSession>(*game);
    return *session_;
  }
  std::unique_ptr<JsonSession> session_;
};

TEST_F(JsonLinesTest, TheWalkthroughWinsOverJsonLines) {
  // ToFirstCommand is not called here: the transcript begins at the opening pause, so its own
  // steps answer that pause and the instructions question.
  const Json greeting = session().Greeting();
  EXPECT_EQ(greeting.begin().key(), "protocol");
  EXPECT_EQ(greeting["protocol"], 1);
  EXPECT_EQ(greeting["state"]["waiting"], "return");
  const Steps walk = ReadTranscriptSteps("hollow/walkthrough-win.transcript");
  EXPECT_EQ(greeting["text"], walk.opening);
  for (const Step& step : walk.steps) {
    // A braced pair that begins with a string becomes an object member, and dump() escapes
    // whatever the typed line holds.
    const Json answer = Ask(Json{{"line", step.line}}.dump());
    EXPECT_EQ(answer["text"], step.text) << step.line;
  }
  // Asking for the state plays no line, so it is still answered once the game has ended.
  const Json end = Ask(R"({"op": "state"})");
  EXPECT_EQ(end["state"]["waiting"], "ended");
  EXPECT_EQ(end["state"]["ending"], "won");
  EXPECT_EQ(end["state"]["score"], 20);
  EXPECT_EQ(end["state"]["possible_score"], 60);
  EXPECT_EQ(end["state"]["moves"], 6);
  EXPECT_EQ(end["state"]["room_name"], "The Moonlit Pool");
}

TEST_F(JsonLinesTest, TheStateNamesWhatIsCarriedAndHere) {
  ToFirstCommand();
  const Json answer = Ask(R"({"line": "get lamp"})");
  EXPECT_EQ(answer["text"], "\nI'm now carrying the tin lamp.\n\nNow what? ");
  // The whole state is compared, so a missing, extra or renamed member fails too. The lamp has
  // moved from things to carried, and the move count from 0 to 1.
  EXPECT_EQ(answer["state"],
            Json::parse(R"({"room": 2, "room_name": "A Quiet Glade", "score": 0, "possible_score": 60,
                            "moves": 1, "carried": [{"number": 200, "name": "lamp", "adjective": "tin"}],
                            "worn": [], "things": [], "creatures": [], "waiting": "command",
                            "prompt": "Now what? "})"));
}

TEST_F(JsonLinesTest, SnapshotRestoreAndPeekLeaveTheStateAsItWas) {
  ToFirstCommand();
  const Json taken = Ask(R"({"op": "snapshot"})");
  // Stops the test here if the member is missing, since the next line reads it from a const
  // object, where the key must exist.
  ASSERT_TRUE(taken.contains("snapshot")) << taken.dump();
  const int id = taken["snapshot"];
  const Json peeked = Ask(R"({"op": "peek", "line": "get lamp"})");
  EXPECT_EQ(peeked["text"], "\nI'm now carrying the tin lamp.\n\nNow what? ");
  EXPECT_EQ(peeked["state"]["moves"], 1);
  // The id from the JSON answer is valid for the game's own call as well. The peek reported one
  // move, yet the game still equals the snapshot.
  EXPECT_TRUE(game->SameAsSnapshot(id));
  // Two real lines change what is carried, the room and the move count, so the restore has
  // something to take back.
  Ask(R"({"line": "get lamp"})");
  Ask(R"({"line": "w"})");
  const Json back = Ask(Json{{"op", "restore"}, {"snapshot", id}}.dump());
  EXPECT_EQ(back["state"]["room"], 2);
  EXPECT_EQ(back["state"]["moves"], 0);
  EXPECT_TRUE(game->SameAsSnapshot(id));
}

TEST_F(JsonLinesTest, TheWorldListsEveryThingAndWhereItIs) {
  ToFirstCommand();
  const Json world = Ask(R"({"op": "world"})")["world"];
  ASSERT_EQ(world["rooms"].size(), 11u);
  EXPECT_EQ(world["rooms"][0]["name"], "A Quiet Glade");
  EXPECT_EQ(world["nouns"][0], Json::parse(R"({"number": 200, "name": "lamp", "adjective": "tin", "location": 2})"));
  // The toad is in room 3 while the player stands in room 2: the list is not limited to the
  // current room.
  EXPECT_EQ(world["creatures"][0], Json::parse(R"({"number": 300, "name": "toad", "adjective": "fat", "location": 3})"));
}

// A bad request gets one error object, and the game goes on untouched.
struct BadRequest {
  const char* name;
  std::string request;
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadRequest; without it a row would be printed as raw bytes.
void PrintTo(const BadRequest& row, std::ostream* out) { *out << row.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class JsonBadRequests : public JsonLinesTest, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(JsonBadRequests, GetsItsErrorAndLeavesTheGameAsItWas) {
  ToFirstCommand();
  Result<int> before = game->TakeSnapshot();
  ASSERT_TRUE(before.value);
  // Equality with the whole object also means that an error answer carries no text or state.
  EXPECT_EQ(Ask(GetParam().request), Json::parse(GetParam().error));
  EXPECT_TRUE(game->SameAsSnapshot(*before.value));
  // The session must still accept a good request after the bad one.
  EXPECT_EQ(Ask(R"({"line": "get lamp"})")["state"]["carried"].size(), 1u);
}

const BadRequest kBadRequests[] = {
    {.name = "malformed JSON", .request = R"({"line": "get lamp")", .error = R"({"error": "the request is not JSON"})"},
    {.name = "not an object", .request = R"(["get lamp"])", .error = R"({"error": "the request must be a JSON object"})"},
    {.name = "line not a string", .request = R"({"line": 7})", .error = R"({"error": "\"line\" must be a string"})"},
    {.name = "op not a string", .request = R"({"op": ["state"]})", .error = R"({"error": "\"op\" must be a string"})"},
    {.name = "neither line nor op", .request = R"({"say": "hello"})",
     .error = R"({"error": "the request has neither \"line\" nor \"op\""})"},
    {.name = "unknown op", .request = R"({"op": "fly"})", .error = R"({"error": "unknown op \"fly\""})"},
    {.name = "unknown snapshot", .request = R"({"op": "restore", "snapshot": 99})",
     .error = R"({"error": "no snapshot 99"})"},
    {.name = "snapshot not a number", .request = R"({"op": "restore", "snapshot": "1"})",
     .error = R"({"error": "\"snapshot\" must be a whole number"})"},
    {.name = "restore without snapshot", .request = R"({"op": "restore"})",
     .error = R"({"error": "the request has no \"snapshot\""})"},
    {.name = "peek without line", .request = R"({"op": "peek"})", .error = R"({"error": "the request has no \"line\""})"},
    {.name = "overlong line",
     .request = R"({"line": ")" + std::string(81, 'x') + R"("})",
     .error = R"({"error": "the line has 81 characters; a line holds at most 80"})"},
    {.name = "control character", .request = R"({"line": "get\u0007lamp"})",
     .error = R"({"error": "the line holds a control character"})"},
    {.name = "character the game cannot show", .request = R"({"line": "get \u4e00"})",
     .error = R"({"error": "the line holds a character the game cannot show"})"},
};

// GoogleTest allows no spaces in test names and the row names have them, so they go through
// RowName.
INSTANTIATE_TEST_SUITE_P(Table, JsonBadRequests, ::testing::ValuesIn(kBadRequests),
                         [](const auto& info) { return test_support::RowName(info.index, info.param.name); });

TEST_F(JsonLinesTest, ARequestAfterTheEndSaysSo) {
  ToFirstCommand();
  Ask(R"({"line": "w"})");
  Ask(R"({"line": "amaranth"})");
  // The delimiter j is needed because the text contains a parenthesis followed by a quote, which
  // would end a plain raw string.
  EXPECT_EQ(Ask(R"({"line": "look"})"), Json::parse(R"j({"error": "the game has ended (won)"})j"));
  EXPECT_EQ(Ask(R"({"op": "valid_actions"})"), Json::parse(R"j({"error": "the game has ended (won)"})j"));
  EXPECT_EQ(Ask(R"({"op": "state"})")["state"]["ending"], "won");
}

TEST_F(JsonLinesTest, QuitEndsTheGameAsAtTheEndOfInput) {
  ToFirstCommand();
  // Unlike the typed line "quit", the op asks for no confirmation and counts no turn: the report
  // says 0 turns.
  const Json bye = Ask(R"({"op": "quit"})");
  EXPECT_TRUE(session().Finished());
  EXPECT_EQ(bye["state"]["ending"], "end_of_input");
  EXPECT_EQ(bye["text"],
            "\nI visited 1 locations (out of 11), in 0 turns.\n"
            "You scored 0 out of a possible 60 points.\n"
            "(This game was SAVEd 0 times and RESTOREd 0 times.)\n");
}

// The request reader: a line cut by the end of input, and one too long.
TEST(JsonRequestLines, ACutLineAndAnOverlongOneAreMarked) {
  // Only the first request ends in a newline; the second is still returned, marked as cut, and the
  // third read finds nothing.
  std::istringstream cut("{\"op\": \"state\"}\n{\"line\": \"lo");
  std::optional<RequestLine> first = ReadRequestLine(cut);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text, "{\"op\": \"state\"}");
  EXPECT_FALSE(first->cut);
  std::optional<RequestLine> second = ReadRequestLine(cut);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->cut);
  EXPECT_FALSE(ReadRequestLine(cut));

  // Five characters past the limit, then a normal request: the rest of the overlong line must be
  // consumed, or the next read would return leftover x's instead of {}.
  std::istringstream longOne(std::string(kLongestRequest + 5, 'x') + "\n{}\n");
  std::optional<RequestLine> overlong = ReadRequestLine(longOne);
  ASSERT_TRUE(overlong);
  EXPECT_TRUE(overlong->overlong);
  EXPECT_EQ(ReadRequestLine(longOne)->text, "{}");
}

}  // namespace
}  // namespace plyx::api::test
