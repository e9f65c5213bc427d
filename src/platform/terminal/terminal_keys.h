// The keys that the terminal library reads, as the game's keyboard gives
// them: a character, or 0 and a scan code of the key table.
#pragma once
#include <cwchar>
#include <string>

namespace plyx {

// What one input of the terminal library (its kind, OK or KEY_CODE_YES,
// and its value) is to the game: the keys it gives, none for a key the
// game has no use for. The escape character, a change of size, Ctrl-C and
// Ctrl-Z are the console's to handle and are not given here.
std::string GameKeysOf(int kind, wint_t key);

// The keypad keys that the terminal sends as ESC O and a character are
// read by EscapeSequence, which gives the characters on the keys; the
// library would give some of them names of its own (the keypad's corners)
// and others none.
void LeaveKeypadSequencesToUs();

}  // namespace plyx
