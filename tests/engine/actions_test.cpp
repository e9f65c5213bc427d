// Each action token against the world it leaves and the exact lines it
// writes, with the parameters that name nothing and the moves that would
// put a thing inside itself.
#include <gtest/gtest.h>

#include "action_world.h"
#include "database/random.h"
#include "database/records.h"
#include "database/world.h"
#include "engine/actions.h"
#include "parser/sentence.h"

namespace plyx::test_support {
namespace {

// The short names keep the table rows compact. Both stand where a room or container number could
// stand: a thing at C counts in CarriedCount and a thing at W in WornCount, not in the
// ContentsCount of a place.
constexpr int16 C = kCarried;
constexpr int16 W = kWorn;
// The hall is also where the player stands when the fixture game is loaded, which is why rows
// without a setup can expect CurrentRoom to be H.
constexpr int16 H = kHall;

using Step = void (*)();

// One row is a whole test: things are placed, setup adjusts the rest of the world, the action
// runs, and then output, flow, places and check are compared. Rows are filled by position, so a
// new field in the middle would shift every row; flow stands last because it has a default.
struct ActionCase {
  const char* name;
  int token;
  // What the parameters mean depends on the token. For 113 they are a thing and its destination,
  // for 159 a variable's index and its new value, and for 160 an index and an amount.
  int16 p1;
  int16 p2;
  Placements placed;
  // Setup and check are plain function pointers, so the lambdas in the table cannot capture
  // anything and reach the world through S(), Words() and the lookup functions.
  Step setup;  // before the action, after the placing; may be null
  const char* output;
  // Only the things listed here are compared. A thing that must stay where it is has to be listed
  // too, as the worn hat is when everything carried is dropped.
  Placements after;  // where things are afterwards
  Step check;        // more of the world afterwards; may be null
  // Most rows let the token loop go on. Those that stop or redirect it name their flow, such as
  // EndSentence when the player is killed.
  ActionFlow flow = ActionFlow::Continue;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ActionCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

// The names become part of the test names, so each must be unique in the table and made of letters
// and digits.
std::string CaseName(const ::testing::TestParamInfo<ActionCase>& info) { return info.param.name; }

// Returns a reference, so a setup can assign through it as well as a check read from it.
WorldState& S() { return State(); }
SentenceState& Words() { return Sentence(); }

// Rows with a random token leave just one possible result, so they need no seed: from 20 up the
// tower is the only room, messages 2 to 2 give message 2, and a variable drawn up to 0 is 0. Rows
// with a bad room, index or destination expect an unchanged world, no text and Continue. For a
// limit, take token 117 with P2 = 5: of lamp, coin and gem only the gem leaves, and CarriedCount
// falls from 3 to 2.
const ActionCase kActions[] = {
    // The player's moves take the followers along and print nothing.
    {"GoToRoomTakesFollowers", 92, kCellar, 0, {{kDog, H}, {kCat, H}}, nullptr, "",
     {{kDog, kCellar}, {kCat, H}}, [] { EXPECT_EQ(S().CurrentRoom, kCellar); }},
    {"GoToRoomOfANounDoesNothing", 92, kLamp, 0, {{kDog, H}}, nullptr, "", {{kDog, H}},
     [] { EXPECT_EQ(S().CurrentRoom, H); }},
    {"GoToRoomZeroDoesNothing", 92, 0, 0, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().CurrentRoom, H); }},
    {"GoToRoomDoesNotMarkTheRoomUnseen", 92, kStudy, 0, {}, [] { RoomAt(kStudy)->Seen = true; }, "",
     {}, [] { EXPECT_TRUE(RoomAt(kStudy)->Seen); }},
    {"GoToRandomRoomOnlyTheCurrentOne", 93, H, H, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().CurrentRoom, H); }},
    {"GoToRandomRoomLowAboveHigh", 93, kGarden, kCellar, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().CurrentRoom, H); }},
    {"GoToRandomRoomBeyondTheRooms", 93, 21, 30000, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().CurrentRoom, H); }},
    {"GoToRandomRoomTheOnlyOtherRoom", 93, kTower, 32767, {{kDog, H}}, nullptr, "",
     {{kDog, kTower}}, [] { EXPECT_EQ(S().CurrentRoom, kTower); }},
    {"StoreRoom", 94, 3, 0, {}, nullptr, "", {}, [] { EXPECT_EQ(S().Variables[3], H); }},
    {"StoreRoomOutsideTheVariables", 94, 26, 0, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().Variables, decltype(S().Variables){}); }},
    {"StoreNoun", 95, 25, 0, {}, [] { Words().ParsedNounNumber = kLamp; }, "", {},
     [] { EXPECT_EQ(S().Variables[25], kLamp); }},
    {"StoreObject", 96, 0, 0, {}, [] { Words().ParsedObjectNumber = kBox; }, "", {},
     [] { EXPECT_EQ(S().Variables[0], kBox); }},
    {"StoreObjectNegativeIndex", 96, -1, 0, {}, [] { Words().ParsedObjectNumber = kBox; }, "", {},
     [] { EXPECT_EQ(S().Variables, decltype(S().Variables){}); }},
    {"GoToStoredRoom", 97, 4, 0, {{kDog, H}}, [] { S().Variables[4] = kStudy; }, "",
     {{kDog, kStudy}}, [] { EXPECT_EQ(S().CurrentRoom, kStudy); }},
    {"GoToStoredRoomThatIsNoRoom", 97, 4, 0, {}, [] { S().Variables[4] = 1000; }, "", {},
     [] { EXPECT_EQ(S().CurrentRoom, H); }},
    {"SendToStoredPlace", 98, kLamp, 4, {{kLamp, H}}, [] { S().Variables[4] = kStudy; }, "",
     {{kLamp, kStudy}}, [] { EXPECT_EQ(RoomAt(kStudy)->ContentsCount, 1); }},
    {"SendToStoredPlaceThatIsNoPlace", 98, kLamp, 4, {{kLamp, H}},
     [] { S().Variables[4] = 999; }, "", {{kLamp, H}}, nullptr},
    {"GetStoredThing", 99, 1, 0, {{kLamp, H}}, [] { S().Variables[1] = kLamp; }, "",
     {{kLamp, C}}, [] { EXPECT_EQ(S().CarriedCount, 1); }},
    {"ShowStoredMessage", 100, 1, 0, {}, [] { S().Variables[1] = 2; }, "Two.\n", {}, nullptr},
    {"ShowStoredMessageBeyond250", 100, 1, 0, {}, [] { S().Variables[1] = 251; }, "", {},
     nullptr},
    // Moves of thing P1 and of the noun.
    {"GetThing", 101, kLamp, 0, {{kLamp, H}}, nullptr, "", {{kLamp, C}},
     [] { EXPECT_EQ(S().CarriedCount, 1); }},
    {"GetThingOfARoomDoesNothing", 101, kStudy, 0, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().CarriedCount, 0); }},
    {"WearThing", 102, kHat, 0, {{kHat, C}}, nullptr, "", {{kHat, W}},
     [] { EXPECT_EQ(S().WornCount, 1); EXPECT_EQ(S().CarriedCount, 0); }},
    {"DropThing", 103, kLamp, 0, {{kLamp, C}}, nullptr, "", {{kLamp, H}}, nullptr},
    {"PutThingHere", 104, kLamp, 0, {{kLamp, kStudy}}, nullptr, "", {{kLamp, H}}, nullptr},
    {"BringThingHereAlsoACreature", 112, kCat, 0, {{kCat, kStudy}}, nullptr, "", {{kCat, H}},
     nullptr},
    {"GetNoun", 105, 0, 0, {{kLamp, H}}, [] { Words().ParsedNounNumber = kLamp; }, "", {{kLamp, C}},
     nullptr},
    {"GetNounWithoutANoun", 105, 0, 0, {{kLamp, H}}, nullptr, "", {{kLamp, H}}, nullptr},
    {"WearNoun", 106, 0, 0, {{kHat, H}}, [] { Words().ParsedNounNumber = kHat; }, "", {{kHat, W}},
     nullptr},
    {"DropNoun", 107, 0, 0, {{kHat, W}}, [] { Words().ParsedNounNumber = kHat; }, "", {{kHat, H}},
     nullptr},
    {"PutNounHere", 108, 0, 0, {{kLamp, kStudy}}, [] { Words().ParsedNounNumber = kLamp; }, "",
     {{kLamp, H}}, nullptr},
    {"BringNounHere", 114, 0, 0, {{kLamp, kBox}, {kBox, H}},
     [] { Words().ParsedNounNumber = kLamp; }, "", {{kLamp, H}},
     [] { EXPECT_EQ(NounAt(kBox)->ContentsCount, 0); }},
    {"DropEverythingLeavesWornThingsAndContents", 109, 0, 0,
     {{kLamp, C}, {kBox, C}, {kCoin, kBox}, {kHat, W}}, nullptr, "",
     {{kLamp, H}, {kBox, H}, {kCoin, kBox}, {kHat, W}},
     [] { EXPECT_EQ(S().CarriedCount, 0); EXPECT_EQ(S().WornCount, 1); }},
    {"DropEverythingWorn", 110, 0, 0, {{kLamp, C}, {kHat, W}}, nullptr, "",
     {{kLamp, C}, {kHat, H}}, [] { EXPECT_EQ(S().WornCount, 0); }},
    {"KillPlayerEndsTheSentence", 111, 0, 0, {}, nullptr, "", {},
     [] { EXPECT_TRUE(S().PlayerDead); }, ActionFlow::EndSentence},
    {"SendThing", 113, kLamp, kStudy, {{kLamp, C}}, nullptr, "", {{kLamp, kStudy}}, nullptr},
    {"SendThingIntoAThing", 113, kLamp, kBox, {{kLamp, C}, {kBox, H}}, nullptr, "",
     {{kLamp, kBox}}, [] { EXPECT_EQ(NounAt(kBox)->ContentsCount, 1); }},
    {"SendThingToNoPlace", 113, kLamp, 999, {{kLamp, C}}, nullptr, "", {{kLamp, C}}, nullptr},
    {"SendThingIntoItself", 113, kBox, kBox, {{kBox, H}}, nullptr, "", {{kBox, H}}, nullptr},
    {"SendThingIntoWhatItHolds", 113, kBox, kCoin, {{kBox, H}, {kCoin, kBox}}, nullptr, "",
     {{kBox, H}, {kCoin, kBox}}, nullptr},
    {"SendThingACreatureNowhere", 113, kDog, 0, {{kDog, H}}, nullptr, "", {{kDog, 0}}, nullptr},
    {"SendNoun", 115, kStudy, 0, {{kLamp, H}}, [] { Words().ParsedNounNumber = kLamp; }, "",
     {{kLamp, kStudy}}, nullptr},
    {"SendAllCarriedLeavesWornAndWorthless", 116, kStudy, 0,
     {{kLamp, C}, {kBox, C}, {kCoin, kBox}, {kRock, C}, {kHat, W}}, nullptr, "",
     {{kLamp, kStudy}, {kBox, kStudy}, {kCoin, kBox}, {kRock, C}, {kHat, W}},
     [] {
       // Lamp, box and rock were carried, which makes 3; lamp and box leave and the rock remains.
       // The coin never counted for the player, because its place is the box.
       EXPECT_EQ(S().CarriedCount, 1);
       EXPECT_EQ(S().WornCount, 1);
       // A place counts only what lies directly in it. The study gains the lamp and the box, while
       // the coin travels inside the box and stays in the box's own count of 1.
       EXPECT_EQ(RoomAt(kStudy)->ContentsCount, 2);
       EXPECT_EQ(NounAt(kBox)->ContentsCount, 1);
     }},
    {"SendAllCarriedIntoACarriedBox", 116, kBox, 0, {{kLamp, C}, {kBox, C}}, nullptr, "",
     {{kLamp, kBox}, {kBox, C}}, [] { EXPECT_EQ(S().CarriedCount, 1); }},
    {"SendTreasuresAboveTheLimit", 117, kStudy, 5, {{kLamp, C}, {kCoin, C}, {kGem, C}}, nullptr,
     "", {{kLamp, C}, {kCoin, C}, {kGem, kStudy}}, [] { EXPECT_EQ(S().CarriedCount, 2); }},
    {"SendContents", 118, kBox, H, {{kBox, C}, {kLamp, kBox}, {kCoin, kBox}}, nullptr, "",
     {{kBox, C}, {kLamp, H}, {kCoin, H}}, [] { EXPECT_EQ(NounAt(kBox)->ContentsCount, 0); }},
    {"SendContentsOfARoomIntoAThingInIt", 118, H, kBox, {{kBox, H}, {kLamp, H}}, nullptr, "",
     {{kBox, H}, {kLamp, kBox}}, [] { EXPECT_EQ(RoomAt(H)->ContentsCount, 1); }},
    {"DestroyThing", 119, kLamp, 0, {{kLamp, C}}, nullptr, "", {{kLamp, 0}},
     [] { EXPECT_EQ(S().CarriedCount, 0); }},
    {"DestroyNoun", 120, 0, 0, {{kHat, W}}, [] { Words().ParsedNounNumber = kHat; }, "",
     {{kHat, 0}}, [] { EXPECT_EQ(S().WornCount, 0); }},
    {"SwapThingsKeepsTheCounts", 121, kLamp, kGem, {{kLamp, kStudy}, {kGem, C}}, nullptr, "",
     {{kLamp, C}, {kGem, kStudy}},
     [] {
       // Each count is 1 before the swap as well: the gem leaves the player as the lamp arrives,
       // and the study sees the reverse.
       EXPECT_EQ(S().CarriedCount, 1);
       EXPECT_EQ(RoomAt(kStudy)->ContentsCount, 1);
     }},
    {"SwapThingsWithWhatItHolds", 121, kCoin, kBox, {{kBox, H}, {kCoin, kBox}}, nullptr, "",
     {{kBox, H}, {kCoin, kBox}}, nullptr},
    {"SwapThingsWithARoom", 121, kLamp, kStudy, {{kLamp, C}}, nullptr, "", {{kLamp, C}}, nullptr},
    {"PutThingWith", 122, kLamp, kCoin, {{kLamp, C}, {kBox, H}, {kCoin, kBox}}, nullptr, "",
     {{kLamp, kBox}}, [] { EXPECT_EQ(NounAt(kBox)->ContentsCount, 2); }},
    {"PutThingWithWhatItHolds", 122, kBox, kCoin, {{kBox, H}, {kCoin, kBox}}, nullptr, "",
     {{kBox, H}, {kCoin, kBox}}, nullptr},
    {"PutNounWith", 123, kCat, 0, {{kLamp, C}, {kCat, kStudy}},
     [] { Words().ParsedNounNumber = kLamp; }, "", {{kLamp, kStudy}}, nullptr},
    {"StartFollowing", 124, kCat, 0, {}, nullptr, "", {},
     [] { EXPECT_TRUE(CreatureAt(kCat)->Follows); }},
    {"StopFollowing", 125, kDog, 0, {}, nullptr, "", {},
     [] { EXPECT_FALSE(CreatureAt(kDog)->Follows); }},
    {"SendFollowersLeavesThePlayer", 126, kStudy, 0, {{kDog, H}, {kCat, H}}, nullptr, "",
     {{kDog, kStudy}, {kCat, H}}, [] { EXPECT_EQ(S().CurrentRoom, H); }},
    {"Redirect", 127, 0, 0, {}, nullptr, "", {}, nullptr, ActionFlow::Redirect},
    // Texts.
    {"ShowRandomMessageOfOne", 128, 2, 2, {}, nullptr, "Two.\n", {}, nullptr},
    {"ShowRandomMessageLowAboveHigh", 128, 3, 1, {}, nullptr, "Three.\n", {}, nullptr},
    {"ListContentsOfARoom", 129, H, 0, {{kLamp, H}, {kBox, H}, {kCoin, kBox}}, nullptr,
     "  a brass lamp\n  a small box\n    a gold coin (in the box)\n", {}, nullptr},
    {"ListContentsOfABox", 129, kBox, 0, {{kBox, C}, {kCoin, kBox}}, nullptr, "  a gold coin\n",
     {}, nullptr},
    {"ListContentsOfNothing", 129, kStudy, 0, {}, nullptr, "", {}, nullptr},
    {"OpenThing", 130, kLamp, 0, {}, nullptr, "", {}, [] { EXPECT_TRUE(NounAt(kLamp)->IsOpen); }},
    {"CloseThing", 131, kBox, 0, {}, nullptr, "", {},
     [] { EXPECT_FALSE(NounAt(kBox)->IsOpen); }},
    {"LockThing", 132, kBox, 0, {}, nullptr, "", {},
     [] { EXPECT_TRUE(NounAt(kBox)->IsLocked); }},
    {"UnlockThing", 133, kBox, 0, {}, [] { NounAt(kBox)->IsLocked = true; }, "", {},
     [] { EXPECT_FALSE(NounAt(kBox)->IsLocked); }},
    {"OpenNoun", 134, 0, 0, {}, [] { Words().ParsedNounNumber = kLamp; }, "", {},
     [] { EXPECT_TRUE(NounAt(kLamp)->IsOpen); }},
    {"CloseNoun", 135, 0, 0, {}, [] { Words().ParsedNounNumber = kBox; }, "", {},
     [] { EXPECT_FALSE(NounAt(kBox)->IsOpen); }},
    {"LockNoun", 136, 0, 0, {}, [] { Words().ParsedNounNumber = kBox; }, "", {},
     [] { EXPECT_TRUE(NounAt(kBox)->IsLocked); }},
    {"UnlockNoun", 137, 0, 0, {},
     [] {
       Words().ParsedNounNumber = kBox;
       // The box is locked first, so that the false found afterwards is the work of the action.
       NounAt(kBox)->IsLocked = true;
     },
     "", {}, [] { EXPECT_FALSE(NounAt(kBox)->IsLocked); }},
    {"ReportScoreOfAPlayerWhoDied", 138, 0, 0, {{kCoin, C}},
     [] {
       // The report takes its figures from several parts of the state: the 4 moves become "4
       // turns", and the hall marked as seen is the 1 location visited. The check afterwards shows
       // that reporting the score does not bring the player back to life.
       S().PlayerDead = true;
       S().MoveCount = 4;
       S().BonusScore = 2;
       RoomAt(H)->Seen = true;
     },
     "\n... I am unconscious.\n\n"
     "I visited 1 locations (out of 6), in 4 turns.\n"
     "You scored 7 out of a possible 14 points.\n"
     "(This game was SAVEd 0 times and RESTOREd 0 times.)\n",
     {}, [] { EXPECT_TRUE(S().PlayerDead); }},
    {"AddPoints", 139, 5, 0, {}, [] { S().BonusScore = 3; }, "", {},
     [] { EXPECT_EQ(S().BonusScore, 8); }},
    {"AddPointsWraps", 139, 1, 0, {}, [] { S().BonusScore = 32767; }, "", {},
     [] { EXPECT_EQ(S().BonusScore, -32768); }},
    {"SubtractPoints", 140, 5, 0, {}, [] { S().BonusScore = 3; }, "", {},
     [] { EXPECT_EQ(S().BonusScore, -2); }},
    {"ShowInventoryOfNothing", 141, 0, 0, {}, nullptr, "I'm not carrying anything.\n", {},
     nullptr},
    {"TimePasses", 143, 0, 0, {}, nullptr, "Time passes...\n", {}, nullptr},
    {"ClearScreen", 145, 0, 0, {}, [] { S().LinesSincePause = 7; }, "", {},
     [] { EXPECT_EQ(S().LinesSincePause, 0); }},
    {"DescribeThingARoom", 146, H, 0, {}, nullptr, "A great hall.\n", {}, nullptr},
    {"DescribeThingARoomWithoutText", 146, kCellar, 0, {}, nullptr,
     "Sorry, I can't describe that.\n", {}, nullptr},
    {"DescribeThingANoun", 146, kLamp, 0, {}, nullptr, "A shiny lamp.\n", {}, nullptr},
    {"DescribeThingACreature", 146, kDog, 0, {}, nullptr, "A friendly dog.\n", {}, nullptr},
    {"DescribeThingACreatureWithoutText", 146, kCat, 0, {}, nullptr, "a black cat\n", {},
     nullptr},
    {"DescribeThingCarried", 146, C, 0, {}, nullptr, "", {}, nullptr},
    {"DescribeThingWorn", 146, W, 0, {}, nullptr, "", {}, nullptr},
    {"DescribeRoomAgainInFull", 147, 0, 0, {{kLamp, H}},
     [] {
       // This is the state of a room that has been described already and was the last one
       // described. The action must print the full text and the contents all the same.
       RoomAt(H)->Seen = true;
       S().LastDescribedRoom = H;
     },
     "A great hall.\n  a brass lamp\n", {},
     [] {
       // The room still counts as seen and as the last one described once the action is over.
       EXPECT_TRUE(RoomAt(H)->Seen);
       EXPECT_EQ(S().LastDescribedRoom, H);
     }},
    {"ShowMessage", 148, 1, 0, {}, nullptr, "Hello.\n", {}, nullptr},
    {"ShowMessageWithoutText", 148, 4, 0, {}, nullptr, "Sorry, I can't describe that.\n", {},
     nullptr},
    {"ShowMessageZero", 148, 0, 0, {}, nullptr, "", {}, nullptr},
    {"ShowMessage251", 148, 251, 0, {}, nullptr, "", {}, nullptr},
    {"BlankLine", 149, 0, 0, {}, [] { S().LinesSincePause = 3; }, "\n", {},
     [] { EXPECT_EQ(S().LinesSincePause, 4); }},
    // Flags, counters and variables, inside their tables only.
    {"SetFlag", 154, 255, 0, {}, nullptr, "", {}, [] { EXPECT_TRUE(S().Flags[255]); }},
    {"SetFlag256", 154, 256, 0, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().Flags, decltype(S().Flags){}); }},
    {"ClearFlag", 155, 7, 0, {}, [] { S().Flags[7] = true; }, "", {},
     [] { EXPECT_FALSE(S().Flags[7]); }},
    {"ClearFlagNegative", 155, -1, 0, {}, nullptr, "", {}, nullptr},
    {"ToggleFlagOn", 156, 0, 0, {}, nullptr, "", {}, [] { EXPECT_TRUE(S().Flags[0]); }},
    {"ToggleFlagOff", 156, 0, 0, {}, [] { S().Flags[0] = true; }, "", {},
     [] { EXPECT_FALSE(S().Flags[0]); }},
    {"StartCounter", 157, 25, 0, {}, nullptr, "", {}, [] { EXPECT_EQ(S().Counters[25], 1); }},
    {"StartCounter26", 157, 26, 0, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().Counters, decltype(S().Counters){}); }},
    {"StopCounter", 158, 3, 0, {}, [] { S().Counters[3] = 9; }, "", {},
     [] { EXPECT_EQ(S().Counters[3], 0); }},
    {"SetVariable", 159, 25, -9, {}, nullptr, "", {}, [] { EXPECT_EQ(S().Variables[25], -9); }},
    {"SetVariable26", 159, 26, 9, {}, nullptr, "", {},
     [] { EXPECT_EQ(S().Variables, decltype(S().Variables){}); }},
    {"AddToVariableWraps", 160, 2, 2, {}, [] { S().Variables[2] = 32766; }, "", {},
     [] { EXPECT_EQ(S().Variables[2], -32768); }},
    {"SubtractFromVariable", 161, 2, 5, {}, [] { S().Variables[2] = 3; }, "", {},
     [] { EXPECT_EQ(S().Variables[2], -2); }},
    {"AddVariable", 162, 1, 2, {},
     [] {
       // P2 is the index of a second variable here, not an amount: 4 + 6 gives 10 in variable 1.
       // With token 160 the same P2 would add 2.
       S().Variables[1] = 4;
       S().Variables[2] = 6;
     },
     "", {}, [] { EXPECT_EQ(S().Variables[1], 10); }},
    {"AddVariableFromOutside", 162, 1, 26, {}, [] { S().Variables[1] = 4; }, "", {},
     [] { EXPECT_EQ(S().Variables[1], 4); }},
    {"SubtractVariableWraps", 163, 1, 2, {},
     [] {
       // Variables hold 16 bits, so -32768 - 1 wraps round to 32767 instead of stopping at the
       // lower end. The additions wrap the same way upwards: 32766 + 2 gives -32768.
       S().Variables[1] = -32768;
       S().Variables[2] = 1;
     },
     "", {}, [] { EXPECT_EQ(S().Variables[1], 32767); }},
    {"RandomVariableUpToZero", 164, 1, 0, {}, [] { S().Variables[1] = 9; }, "", {},
     [] { EXPECT_EQ(S().Variables[1], 0); }},
    {"StoreNounValue", 165, 1, 0, {}, [] { Words().ParsedNoun = "42"; }, "", {},
     [] { EXPECT_EQ(S().Variables[1], 42); }},
    {"StoreNounValueNotANumber", 165, 1, 0, {},
     [] {
       Words().ParsedNoun = "12A";
       // The old 5 shows that a word which is no number stores 0 instead of leaving the variable
       // alone. A number that is too large is treated differently: "99999" is capped at 32767.
       S().Variables[1] = 5;
     },
     "", {}, [] { EXPECT_EQ(S().Variables[1], 0); }},
    {"StoreNounValueCapped", 165, 1, 0, {}, [] { Words().ParsedNoun = "99999"; }, "", {},
     [] { EXPECT_EQ(S().Variables[1], 32767); }},
    {"StoreObjectValueNegative", 166, 1, 0, {}, [] { Words().ParsedObject = "-7"; }, "", {},
     [] { EXPECT_EQ(S().Variables[1], -7); }},
    {"WinGame", 167, 0, 0, {}, nullptr, "", {}, [] { EXPECT_TRUE(RoomAt(H)->WinsGame); }},
    {"EndGame", 168, 0, 0, {}, nullptr, "", {}, [] { EXPECT_TRUE(RoomAt(H)->EndsGame); }},
    {"EndCommand", 169, 0, 0, {}, nullptr, "", {}, nullptr, ActionFlow::EndCommand},
    {"StopCommands", 170, 0, 0, {}, nullptr, "", {}, nullptr, ActionFlow::EndCall},
    {"DoneWithTurn", 171, 0, 0, {}, nullptr, "", {}, nullptr, ActionFlow::EndSentence},
    {"NoActionNumber", 172, 0, 0, {}, nullptr, "", {}, nullptr},
};

