// EAT, DRINK and READ, alone and with ALL: what is swallowed, what stays,
// the poison, and the texts read or described.
#include "verbs/consumables.h"
#include "verbs/reading.h"

#include "play_world.h"
#include "support/scripted.h"

namespace plyx::test_support::play {
namespace {

// This follows directly on the line about swallowing, so it has no newline in front, and the rows
// that end with it expect the player to be dead. In EAT BERRY THEN WAIT nothing comes after it:
// the death cuts off the rest of the typed line.
const std::string kPoison =
    "Wait, just a moment. I'm sensing a bitter aftertaste,\n"
    "and blurring vision. I can't stand up. I'm wobbling,\n"
    "and my throat is closing. Air! I need air! I'm passing\n"
    "out.\n";

// EAT ALL goes by the nouns' numbers and not by the order of placing: the berry is placed first,
// yet the apple is swallowed before it. Two nouns that share the name apple are each swallowed
// once. What is swallowed leaves its count, so a room with one apple drops from 1 to 0, while the
// spring can be drunk twice and still counts as 1. In the dark cave the scroll is read all the
// same, although the notice about the dark follows each sentence.
const VerbRow kConsumables[] = {
    {.name = "EatCarriedApple", .placed = {{kApple, C}}, .typed = "EAT APPLE THEN INVENTORY",
     .output = "\n"
            "The apple slides down my throat. Hmmm ... I'm full.\n"
            "\nI'm not carrying anything.\n",
     .after = {{kApple, Gone}}},
    {.name = "EatAppleLyingHere", .placed = {{kApple, H}}, .typed = "EAT APPLE",
     .output = "\n"
            "The apple slides down my throat. Hmmm ... I'm full.\n",
     .after = {{kApple, Gone}}, .counts = {{H, 0}}},
    {.name = "EatRockIsKidding", .placed = {{kRock, C}}, .typed = "EAT ROCK",
     .output = "\nEat the rock?  You must be kidding!\n", .after = {{kRock, C}}, .carried = 1},
    {.name = "EatCreatureIsKidding", .placed = {{kDog, H}}, .typed = "EAT DOG",
     .output = "\nEat the dog?  You must be kidding!\n", .after = {{kDog, H}}},
    {.name = "EatPoisonousBerry", .placed = {{kBerry, W}}, .typed = "EAT BERRY THEN WAIT",
     .output = "\n"
            "The berry slides down my throat. Hmmm ... I'm full.\n" +
         kPoison,
     .after = {{kBerry, Gone}}, .dead = true},
    {.name = "EatAllInAscendingOrderWithOnePoisonous",
     .placed = {{kBerry, H}, {kApple, C}, {kRock, C}}, .typed = "EAT ALL",
     .output = "\n"
            "The apple slides down my throat. Hmmm ... I'm full.\n"
            "The berry slides down my throat. Hmmm ... I'm full.\n" +
         kPoison,
     .after = {{kApple, Gone}, {kBerry, Gone}, {kRock, C}}, .carried = 1, .counts = {{H, 0}},
     .dead = true},
    {.name = "EatAllTellsThingsOfOneNameApart", .placed = {{kGreenApple, H}, {kApple, C}},
     .typed = "EAT ALL", .output = "\n"
            "The apple slides down my throat. Hmmm ... I'm full.\n"
            "The apple slides down my throat. Hmmm ... I'm full.\n",
     .after = {{kApple, Gone}, {kGreenApple, Gone}}, .counts = {{H, 0}}},
    {.name = "EatAllWithNothingEdibleHere", .placed = {{kRock, C}, {kApple, kYard}},
     .typed = "EAT ALL", .output = "\nThere's nothing here to eat!\n",
     .after = {{kApple, kYard}}, .carried = 1},
    {.name = "DrinkPoisonousWine", .placed = {{kWine, C}}, .typed = "DRINK WINE",
     .output = "\n"
            "The wine slides down my throat. Hmmm ... I'm full.\n" +
         kPoison,
     .after = {{kWine, Gone}}, .dead = true},
    {.name = "DrinkSpringThatStays", .placed = {{kSpring, H}}, .typed = "DRINK SPRING AND DRINK IT",
     .output = "\n"
            "The spring slides down my throat. Hmmm ... I'm full.\n"
            "\n"
            "The spring slides down my throat. Hmmm ... I'm full.\n",
     .after = {{kSpring, H}},
     .counts = {{H, 1}}},
    {.name = "DrinkAppleIsJoking", .placed = {{kApple, C}}, .typed = "DRINK APPLE",
     .output = "\nYou must be joking about drinking the apple!\n", .after = {{kApple, C}},
     .carried = 1},
    {.name = "DrinkAll", .placed = {{kWater, C}, {kSpring, H}, {kApple, C}}, .typed = "DRINK ALL",
     .output = "\n"
            "The spring slides down my throat. Hmmm ... I'm full.\n"
            "The water slides down my throat. Hmmm ... I'm full.\n",
     .after = {{kSpring, H}, {kWater, Gone}, {kApple, C}}, .carried = 1},
    {.name = "DrinkAllWithNothing", .placed = {}, .typed = "DRINK ALL",
     .output = "\nThere's nothing here to drink!\n"},
    // READ
    {.name = "ReadScroll", .placed = {{kScroll, C}}, .typed = "READ SCROLL",
     .output = "\nBeware the ogre.\n", .carried = 1},
    {.name = "ReadLampDescribesIt", .placed = {{kLamp, C}}, .typed = "READ LAMP",
     .output = "\nIt is somewhat difficult to read the lamp...let me try to describe it.\n"
               "A lamp with a wick.\n",
     .carried = 1},
    {.name = "ReadChainsDescribesThem", .placed = {{kChains, H}}, .typed = "READ CHAINS",
     .output = "\nIt is somewhat difficult to read the chains...let me try to describe them.\n"
               "some chains\n"},
    {.name = "ReadCreatureDescribesIt", .placed = {{kDog, H}}, .typed = "READ DOG",
     .output = "\nIt is somewhat difficult to read the dog...let me try to describe it.\n"
               "A dog wags its tail.\n"},
    {.name = "ReadNeedsNoLight", .placed = {{kRock, C}, {kScroll, C}},
     .typed = "READ ROCK THEN READ SCROLL",
     .output = "\nIt is somewhat difficult to read the rock...let me try to describe it.\n"
               "A grey rock.\n"
               "It's pitch black. I see nothing, not even my hands.\n"
               "\nBeware the ogre.\n"
               "It's pitch black. I see nothing, not even my hands.\n",
     .carried = 2, .roomAfter = kCave, .room = kCave},
    {.name = "ReadAll", .placed = {{kScroll, C}}, .typed = "READ ALL",
     .output = "\nNot everything at once - one at a time!\n", .carried = 1},
};

class ConsumablesTest : public PlayWorld, public ::testing::WithParamInterface<VerbRow> {};

TEST_P(ConsumablesTest, GivesTheLinesAndLeavesTheWorld) { Check(GetParam()); }

// The prefix Table may be used again for another suite, because the full test name also contains
// the name of the fixture. Row names therefore need to be unique only within kConsumables.
INSTANTIATE_TEST_SUITE_P(Table, ConsumablesTest, ::testing::ValuesIn(kConsumables), VerbRowName);

using ConsumablesWorld = PlayWorld;

// Called as the dispatcher calls them: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(ConsumablesWorld, WhatIsNotHereIsRefusedByEachVerb) {
  // Both things lie in the yard, out of the player's reach. One name is singular and the other
  // plural, so that EAT shows both forms of its refusal.
  Place({{kApple, kYard}, {kChains, kYard}});
  DoEat("APPLE");
  DoEat("CHAINS");
  DoDrink("CHAINS");
  DoRead("CHAINS");
  // The lines stand in the order of the four calls. EAT fits its verb to the name, "is" for the
  // apple and "are" for the chains. No empty line comes first, since no typed sentence led here.
  EXPECT_EQ(console_.Text(),
            "The apple is not here to eat!\n"
            "The chains are not here to eat!\n"
            "The chains is not here to drink.\n"
            "The chains are not here -- which makes them difficult to read!\n");
  // Being refused must leave the apple where it was; a swallowed one would be nowhere.
  EXPECT_EQ(NounAt(kApple)->Location, kYard);
}

// A thing that the game itself calls ALL is swallowed as a thing by the
// ALL form, which would otherwise start itself again without end.
TEST(ConsumablesAllTest, AThingCalledAllIsSwallowedOnce) {
  // This test runs without the PlayWorld fixture and needs a console of its own. Being declared
  // first, it lives until the end of the test, so the text can still be read after the verbs have
  // run.
  UseScriptedConsole scripted;
  // The world must be big enough for what follows, which uses nouns 200 and 201 and location 2.
  StartMemoryWorld(2, 201, 0);
  OpenGameOutput();
  Noun(200).Name = "ALL";
  Noun(200).Edible = true;
  // Noun 201 is not made movable, and it is the one that is still in its place after being drunk.
  Noun(200).Movable = true;
  Noun(200).Location = kCarried;
  Noun(201).Name = "ALL";
  Noun(201).Drinkable = true;
  Noun(201).Location = 2;
  // The locations above were written straight into the nouns, past the counts. Without a recount
  // the verbs would work on stale numbers, and the check at the end would say nothing about them.
  RecountAll();
  // Only noun 200 is edible and only noun 201 drinkable, so each of the two calls finds exactly
  // one thing to swallow.
  DoEat("ALL");
  DoDrink("ALL");
  // Two lines for two calls: a third would mean that something was swallowed again. The name is
  // stored as ALL but told in small letters.
  EXPECT_EQ(scripted.console.Text(), "The all slides down my throat. Hmmm ... I'm full.\n"
            "The all slides down my throat. Hmmm ... I'm full.\n");
  EXPECT_EQ(Noun(200).Location, kNowhere);
  // Like the spring in the table, this drink stays where it is, so its room must go on counting
  // it.
  EXPECT_EQ(Noun(201).Location, 2);
  EXPECT_TRUE(CountsAreConsistent());
}

}  // namespace
}  // namespace plyx::test_support::play
