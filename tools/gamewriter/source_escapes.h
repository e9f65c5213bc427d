// The escapes of the game source: in double quotes a value or a text line
// can hold any byte, written \\ \" \t \n \r \0 or \xHH. The game writer
// reads them, plyx-inspect writes them, and the writer's messages show
// the bytes a reader cannot see in the same form.
#pragma once
#include <string>
#include <string_view>

namespace plyx::gamewriter {

// `bytes` as the inside of a quoted value: every byte outside ' '..'~',
// and every '"' and '\', written as an escape.
std::string EscapedBytes(std::string_view bytes);

// `text` with only the bytes outside ' '..'~' written as escapes, for
// messages that quote what the source holds.
std::string Shown(std::string_view text);

// The bytes that the inside of a quoted value stands for; false with
// `error` when an escape is not one.
bool UnescapedBytes(std::string_view escaped, std::string& out, std::string& error);

}  // namespace plyx::gamewriter
