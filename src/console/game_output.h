// GameOutput: the one text stream through which the game says everything.
// Each call below is one output call: it ends with a flush to the screen
// (and to the printer while the transcript is on).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plyx {

// The transcript (SCRIPT): every line also goes to the printer while it
// is on. It belongs to the console, not to the game, so UNDO and saved
// games leave it as it is.
bool& ScriptingOn();

// Binds the stream to printer port 0 ("LPT1") with an empty buffer and
// turns the transcript off; touches no printer.
void OpenGameOutput();
void GameWrite(std::string_view text);
// The text followed by a line end (CR LF), as one output call.
void GameWriteLine(std::string_view text = {});
// The parts one after another, as one output call: the same as writing
// their concatenation, without building it.
void GameWriteParts(std::initializer_list<std::string_view> parts);
// The same followed by a line end (CR LF), as one output call.
void GameWritePartsLine(std::initializer_list<std::string_view> parts);
void GameWriteNumber(int value);
void GameWriteChar(char c);
// The echo of typed keys, as one output call: to the printer as any text,
// to the screen only when the keyboard does not show typed keys itself.
void GameWriteEcho(std::string_view text);

// Passes the buffer on to the screen and, while the transcript is on, to
// the printer. Gives 0, or the status byte of the first character that the
// printer did not take (the rest of that flush is not sent).
std::uint8_t FlushGameOutput();
// The result of the last flush, as FlushGameOutput gave it.
std::uint8_t GameOutputResult();

// ConsoleOutput: the console's own output into the current window; never
// reaches the printer.
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text = {});

}  // namespace plyx