// The fixture's SetUp runs for every row, so each one starts from a freshly loaded game and rows
// can be added, removed or reordered freely.
class ActionsTest : public ActionWorld, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionsTest, LeavesTheWorldAndWritesTheLines) {
  const ActionCase& c = GetParam();
  // Placing comes before setup, so a setup can rely on the things being where the row put them.
  Place(c.placed);
  if (c.setup != nullptr) c.setup();
  // A failure here means that the row's own placing or setup left wrong counts. The test stops,
  // since nothing after the action could then be blamed on the action.
  ASSERT_TRUE(CountsAreConsistent());
  ActionFlow flow = ActionFlow::Continue;
  // Perform hands back only the text this action wrote, so nothing printed earlier can leak into
  // the comparison. The trace is off, and the flow comes back through the pointer.
  EXPECT_EQ(Perform(c.token, c.p1, c.p2, false, &flow), c.output);
  EXPECT_EQ(flow, c.flow);
  // EXPECT lets the loop go on after a mismatch, so one run reports every misplaced thing of the
  // row.
  for (const auto& [thing, where] : c.after) EXPECT_EQ(LocationOf(thing), where) << "the place of " << thing;
  if (c.check != nullptr) c.check();
  // Run for every row, even those without a check of their own: it catches an action that changes
  // a thing's place but not the counts that belong to it.
  EXPECT_TRUE(CountsAreConsistent());
}

