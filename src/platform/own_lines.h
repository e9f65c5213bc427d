// The program's own lines, those that begin "plyx:" (a wrong option, a game
// file looked for and not found, a folder it could not make): they go to
// standard error, never into the game's text on standard output.
#pragma once
#include <functional>
#include <string_view>

namespace plyx {

void SayOwnLine(std::string_view line);

// How the lines go out: `flush` runs before each (so that the game's text
// already written comes first when both streams reach one terminal); with
// `holdUntilEnd` they wait for WriteHeldOwnLines, as while a full-screen
// console holds the terminal.
void RouteOwnLines(std::function<void()> flush, bool holdUntilEnd);
void WriteHeldOwnLines();

// Where the lines go instead of standard error (a test's capture); an
// empty function puts standard error back.
void SendOwnLinesTo(std::function<void(std::string_view)> sink);

}  // namespace plyx
