// The end of the program from deep inside start-up or play (the usage
// text, missing files, a hang-up, output that has gone away): main's
// caller catches it, and the program ends with status 0.
#pragma once

namespace plyx {

struct ProgramEnd {};
[[noreturn]] inline void EndProgram() { throw ProgramEnd{}; }

}  // namespace plyx