INSTANTIATE_TEST_SUITE_P(Table, ActionsTest, ::testing::ValuesIn(kActions), CaseName);

using Actions = ActionWorld;

// Rooms 5, 6 and 7 from room 6: every draw lands in 5 or 7, and both occur.
TEST_F(Actions, GoToRandomRoomIsNeverTheCurrentRoom) {
  // Each flag records that its room came up at least once; a draw that got stuck on one room would
  // pass the range check but not the two checks after the loop.
  bool seen5 = false;
  bool seen7 = false;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    // Fixed seeds make the run repeatable, and the message below names the seed that failed.
    SeedRandom(seed);
    // Every draw moves the player, so he is put back in the attic each time. Otherwise the room to
    // be left out would change from round to round.
    State().CurrentRoom = kAttic;
    Perform(93, kCellar, kGarden);
    const int16 room = State().CurrentRoom;
    ASSERT_TRUE(room == kCellar || room == kGarden) << "seed " << seed << " gave " << room;
    seen5 = seen5 || room == kCellar;
    seen7 = seen7 || room == kGarden;
  }
  EXPECT_TRUE(seen5);
  EXPECT_TRUE(seen7);
}

TEST_F(Actions, RandomNumbersReplayWithTheSeed) {
  // Both runs must make the same draws in the same order, first the variable and then the message,
  // because each draw depends on the ones before it.
  SeedRandom(77);
  Perform(164, 1, 5);
  const std::string first = Perform(128, 1, 3);
  // Reading the variable after the message is printed is fine: showing a message does not change
  // it.
  const int16 drawn = State().Variables[1];
  SeedRandom(77);
  Perform(164, 1, 5);
  EXPECT_EQ(State().Variables[1], drawn);
  EXPECT_EQ(Perform(128, 1, 3), first);
  // The seed's actual numbers are left open. Only the ranges are fixed, and both include their
  // ends: messages 1 to 3 here and values 0 to 5 below.
  EXPECT_TRUE(first == "Hello.\n" || first == "Two.\n" || first == "Three.\n") << first;
  EXPECT_GE(drawn, 0);
  EXPECT_LE(drawn, 5);
}

