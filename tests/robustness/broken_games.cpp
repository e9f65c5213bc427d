// Plays damaged copies of whole games: fields of the record files set to
// numbers that name nothing, text lengths past their fields, bytes
// changed at random, lines of NAME.DA1 replaced, files cut short or
// missing. Each variant is one session of the real program with a short
// script of typed lines; it must end with status 0, in time, with nothing
// on the error output (where sanitizer reports go).
//
// Variant V is made from the seed kSeed + V alone, so a failure names its
// variant and what was changed, and
//   PLYX_BROKEN_GAMES_ONLY=V broken-games PLYX WORKDIR GAME...
// makes and plays that variant again and keeps its directory.
// PLYX_BROKEN_GAMES_COUNT sets how many variants are played,
// PLYX_BROKEN_GAMES_CHANGES how many changes each one gets (else 1 to 4).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "child_runs.h"
#include "database/record_fields.h"

namespace fs = std::filesystem;
using namespace plyx_robustness;

namespace {

constexpr std::uint32_t kSeed = 20240611;
constexpr int kDefaultVariants = 400;

// A field of a record file: where it starts in the record and what it is.
enum class FieldKind { kText, kInt, kBool, kByte };
struct Field {
  std::string name;
  std::size_t offset;
  FieldKind kind;
};

// PokeField writes at offset without checking it against size, so each field must lie wholly
// inside its record; for a kInt that means offset + 1 < size.
struct RecordLayout {
  const char* ext;
  std::size_t size;
  int firstNumber;  // the number of the file's first record
  std::vector<Field> fields;
};

// Every field of the record, from the records' own field tables: a text's
// length byte, each number of an array on its own.
template <typename Record>
RecordLayout LayoutOf(const char* ext, int firstNumber) {
  RecordLayout layout{ext, Record::kSize, firstNumber, {}};
  plyx::ForEachField<Record>([&](const auto& field) {
    using Value = typename std::remove_cvref_t<decltype(field)>::ValueType;
    const std::string name(field.name);
    if constexpr (plyx::IsInt16Array<Value>) {
      for (std::size_t i = 0; i < std::tuple_size_v<Value>; ++i)
        layout.fields.push_back({name + "[" + std::to_string(i) + "]", field.offset + 2 * i,
                                 FieldKind::kInt});
    } else if constexpr (std::is_same_v<Value, plyx::int16>) {
      layout.fields.push_back({name, field.offset, FieldKind::kInt});
    } else if constexpr (std::is_same_v<Value, bool>) {
      layout.fields.push_back({name, field.offset, FieldKind::kBool});
    } else if constexpr (std::is_same_v<Value, std::uint8_t>) {
      layout.fields.push_back({name, field.offset, FieldKind::kByte});
    } else {
      layout.fields.push_back({name + " length", field.offset, FieldKind::kText});
    }
  });
  return layout;
}

const std::vector<RecordLayout>& Layouts() {
  static const std::vector<RecordLayout> layouts = {
      LayoutOf<plyx::RoomRecord>("DA2", 2),
      LayoutOf<plyx::NounRecord>("DA3", 200),
      LayoutOf<plyx::CreatureRecord>("DA4", 300),
      LayoutOf<plyx::CommandRecord>("DA5", 1),
  };
  return layouts;
}

// The files of a game: extension to contents; a missing file is absent.
using GameFiles = std::map<std::string, std::string>;
const char* const kExtensions[] = {"DA1", "DA2", "DA3", "DA4", "DA5", "D$$", "TTL", "INS"};

struct BaseGame {
  fs::path directory;
  std::string name;
  GameFiles files;
};

// `base` is the path of a game without an extension: for games/ENDS the directory is games and the
// name ENDS. Files that do not exist are left out of the map, and main refuses a game for which
// none was found.
BaseGame ReadBaseGame(const fs::path& base) {
  BaseGame game{base.parent_path(), base.filename().string(), {}};
  for (const char* ext : kExtensions) {
    const fs::path file = game.directory / (game.name + "." + ext);
    if (fs::exists(file)) game.files[ext] = ReadWhole(file);
  }
  return game;
}

// Changes the caller's files in place, so the map must outlive the mutator. Every choice is drawn
// from the one generator in sequence; an added or dropped draw shifts all choices after it and
// gives the old variant numbers other damage.
class Mutator {
 public:
  Mutator(std::uint32_t seed, GameFiles& files) : random_(seed), files_(files) {}

