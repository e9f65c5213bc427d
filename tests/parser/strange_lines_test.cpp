// Lines no player should type: none may crash the parser, hang it or make
// it read outside a table. Run under the sanitizers as well.
#include <gtest/gtest.h>

#include <cstdint>

#include "database/world.h"
#include "parser_world.h"

namespace plyx::test_support {
namespace {

// Bytes 1 to 31 and 127, then words with control bytes in place of blanks between them. Zero is
// left out.
std::string ControlCharacters() {
  std::string line;
  for (int c = 1; c < 32; ++c) line += static_cast<char>(c);
  line += static_cast<char>(127);
  return line + "GET\x01LAMP\x1b;KEY";
}

// Where char is signed these bytes are negative, so a table indexed by a plain char would be read
// before its start.
std::string HighBytes() {
  std::string line;
  for (int c = 128; c < 256; ++c) line += static_cast<char>(c);
  return line;
}

// Fills past the length and cuts back: "GET KEY AND " to 255 is 21 whole pieces (252) and a last
// "GET". The piece must not be empty, or the loop never ends.
std::string Repeat(const std::string& piece, std::size_t length) {
  std::string line;
  while (line.size() < length) line += piece;
  return line.substr(0, length);
}

const std::vector<std::string> kStrangeLines = {
    ControlCharacters(),
    HighBytes(),
    HighBytes().substr(0, 40) + " GET LAMP",
    std::string(255, 'X'),
    Repeat("LAMP ", 255),
    Repeat("GET KEY AND ", 255),
    Repeat(",", 255),
    Repeat(";,", 255),
    Repeat(" AND", 255),
    Repeat("'-", 255),
    ".,;:!?\"'()[]{}<>/\\|@#$%^&*~`-_+=",
    "THE A AN MY ITS NOW PLEASE",
    "THE, A, AN; MY AND ITS THEN NOW PLEASE",
    "AND AND AND",
    " THEN THEN THEN ",
    "IT AND THEM AND HIM AND HER",
    "UNLOCK AND LOCK AND ASK AND TELL AND PUT AND FIRE",
    "PUT IN IN IN IN IN IN IN IN IN IN IN IN",
    "BALL BALL BALL BALL BALL BALL BALL BALL BALL BALL BALL BALL BALL",
    "KEY AND KEY AND KEY",
    "BOB, BOB, BOB",
    "EVERYONE",
    "PICK",
    "PICK UP",
    "LOOK AT",
    "9999999999999999999999 AND 2147483648 AND 2147483647",
    "TURN DIAL TO -1",
};

// Words to build lines from: verbs, phrases, nouns, prepositions, noise
// and separators.
const char* const kVocabulary[] = {
    "GET",  "PICK", "UP",   "PUT",  "IN",     "ON",   "LAMP", "KEY",  "RED",  "BLUE",
    "BOX",  "BIG",  "AND",  "THEN", "IT",     "THEM", "BOB",  "TO",   "WITH", "UNLOCK",
    "DOOR", "THE",  "A",    ",",    ";",      ".",    "BALL", "CUP",  "TIN",  "N",
    "EX",   "LOOK", "AT",   "ZAP",  "FROB",   "42",   "'",    "-",    "  ",   "EVERYONE",
    "FIRE", "ASK",  "TELL", "TALK", "XYZZY",  "ALL",  "ANY",  "NO_ADJ", "PENNY", "BEAST",
};

class StrangeLinesTest : public ParserWorld {
 protected:
  void SetUp() override {
    ParserWorld::SetUp();
    // The keys are not topped up between lines, so this one supply has to last a whole test, up to
    // 3000 lines.
    console_.AddKeys(std::string(20000, '\r'));  // answers every "Which" question
  }

  // Looks at the sentence as the line's last command left it. A number is either 0, for nothing
  // named, or one that a noun or creature has.
  void ExpectSaneSentence(const std::string& line) {
    const SentenceState& s = Sentence();
    auto sane = [](int n) { return n == 0 || IsNoun(n) || IsCreature(n); };
    EXPECT_TRUE(sane(s.ParsedNounNumber)) << line;
    EXPECT_TRUE(sane(s.ParsedObjectNumber)) << line;
    EXPECT_LE(s.CandidateCount, 200) << line;
  }
};

TEST_F(StrangeLinesTest, TypedLinesAreJudgedNeverFollowed) {
  for (const std::string& line : kStrangeLines) {
    RunLine(line);
    ExpectSaneSentence(line);
  }
}

// RunLine cuts what is typed to 80 characters, so the 255-character lines get their full length
// only here, where the parser's functions are called directly.
TEST_F(StrangeLinesTest, LongCommandsReachTheAnalyserWhole) {
  for (const std::string& line : kStrangeLines) {
    std::string normalised = line;
    NormaliseLine(normalised);
    EXPECT_LE(normalised.size(), 80u) << line;
    // RunLine would set these three. Here the line stands as one of several commands, with PUT as
    // the verb before it.
    Sentence().SeveralCommands = true;
    Sentence().RestOfLine = line;
    Sentence().PreviousVerb = "PUT";
    AnalyseCommand(line);
    ExpectSaneSentence(line);
    std::string addressed = line;
    FindAddressee(addressed);
    // A line with no addressee is left as it was, which may be 255 characters, so the limit holds
    // only when a name was taken off.
    if (Sentence().AddresseeNumber != 0) {
      EXPECT_LE(addressed.size(), 80u) << line;
    }
  }
}

TEST_F(StrangeLinesTest, ThousandsOfMixedLines) {
  // The fixed seed gives the same lines on every run, so a failing line comes back.
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after a few steps, so the upper half is used.
    return (seed >> 16) % n;
  };
  constexpr std::uint32_t kWords = sizeof(kVocabulary) / sizeof(kVocabulary[0]);
  for (int i = 0; i < 3000; ++i) {
    std::string line;
    // From 0 to 15 words, so empty lines occur too.
    const std::uint32_t words = next(16);
    for (std::uint32_t w = 0; w < words; ++w) {
      line += kVocabulary[next(kWords)];
      // One time in four no blank follows, and words run together: GET and KEY become "GETKEY".
      if (next(4) != 0) line += ' ';
    }
    RunLine(line);
    ExpectSaneSentence(line);
  }
}

}  // namespace
}  // namespace plyx::test_support
