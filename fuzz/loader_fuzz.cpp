// The loader against one input cut into the six game files, then the world
// questions over whatever it accepted.
#include <cstdio>
#include <string>
#include <vector>

#include "database/loader.h"
#include "database/world.h"
#include "support.h"

namespace {

const std::vector<std::string> kExtensions = {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$"};


}  // namespace

std::vector<std::string> PlyxFuzzSeeds() { return plyx::fuzz::GameFileSeeds(kExtensions); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plyx::fuzz::EnterScratchDirectory("loader");
  const std::vector<std::string> files = plyx::fuzz::SplitInput(data, size, kExtensions.size());
  for (std::size_t i = 0; i < kExtensions.size(); ++i) {
    const std::string name = "FUZZ" + kExtensions[i];
    // An empty piece stands for a missing file.
    if (files[i].empty())
      std::remove(name.c_str());
    else
      plyx::fuzz::WriteBytes(name, files[i]);
  }
  std::string error;
  if (plyx::LoadGame("FUZZ", error) && plyx::StartRoomIsARoom("FUZZ", error)) plyx::fuzz::AskTheWorld();
  return 0;
}
