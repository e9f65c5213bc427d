// The model as JSON for other tools: texts are turned from code page 437
// into UTF-8, references stay numbers, tokens are given by name.
#include <sstream>

#include "database/verb_table.h"
#include "database/world.h"
#include "engine/token_table.h"
#include "inspect.h"
#include "platform/cp437.h"

namespace plyx::inspect {
namespace {

using gamewriter::TextBlock;

// Builds a quoted JSON string from code page 437 bytes. A quote or backslash gets a backslash in
// front, other printable ASCII is copied, and the remaining bytes go through Cp437ToUnicode and
// come out as UTF-8 or as an escape.
std::string Str(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    // Where char is signed, a byte such as 0x82 would be negative; the cast gives 130, so the
    // range tests and the table lookup see the real byte value.
    auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c >= 0x7F) {
      char32_t u = Cp437ToUnicode(c);
      if (u < 0x20 || u == 0x7F) {
        // Holds the backslash, the u, four hex digits and the final zero, seven bytes in all; u is
        // at most 0x7F here.
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u));
        out += buf;
      } else {
        AppendUtf8(out, u);
      }
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// A streaming writer whose one flag, first_, tells whether the next item needs a comma. It keeps
// no stack and checks no nesting, so the caller must pair Open with Close and put a Key before
// each value inside an object.
class Json {
 public:
  // The comma for the previous sibling must come before the brace; then the flag is set again, so
  // the first child gets none.
  void Open(const char* brace) { Comma(), out_ << brace, first_ = true; }
  // Clearing the flag matters after an empty list as well: Open left it true, and without this the
  // next sibling would follow "[]" with no comma.
  void Close(const char* brace) { out_ << brace, first_ = false; }
  // Setting first_ after the colon keeps Value or Open from putting a comma there. Int("a", 1) and
  // then Int("b", 2) inside a fresh object give "a":1,"b":2.
  void Key(const std::string& key) { Comma(), out_ << Str(key) << ":", first_ = true; }
  // Writes raw as it stands, so text must go through Str first; numbers, true and false need no
  // change.
  void Value(const std::string& raw) { Comma(), out_ << raw; }
  void Text(const std::string& key, const std::string& v) { Key(key), Value(Str(v)); }
  void Int(const std::string& key, int v) { Key(key), Value(std::to_string(v)); }
  void Bool(const std::string& key, bool v) { Key(key), Value(v ? "true" : "false"); }
  void Lines(const std::string& key, const TextBlock& block) {
    // A block that was not given leaves no key at all, while a given block without lines is
    // written as an empty list, so a reader can tell the two apart.
    if (!block.Given) return;
    Key(key);
    Open("[");
    for (const std::string& line : block.Lines) Value(Str(line));
    Close("]");
  }
  std::string str() const { return out_.str() + "\n"; }