TEST_F(Actions, RandomVariableCoversZeroToP2) {
  // One flag for each value from 0 to P2, so P2 = 3 needs four. If the upper end were left out of
  // the draw, the last flag would stay false.
  bool seen[4] = {};
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    Perform(164, 1, 3);
    const int16 v = State().Variables[1];
    // This must be an ASSERT: it leaves the test before a value outside 0 to 3 is used as an index
    // into seen.
    ASSERT_TRUE(v >= 0 && v <= 3) << v;
    seen[v] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST_F(Actions, WaitForReturnPausesOnce) {
  // Exactly one Return is supplied, and none left over shows that the wait really read it.
  console_.AddKeys("\r");
  EXPECT_EQ(Perform(142), "\n                    -- Hit <RETURN> to continue --\n\n");
  EXPECT_EQ(console_.KeysLeft(), 0u);
}

// The clock and the loudspeaker: what the console is asked for.
TEST_F(Actions, PausesAndTones) {
  // P1 is in seconds and the console is asked for milliseconds, so 3 becomes delay:3000.
  Perform(144, 3);
  Perform(144, 100);  // capped at 65 seconds
  // Zero and negative times ask for nothing at all, so neither this call nor the next has an entry
  // in the expected list.
  Perform(144, 0);
  Perform(144, -5);
  // One call gives three entries: the tone at 440, a delay of 200 taken as it is without the
  // factor of 1000, and the silence that ends the tone.
  Perform(150, 440, 200);
  Perform(145);
  const std::vector<std::string> expected = {"delay:3000", "delay:65000", "tone:440",
                                             "delay:200",  "silence",     "clear"};
  std::vector<std::string> seen;
  // Only delays, tones, silences and clears are kept, in the order they came, so other entries in
  // the console's record do not affect the comparison. Calling rfind with position 0 tests whether
  // the entry begins with the word.
  for (const std::string& e : console_.Switches())
    if (e.rfind("delay", 0) == 0 || e.rfind("tone", 0) == 0 || e == "silence" || e == "clear")
      seen.push_back(e);
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace plyx::test_support
