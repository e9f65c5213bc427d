// The loader's reading rules and its refusal of broken game files.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "database/loader.h"
#include "database/world.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

using test_support::ScratchDirectory;
using test_support::WriteGameHere;

// One room, three nouns, one creature and one command.
const std::string kSmallGame = R"(
game test
start hall
room hall
noun a
noun b
noun c
creature d
command GET
  DoneWithTurn
)";

// The same without creatures and commands.
const std::string kPlainGame = R"(
game test
start hall
lives 4
room hall
noun a
)";

class Loader : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(); }
  void TearDown() override { DescriptionFile().Close(); }

  // Writes the source and loads it; the loader's result, with its error.
  bool Load(const std::string& source, std::string& error) {
    std::string writeError;
    EXPECT_TRUE(WriteGameHere(source, writeError)) << writeError;
    return LoadGame("TEST", error);
  }

  ScratchDirectory dir_;
};

TEST_F(Loader, RefusesBrokenGamesInOneLine) {
  struct Case {
    const char* name;
    std::string source;
    const char* error;
  } cases[] = {
      {"no DA1", kSmallGame + "omit DA1", "TEST.DA1 is missing."},
      {"no DA2", kSmallGame + "omit DA2", "TEST.DA2 is missing."},
      {"no DA3", kSmallGame + "omit DA3", "TEST.DA3 is missing."},
      {"no DA4", kSmallGame + "omit DA4", "TEST.DA4 is missing."},
      {"no DA5", kSmallGame + "omit DA5", "TEST.DA5 is missing."},
      {"no D$$", kSmallGame + "omit D$$", "TEST.D$$ is missing."},
      {"short DA3", kSmallGame + "truncate DA3 636",  // two records and a part
       "TEST.DA3 is too short: it holds 2 noun records, the game needs 3."},
      {"empty DA2", kSmallGame + "truncate DA2 0",
       "TEST.DA2 is too short: it holds 0 room records, the game needs 1."},
      {"short DA4", kSmallGame + "truncate DA4 227",
       "TEST.DA4 is too short: it holds 0 creature records, the game needs 1."},
      {"short DA5", kSmallGame + "command LOOK\n  DoneWithTurn\ntruncate DA5 131",
       "TEST.DA5 is too short: it holds 1 command record, the game needs 2."},
      {"rooms beyond 199", kSmallGame + "maxroom 200",
       "TEST.DA1: the highest room number is 200, but a game has at most 199."},
      {"nouns beyond 299", kSmallGame + "maxnoun 300",
       "TEST.DA1: the highest noun number is 300, but a game has at most 299."},
      {"creatures beyond 399", kSmallGame + "maxcreature 400",
       "TEST.DA1: the highest creature number is 400, but a game has at most 399."},
      {"commands beyond 400", kSmallGame + "commandcount 401",
       "TEST.DA1: the number of commands is 401, but a game has at most 400."},
      {"negative command count", kSmallGame + "commandcount -1",
       "TEST.DA1: the number of commands is -1, but it cannot be negative."},
      {"DA1 ends in the counts", kSmallGame + "da1 keep 5",
       "TEST.DA1 ends early: line 6 should hold the highest room number."},
      {"DA1 ends before the marker", kSmallGame + "da1 keep 63",
       "TEST.DA1 ends early: line 64 should hold the commands marker."},
      {"DA1 ends before the command ranges", kSmallGame + "da1 keep 64",
       "TEST.DA1 ends early: line 65 should hold the first command of key 0."},
      // 64 lines, 800 range lines, 106 synonyms, 500 message lines: room 2
      // starts at line 1471 with its description, then its help.
      {"DA1 ends in a room", kSmallGame + "da1 keep 1473",
       "TEST.DA1 ends early: line 1474 should hold the line count of the help of room 2."},
      // Then 36 lines for the three nouns.
      {"DA1 without the creature block", kSmallGame + "da1 keep 1512",
       "TEST.DA1 ends early: line 1513 should hold the start of the description of creature 300."},
      {"word for a number", kSmallGame + "da1 replace 7 many",
       "TEST.DA1 line 7 holds \"many\" where the highest noun number belongs."},
      {"digits and letters", kSmallGame + "da1 replace 2 12abc",
       "TEST.DA1 line 2 holds \"12abc\" where the treasure room belongs."},
      {"a lone sign", kSmallGame + "da1 replace 4 -",
       "TEST.DA1 line 4 holds \"-\" where the number of lives belongs."},
      {"number beyond 16 bits", kSmallGame + "da1 replace 3 40000",
       "TEST.DA1 line 3 holds 40000, out of range for the resurrection room."},
      {"text in the message block", kSmallGame + "da1 replace 971 one",
       "TEST.DA1 line 971 holds \"one\" where the start of message 1 belongs."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    dir_.Clear();
    std::string error;
    EXPECT_FALSE(Load(c.source, error));
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(DescriptionFile().IsOpen());
    dir_.Clear();
  }
}

// The counts file's first line names the room play starts in; a number
// that is no room of the game (none, beyond the rooms, a noun) is refused
// after a load that succeeds, in one line.
TEST_F(Loader, AStartRoomThatIsNoRoomIsRefused) {
  for (const char* start : {"0", "1", "3", "150", "200", "-5"}) {
    SCOPED_TRACE(start);
    ResetWorld();
    dir_.Clear();
    std::string error;
    ASSERT_TRUE(Load(kSmallGame + "da1 replace 1 " + start, error)) << error;
    EXPECT_FALSE(StartRoomIsARoom("TEST", error));
    EXPECT_EQ(error, std::string("TEST.DA1: the start room ") + start + " is not a room of the game.");
    DescriptionFile().Close();
  }
}

TEST_F(Loader, LoadsTheSmallGame) {
  std::string error;
  ASSERT_TRUE(Load(kSmallGame, error)) << error;
  EXPECT_EQ(error, "");
  EXPECT_EQ(State().MaxNoun, 202);
  EXPECT_EQ(State().CommandCount, 1);
  EXPECT_TRUE(DescriptionFile().IsOpen());
}

TEST_F(Loader, ResetsTheGameState) {
  WorldState& s = State();
  s.PlayerDead = s.GameWon = s.GameEnded = true;
  s.LifeNumber = 4;
  s.MoveCount = 9;
  s.SaveCount = 2;
  s.RestoreCount = 3;
  s.Verbose = false;
  s.Counters[25] = 5;
  s.Variables[0] = -7;
  s.Flags[255] = true;
  s.Flags[0] = true;
  std::string error;
  ASSERT_TRUE(Load(kPlainGame, error)) << error;
  EXPECT_FALSE(s.PlayerDead);
  EXPECT_FALSE(s.GameWon);
  EXPECT_FALSE(s.GameEnded);
  EXPECT_EQ(s.LifeNumber, 1);
  EXPECT_EQ(s.MoveCount, 0);
  EXPECT_EQ(s.SaveCount, 0);
  EXPECT_EQ(s.RestoreCount, 0);
  EXPECT_TRUE(s.Verbose);
  EXPECT_EQ(s.Counters[25], 0);
  EXPECT_EQ(s.Variables[0], 0);
  EXPECT_FALSE(s.Flags[255]);
  EXPECT_FALSE(s.Flags[0]);
  EXPECT_EQ(s.MaxLives, 4);
}

TEST_F(Loader, NumbersMayFollowBlanksAndEmptyLinesAndCarryText) {
  // Line 4 (lives) gets two empty lines, a line of blanks and a tab before
  // it, and words after it; line 6 (the highest room) has a leading tab.
  std::string source = kPlainGame +
           "da1 replace 4 \"\t 4 lives, said the author\"\n"
           "da1 insert 4 \"\"\n"
           "da1 insert 4 \"   \"\n"
           "da1 insert 4 \"\"\n"
           "da1 replace 9 \"\t2\"\n";
  std::string error;
  ASSERT_TRUE(Load(source, error)) << error;
  EXPECT_EQ(State().MaxLives, 4);
  EXPECT_EQ(State().MaxScore, 0);
  EXPECT_EQ(State().MaxRoom, 2);
  EXPECT_EQ(State().MaxNoun, 200);
  EXPECT_EQ(NounAt(200)->Name, "A");
}

TEST_F(Loader, SignedNumbers) {
  std::string error;
  ASSERT_TRUE(Load(kPlainGame + "da1 replace 5 -32768\nda1 replace 4 +12", error)) << error;
  EXPECT_EQ(State().MaxScore, -32768);
  EXPECT_EQ(State().MaxLives, 12);
}

TEST_F(Loader, OnlyTheExactMarkerMeansCommands) {
  // Without the marker the ranges are not in the file and the next line
  // is the synonyms of verb 0.
  struct Case {
    const char* marker;
    bool hasCommands;
  } cases[] = {{"TRUE", true}, {"True", false}, {"\"TRUE \"", false},
               {"\" TRUE\"", false}, {"FALSE", false}, {"\"\"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    ResetWorld();
    dir_.Clear();
    std::string error;
    ASSERT_TRUE(Load(kSmallGame + "verb ANY \"zero words\"\nmarker " + c.marker, error)) << error;
    EXPECT_EQ(State().HasCommands, c.hasCommands);
    EXPECT_EQ(Tables().VerbSynonyms[0], "zero words");
    EXPECT_EQ(Tables().Commands.size(), c.hasCommands ? 1u : 0u);
    EXPECT_EQ(Tables().VerbFirstCommand[33], c.hasCommands ? 1 : 0);
    EXPECT_EQ(Tables().VerbLastCommand[33], c.hasCommands ? 1 : 0);
    EXPECT_EQ(Tables().VerbLastCommand[0], c.hasCommands ? -1 : 0);
  }
}

TEST_F(Loader, WithoutTheMarkerNoCommandFileIsRead) {
  std::string error;
  ASSERT_TRUE(Load(kSmallGame + "marker FALSE\nomit DA5", error)) << error;
  EXPECT_FALSE(State().HasCommands);
  EXPECT_EQ(CommandAt(1), nullptr);
}

TEST_F(Loader, LongTextLinesKeepTheirFirst80Characters) {
  std::string question(100, 'Q');
  std::string synonyms(85, 'S');
  std::string error;
  ASSERT_TRUE(Load(kPlainGame + "question 1 " + question + "\nanswer 1 FORTY\n" +
                       "da1 replace 65 " + synonyms,
                   error))
      << error;
  EXPECT_EQ(Tables().Questions[1], std::string(80, 'Q'));
  EXPECT_EQ(Tables().Answers[1], "FORTY");
  EXPECT_EQ(Tables().VerbSynonyms[0], std::string(80, 'S'));
}

TEST_F(Loader, GameWithoutNouns) {
  // The highest noun number 199: NAME.DA3 is opened, but holds no record.
  std::string error;
  ASSERT_TRUE(Load("game test\nstart hall\nroom hall", error)) << error;
  EXPECT_EQ(State().MaxNoun, 199);
  EXPECT_FALSE(IsNoun(200));
  EXPECT_EQ(NounAt(200), nullptr);
  // It must still be there to be opened.
  ResetWorld();
  dir_.Clear();
  EXPECT_FALSE(Load("game test\nstart hall\nroom hall\nomit DA3", error));
  EXPECT_EQ(error, "TEST.DA3 is missing.");
}

TEST_F(Loader, GameWithoutRooms) {
  // With the highest room number below 2 there is no room block: the noun
  // block follows the messages. The description file's record 0 is unused
  // and no other text comes first, so the noun's description starts at 1.
  const std::string source =
      "game test\nnoun a\n  short a thing\n  description\n  | It is a thing.\n";
  for (const char* maxRoom : {"", "maxroom 0\n", "maxroom -3\n"}) {
    SCOPED_TRACE(maxRoom);
    ResetWorld();
    dir_.Clear();
    std::string error;
    ASSERT_TRUE(Load(source + maxRoom, error)) << error;
    EXPECT_LT(State().MaxRoom, 2);
    EXPECT_FALSE(IsRoom(2));
    EXPECT_EQ(RoomAt(2), nullptr);
    ASSERT_NE(NounAt(200), nullptr);
    EXPECT_EQ(NounAt(200)->ShortDescription, "a thing");
    EXPECT_EQ(Tables().HelpOrNounDescription[200].Start, 1);
    EXPECT_EQ(Tables().HelpOrNounDescription[200].Lines, 1);
  }
}

TEST_F(Loader, GameWithoutCreatures) {
  struct Case {
    const char* name;
    std::string source;
    bool loads;
    const char* error;
  } cases[] = {
      // The highest creature number 0: NAME.DA4 is not opened at all.
      {"none", kPlainGame + "omit DA4", true, ""},
      // 1..299: opened, no record read, so it must exist.
      {"below 300, file there", kPlainGame + "maxcreature 150", true, ""},
      {"below 300, no file", kPlainGame + "maxcreature 150\nomit DA4", false,
       "TEST.DA4 is missing."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    std::string error;
    EXPECT_EQ(Load(c.source, error), c.loads);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(CreatureAt(300), nullptr);
    dir_.Clear();
  }
}

TEST_F(Loader, FindsFilesWhateverTheirLetterCase) {
  std::string error;
  ASSERT_TRUE(WriteGameHere(kPlainGame, error)) << error;
  for (const char* ext : {"DA1", "DA2", "DA3", "DA4", "DA5", "D$$"}) {
    std::string upper = std::string("TEST.") + ext;
    std::string lower = upper;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::filesystem::rename(upper, lower);
  }
  ASSERT_TRUE(LoadGame("TEST", error)) << error;
  EXPECT_EQ(State().MaxLives, 4);
  EXPECT_EQ(NounAt(200)->Name, "A");
}

TEST_F(Loader, ASecondLoadForgetsTheFirst) {
  std::string error;
  ASSERT_TRUE(Load(kSmallGame + "maxcreature 301", error)) << error;
  ASSERT_NE(CreatureAt(301), nullptr);
  ASSERT_TRUE(Load(kPlainGame, error)) << error;
  EXPECT_EQ(Tables().Creatures[300], nullptr);
  EXPECT_EQ(Tables().Nouns[201], nullptr);
  EXPECT_TRUE(Tables().Commands.empty());
  EXPECT_FALSE(State().HasCommands);
}

}  // namespace
}  // namespace plyx
