// ATTACK, FIRE and THROW: bare hands, every refusal of the shot and its
// four outcomes, the weapon on the floor, the six outcomes of a throw at a
// creature and the three at a thing, and a creature's word that settles
// on a thing.
#include "verbs/combat.h"

#include "play_world.h"

namespace plyx::test_support::play {
namespace {

// ATTACK gives this refusal when its word settles on a thing: the rock, or the statue that answers
// to the word GNOME. The string starts without an empty line, so each row that uses it puts a
// newline in front. The line break falls after "living thing", not where the refusal of the shot
// has it, so the two texts can't be merged into one string.
const std::string kNotLivingThing =
    "It would really make more sense to specify some living thing\n"
    "to attack. Hostility really requires a target of some sort.\n";
// The same refusal in the words of FIRE. It covers more than a wrong target: FIRE typed alone,
// with neither weapon nor target, is answered with it too. A refused shot costs nothing, which is
// why the rows that carry the gun expect it to hold 2 shots afterwards. Here too the rows add the
// leading newline themselves.
const std::string kNotLivingCreature =
    "It would really make more sense to specify some living\n"
    "creature. Hostility really requires a target of some sort.\n";
// Unlike the two refusals above, this one brings its own leading newline, so the rows use it bare;
// adding another there would expect an extra empty line. ALL is refused both as the target, in
// ATTACK ALL and FIRE GUN AT ALL, and as the thing thrown, in THROW ALL AT CRATE.
const std::string kOneAtATime = "\nNot everything at once - one at a time!\n";
// The leading newline is left out because the text is used in two positions. With the gun in hand
// it opens the answer and the row adds the newline. With the gun on the floor it follows the line
// about reaching down, which already has the newline in front, and an extra one would split the
// answer in two.
const std::string kGunKillsWitch =
    "I aim the gun at the witch and pull the trigger.\n"
    "It's a direct hit!\n"
    "The witch screams angrily as it falls to the floor,\n"
    "taking one last, deep, parting breath.\n";
// The gun only wounds the troll, and his blow follows in the same answer, so the text ends with
// kTrollStrikes and the rows that use it expect the player to be dead. Both word orders, FIRE GUN
// AT TROLL and FIRE TROLL WITH GUN, share this string, so they have to give the same answer to the
// letter. The leading newline is part of it.
const std::string kGunWoundsTroll =
    "\nI aim the gun at the troll and pull the trigger.\n"
    "It's a direct hit!\n"
    "The troll yells angrily, and falls to the floor\n"
    "for a moment. Then he leaps up and eyes me quite\n"
    "angrily. Though wounded, he seems no less dangerous\n"
    "or hostile.\n" +
    kTrollStrikes;
// Shared by ATTACK WITCH WITH ROCK and CAST ROCK AT WITCH. A weapon that can't shoot turns ATTACK
// into a throw, so both sentences must end alike: the rock on the floor, the room's count at 1 and
// the witch angered. A change to the wording of the throw therefore shows up in both rows.
const std::string kRockBouncesOffWitch =
    "\nThe rock sails through the air toward the witch.\n"
    "It's a direct hit!\n"
    "Unfortunately, the rock merely bounces off the witch's head,\n"
    "and appears to make her quite angry.\n";

// The weapon decides between death and a wound: the gun kills the witch but only wounds the nun,
// and the rifle does the reverse. Shots tell whether a sentence got as far as firing: the gun
// stays at 2 when refused and ends at 1 after a hit. Counts follow the place where a thrown thing
// lands. With the crate inside the box, a rock thrown at the crate lands beside it, so the box
// ends with 2 and the room, holding just the box, with 1. Thrown water is gone afterwards and adds
// to no count.
const VerbRow kCombat[] = {
    // Bare hands
    {.name = "BareHandsOnAToleratedTrollBringTheStrike", .placed = {{kTroll, H}},
     .typed = "ATTACK TROLL",
     .output = "\n[With my bare hands]\n"
               "I grab the troll with my hands and attempt to\n"
               "strangle him. He slips easily from my grasp and\n"
               "snears at me, preparing to respond with an attack. \n"
               "I leap out of the way just in time.\n"
               "\n" +
               kTrollStrikes,
     .dead = true, .temperAfter = {{kTroll, 0, 0}}},
    {.name = "BareHandsOnAHostileWitch", .placed = {{kWitch, H}}, .typed = "HIT WITCH",
     .output = "\n[With my bare hands]\n"
               "I grab the witch with my hands and attempt to\n"
               "strangle her. She slips easily from my grasp and\n"
               "scowls at me, preparing to respond with an attack. \n"
               "I leap out of the way just in time.\n"
               "\n",
     .after = {{kWitch, H}}, .temperAfter = {{kWitch, 1, 0}}},
    {.name = "BareHandsOnACalmNun", .placed = {{kNun, H}}, .typed = "KILL NUN",
     .output = "\n[With my bare hands]\n"
               "I grab the nun with my hands and attempt to\n"
               "strangle her. She writhes in my fingers, and slips\n"
               "free, scratching me in the process. She crawls away\n"
               "from me, gasping for breath.\n"
               " The nun seems puzzled and confused by my\n"
               "actions, and appears upset, but not hostile.\n",
     .after = {{kNun, H}}, .temperAfter = {{kNun, 0, 0}}},
    {.name = "AttackAThing", .placed = {{kRock, H}}, .typed = "ATTACK ROCK",
     .output = "\n" + kNotLivingThing},
    {.name = "AttackAll", .placed = {}, .typed = "ATTACK ALL", .output = kOneAtATime},
    {.name = "AttackWithAGunShoots", .placed = {{kWitch, H}, {kGun, C}},
     .typed = "ATTACK WITCH WITH GUN", .output = "\n" + kGunKillsWitch,
     .after = {{kWitch, Gone}}, .carried = 1, .shotsAfter = {{kGun, 1}}},
    {.name = "AttackWithARockThrows", .placed = {{kWitch, H}, {kRock, C}},
     .typed = "ATTACK WITCH WITH ROCK", .output = kRockBouncesOffWitch, .after = {{kRock, H}},
     .counts = {{H, 1}}, .temperAfter = {{kWitch, 1, 0}}},
    // A word of a creature that settles on a thing names no creature.
    {.name = "AttackAThingThatSharesACreaturesName", .placed = {{kGnomeStatue, H}},
     .typed = "ATTACK GNOME", .output = "\n" + kNotLivingThing},
    {.name = "ShootAThingThatSharesACreaturesName", .placed = {{kGnomeStatue, H}, {kGun, C}},
     .typed = "FIRE GUN AT GNOME", .output = "\n" + kNotLivingCreature, .carried = 1,
     .shotsAfter = {{kGun, 2}}},
    {.name = "ThrowAtAThingThatSharesACreaturesName", .placed = {{kGnomeStatue, H}, {kRock, C}},
     .typed = "THROW ROCK AT GNOME",
     .output = "\nThe rock sails through the air toward the gnome, and lands\n"
               "with a \"thud\" next to it.\n",
     .after = {{kRock, H}}, .counts = {{H, 2}}},
    // FIRE
    {.name = "FireGunAtTroll", .placed = {{kTroll, H}, {kGun, C}}, .typed = "FIRE GUN AT TROLL",
     .output = kGunWoundsTroll, .carried = 1, .dead = true, .shotsAfter = {{kGun, 1}},
     .temperAfter = {{kTroll, 0, 0}}},
    {.name = "FireTrollWithGun", .placed = {{kTroll, H}, {kGun, C}}, .typed = "FIRE TROLL WITH GUN",
     .output = kGunWoundsTroll, .carried = 1, .dead = true, .shotsAfter = {{kGun, 1}},
     .temperAfter = {{kTroll, 0, 0}}},
    {.name = "ShootWithTheKillingWeapon", .placed = {{kWitch, H}, {kGun, C}},
     .typed = "SHOOT GUN AT WITCH", .output = "\n" + kGunKillsWitch, .after = {{kWitch, Gone}},
     .carried = 1, .shotsAfter = {{kGun, 1}}},
    {.name = "ShootWithAnotherWeaponWounds", .placed = {{kWitch, H}, {kRifle, C}},
     .typed = "SHOOT WITCH WITH RIFLE",
     .output = "\nI aim the rifle at the witch and pull the trigger.\n"
               "It's a direct hit!\n"
               "The witch screams angrily, and falls to the floor\n"
               "for a moment. Then she leaps up and eyes me quite\n"
               "angrily. Though wounded, she seems no less dangerous\n"
               "or hostile.\n",
     .after = {{kWitch, H}}, .carried = 1, .shotsAfter = {{kRifle, 2}},
     .temperAfter = {{kWitch, 1, 0}}},
    {.name = "ShootACalmNunWithHerKillingWeapon", .placed = {{kNun, H}, {kRifle, C}},
     .typed = "FIRE RIFLE AT NUN",
     .output = "\nI aim the rifle at the nun and pull the trigger.\n"
               "It's a direct hit!\n"
               "The nun screams and gives me a puzzled look\n"
               "as if she couldn't understand why I would want\n"
               "to hurt her. She falls to the floor, taking one last, deep, parting breath, \n"
               "never appearing even a bit angry; only confused, upset,\n"
               "and perhaps betrayed.\n",
     .after = {{kNun, Gone}}, .carried = 1, .shotsAfter = {{kRifle, 2}}},
    {.name = "ShootACalmNunWithAnotherWeapon", .placed = {{kNun, H}, {kGun, C}},
     .typed = "FIRE GUN AT NUN",
     .output = "\nI aim the gun at the nun and pull the trigger.\n"
               "It's a direct hit!\n"
               "The nun is knocked back by the force of the shot, and screams\n"
               "as she falls to the floor. After a moment,\n"
               "she rises, wounded and confused by my unexpected actions.\n"
               "She retreats a few inches, watching me more carefully than \n"
               "before, but still not appearing hostile.\n",
     .after = {{kNun, H}}, .carried = 1, .shotsAfter = {{kGun, 1}},
     .temperAfter = {{kNun, 0, 0}}},
    {.name = "ShootWithAnEmptyWeapon", .placed = {{kWitch, H}, {kPistol, C}},
     .typed = "FIRE PISTOL AT WITCH", .output = "\nThe pistol seems to be empty!\n",
     .after = {{kWitch, H}}, .carried = 1, .shotsAfter = {{kPistol, 0}},
     .temperAfter = {{kWitch, 0, 0}}},
    {.name = "ShootWithTheWeaponOnTheFloor", .placed = {{kWitch, H}, {kGun, H}},
     .typed = "FIRE GUN AT WITCH",
     .output = "\nI reach down to get the gun.  I fumble and almost drop it.\n" + kGunKillsWitch,
     .after = {{kGun, C}, {kWitch, Gone}}, .carried = 1, .counts = {{H, 0}},
     .shotsAfter = {{kGun, 1}}},
    {.name = "ShootWithAWornWeapon", .placed = {{kWitch, H}, {kGun, W}},
     .typed = "FIRE GUN AT WITCH", .output = "\nSorry, but there is no gun here.\n", .worn = 1,
     .shotsAfter = {{kGun, 2}}},
    {.name = "ShootWithWhatCannotShoot", .placed = {{kWitch, H}, {kRock, C}},
     .typed = "FIRE ROCK AT WITCH", .output = "\nI can't seem to get the rock to shoot!\n",
     .carried = 1},
    {.name = "ShootWithACreature", .placed = {{kWitch, H}, {kDog, H}},
     .typed = "FIRE WITCH WITH DOG",
     .output = "\nUsing the dog to kill the witch doesn't make much sense!\n"},
    {.name = "ShootWithoutAWeapon", .placed = {{kWitch, H}}, .typed = "SHOOT WITCH",
     .output = "\nYou should specify what you want me to use to shoot at the witch!\n"},
    {.name = "ShootAtAThing", .placed = {{kRock, H}, {kGun, C}}, .typed = "FIRE GUN AT ROCK",
     .output = "\n" + kNotLivingCreature, .carried = 1, .shotsAfter = {{kGun, 2}}},
    {.name = "FireAlone", .placed = {}, .typed = "FIRE", .output = "\n" + kNotLivingCreature},
    {.name = "ShootAll", .placed = {{kGun, C}}, .typed = "FIRE GUN AT ALL", .output = kOneAtATime,
     .carried = 1},
    // THROW at a creature
    {.name = "ThrowTheKillingWeaponAtAHostileWitch", .placed = {{kWitch, H}, {kGun, C}},
     .typed = "THROW GUN AT WITCH",
     .output = "\nThe gun sails through the air toward the witch.\n"
               "It's a direct hit!\n"
               "The witch screams angrily and falls to the floor as\n"
               "she takes one last, deep, parting breath.\n",
     .after = {{kWitch, Gone}, {kGun, H}}, .counts = {{H, 1}}, .shotsAfter = {{kGun, 2}}},
    {.name = "ThrowWaterAtAHostileWitch", .placed = {{kWitch, H}, {kWater, C}},
     .typed = "THROW WATER AT WITCH",
     .output = "\nThe water sails through the air toward the witch.\n"
               "It's a direct hit!\n"
               "The water splashes against the witch soaking her and\n"
               "clearly angering her. Although the water evaporates quickly,\n"
               "the witch doesn't seem to like me.\n",
     .after = {{kWater, Gone}, {kWitch, H}}, .counts = {{H, 0}}, .temperAfter = {{kWitch, 1, 0}}},
    {.name = "ThrowARockAtAHostileWitch", .placed = {{kWitch, H}, {kRock, C}},
     .typed = "CAST ROCK AT WITCH", .output = kRockBouncesOffWitch, .after = {{kRock, H}},
     .counts = {{H, 1}}, .temperAfter = {{kWitch, 1, 0}}},
    {.name = "ThrowTheKillingWeaponAtACalmNun", .placed = {{kNun, H}, {kRifle, C}},
     .typed = "THROW RIFLE AT NUN",
     .output = "\nThe rifle sails through the air toward the nun.\n"
               "It's a direct hit!\n"
               "The nun screams and gives me a puzzled look, as if\n"
               "she couldn't understand why I would want to hurt her.\n"
               "She falls to the floor, taking one last, deep, parting breath,\n"
               "appearing not even a bit angry; only confused, upset, and perhaps betrayed.\n",
     .after = {{kNun, Gone}, {kRifle, H}}, .counts = {{H, 1}}},
    {.name = "ThrowWornWaterAtACalmNun", .placed = {{kNun, H}, {kWater, W}},
     .typed = "THROW WATER AT NUN",
     .output = "\nThe water sails through the air and splashes onto the nun.\n"
               "The nun shakes off the water, which evaporates quickly.\n"
               "The nun seems quite puzzled by my actions, but still doesn't\n"
               "seem hostile.\n",
     .after = {{kWater, Gone}, {kNun, H}}, .counts = {{H, 0}}, .temperAfter = {{kNun, 0, 0}}},
    {.name = "ThrowARockAtACalmNun", .placed = {{kNun, H}, {kRock, C}},
     .typed = "THROW ROCK TO NUN",
     .output = "\nThe rock sails through the air toward the nun.\n"
               "It's a direct hit!\n"
               "The nun screams and gives me a puzzled look,\n"
               "clearly confused by my actions. She retreats a\n"
               "few inches, watching me more carefully than before, but\n"
               "still not appearing hostile.\n",
     .after = {{kRock, H}, {kNun, H}}, .counts = {{H, 1}}, .temperAfter = {{kNun, 0, 0}}},
    {.name = "ThrowWhatIsNotHeldAtACreature", .placed = {{kNun, H}, {kRock, H}},
     .typed = "THROW ROCK AT NUN", .output = "\nI don't have the rock.\n", .counts = {{H, 1}}},
    // THROW at a thing
    {.name = "ThrowIntoAnOpenBox", .placed = {{kRock, C}, {kBox, H}}, .typed = "THROW ROCK INTO BOX",
     .output = "\nThe rock sails through the air toward the box, and lands\n"
               "in it with a \"thunk.\"\n",
     .after = {{kRock, kBox}}, .counts = {{H, 1}, {kBox, 1}}},
    {.name = "ThrowAtAClosedCrate", .placed = {{kRock, C}, {kCrate, H}}, .typed = "THROW ROCK AT CRATE",
     .output = "\nThe rock sails through the air toward the crate, and lands\n"
               "with a \"thud\" next to it.\n",
     .after = {{kRock, H}}, .counts = {{H, 2}, {kCrate, 0}}},
    {.name = "ThrowNextToACrateInsideTheBox", .placed = {{kRock, C}, {kBox, H}, {kCrate, kBox}},
     .typed = "THROW ROCK AT CRATE",
     .output = "\nThe rock sails through the air toward the crate, and lands\n"
               "with a \"thud\" next to it.\n",
     .after = {{kRock, kBox}}, .counts = {{H, 1}, {kBox, 2}}},
    {.name = "ThrowAtSomeChains", .placed = {{kRock, C}, {kChains, H}}, .typed = "THROW ROCK AT CHAINS",
     .output = "\nThe rock sails through the air toward the chains, and lands\n"
               "with a \"thud\" next to them.\n",
     .after = {{kRock, H}}, .counts = {{H, 2}}},
    {.name = "ThrowWaterAtAClosedCrate", .placed = {{kWater, C}, {kCrate, H}},
     .typed = "THROW WATER AT CRATE",
     .output = "\nThe water sails through the air toward the crate, and splashes\n"
               "against it. For a moment, everything is soaked with water,\n"
               "but the liquid quickly evaporates.\n",
     .after = {{kWater, Gone}}, .counts = {{H, 1}}},
    {.name = "ThrowWaterIntoAnOpenBox", .placed = {{kWater, C}, {kBox, H}},
     .typed = "THROW WATER INTO BOX",
     .output = "\nThe water sails through the air toward the box, and sloshes\n"
               "into and around it. For a moment, everything is soaked with water,\n"
               "but the liquid quickly evaporates.\n",
     .after = {{kWater, Gone}}, .counts = {{H, 1}, {kBox, 0}}},
    {.name = "ThrowAtItself", .placed = {{kRock, C}}, .typed = "THROW ROCK AT ROCK",
     .output = "\nSorry, but it is impossible to throw the rock at itself!\n", .carried = 1},
    {.name = "ThrowAtWhatIsHeld", .placed = {{kRock, C}, {kCrate, C}}, .typed = "THROW ROCK AT CRATE",
     .output = "\nThere is no crate here.\n", .carried = 2},
    {.name = "ThrowWhatIsNotHeldAtAThing", .placed = {{kRock, H}, {kCrate, H}},
     .typed = "THROW ROCK AT CRATE", .output = "\nI don't have the rock.\n", .counts = {{H, 2}}},
    {.name = "ThrowWithoutPrepositionDrops", .placed = {{kRock, C}}, .typed = "THROW ROCK",
     .output = "\nI throw the  rock.\n", .after = {{kRock, H}}, .counts = {{H, 1}}},
    {.name = "ThrowOverIsNotUnderstood", .placed = {{kRock, C}, {kCrate, H}},
     .typed = "THROW ROCK OVER CRATE", .output = "\n I don't understand what you mean.\n",
     .carried = 1},
    {.name = "ThrowAll", .placed = {{kCrate, H}}, .typed = "THROW ALL AT CRATE",
     .output = kOneAtATime},
};

// PlayWorld is already a fixture, so the row comes in through WithParamInterface instead of
// TestWithParam, which would bring in a second test base. The plain tests further down can then
// use the same PlayWorld without a parameter. Googletest builds a new fixture object for each row.
class CombatTest : public PlayWorld, public ::testing::WithParamInterface<VerbRow> {};

// The row holds both the sentence and what must be true afterwards, so a new case needs a row in
// kCombat and no new test body. GetParam hands out a reference to the row of the current run and
// may be called only while such a test is running.
TEST_P(CombatTest, GivesTheLinesAndLeavesTheWorld) { Check(GetParam()); }

// ValuesIn copies the rows, and VerbRowName supplies the last part of each test's name. Googletest
// accepts only letters, digits and underscores there and wants no name twice within the suite; a
// name that breaks this stops the whole program at start-up rather than failing one test. Keep
// that in mind when naming a new row.
INSTANTIATE_TEST_SUITE_P(Table, CombatTest, ::testing::ValuesIn(kCombat), VerbRowName);

using CombatWorld = PlayWorld;

// Called as the dispatcher calls them: in play the presence check answers
// first, unless the game's own commands hand such a sentence on.
TEST_F(CombatWorld, ACreatureElsewhereIsNotShotNorHit) {
  // Only the target is missing: the gun and the rock are in the player's hands, so neither call
  // can be refused for want of a weapon or of something to throw. The witch stands in the yard,
  // away from the player.
  Place({{kWitch, kYard}, {kGun, kCarried}, {kRock, kCarried}});
  // No sentence is parsed in this test, so the typed verb, which the parser would otherwise leave
  // behind, has to be filled in before the verbs are called.
  Sentence().TypedVerb = "throw";
  // The words come in the order they would be typed, so here the target stands first and the
  // weapon last, as in FIRE WITCH WITH GUN. The throw below has it the other way round, with the
  // thing first and the target last.
  DoShoot("WITCH", "WITH", "GUN");
  DoThrow("ROCK", "AT", "WITCH");
  // Both answers gather in one text, in the order of the calls. Neither starts with the empty line
  // that the table's rows expect, because the verbs are called directly and not through a typed
  // sentence. The two refusals are worded differently, so the text also shows which verb gave
  // which.
  EXPECT_EQ(console_.Text(),
            "There is no witch here.\nSorry, but there is no witch here to throw at.\n");
  // The refusal has to come before a shot is spent. A hit would leave 1 here, as in the table's
  // rows for the gun.
  EXPECT_EQ(NounAt(kGun)->Shots, 2);
  // A refused throw must not let go of the rock. Looking at the text alone would miss a rock that
  // had already been moved to the floor.
  EXPECT_EQ(NounAt(kRock)->Location, kCarried);
}

// A creature that the game let the player carry lands on the floor
// without touching any count of the nouns.
TEST_F(CombatWorld, AThrownCreatureMovesNoCount) {
  // The dog is placed in the player's hands directly, without a TAKE. It is a creature and not a
  // noun, so it is held without being part of the carried count.
  Place({{kDog, kCarried}, {kNun, kHall}});
  // The player has to stand in the nun's room, or the throw would end in the refusal that the test
  // above expects and the dog would never leave the player's hands.
  State().CurrentRoom = kHall;
  Sentence().TypedVerb = "throw";
  DoThrow("DOG", "AT", "NUN");
  // The dog lands in the room where the throw took place, as a thrown rock would, instead of
  // staying carried or vanishing.
  EXPECT_EQ(CreatureAt(kDog)->Location, kHall);
  // The dog was never counted as carried, so the count starts at 0 and must stay there. Taking one
  // off, as is right for a thrown noun, would push it below what the player really holds.
  EXPECT_EQ(State().CarriedCount, 0);
  // Two creatures are in the hall by now, the nun and the dog, and the count is still 0 because it
  // covers nouns alone. Adding one for the landing, as for a rock, would give 1 with no noun in
  // the room.
  EXPECT_EQ(RoomAt(kHall)->ContentsCount, 0);
  EXPECT_TRUE(CountsAreConsistent());
}

}  // namespace
}  // namespace plyx::test_support::play