 private:
  void Comma() {
    if (!first_) out_ << ",";
    first_ = false;
  }
  std::ostringstream out_;
  bool first_ = true;
};

// Nouns and creatures have these fields under the same names, so one template serves both. It adds
// to the object the caller has opened and neither opens nor closes one.
template <typename Record>
void ThingFields(Json& j, const Record& r) {
  j.Text("name", r.Name.str());
  j.Text("short", r.ShortDescription.str());
  j.Text("adjective", r.Adjective.str());
  j.Bool("hasSynonyms", r.HasSynonyms);
  j.Text("synonyms", r.Synonyms.str());
  j.Int("location", r.Location);
  j.Int("points", r.Points);
  j.Int("contents", r.ContentsCount);
}

// Adds the fields to the object already open, so it serves a command and its redirection target
// alike. "slots" keeps the raw numbers, "tokens" is the same data split into names and parameters.
void Command(Json& j, const CommandRecord& r) {
  j.Int("verbNumber", r.VerbNumber);
  j.Text("verb", r.Verb.str());
  j.Text("noun", r.Noun.str());
  j.Text("object", r.Object.str());
  j.Key("slots");
  j.Open("[");
  for (int16 v : r.Tokens) j.Value(std::to_string(v));
  j.Close("]");
  j.Key("tokens");
  j.Open("[");
  // Trailing zeros are taken as unused slots, but 0 is a token number too: a zero before the last
  // used slot is read as token 0. Slots 0, 5, 0, 0 and so on give last = 2.
  int last = kTokenSlots;
  while (last > 0 && r.Tokens[last - 1] == 0) --last;
  for (int pos = 0; pos < last;) {
    // The low byte alone picks the token, so 257 is looked up as 1; the "?" name below shows the
    // full stored value when the lookup finds nothing.
    int t = r.Tokens[pos] & 0xFF;
    const TokenInfo* info = TokenByNumber(t);
    j.Open("{");
    j.Int("slot", pos + 1);
    j.Text("token", info ? std::string(info->Name) : "?" + std::to_string(r.Tokens[pos]));
    int n = TokenParameters(t);
    j.Key("parameters");
    j.Open("[");
    // The bound is kTokenSlots and not last, so a parameter of zero that the trimming passed over
    // is still listed, while parameters that would lie past the record are cut off.
    for (int p = 0; p < n && pos + 1 + p < kTokenSlots; ++p) j.Value(std::to_string(r.Tokens[pos + 1 + p]));
    j.Close("]");
    j.Close("}");
    pos += 1 + n;
  }
  j.Close("]");
}

}  // namespace