  // A number from 0 to n - 1. For n of 0 it gives 0 and draws nothing, so a caller that uses the
  // result as an index must rule out an empty container first.
  unsigned Below(unsigned n) { return n == 0 ? 0 : static_cast<unsigned>(random_() % n); }

  // Numbers that name nothing, or name the edges of what exists.
  int InterestingInt() {
    static const int kValues[] = {0,    1,    -1,   2,    3,    199,  200,    201,    299,
                                  300,  301,  399,  400,  999,  1000, 1001,   1250,   1251,
                                  1999, 2000, 2001, 2399, 2400, 4096, -32768, -32767, 32767};
    // One time in four any 16-bit number, one in four 0 to 419, which covers the first record
    // numbers 1, 2, 200 and 300 of the layouts, and otherwise a value from the list.
    switch (Below(4)) {
      case 0: return static_cast<int>(random_() % 65536) - 32768;
      case 1: return static_cast<int>(Below(420));
      default: return kValues[Below(std::size(kValues))];
    }
  }

  int InterestingLength() {
    // The list sits on the edges of the text fields: 22, 30 and 80 characters just fill fields of
    // 23, 31 and 81 bytes with their length byte, and 23, 31 and 81 are one too many. One time in
    // three any byte is taken instead.
    static const int kValues[] = {0, 1, 22, 23, 30, 31, 79, 80, 81, 82, 127, 128, 200, 255};
    return Below(3) == 0 ? static_cast<int>(Below(256)) : kValues[Below(std::size(kValues))];
  }

  // One change to the files; returns what it did, or "" when it found
  // nothing to change.
  std::string MutateOnce() {
    // The limits add up to shares of 45, 15, 8, 16, 11 and 5 in a hundred. A pick of 83 replaces a
    // DA1 line, 84 cuts a file short.
    const unsigned pick = Below(100);
    if (pick < 45) return PokeField();
    if (pick < 60) return FlipBytes();
    if (pick < 68) return DescriptionLength();
    if (pick < 84) return ReplaceDa1Line();
    if (pick < 95) return Truncate();
    return Remove();
  }

 private:
  // Picks among the files still present, so one that Remove took out is not chosen again. The
  // pointer leads into the map and holds until that entry is erased; null means that no file is
  // left.
  std::string* AnyFile(std::string& ext) {
    if (files_.empty()) return nullptr;
    auto it = files_.begin();
    std::advance(it, Below(static_cast<unsigned>(files_.size())));
    ext = it->first;
    return &it->second;
  }

  // Stores the low byte first, negative numbers in two's complement: -2 becomes 0xFFFE and is
  // written as FE FF. The caller sees to it that at + 1 is inside the string.
  static void PutInt(std::string& bytes, std::size_t at, int value) {
    const auto u = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<char>(u & 0xFF);
    bytes[at + 1] = static_cast<char>(u >> 8);
  }

