// The game-file writer: its refusals of bad sources, and the files it
// writes beyond what the loader reads back.
#include "gamewriter/gamewriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "database/loader.h"
#include "database/world.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

using test_support::ReadFileBytes;
using test_support::ScratchDirectory;

TEST(GameWriter, RefusesBadSourcesNamingTheLine) {
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {"game t\nfrobnicate 3", "line 2: unknown keyword \"frobnicate\""},
      {"game toolongname", "line 1: a game name has 1 to 8 characters"},
      {"room hall", "the source names no game (game NAME)"},
      {"game t\nroom hall\nroom hall", "line 3: the label HALL is used twice"},
      {"game t\nroom 5\nroom 5", "line 3: room 5 is defined twice"},
      {"game t\nroom 200", "line 2: room numbers run from 2 to 199"},
      {"game t\nnoun lamp 300", "line 2: noun numbers run from 200 to 299"},
      {"game t\ncreature c 299", "line 2: creature numbers run from 300 to 399"},
      {"game t\nmessage 251", "line 2: message numbers run from 1 to 250"},
      {"game t\nroom hall\n  north cellar", "line 3: nothing is labelled CELLAR"},
      {"game t\nroom hall\nnoun lamp\n  location carried\n  key hall",
       "line 5: HALL is the wrong kind of thing here"},
      {"game t\nroom hall\n  seen maybe", "line 3: SEEN is yes or no, not \"maybe\""},
      {"game t\nroom hall\n  points lots", "line 3: \"lots\" is not a number from -32768 to 32767"},
      {"game t\nroom hall\n  points 40000", "line 3: \"40000\" is not a number from -32768 to 32767"},
      {"game t\nnoun lamp\n  name ABCDEFGHIJKLMNOPQRSTUVW", "line 3: NAME holds at most 22 characters"},
      {"game t\n| stray text", "line 2: a text line must follow a text keyword (description, message, ...)"},
      {"game t\nmessage 1\n| 1234567890123456789012345678901234567890123456789012345678901234567890123456789012",
       "line 3: a text line holds at most 80 characters, this one 82"},
      {"game t\ncommand GRAB", "line 2: \"GRAB\" is not a verb name (nor ANY)"},
      {"game t\ncommand GET\n  ShowMesage 5", "line 3: \"ShowMesage\" is not a token name (did you mean ShowMessage?)"},
      {"game t\ncommand GET\n  CountIs 5 1", "line 3: \"CountIs\" is not a token name (did you mean CounterIs or NounIs?)"},
      {"game t\ncommand GET\n  GoTo 5", "line 3: \"GoTo\" is not a token name (did you mean GoToRoom, GoToRandomRoom or GoToStoredRoom?)"},
      {"game t\ncommand GET\n  Xyzzy 5", "line 3: \"Xyzzy\" is not a token name"},
      {"game t\ncommand GET\n  ShowMessage 5 6", "line 3: ShowMessage takes 1 parameter, 2 given"},
      {"game t\ncommand GET\n  CounterIs 5", "line 3: CounterIs takes 2 parameters, 1 given"},
      {"game t\ncommand GET\n  NOT DoneWithTurn 1", "line 3: DoneWithTurn takes 0 parameters, 1 given"},
      {"game t\ncommand GET\n  raw 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30\n"
       "  DoneWithTurn",
       "line 4: a command holds at most 30 slots"},
      {"game t\ncommand GET\n  Redirect", "line 2: a command with Redirect needs a redirect line"},
      {"game t\ncommand GET ANY ANY for nobody", "line 2: nothing is labelled NOBODY"},
      {"game t\nverb GRAB TAKE", "line 2: \"GRAB\" is not a verb name"},
      {"game t\nquestion 26 Why?", "line 2: questions are numbered 1 to 25"},
      {"game t\nomit DA9", "line 2: \"DA9\" is not a game file (DA1 .. DA5, D$$, TTL, INS)"},
      {"game t\nda1 replace 9999 x", "line 2: da1 replace: T.DA1 has no line 9999"},
      {"game t\nda1 insert 9999 x", "line 2: da1 insert: T.DA1 has no line 9999"},
      // Bytes a reader cannot see are shown escaped; escapes that are none.
      {"game t\ncommand GET\n  Show\x01Message 5", "line 3: \"Show\\x01Message\" is not a token name (did you mean ShowMessage?)"},
      {"game t\n\x1b[2J", "line 2: unknown keyword \"\\x1B[2J\""},
      {"game t\ncommand G\xC9T", "line 2: \"G\\xC9T\" is not a verb name (nor ANY)"},
      {"game t\nroom hall\n  name \"a\\qb\"", "line 3: \\q is no escape (\\\\ \\\" \\t \\n \\r \\0 \\xHH are)"},
      {"game t\nmessage 1\n\"abc\\x4\"", "line 3: \\x is followed by two hexadecimal digits"},
      {"game t\nmessage 1\n\"abc", "line 3: a quoted text line ends in a double quote"},
      {"game t\nmessage 1\n\"abc\\\"", "line 3: a quoted value ends in a lone \\ (write \\\\ for a backslash)"},
      {"game t\ncommand GET \"LAMP", "line 2: a quoted word ends in a double quote"},
      {"game t\ncommand GET \"LA\"MP", "line 2: a quoted word is followed by a blank"},
      {"game t\ncommand \"grab it\" LAMP", "line 2: \"grab it\" is not a verb name (nor ANY)"},
      {"game t\ncommand DUMMY_VERB1\n  redirect \"x\\ty\"", "line 3: \"x\\ty\" is not a verb name (nor ANY)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Made anew in each pass, so "." is an empty directory for each source and nothing from an
    // earlier row is left there.
    ScratchDirectory dir;
    std::string error;
    EXPECT_FALSE(gamewriter::WriteGameFromSource(c.source, ".", error));
    EXPECT_EQ(error, c.error);
  }
}

