// GameOutput: the one text stream through which the game says everything.
// Each call below is one output call: it ends with a flush to the screen
// (and to the printer while the transcript is on).
#pragma once
#include <string>
#include <string_view>

namespace plyx {

void OpenGameOutput();
void GameWrite(std::string_view text);
// The text followed by a line end (CR LF), as one output call.
void GameWriteLine(std::string_view text = {});
void GameWriteNumber(int value);
void GameWriteChar(char c);

// ConsoleOutput: the console's own output into the current window; never
// reaches the printer.
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text = {});

}  // namespace plyx