  std::string PokeField() {
    const RecordLayout& layout = Layouts()[Below(static_cast<unsigned>(Layouts().size()))];
    auto it = files_.find(layout.ext);
    // An earlier change of the same variant may have removed the file or cut it below one record;
    // the empty result makes main draw another change.
    if (it == files_.end() || it->second.size() < layout.size) return "";
    std::string& bytes = it->second;
    // The division leaves out a partial record at the end: 400 bytes of DA2 hold two records of
    // 174, and the last 52 bytes are not touched here.
    const std::size_t records = bytes.size() / layout.size;
    const std::size_t record = Below(static_cast<unsigned>(records));
    const Field& field = layout.fields[Below(static_cast<unsigned>(layout.fields.size()))];
    // In DA2, record 3 and the field "up exit" give 3 * 174 + 151 = byte 673. The message counts
    // records from 0 and adds the game's number, here 2 + 3 = 5.
    const std::size_t at = record * layout.size + field.offset;
    int value = 0;
    switch (field.kind) {
      case FieldKind::kText:
        value = InterestingLength();
        bytes[at] = static_cast<char>(value);
        break;
      case FieldKind::kInt:
        value = InterestingInt();
        PutInt(bytes, at, value);
        break;
      case FieldKind::kBool:
      case FieldKind::kByte:
        // Two times in three the value is 0 to 3, so that both the proper values of a flag and
        // those just past them come up often; else it is any byte.
        value = static_cast<int>(Below(3) == 0 ? Below(256) : Below(4));
        bytes[at] = static_cast<char>(value);
        break;
    }
    return std::string(layout.ext) + " record " + std::to_string(record) + " (number " +
           std::to_string(layout.firstNumber + static_cast<int>(record)) + ") " + field.name +
           " = " + std::to_string(value);
  }

  // Overwrites one to eight bytes with drawn values rather than inverting bits. A place may be
  // drawn twice, and then the later value in the message is the one in the file.
  std::string FlipBytes() {
    std::string ext;
    std::string* bytes = AnyFile(ext);
    if (bytes == nullptr || bytes->empty()) return "";
    const unsigned count = 1 + Below(8);
    std::string what = ext + " bytes";
    for (unsigned i = 0; i < count; ++i) {
      const std::size_t at = Below(static_cast<unsigned>(bytes->size()));
      const int value = static_cast<int>(Below(256));
      (*bytes)[at] = static_cast<char>(value);
      what += " @" + std::to_string(at) + "=" + std::to_string(value);
    }
    return what;
  }

  // The length byte of a line of the description file.
  std::string DescriptionLength() {
    auto it = files_.find("D$$");
    // The line records are 81 bytes long with the length in front, so record 3 has its length at
    // byte 243. A file shorter than one record offers nothing to change.
    if (it == files_.end() || it->second.size() < 81) return "";
    const std::size_t line = Below(static_cast<unsigned>(it->second.size() / 81));
    const int value = InterestingLength();
    it->second[line * 81] = static_cast<char>(value);
    return "D$$ line record " + std::to_string(line) + " length = " + std::to_string(value);
  }

  std::string ReplaceDa1Line() {
    auto it = files_.find("DA1");
    if (it == files_.end()) return "";
    std::vector<std::string> lines;
    std::string& text = it->second;
    // Splits at the line feed only, so a carriage return stays at the end of its line and comes
    // back unchanged when the lines are joined. A last line without a line feed is taken too and
    // gains one.
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    if (lines.empty()) return "";
    // The counts at the top decide the most; choose them more often.
    const std::size_t line = Below(2) == 0 ? Below(std::min<unsigned>(13, lines.size()))
                                           : Below(static_cast<unsigned>(lines.size()));
    // Empty and non-numeric texts, numbers with blanks or letters around them, and numbers out of
    // range: 32768 and -32769 are one past 16 bits, and the twenty nines exceed 64 bits.
    static const char* const kTexts[] = {"",        "TRUE",   "FALSE",    "-",       "+",
                                         "12abc",   " 7 ",    "\t-3",     "1e3",     "0x10",
                                         "32768",   "-32769", "99999999999999999999", "none",
                                         "\x01\x02", "\xff\xfe"};
    std::string value;
    // One time in four a text from the list, one in four a single digit repeated 100 to 399 times,
    // else a plain number from InterestingInt.
    switch (Below(4)) {
      case 0: value = kTexts[Below(std::size(kTexts))]; break;
      case 1: value = std::string(100 + Below(300), static_cast<char>('0' + Below(10))); break;
      default: value = std::to_string(InterestingInt()); break;
    }
    lines[line] = value + "\r";
    text.clear();
    for (const std::string& l : lines) text += l + "\n";
    std::string shown;
    for (char c : value)
      shown += (c >= ' ' && c < 127) ? std::string(1, c)
                                     : "\\x" + std::to_string(static_cast<unsigned char>(c));
    // Only the message is shortened; the file gets the value whole.
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    // Lines are numbered from 1 here, as an editor shows them, while the record files' messages
    // count from 0.
    return "DA1 line " + std::to_string(line + 1) + " = \"" + shown + "\"";
  }

