// What the tests that play a fixture game through the main loop's commands
// share: things put where a row says, their places read back, and a typed
// line run through the turns.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "database/int16.h"
#include "platform/scripted/scripted_console.h"

namespace plyx::test_support {

using Placements = std::vector<std::pair<int16, int16>>;  // thing, where

// Puts each noun or creature at its place and sets every count to match,
// as a game file gives them.
void Place(const Placements& placed);

// The Location of a noun or creature; -1 for a number that is neither.
int16 LocationOf(int16 thing);

// Runs a typed line through the main loop's commands: cut at AND and THEN,
// each analysed, checked for presence and dispatched, until the line is
// done or a command stops it. Gives what `console` was written meanwhile.
std::string TypeLine(ScriptedConsole& console, const std::string& typed);

}  // namespace plyx::test_support
