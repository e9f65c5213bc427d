// Running another program, with its arguments passed as they are (never
// through a shell, so no file name can change what is run).
#pragma once
#include <string>
#include <vector>

namespace plyx {

// Runs `program` (looked up on PATH) with `arguments` and waits for it.
// The exit status, or -1 when it could not be started.
int RunChild(const std::string& program, const std::vector<std::string>& arguments);

// The program can be found on PATH.
bool ProgramOnPath(const std::string& program);

}  // namespace plyx
