// Laying a game out into its files: the counts and tables of NAME.DA1, the
// record files, the description file and the title and instructions.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/world.h"
#include "game_model.h"

namespace plyx::gamewriter {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Layout {
  // These starting values give empty tables: rooms are written from 2, nouns from 200 and
  // creatures from 300, so a highest number of 1, 199 or 0 writes no record.
  int MaxRoom = 1, MaxNoun = 199, MaxCreature = 0;
  Bytes Rooms, Nouns, Creatures, Commands, Descriptions;
  std::vector<std::string> Counts;  // the lines of NAME.DA1
};

// The description file: record 0 stays unused, so no text starts below 1.
class DescriptionLayout {
 public:
  explicit DescriptionLayout(Bytes& bytes) : bytes_(bytes) { bytes_.assign(kDescriptionLineSize, 0); }

  // Appends a text, one record to a line, and returns where it lies. After record 0 a text of
  // three lines gets start 1 and count 3, and the next one starts at 4. A text that was not given
  // takes no record and returns the default range.
  DescriptionRange Place(const TextBlock& text) {
    if (!text.Given) return {};
    DescriptionRange range;
    range.Start = Wrap16(static_cast<std::int32_t>(bytes_.size() / kDescriptionLineSize));
    range.Lines = Wrap16(static_cast<std::int32_t>(text.Lines.size()));
    for (const std::string& line : text.Lines) {
      // The old size is kept as an offset and not as a pointer, because resize may move the
      // buffer.
      std::size_t at = bytes_.size();
      bytes_.resize(at + kDescriptionLineSize, 0);
      LineText(line).Encode(bytes_.data() + at);
    }
    return range;
  }

  std::size_t Records() const { return bytes_.size() / kDescriptionLineSize; }