// One blank after the bar belongs to the syntax and the rest to the text: three blanks before
// "Centre me" leave two, the trailing two stay, and a bar alone gives an empty line. Each line
// ends in CR LF though the source has LF. The folder out is not there beforehand, so the writer
// has to create it, and the name t becomes T in the file names.
TEST(GameWriter, WritesTitleAndInstructionsAsCrLfText) {
  ScratchDirectory dir;
  std::string error;
  ASSERT_TRUE(gamewriter::WriteGameFromSource(
      "game t\ntitle\n| COLORS WHITE ON BLUE\n|\n|   Centre me  \n| END OF FILE\n"
      "instructions\n| Play well.\n",
      "out", error))
      << error;
  EXPECT_EQ(ReadFileBytes("out/T.TTL"), "COLORS WHITE ON BLUE\r\n\r\n  Centre me  \r\nEND OF FILE\r\n");
  EXPECT_EQ(ReadFileBytes("out/T.INS"), "Play well.\r\n");
}

// A source of one line without a line end is a whole game: the six data files are written even
// though the game defines nothing.
TEST(GameWriter, LeavesOutTitleAndInstructionsWhenNotGiven) {
  ScratchDirectory dir;
  std::string error;
  ASSERT_TRUE(gamewriter::WriteGameFromSource("game Small", ".", error)) << error;
  for (const char* ext : {"DA1", "DA2", "DA3", "DA4", "DA5", "D$$"})
    EXPECT_TRUE(std::filesystem::exists(std::string("SMALL.") + ext)) << ext;
  EXPECT_FALSE(std::filesystem::exists("SMALL.TTL"));
  EXPECT_FALSE(std::filesystem::exists("SMALL.INS"));
  // Nothing but the unused first record in the description file.
  EXPECT_EQ(ReadFileBytes("SMALL.D$$"), std::string(81, '\0'));
  // ReadFileBytes gives the same for a missing file, so it is the existence check above that shows
  // the file is there and empty.
  EXPECT_EQ(ReadFileBytes("SMALL.DA2"), "");
}

