#include <iostream>
#include <string>
#include <vector>

#include "platform/options.h"
#include "platform/plain_console.h"
#include "platform/standard_streams.h"
#include "session/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  plyx::Options options = plyx::ParseOptions(words);
  // The terminal console is chosen here once it exists; until then every
  // run uses the plain one.
  [[maybe_unused]] bool wantsTerminal = !options.plain && plyx::StandardStreamsAreTerminals();
  plyx::PlainConsole console(std::cin, std::cout);
  plyx::SetConsole(&console);
  plyx::RunProgram(options);
  console.Flush();
  plyx::SetConsole(nullptr);
  return 0;
}
