// The model as JSON for other tools: texts are turned from code page 437
// into UTF-8, references stay numbers, tokens are given by name. Written by
// nlohmann-json, members in the order below.
#include <nlohmann/json.hpp>

#include "database/verb_table.h"
#include "database/world.h"
#include "engine/token_table.h"
#include "inspect.h"
#include "platform/cp437.h"

namespace plyx::inspect {
namespace {

using Json = nlohmann::ordered_json;
using gamewriter::TextBlock;

// Code page 437 bytes as UTF-8; the library escapes what JSON must.
std::string Utf8(const std::string& bytes) {
  std::string out;
  // Where char is signed, a byte such as 0x82 would reach the table lookup as a negative number;
  // the cast makes it 130.
  for (char c : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

// A text block's lines, added only when the source gave the block.
void AddLines(Json& j, const char* key, const TextBlock& block) {
  // A block that was given but holds no lines still yields an empty array, so a missing member and
  // an empty text stay distinct.
  if (!block.Given) return;
  Json lines = Json::array();
  for (const std::string& line : block.Lines) lines.push_back(Utf8(line));
  j[key] = lines;
}

template <typename Record>
void AddThingFields(Json& j, const Record& r) {
  j["name"] = Utf8(r.Name.str());
  j["short"] = Utf8(r.ShortDescription.str());
  j["adjective"] = Utf8(r.Adjective.str());
  j["hasSynonyms"] = r.HasSynonyms;
  j["synonyms"] = Utf8(r.Synonyms.str());
  j["location"] = r.Location;
  j["points"] = r.Points;
  j["contents"] = r.ContentsCount;
}

// The tokens of a command, each with its slot, name and parameters.
Json TokensOf(const CommandRecord& r) {
  Json tokens = Json::array();
  // Zeros after the last used slot are not tokens, but zeros before it are kept: slots 5, 0, 7 and
  // then only zeros give last = 3.
  int last = kTokenSlots;
  while (last > 0 && r.Tokens[last - 1] == 0) --last;
  for (int pos = 0; pos < last;) {
    // The low byte alone picks the token and its parameter count, while an unknown token shows the
    // whole slot: 261 is looked up as 5 and, if that has no entry, is written as "?261".
    const int t = r.Tokens[pos] & 0xFF;
    const TokenInfo* info = TokenByNumber(t);
    const int n = TokenParameters(t);
    Json parameters = Json::array();
    // The bound is kTokenSlots and not last, because a final parameter of 0 was cut off above yet
    // belongs to its token. A token too near the end of the slots gets fewer than n parameters.
    for (int p = 0; p < n && pos + 1 + p < kTokenSlots; ++p) parameters.push_back(r.Tokens[pos + 1 + p]);
    tokens.push_back({{"slot", pos + 1},
                      {"token", info ? std::string(info->Name) : "?" + std::to_string(r.Tokens[pos])},
                      {"parameters", parameters}});
    pos += 1 + n;
  }
  return tokens;
}

// Used for a command and for its redirection target alike. The raw slots go out beside the decoded
// tokens, so the high bytes and trailing zeros that TokensOf drops can still be read.
Json CommandOf(const CommandRecord& r) {
  Json slots = Json::array();
  for (int16 v : r.Tokens) slots.push_back(v);
  return {{"verbNumber", r.VerbNumber}, {"verb", Utf8(r.Verb.str())},   {"noun", Utf8(r.Noun.str())},
          {"object", Utf8(r.Object.str())}, {"slots", slots},            {"tokens", TokensOf(r)}};
}

Json QuestionsOf(const gamewriter::Game& game) {
  Json questions = Json::array();
  for (int q = 1; q <= kQuestionCount; ++q)
    questions.push_back({{"number", q}, {"question", Utf8(game.Questions[q])}, {"answer", Utf8(game.Answers[q])}});
  return questions;
}

Json VerbsOf(const gamewriter::Game& game) {
  Json verbs = Json::object();
  // AddGameWide leaves a verb unset when its synonyms read "none", so the same word is put back
  // here.
  for (int v = 0; v < kVerbCount; ++v) verbs[FixedVerbName(v)] = Utf8(game.VerbSynonyms[v].value_or("none"));
  return verbs;
}

Json MessagesOf(const gamewriter::Game& game) {
  Json messages = Json::object();
  for (const auto& [m, text] : game.Messages) AddLines(messages, std::to_string(m).c_str(), text);
  return messages;
}

Json RoomOf(int n, const gamewriter::RoomDef& d) {
  // Must stay in the order of r.Exits and have at least kDirectionCount names, since both arrays
  // are read with the same index.
  static const char* kExits[] = {"north", "south", "east", "west", "northeast", "northwest",
                                 "southeast", "southwest", "up", "down", "enter", "exit"};
  const RoomRecord& r = d.Record;
  Json exits = Json::object();
  for (int e = 0; e < kDirectionCount; ++e) exits[kExits[e]] = r.Exits[e];
  Json j = {{"number", n},
            {"name", Utf8(r.Name.str())},
            {"localVerb", Utf8(r.LocalVerb.str())},
            {"localSynonyms", Utf8(r.LocalSynonyms.str())},
            {"exits", exits},
            {"specialRoom", r.SpecialRoom},
            {"seen", r.Seen},
            {"specialNoun", r.SpecialNoun},
            {"lockedDoor", r.LockedDoor},
            {"contents", r.ContentsCount},
            {"points", r.Points},
            {"light", r.Light},
            {"endsGame", r.EndsGame},
            {"winsGame", r.WinsGame},
            {"killsPlayer", r.KillsPlayer}};
  AddLines(j, "description", d.Description);
  AddLines(j, "help", d.Help);
  AddLines(j, "special", d.Special);
  return j;
}

Json NounOf(int n, const gamewriter::NounDef& d) {
  const NounRecord& r = d.Record;
  // The outer braces hold one pair that begins with a string, so the library builds an object here
  // and not an array.
  Json j = {{"number", n}};
  AddThingFields(j, r);
  j["plural"] = r.Plural != 0;
  j["position"] = Utf8(r.Position.str());
  j["isAnchor"] = r.IsAnchor;
  j["anchorNoun"] = r.AnchorNoun;
  j["weight"] = r.Weight;
  j["size"] = r.Size;
  j["key"] = r.Key;
  const std::pair<const char*, bool> flags[] = {
      {"pushable", r.Pushable},   {"pullable", r.Pullable},   {"turnable", r.Turnable},
      {"playable", r.Playable},   {"readable", r.Readable},   {"isOn", r.IsOn},
      {"openable", r.Openable},   {"isOpen", r.IsOpen},       {"lockable", r.Lockable},
      {"isLocked", r.IsLocked},   {"edible", r.Edible},       {"wearable", r.Wearable},
      {"drinkable", r.Drinkable}, {"poisonous", r.Poisonous}, {"movable", r.Movable},
      {"lightSource", r.LightSource}, {"canShoot", r.CanShoot}, {"winsWhenTaken", r.WinsWhenTaken}};
  for (const auto& [name, v] : flags) j[name] = v;
  j["shots"] = r.Shots;
  AddLines(j, "description", d.Description);
  AddLines(j, "push", d.Push);
  AddLines(j, "pull", d.Pull);
  AddLines(j, "text", d.Text);
  AddLines(j, "turn", d.Turn);
  AddLines(j, "play", d.Play);
  return j;
}

Json CreatureOf(int n, const gamewriter::CreatureDef& d) {
  const CreatureRecord& r = d.Record;
  Json j = {{"number", n}};
  AddThingFields(j, r);
  j["follows"] = r.Follows;
  j["killingWeapon"] = r.KillingWeapon;
  j["hostile"] = r.Hostile;
  j["timesAttacked"] = r.TimesAttacked;
  j["attacksTolerated"] = r.AttacksTolerated;
  j["patience"] = r.Patience;
  j["turnsWaited"] = r.TurnsWaited;
  j["gender"] = r.Gender;
  AddLines(j, "description", d.Description);
  return j;
}

Json CommandsOf(const gamewriter::Game& game) {
  Json commands = Json::array();
  for (const gamewriter::CommandDef& c : game.Commands) {
    Json j = CommandOf(c.Record);
    // AddCommands has taken the target out of the list, so it appears nested here and not as an
    // entry of its own: verb numbers 5, 2001, 7 in the file give two entries, the first with a
    // redirectTarget.
    if (c.RedirectTarget) j["redirectTarget"] = CommandOf(*c.RedirectTarget);
    commands.push_back(j);
  }
  return commands;
}

}  // namespace

std::string JsonOf(const gamewriter::Game& game) {
  Json j = {{"game", Utf8(game.Name)},          {"start", game.StartRoom},
            {"treasure", game.TreasureRoom},    {"resurrection", game.ResurrectionRoom},
            {"lives", game.MaxLives},           {"maxScore", game.MaxScore}};
  AddLines(j, "intro", game.Intro);
  AddLines(j, "title", game.Title);
  AddLines(j, "instructions", game.Instructions);
  j["questions"] = QuestionsOf(game);
  j["verbs"] = VerbsOf(game);
  j["messages"] = MessagesOf(game);
  Json rooms = Json::array(), nouns = Json::array(), creatures = Json::array();
  // Numbers with empty records and no texts are missing from the maps, so the position in an array
  // does not give the record's number; readers must go by "number". The loaded rooms, for one,
  // start at 2 or later.
  for (const auto& [n, d] : game.Rooms) rooms.push_back(RoomOf(n, d));
  for (const auto& [n, d] : game.Nouns) nouns.push_back(NounOf(n, d));
  for (const auto& [n, d] : game.Creatures) creatures.push_back(CreatureOf(n, d));
  j["rooms"] = rooms;
  j["nouns"] = nouns;
  j["creatures"] = creatures;
  j["commands"] = CommandsOf(game);
  // dump throws on a string that is not valid UTF-8, which is why the game's texts pass through
  // Utf8 first. With no indent given, everything comes out on one line.
  return j.dump() + "\n";
}

}  // namespace plyx::inspect
