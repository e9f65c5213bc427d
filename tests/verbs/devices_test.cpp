// LIGHT, EXTINGUISH and TURN of light sources: the endings for their own
// verbs and for TURN, the state after, and a dark room lit.
#include "play_world.h"

namespace plyx::test_support::play {
namespace {

// Plays typed lines about lamps and other things and compares the answers and whether the light
// sources are on. The on list lights things before the line is typed, and onAfter gives the state
// expected at the end. LIGHT and TURN change the same state but speak differently: lit and
// extinguished for the one, on and off for the other. TURN without a preposition switches a
// burning lamp off, while the torch is merely turned and gives light through LIGHT. In the cave
// the lamp's new state decides whether the dark line follows the answer.
const VerbRow kDevices[] = {
    {.name = "LightLampTwice", .placed = {{kLamp, C}}, .typed = "LIGHT LAMP THEN LIGHT IT",
     .output = "\nThe lamp is now lit!\n\nThe lamp is already lit!\n", .carried = 1,
     .onAfter = {{kLamp, true}}},
    {.name = "ExtinguishLitLamp", .placed = {{kLamp, C}}, .typed = "EXTINGUISH LAMP",
     .output = "\nThe lamp is now extinguished!\n", .carried = 1, .on = {kLamp},
     .onAfter = {{kLamp, false}}},
    {.name = "ExtinguishUnlitLamp", .placed = {{kLamp, H}}, .typed = "EXT LAMP",
     .output = "\nThe lamp is not even lit!\n", .onAfter = {{kLamp, false}}},
    {.name = "PutOutLamp", .placed = {{kLamp, C}}, .typed = "PUT OUT LAMP",
     .output = "\nThe lamp is now extinguished!\n", .carried = 1, .on = {kLamp},
     .onAfter = {{kLamp, false}}},
    {.name = "LightWhatIsNoLightSource", .placed = {{kRock, C}}, .typed = "LIGHT ROCK",
     .output = "\nSorry, I don't know how to do that with the rock\n", .carried = 1},
    {.name = "ExtinguishACreature", .placed = {{kDog, H}}, .typed = "EXTINGUISH DOG",
     .output = "\nSorry, I don't know how to do that with the dog\n"},
    {.name = "TurnLampOnTwice", .placed = {{kLamp, C}}, .typed = "TURN LAMP ON THEN TURN LAMP ON",
     .output = "\nThe lamp is now on!\n\nThe lamp is already on!\n", .carried = 1,
     .onAfter = {{kLamp, true}}},
    {.name = "TurnOnLamp", .placed = {{kLamp, H}}, .typed = "TURN ON LAMP",
     .output = "\nThe lamp is now on!\n", .onAfter = {{kLamp, true}}},
    {.name = "TurnLampOff", .placed = {{kLamp, C}}, .typed = "TURN LAMP OFF",
     .output = "\nThe lamp is now off!\n", .carried = 1, .on = {kLamp},
     .onAfter = {{kLamp, false}}},
    {.name = "TurnLampOffWhenOff", .placed = {{kLamp, C}}, .typed = "TURN LAMP OFF",
     .output = "\nThe lamp is not even on!\n", .carried = 1},
    {.name = "TurnLampWithoutPrepositionSwitchesItOff", .placed = {{kLamp, C}},
     .typed = "TURN LAMP", .output = "\nThe lamp is now off!\n", .carried = 1, .on = {kLamp},
     .onAfter = {{kLamp, false}}},
    {.name = "TurnableTorchIsTurnedNotSwitched", .placed = {{kTorch, C}}, .typed = "TURN TORCH ON",
     .output = "\nTurning the torch doesn't seem to accomplish anything.\n", .carried = 1,
     .onAfter = {{kTorch, false}}},
    {.name = "TurnableTorchLights", .placed = {{kTorch, C}}, .typed = "LIGHT TORCH",
     .output = "\nThe torch is now lit!\n", .carried = 1, .onAfter = {{kTorch, true}}},
    // The lamp lights the dark cave: the dark line is no longer printed,
    // and nothing else is until the player looks.
    {.name = "LightingTheDarkCave", .placed = {{kLamp, C}, {kRock, kCave}},
     .typed = "WAIT THEN LIGHT LAMP THEN LOOK",
     .output = "\nTime passes...\nIt's pitch black. I see nothing, not even my hands.\n"
               "\nThe lamp is now lit!\n"
               "\nA cave.\n  a rock\n",
     .carried = 1, .roomAfter = kCave, .onAfter = {{kLamp, true}}, .room = kCave},
    {.name = "ExtinguishingInTheCaveDarkensIt", .placed = {{kLamp, C}}, .typed = "EXT LAMP",
     .output = "\nThe lamp is now extinguished!\n"
               "It's pitch black. I see nothing, not even my hands.\n",
     .carried = 1, .roomAfter = kCave, .on = {kLamp}, .room = kCave},
};

// PlayWorld is the fixture, and the row comes in through WithParamInterface, which is no test
// class itself and so adds no second GoogleTest base.
class DevicesTest : public PlayWorld, public ::testing::WithParamInterface<VerbRow> {};

// One instance runs for each row, with GetParam giving its row. Commands joined by THEN are typed
// as one string, so their answers are compared together, in order.
TEST_P(DevicesTest, GivesTheLinesAndLeavesTheWorld) { Check(GetParam()); }

// ValuesIn copies the rows, and VerbRowName gives the instances their names, which GoogleTest
// requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, DevicesTest, ::testing::ValuesIn(kDevices), VerbRowName);

}  // namespace
}  // namespace plyx::test_support::play
