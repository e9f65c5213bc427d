// plyx-inspect --check: nothing on a clean game, and for each kind of
// inconsistency one broken game and the line that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gamewriter/gamewriter.h"
#include "inspect/inspect.h"
#include "support/case_name.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDirectory;

// A small clean game; each case adds lines to one of its sections.
std::string Game(const std::string& head, const std::string& hall, const std::string& lamp,
                 const std::string& tail) {
  // The order of the pieces matters. `hall` goes in ahead of the hall's description, `lamp` comes
  // after the lamp's own location so that a second location line replaces the first, and `tail`
  // may open new blocks or give a line such as start again. The expected lines below rely on the
  // numbers this layout yields: the hall is room 2, the lamp noun 200 and GET LAMP command 1, so
  // the first noun, creature or command added in `tail` is 201, 301 or 2.
  return "game T\nstart hall\n" + head +
         "room hall\n  name Hall\n  north cellar\n  east message blocked\n" + hall +
         "  description\n  | A hall.\n"
         "room cellar\n  name Cellar\n  south hall\n"
         "noun lamp\n  short a lamp\n  location hall\n" + lamp +
         "creature cat\n  short A cat.\n  location cellar\n  weapon lamp\n"
         "message blocked\n| Blocked.\n"
         "command GET LAMP\n  InRoom hall\n  ShowMessage blocked\n  DoneWithTurn\n" + tail;
}

// Both the writing and the loading use relative paths, so the scratch directory must be in place
// as the current one before either runs. A refusal by the writer or the loader comes back as a
// single entry with the reason in it. A source that never became a game therefore cannot pass for
// a clean one, and a failing case prints why.
std::vector<std::string> Check(const std::string& source, std::string& error) {
  ScratchDirectory scratch;
  std::vector<std::string> problems;
  if (!gamewriter::WriteGameFromSource(source, ".", error)) return {"writer: " + error};
  if (!inspect::LoadForInspection("T", error)) return {"loader: " + error};
  return inspect::CheckLoadedGame();
}

TEST(InspectCheck, CleanGameHasNoProblems) {
  std::string error;
  EXPECT_EQ(Check(Game("", "", "", ""), error), std::vector<std::string>{});
}

