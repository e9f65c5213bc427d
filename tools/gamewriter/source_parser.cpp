// Reading a game source. The source is line based: a keyword and its
// values on each line, text lines after a "|", comments after a "#" at the
// start of a line. See FORMAT.md.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "database/record_fields.h"
#include "engine/token_table.h"
#include "game_model.h"
#include "suggestions.h"

namespace plyx::gamewriter {
namespace {

enum RefKind : unsigned {
  kRoomRef = 1,
  kNounRef = 2,
  kCreatureRef = 4,
  kMessageRef = 8,
  kPlaceWords = 16,  // CARRIED, WORN, NOWHERE
  kThingRef = kNounRef | kCreatureRef,
  kAnyRef = kRoomRef | kNounRef | kCreatureRef | kMessageRef | kPlaceWords,
};

struct Label {
  RefKind Kind;
  int Number;
};

// A reference by label, resolved once the whole source has been read so
// that things may be named before they are defined. A reference given as
// a number has no Word and its value in Offset: it is applied again in
// order, so that the last value given for a field wins.
struct Pending {
  std::string Word;
  int Line;
  unsigned Allowed;
  int Offset;
  std::function<int16&()> Target;
};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool ParseLong(const std::string& word, long& out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
  if (i == word.size() || word.size() - i > 9) return false;
  long v = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return false;
    v = v * 10 + (word[i] - '0');
  }
  out = negative ? -v : v;
  return true;
}

bool IsNumber(const std::string& word) {
  long v;
  return ParseLong(word, v);
}

class Parser {
 public:
  explicit Parser(Game& game) : game_(game) {}

  bool Run(const std::string& source, std::string& error) {
    std::istringstream in(source);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (!Line(raw)) {
        error = "line " + std::to_string(line_) + ": " + error_;
        return false;
      }
    }
    if (!Finish()) {
      error = line_ > 0 ? "line " + std::to_string(line_) + ": " + error_ : error_;
      return false;
    }
    return true;
  }

 private:
  enum class Section { None, Room, Noun, Creature, Command };

  bool Fail(const std::string& message) {
    error_ = message;
    return false;
  }

  bool Line(const std::string& raw) {
    std::string text = Trim(raw);
    if (text.empty() || text[0] == '#') return true;
    if (text[0] == '|') return TextLine(raw);
    words_.clear();
    std::istringstream ws(text);
    for (std::string w; ws >> w;) words_.push_back(w);
    rest_ = text;
    keyword_ = Upper(words_[0]);
    block_ = nullptr;  // a text block runs only until the next keyword
    switch (section_) {
      case Section::Room:
        if (RoomField()) return error_.empty();
        break;
      case Section::Noun:
        if (NounField()) return error_.empty();
        break;
      case Section::Creature:
        if (CreatureField()) return error_.empty();
        break;
      case Section::Command:
        if (keyword_ != "ROOM" && keyword_ != "NOUN" && keyword_ != "CREATURE" &&
            keyword_ != "MESSAGE" && keyword_ != "COMMAND" && !IsGlobalKeyword())
          return CommandLine();
        break;
      case Section::None:
        break;
    }
    return GlobalLine();
  }

  // Text after the "|" marker: one blank after it is part of the marker.
  bool TextLine(const std::string& raw) {
    if (!block_) return Fail("a text line must follow a text keyword (description, message, ...)");
    std::size_t bar = raw.find('|');
    std::string text = raw.substr(bar + 1);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    if (text.size() > blockLimit_)
      return Fail("a text line holds at most " + std::to_string(blockLimit_) + " characters, this one " +
                  std::to_string(text.size()));
    block_->Lines.push_back(text);
    return true;
  }

  void OpenBlock(TextBlock& block, std::size_t limit = 80) {
    block.Given = true;
    block.Lines.clear();
    block_ = &block;
    blockLimit_ = limit;
  }

  // --- values -----------------------------------------------------------

  bool Need(std::size_t count) {
    if (words_.size() < count + 1)
      return Fail(keyword_ + " needs " + std::to_string(count) + (count == 1 ? " value" : " values"));
    return true;
  }

  bool Exactly(std::size_t count) {
    if (words_.size() != count + 1)
      return Fail(keyword_ + " takes " + std::to_string(count) + (count == 1 ? " value" : " values"));
    return true;
  }

