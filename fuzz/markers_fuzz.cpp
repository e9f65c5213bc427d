// The description printer on fuzzed lines: the input becomes the game's
// description file (81-byte line records) under a fixed small game, every
// text of every kind is shown, and each record is also filled in as a line
// of its own. The first bytes set the numbers and words that markers show.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/loader.h"
#include "database/records.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "descriptions/markers.h"
#include "gamewriter/gamewriter.h"
#include "parser/sentence.h"
#include "platform/console.h"
#include "platform/scripted/scripted_console.h"
#include "support.h"

namespace {

// The small game's own numbers, both ends of every table, and beyond them.
constexpr int kNumbers[] = {-1,  0,   1,   2,   3,   4,   5,   6,   7,   199, 200, 201, 202, 203,
                            204, 205, 206, 207, 250, 251, 299, 300, 301, 302, 399, 400, 32767};

std::string ReadWhole(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The session game's files, written once; its description file is the one
// the input replaces.
const std::string& WrittenDescriptionFile() {
  static const std::string descriptions = [] {
    std::string error;
    if (!plyx::gamewriter::WriteGameFromFile(
            std::string(PLYX_SOURCE_DIR) + "/fuzz/session.game", ".", error))
      std::abort();
    return ReadWhole("FUZZ.D$$");
  }();
  return descriptions;
}

// One description record: a length byte, then the line padded to 80.
std::string Record(std::string_view line) {
  std::string record(plyx::kDescriptionLineSize, ' ');
  record[0] = static_cast<char>(line.size());
  record.replace(1, line.size(), line);
  return record;
}

void SetWordsAndNumbers(std::string_view settings) {
  plyx::WorldState& s = plyx::State();
  for (std::size_t i = 0; i < settings.size() && i < 26; ++i) {
    s.Variables[i] = static_cast<plyx::int16>(static_cast<signed char>(settings[i]) * 257);
    s.Counters[i] = static_cast<plyx::int16>(static_cast<unsigned char>(settings[i]));
  }
  plyx::SentenceState& sentence = plyx::Sentence();
  const std::string words(settings.substr(0, std::min<std::size_t>(settings.size(), 60)));
  sentence.ParsedVerb = words.substr(0, std::min<std::size_t>(words.size(), 20));
  sentence.ParsedNoun = words.size() > 20 ? words.substr(20, 20) : std::string("LAMP");
  sentence.ParsedObject = words.size() > 40 ? words.substr(40) : std::string();
  sentence.TypedVerb = "look";
}

}  // namespace

std::vector<std::string> PlyxFuzzSeeds() {
  plyx::fuzz::EnterScratchDirectory("markers");
  const std::string& written = WrittenDescriptionFile();
  std::string marked;
  for (std::string_view line :
       {"#VAR1# #VAR25# #VAR26# #VAR-1# #VAR# #VAR99999#", "#CTR0# #CTR25# #CTR1",
        "$VERB$ $NOUN$ $OBJECT$ $ADJ$ $$ $", "#VAR1##CTR2#$NOUN$#VAR3#",
        "################################################################################"})
    marked += Record(line);
  return {std::string("\x01\x80\x7f") + std::string(plyx::fuzz::kFileSeparator) + written,
          "LOOK" + std::string(plyx::fuzz::kFileSeparator) + written.substr(0, 81) + marked +
              written.substr(81)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plyx::fuzz::EnterScratchDirectory("markers");
  WrittenDescriptionFile();
  const std::vector<std::string> parts = plyx::fuzz::SplitInput(data, size, 2);
  plyx::fuzz::WriteBytes("FUZZ.D$$", parts[1]);

  plyx::ScriptedConsole console;
  plyx::SetConsole(&console);
  std::string error;
  if (plyx::LoadGame("FUZZ", error)) {
    SetWordsAndNumbers(parts[0]);
    try {
      for (plyx::TextKind kind : plyx::kTextKinds)
        for (int number : kNumbers) {
          // A long text asks for Return; there are no keys, so the show ends.
          plyx::State().LinesSincePause = 0;
          plyx::ShowDescription(kind, number);
        }
    } catch (const plyx::EndOfInput&) {
    }
    for (std::size_t at = 0; at < parts[1].size(); at += plyx::kDescriptionLineSize) {
      std::string line = parts[1].substr(at, plyx::kDescriptionLineSize);
      plyx::FillMarkers(line);
    }
  }
  plyx::SetConsole(nullptr);
  return 0;
}
