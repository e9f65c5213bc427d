// The loaded world turned back into the game writer's model, with the
// overrides that make the writer give back the counts the files hold.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/loader.h"
#include "database/world.h"
#include "inspect.h"
#include "platform/files.h"
#include "session/startup.h"

namespace plyx::inspect {
namespace {

using gamewriter::Game;
using gamewriter::TextBlock;

// A Start below 1 means no text, so Given stays false; a valid Start with no lines still counts as
// given. Start 10 with 3 lines reads records 10, 11 and 12, and a failed read keeps the lines
// before it.
TextBlock TextAt(DescriptionRange range) {
  TextBlock block;
  if (range.Start < 1) return block;
  block.Given = true;
  std::uint8_t bytes[kDescriptionLineSize];
  for (int i = 0; i < range.Lines; ++i) {
    if (!DescriptionFile().ReadAt(range.Start + i, bytes)) break;  // --check names it
    LineText line;
    line.Decode(bytes);
    block.Lines.push_back(line.str());
  }
  return block;
}

// A title or instructions file, one text line per CR LF line.
TextBlock TextFileAt(const std::string& extension) {
  TextBlock block;
  std::optional<std::string> name = FindFile(Session().BaseName + extension);
  if (!name) return block;
  std::ifstream in(*name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  block.Given = true;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    block.Lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return block;
}

// How many nouns the writer counts at each place.
std::map<int, int> CountedAt(const Game& game) {
  std::map<int, int> at;
  for (const auto& [number, noun] : game.Nouns) ++at[noun.Record.Location];
  return at;
}

// Compares the encoded bytes, so whatever Encode writes takes part without a list of fields here.
// Both buffers start zeroed, so bytes that Encode might leave alone cannot differ.
template <typename Record>
bool IsEmptyRecord(const Record& record, const Record& empty) {
  std::uint8_t a[Record::kSize] = {}, b[Record::kSize] = {};
  record.Encode(a);
  empty.Encode(b);
  return std::equal(a, a + Record::kSize, b);
}

// The game's own numbers, texts, questions, verbs and messages.
void AddGameWide(const WorldState& s, const GameTables& t, Game& game) {
  game.Name = Session().BaseName;
  game.StartRoom = s.StartRoom;
  game.TreasureRoom = s.TreasureRoom;
  game.ResurrectionRoom = s.ResurrectionRoom;
  game.MaxLives = s.MaxLives;
  game.MaxScore = s.MaxScore;
  game.Intro = TextAt(t.IntroText);
  game.Title = TextFileAt(".TTL");
  game.Instructions = TextFileAt(".INS");
  for (int q = 1; q <= kQuestionCount; ++q) {
    game.Questions[q] = t.Questions[q].str();
    game.Answers[q] = t.Answers[q].str();
  }
  for (int v = 0; v < kVerbCount; ++v)
    if (t.VerbSynonyms[v].str() != "none") game.VerbSynonyms[v] = t.VerbSynonyms[v].str();
  for (int m = 1; m <= kMessageCount; ++m)
    if (t.MessageText[m].Start >= 1) game.Messages[m] = TextAt(t.MessageText[m]);
}

// Every record with its texts, but the empty ones with none.
void AddRooms(const WorldState& s, const GameTables& t, Game& game) {
  RoomRecord emptyRoom;
  emptyRoom.Name = "none";
  for (int r = 2; r <= s.MaxRoom; ++r) {
    gamewriter::RoomDef d;
    d.Record = *RoomAt(r);
    d.Description = TextAt(t.RoomDescription[r]);
    d.Help = TextAt(t.HelpOrNounDescription[r]);
    d.Special = TextAt(t.RoomSpecial[r]);
    if (IsEmptyRecord(d.Record, emptyRoom) && !d.Description.Given && !d.Help.Given && !d.Special.Given)
      continue;
    game.Rooms[r] = d;
  }
}

void AddNouns(const WorldState& s, const GameTables& t, Game& game) {
  for (int n = 200; n <= s.MaxNoun; ++n) {
    gamewriter::NounDef d;
    d.Record = *NounAt(n);
    d.Description = TextAt(t.HelpOrNounDescription[n]);
    d.Push = TextAt(t.NounPush[n]);
    d.Pull = TextAt(t.NounPull[n]);
    d.Text = TextAt(t.NounText[n]);
    d.Turn = TextAt(t.NounTurn[n]);
    d.Play = TextAt(t.NounPlay[n]);
    bool texts = d.Description.Given || d.Push.Given || d.Pull.Given || d.Text.Given || d.Turn.Given ||
                 d.Play.Given;
    // An empty record between nouns still counts as a place the loader
    // knows; it is left out only when nothing else needs it.
    if (IsEmptyRecord(d.Record, NounRecord{}) && !texts) continue;
    game.Nouns[n] = d;
  }
}

void AddCreatures(const WorldState& s, const GameTables& t, Game& game) {
  for (int c = 300; c <= s.MaxCreature; ++c) {
    gamewriter::CreatureDef d;
    d.Record = *CreatureAt(c);
    d.Description = TextAt(t.CreatureDescription[c]);
    if (IsEmptyRecord(d.Record, CreatureRecord{}) && !d.Description.Given) continue;
    game.Creatures[c] = d;
  }
}

// Nouns left out above hold nothing; the records that the writer would
// count differently keep their count as written, and so do the highest
// numbers (KeepHighestNumbers).
void KeepCounts(const WorldState& s, Game& game) {
  std::map<int, int> counted = CountedAt(game);
  auto keepCount = [&](int number, const auto& record, std::optional<int16>& contents) {
    auto it = counted.find(number);
    int writerCount = it == counted.end() ? 0 : it->second;
    if (record.ContentsCount != writerCount) contents = record.ContentsCount;
  };
  for (auto& [r, d] : game.Rooms) keepCount(r, d.Record, d.Contents);
  for (auto& [n, d] : game.Nouns) keepCount(n, d.Record, d.Contents);
  for (auto& [c, d] : game.Creatures) keepCount(c, d.Record, d.Contents);
  int carried = counted.count(kCarried) ? counted[kCarried] : 0;
  int worn = counted.count(kWorn) ? counted[kWorn] : 0;
  if (s.CarriedCount != carried) game.CarriedCount = s.CarriedCount;
  if (s.WornCount != worn) game.WornCount = s.WornCount;
}

void KeepHighestNumbers(const WorldState& s, Game& game) {
  int maxRoom = game.Rooms.empty() ? 1 : game.Rooms.rbegin()->first;
  int maxNoun = game.Nouns.empty() ? 199 : game.Nouns.rbegin()->first;
  int maxCreature = game.Creatures.empty() ? 0 : game.Creatures.rbegin()->first;
  if (s.MaxRoom != maxRoom) game.MaxRoom = s.MaxRoom;
  if (s.MaxNoun != maxNoun) game.MaxNoun = s.MaxNoun;
  if (s.MaxCreature != maxCreature) game.MaxCreature = s.MaxCreature;
}

// Commands in file order; a redirection target goes with the command
// before it.
void AddCommands(const GameTables& t, Game& game) {
  const std::vector<CommandRecord>& records = t.Commands;
  for (std::size_t i = 0; i < records.size(); ++i) {
    gamewriter::CommandDef c;
    c.Record = records[i];
    c.Key = c.Record.VerbNumber;
    if (c.Record.VerbNumber < 2000 && i + 1 < records.size() && records[i + 1].VerbNumber >= 2000)
      c.RedirectTarget = records[++i];
    game.Commands.push_back(c);
  }
  for (std::size_t i = 1; i < game.Commands.size(); ++i)
    if (gamewriter::CommandRank(game.Commands[i]) < gamewriter::CommandRank(game.Commands[i - 1]))
      game.KeepCommandOrder = true;
}

// The marker, key ranges and command count where the writer's own would
// differ from the files'.
void KeepCommandTables(const WorldState& s, const GameTables& t, Game& game) {
  if (s.HasCommands) {
    if (game.Commands.empty()) game.Marker = "TRUE";
    std::array<std::pair<int, int>, kCommandKeys> ranges;
    int count = 0;
    gamewriter::CommandLayout(game, ranges, count);
    for (int k = 0; k < kCommandKeys; ++k)
      if (ranges[k].first != t.VerbFirstCommand[k] || ranges[k].second != t.VerbLastCommand[k])
        game.KeyRanges[k] = {t.VerbFirstCommand[k], t.VerbLastCommand[k]};
    if (count != s.CommandCount) game.CommandCount = s.CommandCount;
  } else if (s.CommandCount != 0) {
    game.CommandCount = s.CommandCount;
  }
}

}  // namespace

bool LoadForInspection(const std::string& gamePath, std::string& error) {
  GamePath path = SplitGamePath(gamePath);
  if (path.baseName.empty()) {
    error = "no game named";
    return false;
  }
  if (!path.directory.empty() && !ChangeDirectory(path.directory)) {
    error = "cannot enter " + path.directory;
    return false;
  }
  Session().BaseName = path.baseName;
  ResetWorld();
  return LoadGame(Session().BaseName, error);
}

Game ModelOfLoadedGame() {
  const WorldState& s = State();
  const GameTables& t = Tables();
  Game game;
  AddGameWide(s, t, game);
  AddRooms(s, t, game);
  AddNouns(s, t, game);
  AddCreatures(s, t, game);
  KeepCounts(s, game);
  KeepHighestNumbers(s, game);
  AddCommands(t, game);
  KeepCommandTables(s, t, game);
  return game;
}

}  // namespace plyx::inspect
