// The saved game's file name from the player's answer.
#pragma once
#include <string>
#include <string_view>

namespace plyx {

// The answer without the blanks before and after it, cut before its first
// full stop, then to 8 characters; empty means the player gave no name (a
// name of blanks only is none).
std::string SavedFileBase(std::string_view answer);

// The answer holds a character that could take the file out of the game's
// directory (/, \ or :).
bool NameLeavesDirectory(std::string_view answer);

// The one line that refuses such a name.
inline constexpr std::string_view kNameRefusal = "Sorry, a saved game's name can't hold /, \\ or :.";

// Every character of `base` is one that a DOS file name could hold: the
// letters, the digits and ! # $ % & ' ( ) - @ ^ _ { } ~. Anything else (a
// blank, a control character, * ? " < > |, a byte above 127) would make a
// file that cannot be typed back or listed as one name.
bool IsDosName(std::string_view base);

// The one line that refuses any other character.
inline constexpr std::string_view kDosNameRefusal =
    "Sorry, a saved game's name holds only letters, digits and !#$%&'()-@^_{}~.";

// Stands for a name read from a file or the disk in a message: control
// characters are shown as "?" so that they never reach the terminal.
std::string Printable(std::string_view text);

}  // namespace plyx