// Writes the whole model through one Json object, top-level values first and then the lists. The
// Key, Open and Close calls must stay balanced here, because the writer would not notice a missing
// one.
std::string JsonOf(const gamewriter::Game& game) {
  Json j;
  j.Open("{");
  j.Text("game", game.Name);
  j.Int("start", game.StartRoom);
  j.Int("treasure", game.TreasureRoom);
  j.Int("resurrection", game.ResurrectionRoom);
  j.Int("lives", game.MaxLives);
  j.Int("maxScore", game.MaxScore);
  j.Lines("intro", game.Intro);
  j.Lines("title", game.Title);
  j.Lines("instructions", game.Instructions);
  j.Key("questions");
  j.Open("[");
  for (int q = 1; q <= kQuestionCount; ++q) {
    j.Open("{");
    j.Int("number", q);
    j.Text("question", game.Questions[q]);
    j.Text("answer", game.Answers[q]);
    j.Close("}");
  }
  j.Close("]");
  j.Key("verbs");
  j.Open("{");
  // A verb without synonyms is written as "none", the same text that ModelOfLoadedGame turns into
  // an unset value.
  for (int v = 0; v < kVerbCount; ++v) j.Text(FixedVerbName(v), game.VerbSynonyms[v].value_or("none"));
  j.Close("}");
  j.Key("messages");
  j.Open("{");
  // The message number becomes a string because JSON object keys must be strings.
  for (const auto& [m, text] : game.Messages) j.Lines(std::to_string(m), text);
  j.Close("}");
  // Indexed together with Exits, so the names must stay in the order of the record's directions
  // and there must be at least kDirectionCount of them.
  static const char* kExits[] = {"north", "south", "east", "west", "northeast", "northwest",
                                 "southeast", "southwest", "up", "down", "enter", "exit"};
  j.Key("rooms");
  j.Open("[");
  for (const auto& [n, d] : game.Rooms) {
    const RoomRecord& r = d.Record;
    j.Open("{");
    j.Int("number", n);
    j.Text("name", r.Name.str());
    j.Text("localVerb", r.LocalVerb.str());
    j.Text("localSynonyms", r.LocalSynonyms.str());
    j.Key("exits");
    j.Open("{");
    // Exit values stay raw: 0 is no exit, and a value over 1000 stands for a message, so 1005
    // means message 5 and not a room.
    for (int e = 0; e < kDirectionCount; ++e) j.Int(kExits[e], r.Exits[e]);
    j.Close("}");
    j.Int("specialRoom", r.SpecialRoom);
    j.Bool("seen", r.Seen);
    j.Int("specialNoun", r.SpecialNoun);
    j.Bool("lockedDoor", r.LockedDoor);
    j.Int("contents", r.ContentsCount);
    j.Int("points", r.Points);
    j.Int("light", r.Light);
    j.Bool("endsGame", r.EndsGame);
    j.Bool("winsGame", r.WinsGame);
    j.Bool("killsPlayer", r.KillsPlayer);
    j.Lines("description", d.Description);
    j.Lines("help", d.Help);
    j.Lines("special", d.Special);
    j.Close("}");
  }
  j.Close("]");
  j.Key("nouns");
  j.Open("[");
  for (const auto& [n, d] : game.Nouns) {
    const NounRecord& r = d.Record;
    j.Open("{");
    j.Int("number", n);
    ThingFields(j, r);
    j.Bool("plural", r.Plural != 0);
    j.Text("position", r.Position.str());
    j.Bool("isAnchor", r.IsAnchor);
    j.Int("anchorNoun", r.AnchorNoun);
    j.Int("weight", r.Weight);
    j.Int("size", r.Size);
    j.Int("key", r.Key);
    // Built anew for each noun because the rows copy the record's values; making it static would
    // freeze those of the first noun.
    const std::pair<const char*, bool> flags[] = {
        {"pushable", r.Pushable}, {"pullable", r.Pullable},   {"turnable", r.Turnable},
        {"playable", r.Playable}, {"readable", r.Readable},   {"isOn", r.IsOn},
        {"openable", r.Openable}, {"isOpen", r.IsOpen},       {"lockable", r.Lockable},
        {"isLocked", r.IsLocked}, {"edible", r.Edible},       {"wearable", r.Wearable},
        {"drinkable", r.Drinkable}, {"poisonous", r.Poisonous}, {"movable", r.Movable},
        {"lightSource", r.LightSource}, {"canShoot", r.CanShoot}, {"winsWhenTaken", r.WinsWhenTaken}};
    for (const auto& [name, v] : flags) j.Bool(name, v);
    j.Int("shots", r.Shots);
    j.Lines("description", d.Description);
    j.Lines("push", d.Push);
    j.Lines("pull", d.Pull);
    j.Lines("text", d.Text);
    j.Lines("turn", d.Turn);
    j.Lines("play", d.Play);
    j.Close("}");
  }
  j.Close("]");
  j.Key("creatures");
  j.Open("[");
  for (const auto& [n, d] : game.Creatures) {
    const CreatureRecord& r = d.Record;
    j.Open("{");
    j.Int("number", n);
    ThingFields(j, r);
    j.Bool("follows", r.Follows);
    j.Int("killingWeapon", r.KillingWeapon);
    j.Bool("hostile", r.Hostile);
    j.Int("timesAttacked", r.TimesAttacked);
    j.Int("attacksTolerated", r.AttacksTolerated);
    j.Int("patience", r.Patience);
    j.Int("turnsWaited", r.TurnsWaited);
    j.Int("gender", r.Gender);
    j.Lines("description", d.Description);
    j.Close("}");
  }
  j.Close("]");
  j.Key("commands");
  j.Open("[");
  for (const gamewriter::CommandDef& c : game.Commands) {
    j.Open("{");
    Command(j, c.Record);
    // The target is nested under its command and keeps its stored verbNumber, which still includes
    // the 2000 that marks a target.
    if (c.RedirectTarget) {
      j.Key("redirectTarget");
      j.Open("{");
      Command(j, *c.RedirectTarget);
      j.Close("}");
    }
    j.Close("}");
  }
  j.Close("]");
  j.Close("}");
  return j.str();
}

}  // namespace plyx::inspect