  std::string Truncate() {
    std::string ext;
    std::string* bytes = AnyFile(ext);
    if (bytes == nullptr) return "";
    // The + 1 makes the full size a possible result, which leaves the file as it was and still
    // counts as a change. With 0 the file stays as an empty one, a different case from Remove.
    const std::size_t keep = Below(static_cast<unsigned>(bytes->size() + 1));
    bytes->resize(keep);
    return ext + " cut to " + std::to_string(keep) + " bytes";
  }

  std::string Remove() {
    std::string ext;
    if (AnyFile(ext) == nullptr) return "";
    // WriteFiles creates only what is in the map, so the erased file is missing from the variant's
    // directory.
    files_.erase(ext);
    return ext + " removed";
  }

  std::mt19937 random_;
  GameFiles& files_;
};

// The typed lines: answers to the start-up questions, then a walk through
// every direction and the verbs that touch every field, then a quit.
std::string Script(std::mt19937& random) {
  std::vector<std::string> middle = {
      "look", "n", "s", "e", "w", "ne", "nw", "se", "sw", "u", "d", "enter", "exit", "get all",
      "inventory", "drop all", "get all", "open box", "close box", "lock box with key",
      "unlock box with key", "open chest", "unlock chest with key", "lock chest", "close chest",
      "put coin in basket", "put gem in box", "put all in tin", "examine lamp", "examine all",
      "read book", "push bell", "pull bell", "turn lamp", "play bell", "frob bell", "help",
      "score", "list_exits", "exits", "again", "g", "wear cloak", "wear all", "remove gloves",
      "croak", "yell", "amaranth", "xyzzy", "special", "light lamp", "eat cake",
      "drink bottle", "attack troll", "shoot troll", "cat, frob", "tell cat hello", "wait",
      "brief", "verbose", "show score", "x it", "get them", "n and s then e"};
  // Only the middle is shuffled: the start-up answers stay first and the quit last. The verbs thus
  // meet the game in varied states, such as a box that is unlocked before or after its key is
  // taken.
  std::shuffle(middle.begin(), middle.end(), random);
  std::string script = "\nn\n";
  for (const std::string& line : middle) script += line + "\n";
  script += "quit\ny\n";
  return script;
}

void WriteFiles(const fs::path& dir, const std::string& name, const GameFiles& files) {
  fs::create_directories(dir);
  for (const auto& [ext, bytes] : files) {
    // Binary mode keeps the bytes as they are, with no translation of line ends inside the damaged
    // records.
    std::ofstream out(dir / (name + "." + ext), std::ios::binary);
    out << bytes;
  }
}

// What a failure report needs to name the variant. main fills variants and runs side by side, so
// index i means the same session in both and in the results.
struct Variant {
  int number;
  std::string game;
  std::string changes;
  fs::path dir;
};

}  // namespace

