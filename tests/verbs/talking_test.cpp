// TELL (TALK TO) and ASK by the creature's gender, with and without a
// subject, and to what cannot answer.
#include "verbs/talking.h"

#include "play_world.h"

namespace plyx::test_support::play {
namespace {

// Ends a talk with a man or a woman, with or without a subject. The answers to ASK break the same
// thought over their lines differently, so those rows write it out.
const std::string kNothingLearnt = "However, I don't learn anything that I didn't already know.\n";
// The answer to ALL in either part of the sentence: as the listener in TELL ALL and as the subject
// in ASK NUN ABOUT ALL.
const std::string kOneSubject =
    "\nI can only talk with one person at a time about one subject at a time!\n";

// What the listener is comes before the subject: ASK DOG names no subject, yet it gets the beast's
// silence and not the hint that ASK MONK gets, and TELL DOG ABOUT ROCK leaves the rock
// unmentioned. Rows with the rock in the hands expect carried 1, since talking must not move it.
const VerbRow kTalking[] = {
    {.name = "TalkToAMan", .placed = {{kMonk, H}}, .typed = "TALK TO MONK",
     .output = "\nI spend a few minutes in pleasant conversation with the monk.\n" + kNothingLearnt},
    {.name = "TellAWomanAboutAThing", .placed = {{kNun, H}, {kRock, C}},
     .typed = "TELL NUN ABOUT ROCK",
     .output = "\nI spend a few minutes in pleasant conversation with the nun\n"
               "chatting about the rock.\n" +
               kNothingLearnt,
     .carried = 1},
    {.name = "TellABeast", .placed = {{kDog, H}, {kRock, C}}, .typed = "TELL DOG ABOUT ROCK",
     .output = "\nThe dog listens to me, but remains strangely silent.\n", .carried = 1},
    {.name = "TalkWithAThing", .placed = {{kRock, C}}, .typed = "TALK WITH ROCK",
     .output = "\nTalking with the rock is pointless, since the \nrock can't talk back!\n",
     .carried = 1},
    {.name = "TellAll", .placed = {}, .typed = "TELL ALL", .output = kOneSubject},
    {.name = "AskAWomanAboutAThing", .placed = {{kNun, H}, {kRock, C}},
     .typed = "ASK NUN ABOUT ROCK",
     .output = "\nThe nun tells me all about the rock, but the nun\n"
               "isn't exactly a fountain of knowledge and I don't learn\n"
               "anything that I didn't already know.\n",
     .carried = 1},
    {.name = "AskAManAboutAnotherCreature", .placed = {{kMonk, H}, {kWitch, H}},
     .typed = "ASK MONK ABOUT WITCH",
     .output = "\nThe monk tells me all about the witch, but the monk\n"
               "isn't exactly a fountain of knowledge and I don't learn\n"
               "anything that I didn't already know.\n"},
    {.name = "AskWithoutASubject", .placed = {{kMonk, H}}, .typed = "ASK MONK",
     .output = "\nI should be asking the monk ABOUT something!\n"},
    {.name = "AskABeast", .placed = {{kDog, H}}, .typed = "ASK DOG",
     .output = "\nThe dog listens to me, but remains strangely silent.\n"},
    {.name = "AskAThing", .placed = {{kRock, C}}, .typed = "ASK ROCK",
     .output = "\nAsking the rock questions is pointless, since the \nrock can't answer back!\n",
     .carried = 1},
    {.name = "AskAboutAll", .placed = {{kNun, H}}, .typed = "ASK NUN ABOUT ALL",
     .output = kOneSubject},
};

class TalkingTest : public PlayWorld, public ::testing::WithParamInterface<VerbRow> {};

// Check also compares the counts, the room and PlayerDead with the row, so each row shows as well
// that the talk left these alone.
TEST_P(TalkingTest, GivesTheLines) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, TalkingTest, ::testing::ValuesIn(kTalking), VerbRowName);

using TalkingWorld = PlayWorld;

// A gender outside the pronoun tables is read as a beast's.
TEST_F(TalkingWorld, AGenderOutsideTheTablesIsSilent) {
  Place({{kMonk, kHall}});
  // Changed after the game is loaded, so the monk is a man in the table's rows and has this gender
  // only here.
  CreatureAt(kMonk)->Gender = 3;
  // DoTell is called without the parser, so the creature's number has to be set beside the word.
  Sentence().ParsedNounNumber = kMonk;
  DoTell("MONK", "");
  // The typed rows open with a blank line; this direct call gives the answer without it.
  EXPECT_EQ(console_.Text(), "The monk listens to me, but remains strangely silent.\n");
}

}  // namespace
}  // namespace plyx::test_support::play