  bool Int16Of(const std::string& word, int16& out) {
    long v;
    if (!ParseLong(word, v) || v < -32768 || v > 32767)
      return Fail("\"" + word + "\" is not a number from -32768 to 32767");
    out = static_cast<int16>(v);
    return true;
  }

  bool IntValue(int16& out) { return Exactly(1) && Int16Of(words_[1], out); }

  bool BoolValue(bool& out) {
    if (words_.size() == 1) {
      out = true;
      return true;
    }
    if (!Exactly(1)) return false;
    std::string v = Upper(words_[1]);
    if (v == "YES" || v == "TRUE" || v == "1") out = true;
    else if (v == "NO" || v == "FALSE" || v == "0") out = false;
    else return Fail(keyword_ + " is yes or no, not \"" + words_[1] + "\"");
    return true;
  }

  // The rest of the line after the first `skip` words; a value in double
  // quotes is taken exactly as written between them.
  std::string RestAfter(std::size_t skip, bool* quoted = nullptr) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < skip; ++i) {
      at = rest_.find_first_not_of(" \t", at);
      at = rest_.find_first_of(" \t", at);
      if (at == std::string::npos) return "";
    }
    std::string value = Trim(rest_.substr(at));
    if (quoted) *quoted = false;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      if (quoted) *quoted = true;
      return value.substr(1, value.size() - 2);
    }
    return value;
  }

  template <std::size_t N>
  bool TextValue(BoundedText<N>& out, std::size_t skip = 1) {
    std::string v = RestAfter(skip);
    if (v.size() > N)
      return Fail(keyword_ + " holds at most " + std::to_string(N) + " characters");
    out = v;
    return true;
  }

  // A list of words; unless quoted it gets a blank on each side, so that
  // every word in it can be found with a blank before and after.
  bool ListValue(LineText& out, std::size_t skip = 1) {
    bool quoted = false;
    std::string v = RestAfter(skip, &quoted);
    if (!quoted) v = " " + v + " ";
    if (v.size() > 80) return Fail(keyword_ + " holds at most 80 characters");
    out = v;
    return true;
  }

  // One word, upper-cased; in double quotes any text, taken exactly.
  bool WordValue(ShortText& out) {
    bool quoted = false;
    std::string exact = RestAfter(1, &quoted);
    if (quoted) {
      if (exact.size() > 22) return Fail(keyword_ + " holds at most 22 characters");
      out = exact;
      return true;
    }
    if (!Exactly(1)) return false;
    if (words_[1].size() > 22) return Fail(keyword_ + " holds at most 22 characters");
    out = Upper(words_[1]);
    return true;
  }

  // A number, a label, or one of CARRIED / WORN / NOWHERE; labels are
  // resolved at the end.
  bool RefValue(const std::string& word, unsigned allowed, std::function<int16&()> target,
                int offset = 0) {
    if (IsNumber(word)) {
      int16 v;
      if (!Int16Of(word, v)) return false;
      target() = Wrap16(v + offset);  // NOLINT
      // A label given earlier for the same field must not win at the end.
      pending_.push_back({"", line_, allowed, v + offset, std::move(target)});
      return true;
    }
    pending_.push_back({Upper(word), line_, allowed, offset, std::move(target)});
    return true;
  }

  bool RefField(int16& field, unsigned allowed) {
    if (!Exactly(1)) return false;
    int16* p = &field;
    return RefValue(words_[1], allowed, [p]() -> int16& { return *p; });
  }

  // A field that its record's field table gives a keyword, read in the
  // table's source form; false when no field of the record has this one.
  template <typename Record>
  bool TableField(Record& r) {
    bool found = false;
    ForEachField<Record>([&](const auto& field) {
      if (found || field.form == SourceForm::Own || Upper(std::string(field.keyword)) != keyword_)
        return;
      found = true;
      FormValue(field.form, r.*field.member);
    });
    return found;
  }
  void FormValue(SourceForm, bool& v) { BoolValue(v); }
  void FormValue(SourceForm form, int16& v) {
    switch (form) {
      case SourceForm::Room: RefField(v, kRoomRef); break;
      case SourceForm::Noun: RefField(v, kNounRef); break;
      case SourceForm::Place: RefField(v, kAnyRef & ~kMessageRef); break;
      default: IntValue(v); break;
    }
  }
  template <std::size_t N>
  void FormValue(SourceForm form, BoundedText<N>& v) {
    if constexpr (N == ShortText::kCapacity) {
      if (form == SourceForm::Word) return void(WordValue(v));
    }
    if constexpr (N == LineText::kCapacity) {
      if (form == SourceForm::List) return void(ListValue(v));
    }
    TextValue(v);
  }
  template <typename Value>
  void FormValue(SourceForm, Value&) {}  // no table form: read by a rule of its own

  // --- sections ---------------------------------------------------------

  // "room [LABEL] [NUMBER]" and the like: the number, and the label if any.
  bool Header(RefKind kind, int first, int last, const std::string& what, int& number) {
    std::string label;
    if (words_.size() > 3) return Fail(keyword_ + " takes a label and a number");
    bool haveNumber = false;
    for (std::size_t i = 1; i < words_.size(); ++i) {
      if (IsNumber(words_[i]) && !haveNumber) {
        long v;
        ParseLong(words_[i], v);
        if (v < first || v > last)
          return Fail(what + " numbers run from " + std::to_string(first) + " to " +
                      std::to_string(last));
        number = static_cast<int>(v);
        haveNumber = true;
      } else if (label.empty() && !IsNumber(words_[i])) {
        label = Upper(words_[i]);
      } else {
        return Fail(keyword_ + " takes a label and a number");
      }
    }
    if (!haveNumber) {
      number = nextNumber_[kind] ? nextNumber_[kind] : first;
      if (number > last) return Fail("no " + what + " number is left above " + std::to_string(last));
    }
    if (used_[kind].count(number))
      return Fail(what + " " + std::to_string(number) + " is defined twice");
    used_[kind].insert({number, true});
    if (number + 1 > nextNumber_[kind]) nextNumber_[kind] = number + 1;
    if (!label.empty()) {
      if (label == "CARRIED" || label == "WORN" || label == "NOWHERE" || label == "MESSAGE")
        return Fail("\"" + label + "\" is a reserved word, not a label");
      if (labels_.count(label)) return Fail("the label " + label + " is used twice");
      labels_[label] = {kind, number};
    }
    label_ = label;
    return true;
  }

  bool GlobalLine() {
    const std::string& k = keyword_;
    section_ = Section::None;
    if (k == "ROOM") return StartRoom();
    if (k == "NOUN") return StartNoun();
    if (k == "CREATURE") return StartCreature();
    if (k == "COMMAND") return StartCommand();
    if (k == "MESSAGE") {
      int number;
      if (!Header(kMessageRef, 1, 250, "message", number)) return false;
      OpenBlock(game_.Messages[number]);
      game_.MessageLines[number] = line_;
      return true;
    }
    if (k == "GAME") {
      if (!Exactly(1)) return false;
      std::string name = Upper(words_[1]);
      if (name.size() > 8) return Fail("a game name has 1 to 8 characters");
      game_.Name = name;
      return true;
    }
    if (k == "START") return RefField(game_.StartRoom, kRoomRef);
    if (k == "TREASURE") return RefField(game_.TreasureRoom, kRoomRef);
    if (k == "RESURRECTION") return RefField(game_.ResurrectionRoom, kRoomRef);
    if (k == "LIVES") return IntValue(game_.MaxLives);
    if (k == "MAXSCORE") return IntValue(game_.MaxScore);
    if (k == "INTRO") return Exactly(0) && (OpenBlock(game_.Intro), true);
    if (k == "TITLE") return Exactly(0) && (OpenBlock(game_.Title, 255), true);
    if (k == "INSTRUCTIONS") return Exactly(0) && (OpenBlock(game_.Instructions, 255), true);
    if (k == "QUESTION" || k == "ANSWER") {
      if (!Need(1)) return false;
      long q;
      if (!ParseLong(words_[1], q) || q < 1 || q > 25) return Fail("questions are numbered 1 to 25");
      (k == "QUESTION" ? game_.Questions : game_.Answers)[q] = RestAfter(2);
      return true;
    }
    if (k == "VERB") {
      if (!Need(1)) return false;
      int v = VerbNumberOf(Upper(words_[1]));
      if (v < 0) return Fail("\"" + words_[1] + "\" is not a verb name");
      LineText list;
      if (!ListValue(list, 2)) return false;
      game_.VerbSynonyms[v] = list.str();
      return true;
    }
    return BreakingLine();
  }

  // Overrides and deliberate faults, for test games.
  bool BreakingLine() {
    const std::string& k = keyword_;
    auto optionalInt = [&](std::optional<int16>& field) {
      int16 v;
      if (!IntValue(v)) return false;
      field = v;
      return true;
    };
    if (k == "MAXROOM") return optionalInt(game_.MaxRoom);
    if (k == "MAXNOUN") return optionalInt(game_.MaxNoun);
    if (k == "MAXCREATURE") return optionalInt(game_.MaxCreature);
    if (k == "COMMANDCOUNT") return optionalInt(game_.CommandCount);
    if (k == "CARRIEDCOUNT") return optionalInt(game_.CarriedCount);
    if (k == "WORNCOUNT") return optionalInt(game_.WornCount);
    if (k == "MARKER") {
      game_.Marker = RestAfter(1);
      return true;
    }
    if (k == "KEYRANGE") {
      if (!Exactly(3)) return false;
      long key;
      int16 first, last;
      if (!ParseLong(words_[1], key) || key < 0 || key > 399) return Fail("keys run from 0 to 399");
      if (!Int16Of(words_[2], first) || !Int16Of(words_[3], last)) return false;
      game_.KeyRanges[static_cast<int>(key)] = {first, last};
      return true;
    }
    if (k == "OMIT" || k == "TRUNCATE") {
      if (!Need(1)) return false;
      std::string ext = Upper(words_[1]);
      static const char* kFiles[] = {"DA1", "DA2", "DA3", "DA4", "DA5", "D$$", "TTL", "INS"};
      bool known = false;
      for (const char* f : kFiles) known = known || ext == f;
      if (!known) return Fail("\"" + words_[1] + "\" is not a game file (DA1 .. DA5, D$$, TTL, INS)");
      if (k == "OMIT") {
        if (!Exactly(1)) return false;
        game_.Omitted.push_back(ext);
        return true;
      }
      long bytes;
      if (!Exactly(2) || !ParseLong(words_[2], bytes) || bytes < 0)
        return Fail("truncate takes a file and a number of bytes");
      game_.Truncated[ext] = bytes;
      return true;
    }
    if (k == "DA1") {
      if (!Need(1)) return false;
      std::string what = Upper(words_[1]);
      long n;
      if (what == "KEEP") {
        if (!Exactly(2) || !ParseLong(words_[2], n) || n < 0) return Fail("da1 keep takes a line count");
        game_.DA1Keep = static_cast<int>(n);
        return true;
      }
      if (what != "REPLACE" && what != "INSERT") return Fail("da1 takes replace, insert or keep");
      if (!Need(2) || !ParseLong(words_[2], n) || n < 1) return Fail("da1 " + Lower(what) + " takes a line number and a text");
      game_.DA1Edits.push_back({what == "REPLACE" ? DA1Edit::Replace : DA1Edit::Insert,
                                static_cast<int>(n), RestAfter(3), line_});
      return true;
    }
    return Fail("unknown keyword \"" + words_[0] + "\"");
  }

  static std::string Lower(std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  }

  bool IsGlobalKeyword() const {
    static const char* kGlobal[] = {"GAME",     "START",        "TREASURE",  "RESURRECTION", "LIVES",
                                    "MAXSCORE", "INTRO",        "TITLE",     "INSTRUCTIONS", "QUESTION",
                                    "ANSWER",   "VERB",         "MAXROOM",   "MAXNOUN",      "MAXCREATURE",
                                    "COMMANDCOUNT", "CARRIEDCOUNT", "WORNCOUNT", "MARKER", "KEYRANGE",
                                    "OMIT",     "TRUNCATE",     "DA1"};
    for (const char* g : kGlobal)
      if (keyword_ == g) return true;
    return false;
  }

  // --- rooms ------------------------------------------------------------

  bool StartRoom() {
    int number;
    if (!Header(kRoomRef, 2, 199, "room", number)) return false;
    room_ = &game_.Rooms[number];
    room_->Line = line_;
    room_->Record.Name = label_.empty() ? "none" : label_;
    section_ = Section::Room;
    return true;
  }

  // True when the keyword is a room field; error_ tells whether it was good.
  bool RoomField() {
    error_.clear();
    RoomRecord& r = room_->Record;
    const std::string& k = keyword_;
    static const char* kExits[] = {"NORTH",     "SOUTH",     "EAST",      "WEST",
                                   "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
                                   "UP",        "DOWN",      "ENTER",     "EXIT"};
    for (int d = 0; d < kDirectionCount; ++d) {
      if (k != kExits[d]) continue;
      int16* p = &r.Exits[d];
      auto target = [p]() -> int16& { return *p; };
      if (words_.size() == 3 && Upper(words_[1]) == "MESSAGE")
        RefValue(words_[2], kMessageRef, target, 1000);
      else if (Exactly(1))
        RefValue(words_[1], kRoomRef, target);
      return true;
    }
    if (TableField(r)) return true;
    if (k == "LIGHT") {
      if (words_.size() == 2 && Upper(words_[1]) == "DARK") r.Light = 1;
      else if (words_.size() == 2 && Upper(words_[1]) == "LIT") r.Light = 0;
      else RefField(r.Light, kNounRef);
      return true;
    }
    if (k == "CONTENTS") return ContentsValue(room_->Contents), true;
    if (k == "DESCRIPTION") return Exactly(0) && (OpenBlock(room_->Description), true), true;
    if (k == "HELP") return Exactly(0) && (OpenBlock(room_->Help), true), true;
    if (k == "SPECIAL") return Exactly(0) && (OpenBlock(room_->Special), true), true;
    return false;
  }

  bool ContentsValue(std::optional<int16>& field) {
    int16 v;
    if (!IntValue(v)) return false;
    field = v;
    return true;
  }

  // --- nouns and creatures ----------------------------------------------

  bool StartNoun() {
    int number;
    if (!Header(kNounRef, 200, 299, "noun", number)) return false;
    noun_ = &game_.Nouns[number];
    noun_->Line = line_;
    NounRecord& n = noun_->Record;
    n.Name = label_;
    n.Adjective = "NO_ADJ";
    n.Position = "none";
    section_ = Section::Noun;
    synonymsSet_ = false;
    return true;
  }

  // The fields that nouns and creatures share.
  template <typename Record>
  bool ThingField(Record& r, std::optional<int16>& contents) {
    const std::string& k = keyword_;
    if (TableField(r)) return true;
    if (k == "SYNONYMS") {
      ListValue(r.Synonyms);
      if (!synonymsSet_) r.HasSynonyms = true;
      return true;
    }
    if (k == "HASSYNONYMS") {
      synonymsSet_ = true;
      return BoolValue(r.HasSynonyms), true;
    }
    if (k == "CONTENTS") return ContentsValue(contents), true;
    return false;
  }

  bool NounField() {
    error_.clear();
    NounRecord& n = noun_->Record;
    if (ThingField(n, noun_->Contents)) return true;
    const std::string& k = keyword_;
    if (k == "PLURAL") {
      bool plural = false;
      BoolValue(plural);
      n.Plural = plural ? 1 : 0;
      return true;
    }
    TextBlock* text = k == "DESCRIPTION" ? &noun_->Description
                      : k == "PUSH"      ? &noun_->Push
                      : k == "PULL"      ? &noun_->Pull
                      : k == "TURN"      ? &noun_->Turn
                      : k == "PLAY"      ? &noun_->Play
                      : k == "TEXT"      ? &noun_->Text
                                         : nullptr;
    if (text) return Exactly(0) && (OpenBlock(*text), true), true;
    return false;
  }

  bool StartCreature() {
    int number;
    if (!Header(kCreatureRef, 300, 399, "creature", number)) return false;
    creature_ = &game_.Creatures[number];
    creature_->Line = line_;
    creature_->Record.Name = label_;
    creature_->Record.Adjective = "NO_ADJ";
    section_ = Section::Creature;
    synonymsSet_ = false;
    return true;
  }

  bool CreatureField() {
    error_.clear();
    CreatureRecord& c = creature_->Record;
    if (ThingField(c, creature_->Contents)) return true;
    const std::string& k = keyword_;
    if (k == "GENDER") {
      if (!Exactly(1)) return true;
      std::string g = Upper(words_[1]);
      if (g == "IT" || g == "0") c.Gender = 0;
      else if (g == "FEMALE" || g == "1") c.Gender = 1;
      else if (g == "MALE" || g == "2") c.Gender = 2;
      else if (long v; ParseLong(g, v) && v >= 0 && v <= 255) c.Gender = static_cast<std::uint8_t>(v);
      else Fail("gender is it, female or male (or a number up to 255)");
      return true;
    }
    if (k == "DESCRIPTION") return Exactly(0) && (OpenBlock(creature_->Description), true), true;
    return false;
  }

  // --- meta-commands ------------------------------------------------------

  // VERB [NOUN [OBJECT]] [FOR ADDRESSEE] from word `from` on: sets the
  // record's texts, and the key, or the creature addressed (resolved
  // later). Placeholders stand as the verb of redirection targets only.
  bool Pattern(std::size_t from, CommandRecord& r, int& key, std::string& creature, bool target) {
    std::vector<std::string> texts;
    std::string addressee;
    for (std::size_t i = from; i < words_.size(); ++i) {
      if (Upper(words_[i]) == "FOR") {
        if (i + 2 != words_.size()) return Fail("FOR is followed by one addressee at the end");
        addressee = Upper(words_[i + 1]);
        break;
      }
      texts.push_back(Upper(words_[i]));
    }
    if (texts.empty() || texts.size() > 3) return Fail("a command names a verb, a noun and an object");
    while (texts.size() < 3) texts.push_back("ANY");
    for (const std::string& t : texts)
      if (t.size() > 22) return Fail("\"" + t + "\" is longer than 22 characters");
    r.Verb = texts[0];
    r.Noun = texts[1];
    r.Object = texts[2];
    int verb = VerbNumberOf(texts[0]);
    bool placeholder = texts[0] == "VERB" || texts[0] == "NOUN" || texts[0] == "NAME";
    if (verb < 0 && !(target && placeholder))
      return Fail("\"" + words_[from] + "\" is not a verb name (nor ANY)");
    key = verb < 0 ? 0 : verb;
    creature.clear();
    if (addressee.empty()) return true;
    if (addressee == "ANYBODY" || addressee == "ANYONE") key = 106;
    else if (addressee == "EVERYBODY" || addressee == "EVERYONE") key = 107;
    else creature = addressee;
    return true;
  }

  bool StartCommand() {
    std::size_t ci = game_.Commands.size();
    game_.Commands.emplace_back();
    keyScratch_.push_back(0);
    CommandDef& c = game_.Commands.back();
    c.Line = line_;
    std::string creature;
    if (!Pattern(1, c.Record, c.Key, creature, false)) return false;
    if (!creature.empty()) {
      c.Key = -1;  // the creature's number, once it is known
      if (!RefValue(creature, kCreatureRef, [this, ci]() -> int16& { return keyScratch_[ci]; }))
        return false;
    }
    section_ = Section::Command;
    slot_ = 0;
    return true;
  }

  bool PutSlot(const std::string& word, std::size_t ci, bool label) {
    if (slot_ >= kTokenSlots) return Fail("a command holds at most 30 slots");
    int slot = slot_++;
    auto target = [this, ci, slot]() -> int16& { return game_.Commands[ci].Record.Tokens[slot]; };
    if (!label) {
      int16 v;
      if (!Int16Of(word, v)) return false;
      target() = v;
      return true;
    }
    return RefValue(word, kAnyRef, target);
  }

  bool CommandLine() {
    std::size_t ci = game_.Commands.size() - 1;
    CommandDef& c = game_.Commands[ci];
    const std::string& k = keyword_;
    if (k == "REDIRECT" && words_.size() > 1 && !TokenByName(words_[1])) {
      if (c.RedirectTarget) return Fail("a command has one redirection target");
      c.RedirectTarget.emplace();
      int key = 0;
      std::string creature;
      if (!Pattern(1, *c.RedirectTarget, key, creature, true)) return false;
      c.RedirectTarget->VerbNumber = static_cast<int16>(2000 + key);
      if (!creature.empty() &&
          !RefValue(creature, kCreatureRef,
                    [this, ci]() -> int16& { return game_.Commands[ci].RedirectTarget->VerbNumber; },
                    2000))
        return false;
      return true;
    }
    if (k == "TARGETNUMBER") {
      if (!c.RedirectTarget) return Fail("targetnumber follows the redirect line");
      int16 v;
      if (!IntValue(v)) return false;
      c.RedirectTarget->VerbNumber = v;
      return true;
    }
    if (k == "VERBNUMBER") {
      int16 v;
      if (!IntValue(v)) return false;
      c.Record.VerbNumber = v;
      c.Key = v;
      explicitNumber_.insert({ci, true});
      return true;
    }
    if (k == "RAW") {
      if (!Need(1)) return false;
      for (std::size_t i = 1; i < words_.size(); ++i)
        if (!PutSlot(words_[i], ci, false)) return false;
      return true;
    }
    // A token, perhaps after NOT, with its parameters.
    std::size_t at = 0;
    while (at < words_.size()) {
      const TokenInfo* t = TokenByName(words_[at]);
      if (!t)
        return Fail("\"" + words_[at] + "\" is not a token name" + DidYouMean(NearestTokenNames(words_[at])));
      int16 number = static_cast<int16>(t->Number);
      if (slot_ >= kTokenSlots) return Fail("a command holds at most 30 slots");
      c.Record.Tokens[slot_++] = number;
      ++at;
      if (t->Kind == TokenKind::Not) continue;  // the negated token follows on the line
      std::size_t given = words_.size() - at;
      if (given != static_cast<std::size_t>(t->Parameters))
        return Fail(std::string(t->Name) + " takes " + std::to_string(t->Parameters) +
                    (t->Parameters == 1 ? " parameter, " : " parameters, ") + std::to_string(given) +
                    " given");
      for (; at < words_.size(); ++at)
        if (!PutSlot(words_[at], ci, true)) return false;
      if (t->Number == kTokenRedirect) usesRedirect_.insert({ci, true});
    }
    return true;
  }

  // --- the end ----------------------------------------------------------

  bool Finish() {
    for (Pending& p : pending_) {
      line_ = p.Line;
      int number;
      if (p.Word.empty()) {
        p.Target() = Wrap16(p.Offset);
        continue;
      }
      if (p.Word == "CARRIED" || p.Word == "WORN" || p.Word == "NOWHERE") {
        if (!(p.Allowed & kPlaceWords)) return Fail(p.Word + " is not allowed here");
        number = p.Word == "CARRIED" ? kCarried : p.Word == "WORN" ? kWorn : kNowhere;
      } else {
        auto it = labels_.find(p.Word);
        if (it == labels_.end()) return Fail("nothing is labelled " + p.Word);
        if (!(p.Allowed & it->second.Kind)) return Fail(p.Word + " is the wrong kind of thing here");
        number = it->second.Number;
      }
      p.Target() = Wrap16(number + p.Offset);
    }
    for (std::size_t ci = 0; ci < game_.Commands.size(); ++ci) {
      CommandDef& c = game_.Commands[ci];
      line_ = c.Line;
      if (!explicitNumber_.count(ci)) {
        if (c.Key < 0) c.Key = keyScratch_[ci];
        c.Record.VerbNumber = static_cast<int16>(c.Key);
      }
      if (usesRedirect_.count(ci) && !c.RedirectTarget)
        return Fail("a command with Redirect needs a redirect line");
    }
    if (game_.Name.empty()) {
      line_ = 0;
      return Fail("the source names no game (game NAME)");
    }
    return true;
  }

  Game& game_;
  int line_ = 0;
  std::string error_;
  std::vector<std::string> words_;
  std::string rest_, keyword_, label_;
  Section section_ = Section::None;
  TextBlock* block_ = nullptr;
  std::size_t blockLimit_ = 80;
  RoomDef* room_ = nullptr;
  NounDef* noun_ = nullptr;
  CreatureDef* creature_ = nullptr;
  bool synonymsSet_ = false;
  int slot_ = 0;
  std::vector<Pending> pending_;
  std::map<std::string, Label> labels_;
  std::map<unsigned, int> nextNumber_;
  std::map<unsigned, std::map<int, bool>> used_;
  std::vector<int16> keyScratch_;
  std::map<std::size_t, bool> explicitNumber_, usesRedirect_;
};

}  // namespace

bool ParseGame(const std::string& source, Game& game, std::string& error) {
  for (int q = 1; q <= 25; ++q) game.Questions[q] = game.Answers[q] = "NONE";
  Parser parser(game);
  return parser.Run(source, error);
}

}  // namespace plyx::gamewriter