TEST(InspectCheck, EachInconsistencyIsNamedInOneLine) {
  struct Case {
    const char* name;
    std::string source;
    // The whole problem line, compared for equality, so a change in the checker's wording or in
    // the numbering of the small game has to be made here too.
    const char* line;
  } cases[] = {
      {"location names nothing", Game("", "", "  location 250\n", ""),
       "noun 200 (LAMP): the location 250 names nothing"},
      {"exit to no room", Game("", "  west 150\n", "", ""),
       "room 2 (Hall): the west exit leads to 150, which is no room"},
      {"message exit without a text", Game("", "  up message 9\n", "", ""),
       "room 2 (Hall): the up exit shows message 9, which has no text"},
      {"key names nothing", Game("", "", "  key 299\n", ""), "noun 200 (LAMP): the key 299 is no noun"},
      {"killing weapon names nothing",
       Game("", "", "", "creature dog\n  location hall\n  weapon 250\n"),
       "creature 301 (DOG): the killing weapon 250 is no noun"},
      {"special noun names nothing", Game("", "  specialroom cellar\n  specialnoun 260\n", "", ""),
       "room 2 (Hall): the special noun 260 is no noun"},
      {"special move to no room", Game("", "  specialroom 120\n", "", ""),
       "room 2 (Hall): the special move leads to 120, which is no room"},
      {"room count disagrees", Game("", "  contents 3\n", "", ""),
       "room 2 (Hall): the count of things there is 3, but the locations give 1"},
      {"carried count disagrees", Game("carriedcount 2\n", "", "", ""),
       "carried: the count of things there is 2, but the locations give 0"},
      // DA1 line 971 holds the start of message 1 (11 counts, the intro,
      // 50 question lines, the marker, 800 key lines, 106 verb lines).
      {"description range beyond the file", Game("da1 replace 971 40\n", "", "", ""),
       "message 1: the text runs to line 40 of T.D$$, which has 3 records"},
      {"undefined token", Game("", "", "", "command DROP\n  raw 200\n"),
       "command 2 (DROP ANY ANY): slot 1 holds 200, which is no token"},
      {"token parameter names nothing", Game("", "", "", "command DROP\n  ShowMessage 7\n"),
       "command 2 (DROP ANY ANY): ShowMessage names 7, which is no message with a text"},
      {"token room names nothing", Game("", "", "", "command DROP\n  GoToRoom 77\n"),
       "command 2 (DROP ANY ANY): GoToRoom names 77, which is no room"},
      {"token flag beyond the flags", Game("", "", "", "command DROP\n  SetFlag 256\n"),
       "command 2 (DROP ANY ANY): SetFlag names 256, which is no flag"},
      {"NOT before OR", Game("", "", "", "command DROP\n  raw 90 91\n  DoneWithTurn\n"),
       "command 2 (DROP ANY ANY): slot 2 holds 91 after NOT, where a condition or action belongs"},
      {"containment loop",
       Game("", "", "", "noun box\n  location bag\nnoun bag\n  location box\n"),
       "noun 201 (BOX) is inside itself: its locations lead back to it"},
      {"redirection loop",
       Game("", "", "",
            "command DROP\n  Redirect\n  redirect WEAR\ncommand WEAR\n  Redirect\n  redirect DROP\n"),
       "command 2 redirects without a condition through 2 key(s) back to itself"},
      {"start room that is no room", Game("", "", "", "start 150\n"), "the start room 150 is no room"},
      {"resurrection room that is no room", Game("lives 2\nresurrection 99\n", "", "", ""),
       "the resurrection room 99 is no room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // Each case writes and loads its own game in its own scratch directory, so one broken game
    // leaves nothing behind for the next.
    std::vector<std::string> problems = Check(c.source, error);
    // A failure here leaves the whole test, so the cases after it do not run; a wrong line below
    // only marks its case and the loop goes on.
    ASSERT_FALSE(problems.empty());
    // The line only has to be among the problems, since one broken field may upset more than one
    // check.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.line), problems.end())
        << "got:\n" << [&] {
             // Runs only when the line was not found: the streamed part of an expectation is
             // evaluated on failure.
             std::string all;
             for (const std::string& p : problems) all += p + "\n";
             return all;
           }();
  }
}

}  // namespace
}  // namespace plyx

namespace plyx {
namespace {

// `asking` every-turn commands of 15 score questions each, and one that
// redirects back to them when flag 9 is off: up to 101 rounds a turn.
std::string BusyEveryTurn(int asking) {
  std::string commands;
  for (int k = 0; k < asking; ++k) {
    commands += "command ANY\n";
    // The parameter is the lowest 16-bit number. Only the token counts towards the total, not its
    // parameter, so each of these commands adds 15 to a round.
    for (int q = 0; q < 15; ++q) commands += "  ScoreAbove -32768\n";
  }
  // These are the two tokens added to the 15 per asking command. Standing last, the command sends
  // the turn round again after all the questions have run. The FlagOff condition matters: without
  // it this would be a redirection without a condition, which is a different problem with its own
  // line.
  commands += "command ANY\n  FlagOff 9\n  Redirect\n  redirect ANY\n";
  return Game("", "", "", commands);
}

// (66 x 15 + 2) x 101 = 100,192 tokens a turn is past the limit of
// 100,000; (65 x 15 + 2) x 101 = 98,677 is not.
TEST(InspectCheck, EveryTurnCommandsThatRunTooManyTokensAreNamed) {
  std::string error;
  // The whole list is compared, so the slow turn must be the only problem named.
  EXPECT_EQ(Check(BusyEveryTurn(66), error),
            std::vector<std::string>{"the every-turn commands may run 100192 tokens before each command "
                                     "typed (their redirections going round): every turn may be slow"})
      << error;
  // One asking command fewer takes off 15 x 101 = 1,515 tokens, which is enough to fall below the
  // limit, so the two counts hold it from both sides.
  EXPECT_EQ(Check(BusyEveryTurn(65), error), std::vector<std::string>{}) << error;
}

}  // namespace
}  // namespace plyx