// Exits with 0 when no variant failed, 1 when one did, and 2 for wrong arguments or a game without
// files.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: broken-games PLYX WORKDIR GAME...\n";
    return 2;
  }
  const fs::path plyx = fs::absolute(argv[1]);
  const fs::path work = fs::absolute(argv[2]);
  std::vector<BaseGame> games;
  for (int i = 3; i < argc; ++i) {
    games.push_back(ReadBaseGame(argv[i]));
    if (games.back().files.empty()) {
      std::cerr << "broken-games: no game files at " << argv[i] << "\n";
      return 2;
    }
  }
  // Everything in WORKDIR is deleted before the run, so it must be a directory kept for this
  // program alone. The games were read into memory above.
  fs::remove_all(work);
  fs::create_directories(work);

  // -1 stands for no choice, since 0 is the number of a variant.
  const int only = CountFromEnvironment("PLYX_BROKEN_GAMES_ONLY", -1);
  const int count = CountFromEnvironment("PLYX_BROKEN_GAMES_COUNT", kDefaultVariants);
  const int changesWanted = CountFromEnvironment("PLYX_BROKEN_GAMES_CHANGES", 0);
  std::vector<Variant> variants;
  std::vector<ChildRun> runs;
  // The chosen variant must lie below count: to play variant 400 or a higher one alone,
  // PLYX_BROKEN_GAMES_COUNT has to be raised above it as well.
  for (int v = 0; v < count; ++v) {
    if (only >= 0 && v != only) continue;
    const std::uint32_t seed = kSeed + static_cast<std::uint32_t>(v);
    std::mt19937 random(seed);
    // The games take turns: with three of them variant 7 uses games[1]. Playing a variant again
    // therefore needs the same games in the same order.
    const BaseGame& base = games[static_cast<std::size_t>(v) % games.size()];
    GameFiles files = base.files;
    // The mutator has a generator of its own, so the number of changes does not affect the order
    // of the typed lines.
    Mutator mutator(seed ^ 0x5bd1e995u, files);
    // Drawn even when the environment sets the number, so that the changes after it start from the
    // same draws. A variant that drew three changes can thus be played with only its first one or
    // two, to find which of them matters.
    const unsigned drawn = mutator.Below(10) < 6 ? 1 : 2 + mutator.Below(3);
    const unsigned changes = changesWanted > 0 ? static_cast<unsigned>(changesWanted) : drawn;
    std::string what;
    for (unsigned c = 0; c < changes;) {
      const std::string one = mutator.MutateOnce();
      // A change that found nothing is not counted, and the next draw is tried instead.
      if (one.empty()) continue;
      what += (what.empty() ? "" : "; ") + one;
      ++c;
    }
    const fs::path dir = work / ("variant" + std::to_string(v));
    WriteFiles(dir, base.name, files);
    {
      // The block closes the stream, so the script is written out in full before any program reads
      // it.
      std::ofstream script(dir / "typed.txt", std::ios::binary);
      script << Script(random);
    }
    variants.push_back({v, base.name, what, dir});
    // The printer file and the three streams all lie in the variant's own directory, so no session
    // writes over what another one produced.
    runs.push_back({{plyx.string(), "--plain", "--no-delay", "--seed", std::to_string(seed),
                     "--printer", (dir / "printer.txt").string(), (dir / base.name).string()},
                    dir / "typed.txt",
                    dir / "output.txt",
                    dir / "errors.txt"});
  }

  const std::vector<ChildResult> results = RunAll(runs, RunWidth(), std::chrono::seconds(60));
  int failures = 0;
  int played = 0;  // variants that the loader took and that reached the prompt
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const Variant& v = variants[i];
    // A game that never shows the prompt is not a failure by itself; played only tells how many
    // variants got past the loader.
    if (ReadWhole(runs[i].output).find("Now what?") != std::string::npos) ++played;
    // The outputs have to be looked at before the directory is removed below.
    const std::string problem = ProblemOf(results[i], runs[i]);
    if (!problem.empty()) {
      ++failures;
      std::cerr << "variant " << v.number << " (seed " << kSeed + v.number << ", " << v.game
                << "; " << v.changes << "): " << problem << "\n  kept in " << v.dir << "\n";
    } else if (only < 0) {
      // A variant without a problem is deleted at once, unless it was asked for by number; then
      // its files stay for a closer look.
      fs::remove_all(v.dir);
    }
  }
  std::cout << variants.size() << " damaged games, " << played << " of them reached the prompt, "
            << failures << " failed\n";
  // After a failure WORKDIR stays, holding the directories of the failed variants.
  if (failures == 0 && only < 0) fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}
