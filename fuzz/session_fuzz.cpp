// Whole sessions of a small game with meta-commands and creatures: the
// fuzzer's bytes are the keys typed (function keys, "?", Backspace and all),
// up to a bound, played from the title to the end of input.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/options.h"
#include "platform/scripted/scripted_console.h"
#include "session/program.h"
#include "support.h"


namespace {

// Enough keys for dozens of commands; more only makes each run slower.
constexpr std::size_t kMaxKeys = 4096;

}  // namespace

std::vector<std::string> PlyxFuzzSeeds() {
  return {
      "n\n\nring bell\nlook\ndial\n7\nsay\nmountain\njump\nyell\ny\nget lamp\nnorth\nup\n",
      "y\n \n \n \ninventory\nget all\nopen box\nunlock box with coin\neat bread\nwear coat\n",
      "n\n\nnorth\nget potion\ndrink potion\ny\nlook\nattack troll\nfire gun at troll\n",
      "n\n\ncat, ring bell\ntell cat hello\nask cat about lamp\nscript\nsave\nfuzz1\nrestore\nfuzz1\n",
      std::string("n\n\n?") + '\0' + ";" + '\0' + "H" + '\0' + "P" + "look\b\b\b\bquit\ny\n",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plyx::fuzz::EnterScratchDirectory("session");
  plyx::fuzz::WriteSessionGameOnce();
  plyx::fuzz::RemoveSessionLeftovers();
  const std::string keys(reinterpret_cast<const char*>(data), size < kMaxKeys ? size : kMaxKeys);
  plyx::ScriptedConsole console(keys);
  plyx::SetConsole(&console);
  plyx::RunProgram(plyx::ParseOptions({"--no-delay", "--seed", "7", "FUZZ"}));
  plyx::SetConsole(nullptr);
  return 0;
}
