// The JSON lines mode (plyx --json) of a small game with meta-commands and
// creatures: the fuzzer's bytes are the request lines, up to a bound,
// answered from the start to the end of input. Every answer must be one
// line of JSON, an object.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "api/json_lines.h"
#include "support.h"


namespace {

// Enough requests for dozens of lines; more only makes each run slower.
constexpr std::size_t kMaxBytes = 4096;

}  // namespace

std::vector<std::string> PlyxFuzzSeeds() {
  return {
      "{\"line\": \"n\"}\n{\"line\": \"\"}\n{\"line\": \"ring bell\"}\n{\"op\": \"valid_actions\"}\n"
      "{\"line\": \"dial\"}\n{\"line\": \"7\"}\n{\"op\": \"world\"}\n",
      "{\"line\": \"y\"}\n{\"line\": \"\"}\n{\"op\": \"snapshot\"}\n{\"op\": \"peek\", \"line\": \"get all\"}\n"
      "{\"line\": \"north\"}\n{\"op\": \"restore\", \"snapshot\": 1}\n{\"op\": \"state\"}\n",
      "{\"line\": \"n\"}\n{\"line\": \"\"}\n{\"line\": \"get potion and drink it\"}\n{\"line\": \"y\"}\n"
      "{\"op\": \"restore\", \"snapshot\": 0}\n{\"op\": 3}\n[1]\n{\"line\": \"attack troll\"}\n{\"op\": \"quit\"}\n",
      "{\"line\": \"n\"}\n{\"line\": \"\"}\n{\"line\": \"save\"}\n{\"line\": \"fuzz1\"}\n{\"line\": \"quit\"}\n"
      "{\"line\": \"y\"}\n{\"line\": \"look\"}\n{\"op\": \"restore\", \"snapshot\": 1}\n{\"line\": \"lo",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plyx::fuzz::EnterScratchDirectory("json");
  plyx::fuzz::WriteSessionGameOnce();
  plyx::fuzz::RemoveSessionLeftovers();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size < kMaxBytes ? size : kMaxBytes));
  std::ostringstream out;
  plyx::api::RunJsonLines("FUZZ", 7, in, out);
  std::istringstream answers(out.str());
  for (std::string line; std::getline(answers, line);)
    if (!nlohmann::json::accept(line) || !nlohmann::json::parse(line).is_object()) std::abort();
  return 0;
}