 private:
  Bytes& bytes_;
};

// Adds one record of fixed size at the end. A record's place in its file thus follows from the
// order of the calls alone.
template <typename Record>
void Append(Bytes& bytes, const Record& record) {
  std::size_t at = bytes.size();
  bytes.resize(at + Record::kSize, 0);
  record.Encode(bytes.data() + at);
}

// How many nouns each place holds, and how many are carried and worn.
struct Counts {
  // Keyed by the location number as it stands. Rooms, nouns and creatures share this one map, and
  // LayOut looks all three up in it by their own numbers.
  std::map<int, int> At;
  int Carried = 0, Worn = 0;
};

Counts CountContents(const Game& game) {
  Counts c;
  for (const auto& [number, noun] : game.Nouns) {
    int at = noun.Record.Location;
    if (at == kCarried) ++c.Carried;
    else if (at == kWorn) ++c.Worn;
    else ++c.At[at];
  }
  return c;
}

void Number(std::vector<std::string>& lines, int value) { lines.push_back(std::to_string(value)); }

void Range(std::vector<std::string>& lines, DescriptionRange r) {
  Number(lines, r.Start);
  Number(lines, r.Lines);
}

// Meta-commands grouped by key in key order (keeping the source's order
// within a key), each followed by its redirection target. Keys outside
// 0..399 can only come from an explicit verb number; they go last.
void LayOutCommands(const Game& game, Layout& out, std::array<std::pair<int, int>, kCommandKeys>& ranges,
                    int& count) {
  // A redirection target is appended right behind its command. CommandLayout walks the same order
  // and counts the same two records, so a change to one must be made in the other.
  for (const CommandDef* c : CommandsInFileOrder(game)) {
    Append(out.Commands, c->Record);
    if (c->RedirectTarget) Append(out.Commands, *c->RedirectTarget);
  }
  CommandLayout(game, ranges, count);
  // Ranges the game states itself replace the computed ones, so they must come last. The keys
  // index the array directly and have to lie below kCommandKeys.
  for (const auto& [key, range] : game.KeyRanges) ranges[key] = range;
}

void LayOut(const Game& game, Layout& out) {
  // A stated maximum wins, then the highest number defined, then the value for an empty table. The
  // loops below stop at the maximum, so a stated one lower than the highest room leaves the rooms
  // above it out of the files.
  out.MaxRoom = game.MaxRoom ? *game.MaxRoom : game.Rooms.empty() ? 1 : game.Rooms.rbegin()->first;
  out.MaxNoun = game.MaxNoun ? *game.MaxNoun : game.Nouns.empty() ? 199 : game.Nouns.rbegin()->first;
  out.MaxCreature =
      game.MaxCreature ? *game.MaxCreature : game.Creatures.empty() ? 0 : game.Creatures.rbegin()->first;
  Counts counts = CountContents(game);
  // A count stated in the source wins over the counted one; a place that holds nothing gets 0.
  auto contents = [&](int number, const std::optional<int16>& given) {
    if (given) return *given;
    auto it = counts.At.find(number);
    return static_cast<int16>(it == counts.At.end() ? 0 : it->second);
  };

  DescriptionLayout texts(out.Descriptions);
  std::vector<std::string> tail;  // DA1 from the message block on
  // Placed before the other texts, so an intro begins at record 1. Its range is held back until
  // the head of the file is written.
  DescriptionRange intro = texts.Place(game.Intro);
  // A message that is not defined still takes its two lines, or the ranges after it would move up
  // and be read for the wrong message.
  for (int m = 1; m <= kMessageCount; ++m) {
    auto it = game.Messages.find(m);
    Range(tail, it == game.Messages.end() ? DescriptionRange{} : texts.Place(it->second));
  }

  // Numbers not defined get a record named "none" and three empty ranges. Room r therefore stands
  // at position r - 2 of its file: room 5 is the fourth record, even if room 4 does not exist.
  for (int r = 2; r <= out.MaxRoom; ++r) {
    auto it = game.Rooms.find(r);
    RoomRecord record;
    record.Name = "none";
    if (it != game.Rooms.end()) {
      record = it->second.Record;
      record.ContentsCount = contents(r, it->second.Contents);
      Range(tail, texts.Place(it->second.Description));
      Range(tail, texts.Place(it->second.Help));
      Range(tail, texts.Place(it->second.Special));
    } else {
      for (int i = 0; i < 3; ++i) Range(tail, {});
    }
    Append(out.Rooms, record);
  }

  // The same holds for nouns, with six ranges each: noun 203 is the fourth record. The order of
  // the six texts is part of the layout and must match the number of empty ranges in the other
  // branch.
  for (int n = 200; n <= out.MaxNoun; ++n) {
    auto it = game.Nouns.find(n);
    NounRecord record;
    if (it != game.Nouns.end()) {
      const NounDef& d = it->second;
      record = d.Record;
      record.ContentsCount = contents(n, d.Contents);
      for (const TextBlock* t : {&d.Description, &d.Push, &d.Pull, &d.Text, &d.Turn, &d.Play})
        Range(tail, texts.Place(*t));
    } else {
      for (int i = 0; i < 6; ++i) Range(tail, {});
    }
    Append(out.Nouns, record);
  }

  for (int c = 300; c <= out.MaxCreature; ++c) {
    auto it = game.Creatures.find(c);
    CreatureRecord record;
    if (it != game.Creatures.end()) {
      record = it->second.Record;
      record.ContentsCount = contents(c, it->second.Contents);
      Range(tail, texts.Place(it->second.Description));
    } else {
      Range(tail, {});
    }
    Append(out.Creatures, record);
  }

  std::array<std::pair<int, int>, kCommandKeys> ranges;
  int commandCount = 0;
  // Must come before the head is written, because the head holds the number of command records,
  // redirection targets included.
  LayOutCommands(game, out, ranges, commandCount);

  std::vector<std::string>& lines = out.Counts;
  // Eleven numbers, one to a line, whose order is the file's format. The last three are counted
  // here unless the source states them.
  for (int v : {int{game.StartRoom}, int{game.TreasureRoom}, int{game.ResurrectionRoom},
                int{game.MaxLives}, int{game.MaxScore}, out.MaxRoom, out.MaxNoun, out.MaxCreature,
                int{game.CommandCount.value_or(static_cast<int16>(commandCount))},
                int{game.CarriedCount.value_or(static_cast<int16>(counts.Carried))},
                int{game.WornCount.value_or(static_cast<int16>(counts.Worn))}})
    Number(lines, v);
  Range(lines, intro);
  for (int q = 1; q <= kQuestionCount; ++q) {
    lines.push_back(game.Questions[q]);
    lines.push_back(game.Answers[q]);
  }
  std::string marker = game.Marker ? *game.Marker : game.Commands.empty() ? "FALSE" : "TRUE";
  lines.push_back(marker);
  // The table of key ranges follows only the exact marker "TRUE", with two lines for each key,
  // also for keys without commands. With any other marker the verb lines come directly after it.
  if (marker == "TRUE")
    for (const auto& [first, last] : ranges) {
      Number(lines, first);
      Number(lines, last);
    }
  for (int v = 0; v < kVerbCount; ++v) lines.push_back(game.VerbSynonyms[v].value_or("none"));
  lines.insert(lines.end(), tail.begin(), tail.end());
}

bool ApplyEdits(const Game& game, std::vector<std::string>& lines, std::string& error) {
  for (const DA1Edit& e : game.DA1Edits) {
    std::size_t at = static_cast<std::size_t>(e.Line - 1);
    if (e.What == DA1Edit::Replace) {
      if (at >= lines.size()) {
        error = "line " + std::to_string(e.SourceLine) + ": da1 replace: " + game.Name + ".DA1 has no line " + std::to_string(e.Line);
        return false;
      }
      lines[at] = e.Text;
    } else {
      if (at > lines.size()) {
        error = "line " + std::to_string(e.SourceLine) + ": da1 insert: " + game.Name + ".DA1 has no line " + std::to_string(e.Line);
        return false;
      }
      lines.insert(lines.begin() + static_cast<long>(at), e.Text);
    }
  }
  // Cutting comes after the edits, so their line numbers refer to the full file. A number at or
  // above the length changes nothing.
  if (game.DA1Keep && static_cast<std::size_t>(*game.DA1Keep) < lines.size())
    lines.resize(static_cast<std::size_t>(*game.DA1Keep));
  return true;
}

// The last line gets its line end too. The files are opened in binary mode, so these two
// characters are written just as they stand.
std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

// The pointers lead into game.Commands and hold only as long as that list is left unchanged.
std::vector<const CommandDef*> CommandsInFileOrder(const Game& game) {
  std::vector<const CommandDef*> sorted;
  for (const CommandDef& c : game.Commands) sorted.push_back(&c);
  if (game.KeepCommandOrder) return sorted;
  std::stable_sort(sorted.begin(), sorted.end(), [](const CommandDef* a, const CommandDef* b) {
    return CommandRank(*a) < CommandRank(*b);
  });
  return sorted;
}

// Keys out of range share one rank behind the real keys, so sorting puts them at the end in their
// source order.
int CommandRank(const CommandDef& c) { return c.Key >= 0 && c.Key < kCommandKeys ? c.Key : kCommandKeys; }

void CommandLayout(const Game& game, std::array<std::pair<int, int>, kCommandKeys>& ranges, int& count) {
  // The pair 0, -1 marks a key without commands; the negative end is also how the loop below knows
  // a key's first command.
  ranges.fill({0, -1});
  count = 0;
  for (const CommandDef* c : CommandsInFileOrder(game)) {
    // Records count from 1. If key 5 has a command with a redirection target and then a plain one,
    // they take records 1 to 2 and 3, and the key's range is 1 to 3.
    int first = ++count;
    if (c->RedirectTarget) ++count;
    int key = CommandRank(*c);
    // Commands outside the table have used up their record numbers by now, but no range leads to
    // them.
    if (key == kCommandKeys) continue;
    if (ranges[key].second < 0) ranges[key].first = first;
    // The end moves on with each command of the key. Where the source order is kept, the range
    // also takes in commands of other keys that lie between.
    ranges[key].second = count;
  }
}

bool WriteGameFiles(const Game& game, const std::string& outDir, std::string& error) {
  Layout layout;
  LayOut(game, layout);
  // A text's start is a 16-bit record number.
  if (layout.Descriptions.size() / kDescriptionLineSize > 32767) {
    error = "the texts need more than 32767 lines of " + game.Name + ".D$$";
    return false;
  }
  // Together with the check on the size of the texts this stands before the first write, so a game
  // refused here leaves the output directory untouched.
  if (!ApplyEdits(game, layout.Counts, error)) return false;

  std::error_code ec;
  // The error code only keeps the call from throwing. A directory that could not be made shows up
  // as a write failure below.
  std::filesystem::create_directories(outDir, ec);
  struct File {
    const char* ext;
    std::string bytes;
    bool wanted;
  };
  auto asText = [](const Bytes& b) { return std::string(b.begin(), b.end()); };
  const File files[] = {
      {"DA1", TextFileBytes(layout.Counts), true},
      {"DA2", asText(layout.Rooms), true},
      {"DA3", asText(layout.Nouns), true},
      {"DA4", asText(layout.Creatures), true},
      {"DA5", asText(layout.Commands), true},
      {"D$$", asText(layout.Descriptions), true},
      {"TTL", TextFileBytes(game.Title.Lines), game.Title.Given},
      {"INS", TextFileBytes(game.Instructions.Lines), game.Instructions.Given},
  };
  for (const File& f : files) {
    if (!f.wanted) continue;
    // Skipping a file does not delete it: one of the same name from an earlier run stays in the
    // directory.
    if (std::find(game.Omitted.begin(), game.Omitted.end(), f.ext) != game.Omitted.end()) continue;
    std::string bytes = f.bytes;
    auto cut = game.Truncated.find(f.ext);
    // Truncation only shortens; a length beyond the end leaves the file whole.
    if (cut != game.Truncated.end() && static_cast<std::size_t>(cut->second) < bytes.size())
      bytes.resize(static_cast<std::size_t>(cut->second));
    std::filesystem::path path = std::filesystem::path(outDir) / (game.Name + "." + f.ext);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, which flushes what is left, so a failed open, write or flush is caught
    // here. Files written before the failing one remain.
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace plyx::gamewriter