// One noun in the hall would count as 1 there and nothing is carried or worn, so 9, 4 and -2 can
// only come from the source. No check against the nouns refuses them, and a negative count is
// accepted.
TEST(GameWriter, CountsCanBeOverridden) {
  ScratchDirectory dir;
  std::string error;
  ASSERT_TRUE(gamewriter::WriteGameFromSource(
      "game t\nroom hall\n  contents 9\nnoun lamp\n  location hall\ncarriedcount 4\nworncount -2\n",
      ".", error))
      << error;
  // The 36 bytes compared are eleven lines with CR LF: five zeros take 15, the 2 takes 3, 200
  // takes 5, two more zeros 6, the 4 takes 3 and -2 takes 4.
  std::string da1 = ReadFileBytes("T.DA1");
  // Lines 10 and 11 are the carried and worn counts.
  EXPECT_EQ(da1.substr(0, 36), "0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n200\r\n0\r\n0\r\n4\r\n-2\r\n");
  std::string rooms = ReadFileBytes("T.DA2");
  // Fatal, because the next line reads byte 165 and needs the record to be there. The hall is the
  // only room, so the file is one record of 174 bytes.
  ASSERT_EQ(rooms.size(), 174u);
  EXPECT_EQ(static_cast<unsigned char>(rooms[165]), 9);
}

TEST(GameWriter, WritesFromAFileAndNamesItInErrors) {
  ScratchDirectory dir;
  {
    std::ofstream("bad.game") << "game t\nnoun\nbogus\n";
  }
  std::string error;
  EXPECT_FALSE(gamewriter::WriteGameFromFile("bad.game", ".", error));
  EXPECT_EQ(error, "bad.game: line 3: unknown keyword \"bogus\"");
  EXPECT_FALSE(gamewriter::WriteGameFromFile("missing.game", ".", error));
  EXPECT_EQ(error, "cannot read missing.game");
}

TEST(GameWriter, TheDemoGameWrites) {
  ScratchDirectory dir;
  std::string error;
  ASSERT_TRUE(gamewriter::WriteGameFromFile(
      std::string(PLYX_TEST_SOURCE_DIR) + "/../games/hollow/hollow.game", ".", error))
      << error;
  for (const char* ext : {"DA1", "DA2", "DA3", "DA4", "DA5", "D$$", "TTL", "INS"})
    EXPECT_TRUE(std::filesystem::exists(std::string("HOLLOW.") + ext)) << ext;
  EXPECT_TRUE(LoadGame("HOLLOW", error)) << error;
  // Closed while the scratch directory still exists: it is removed when dir goes out of scope, and
  // some systems will not delete a file that is open.
  DescriptionFile().Close();
}

}  // namespace
}  // namespace plyx

namespace plyx {
namespace {

// A field given twice keeps the value given last, whether the earlier one
// was a label (resolved at the end of the source) or a number.
TEST(GameWriter, FieldGivenTwiceKeepsTheLastValue) {
  // In the first and third rows hall is still waiting to be resolved when the later value arrives,
  // so resolving it at the end must not overwrite 250 or kCarried. In the second row hall becomes
  // 2, the number given to the first room. No noun 250 is defined, yet the plain number is
  // accepted as a location.
  struct Case {
    const char* lines;
    int16 location;
  } cases[] = {
      {"  location hall\n  location 250\n", 250},
      {"  location 250\n  location hall\n", 2},
      {"  location hall\n  location carried\n", kCarried},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    test_support::ScratchDirectory scratch;
    std::string error;
    ASSERT_TRUE(gamewriter::WriteGameFromSource(
        std::string("game T\nstart hall\nroom hall\nnoun lamp\n") + c.lines, ".", error))
        << error;
    ResetWorld();
    ASSERT_TRUE(LoadGame("T", error)) << error;
    // The lamp is defined without a number and gets 200, the first of the noun numbers 200 to 299.
    EXPECT_EQ(NounAt(200)->Location, c.location);
  }
}

}  // namespace
}  // namespace plyx

