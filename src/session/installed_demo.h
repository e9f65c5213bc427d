// The demo adventure installed beside the program (PREFIX/share/plyx).
#pragma once
#include <string>

namespace plyx {

// The game argument that plays the installed demo; empty when the demo is
// not installed beside this program.
std::string InstalledDemo();

// After the usage text, when no game was named: one line naming the demo.
void NameInstalledDemo();

}  // namespace plyx
