// The fixed table of verb names: every verb's number is its index here.
// The 106 numbers (0..105) are fixed by the game files, which file their
// commands, synonyms and saved words under them: a verb may never be
// inserted, removed or moved. The built-in verbs' behaviour is in
// verbs/built_in_verbs.h; these are only their names and numbers.
#pragma once
#include <string>
#include <string_view>

#include "database/int16.h"

namespace plyx {

// Verb indexes of the built-in verbs, named after their table entries.
constexpr int16 kVerbAny = 0;
constexpr int16 kVerbNorth = 1;
constexpr int16 kVerbSouth = 2;
constexpr int16 kVerbEast = 3;
constexpr int16 kVerbWest = 4;
constexpr int16 kVerbSouthEast = 5;
constexpr int16 kVerbSouthWest = 6;
constexpr int16 kVerbNorthEast = 7;
constexpr int16 kVerbNorthWest = 8;
constexpr int16 kVerbUp = 9;
constexpr int16 kVerbDown = 10;
constexpr int16 kVerbEnter = 11;
constexpr int16 kVerbExit = 12;
constexpr int16 kVerbSpecial = 13;
constexpr int16 kVerbThrow = 14;
constexpr int16 kVerbOpen = 15;
constexpr int16 kVerbClose = 16;
constexpr int16 kVerbLock = 17;
constexpr int16 kVerbUnlock = 18;
constexpr int16 kVerbLook = 19;
constexpr int16 kVerbExamine = 20;
constexpr int16 kVerbChangeLocations = 21;
constexpr int16 kVerbRead = 22;
constexpr int16 kVerbEat = 23;
constexpr int16 kVerbDrink = 24;
constexpr int16 kVerbScore = 25;
constexpr int16 kVerbAttack = 26;
constexpr int16 kVerbWait = 27;
constexpr int16 kVerbYell = 28;
constexpr int16 kVerbPut = 29;
constexpr int16 kVerbQuit = 30;
constexpr int16 kVerbTell = 31;
constexpr int16 kVerbInventory = 32;
constexpr int16 kVerbGet = 33;
constexpr int16 kVerbAsk = 34;
constexpr int16 kVerbTurn = 35;
constexpr int16 kVerbPush = 36;
constexpr int16 kVerbPull = 37;
constexpr int16 kVerbPlay = 38;
constexpr int16 kVerbList = 39;
constexpr int16 kVerbShow = 40;
constexpr int16 kVerbDrop = 41;
constexpr int16 kVerbListExits = 42;
constexpr int16 kVerbBrief = 43;
constexpr int16 kVerbVerbose = 44;
constexpr int16 kVerbSave = 45;
constexpr int16 kVerbRestore = 46;
constexpr int16 kVerbLight = 47;
constexpr int16 kVerbExtinguish = 48;
constexpr int16 kVerbFire = 49;
constexpr int16 kVerbHelp = 50;
constexpr int16 kVerbWear = 51;
constexpr int16 kVerbRemove = 52;
constexpr int16 kVerbScript = 53;
constexpr int16 kVerbUnscript = 54;
constexpr int16 kVerbMagicWord = 55;
// The game-definable verbs DUMMY_VERB1..DUMMY_VERB50 fill 56..105.
constexpr int16 kVerbFirstDummy = 56;

// Sets every verb name and synonym list to "none", then fills in the
// built-in names and the game-definable ones.
void InitVerbTable();

// The name that verb index `index` has in every game ("none" outside
// 0..105); the game-file writer uses it without a loaded game.
std::string FixedVerbName(int index);

// The first verb index whose name is exactly `word`; 0 when none is
// (so "ANY" and an unknown word both give 0).
int16 VerbIndex(std::string_view word);

}  // namespace plyx