namespace plyx {
namespace {

// Lines of blanks only, of any kind the word split knows, are empty lines:
// they never end a text and never reach the keyword reader.
TEST(GameWriter, LinesOfBlanksOnlyAreEmptyLines) {
  struct Case {
    const char* name;
    std::string source;
    const char* error;  // empty when the source is good
    // 1 when the game has no room, one below the first room number 2; a game with one room gives
    // 2.
    int maxRoom;
    // With the blank line between a and b the count must be 2; had that line ended the text, the
    // line of b would follow no text keyword and be refused.
    int messageLines;  // of message 1
  } cases[] = {
      {.name = "a vertical tab alone", .source = "\v", .error = "the source names no game (game NAME)", .maxRoom = 0, .messageLines = 0},
      {.name = "a form feed alone", .source = "\f\n", .error = "the source names no game (game NAME)", .maxRoom = 0, .messageLines = 0},
      {.name = "a form feed between statements", .source = "game X\n\f\nroom r\n", .error = "", .maxRoom = 2, .messageLines = 0},
      {.name = "every blank on one line", .source = "game X\n \t\v\f\r\nroom r\n", .error = "", .maxRoom = 2, .messageLines = 0},
      {.name = "a vertical tab inside a text",
       .source = "game X\nmessage 1\n| a\n\v\n| b\n",
       .error = "",
       .maxRoom = 1,
       .messageLines = 2},
      {.name = "words parted by a vertical tab", .source = "game\vX\nroom\fr\n", .error = "", .maxRoom = 2, .messageLines = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchDirectory scratch;
    std::string error;
    bool written = gamewriter::WriteGameFromSource(c.source, ".", error);
    if (*c.error) {
      EXPECT_FALSE(written);
      EXPECT_EQ(error, c.error);
      // Nothing was written, so there is no game to load, and maxRoom and messageLines of a
      // refused row are not looked at.
      continue;
    }
    ASSERT_TRUE(written) << error;
    ResetWorld();
    ASSERT_TRUE(LoadGame("X", error)) << error;
    EXPECT_EQ(State().MaxRoom, c.maxRoom);
    EXPECT_EQ(Tables().MessageText[1].Lines, c.messageLines);
    DescriptionFile().Close();
  }
}

// A game name is a file name inside the output directory and nothing else.
TEST(GameWriter, RefusesGameNamesThatLeaveTheOutputDirectory) {
  struct Case {
    const char* name;
    // Messages show the name in upper case, so /etc/X is reported as /ETC/X, and control bytes are
    // shown escaped. ../../AB has exactly 8 characters, so it is not the length limit that refuses
    // it. The control byte row splits its literal before B, because B is a hexadecimal digit and
    // would become part of the \x01 escape.
    std::string line;
    std::string error;
  } cases[] = {
      {.name = "parent", .line = "game ../X", .error = "line 1: the game name \"../X\" holds /, \\, :, .. or a control character"},
      {.name = "two parents", .line = "game ../../AB", .error = "line 1: the game name \"../../AB\" holds /, \\, :, .. or a control character"},
      {.name = "root", .line = "game /X", .error = "line 1: the game name \"/X\" holds /, \\, :, .. or a control character"},
      {.name = "etc", .line = "game /etc/X", .error = "line 1: the game name \"/ETC/X\" holds /, \\, :, .. or a control character"},
      {.name = "backslash", .line = "game A\\B", .error = "line 1: the game name \"A\\B\" holds /, \\, :, .. or a control character"},
      {.name = "drive", .line = "game C:X", .error = "line 1: the game name \"C:X\" holds /, \\, :, .. or a control character"},
      {.name = "dots alone", .line = "game ..", .error = "line 1: the game name \"..\" holds /, \\, :, .. or a control character"},
      {.name = "control byte", .line = "game A\x01" "B", .error = "line 1: the game name \"A\\x01B\" holds /, \\, :, .. or a control character"},
      {.name = "escape", .line = "game \x1b[2J", .error = "line 1: the game name \"\\x1B[2J\" holds /, \\, :, .. or a control character"},
      {.name = "delete", .line = "game A\x7f", .error = "line 1: the game name \"A\\x7F\" holds /, \\, :, .. or a control character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchDirectory scratch;
    // out exists but out/deeper does not, so a refused name must also leave the output directory
    // uncreated. Written from out/deeper, ../X would land in out and ../../AB beside it; the two
    // directory checks below would catch either.
    std::filesystem::create_directory("out");
    std::string error;
    EXPECT_FALSE(gamewriter::WriteGameFromSource(c.line + "\n", "out/deeper", error));
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(std::filesystem::is_empty("out"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace plyx
