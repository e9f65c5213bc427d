// The model written out as a game source that the game writer reads back
// into the same files.
#include <sstream>

#include "database/record_fields.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "engine/token_table.h"
#include "gamewriter/source_escapes.h"
#include "inspect.h"

namespace plyx::inspect {
namespace {

using gamewriter::Game;
using gamewriter::TextBlock;

const char* kHeader =
    "# Written by plyx-inspect. plyx-gamewriter writes this source back into\n"
    "# the same game files. What this form cannot say, and so is not kept:\n"
    "# the bytes after the end of a text in its field or line record; where\n"
    "# each text stands in NAME.D$$ (texts are laid out in the writer's order,\n"
    "# and one text shared by two ranges is written twice); the commands\n"
    "# marker of a game without commands (written FALSE) and the commands such\n"
    "# a game's NAME.DA5 may hold; DA1 lines after the last creature and text\n"
    "# after a number. Bytes outside ' '..'~' are written as escapes in quotes.\n";

std::string Quoted(const std::string& text) { return "\"" + gamewriter::EscapedBytes(text) + "\""; }

// True when every byte is one that reads the same unquoted.
bool Plain(const std::string& text) {
  // Bytes from 0x80 up fail whether char is signed or not: as signed they are negative and so
  // below ' ', as unsigned they lie above '~'.
  for (char c : text)
    if (c < ' ' || c > '~') return false;
  return true;
}

// Quotes are needed where reading the bare text would change it: nothing at all, blanks at either
// end, or text that itself begins and ends with a quote mark and would lose both. A single quote
// mark alone counts as the last case, being front and back at once.
bool NeedsQuotes(const std::string& text) {
  if (text.empty() || !Plain(text)) return true;
  if (text.front() == ' ' || text.back() == ' ') return true;
  return text.front() == '"' && text.back() == '"';
}

// A text value: the rest of the line, quoted when trimming would change it.
std::string TextValue(const std::string& text) { return NeedsQuotes(text) ? Quoted(text) : text; }

// A one-word value, which the writer upper-cases unless it is quoted.
std::string WordValue(const std::string& text) {
  // A blank would split the word and a small letter would come back as a capital, so either forces
  // quotes: LAMP stays bare, Lamp and OIL LAMP are quoted.
  bool plain = !text.empty() && Plain(text) && text.find_first_of(" \"") == std::string::npos;
  for (char c : text) plain = plain && !(c >= 'a' && c <= 'z');
  return plain ? text : Quoted(text);
}

// A word of a command's pattern: like a one-word value, and quoted when
// it would read as the FOR of an addressee.
std::string PatternWord(const std::string& text) { return text == "FOR" ? Quoted(text) : WordValue(text); }

// A word list, which the writer gives a blank on each side unless quoted.
std::string ListValue(const std::string& list) {
  // The stored form has one blank on each side, so " LAMP LIGHT " is written as LAMP LIGHT and
  // gets its blanks back when read. Three characters are the least that leave something between
  // the blanks. A list with two blanks in front still begins with one after the cut, so it is
  // quoted whole.
  if (list.size() >= 3 && list.front() == ' ' && list.back() == ' ') {
    std::string inner = list.substr(1, list.size() - 2);
    if (!NeedsQuotes(inner)) return inner;
  }
  return Quoted(list);
}

// Writes one game into one stream. The labels are made once, from the whole game, before any line
// is written, so a reference can use the label of a record that is printed further down. The
// printer keeps only a reference to the game, which must outlive it, and a second Run would append
// to the text of the first.
class Printer {
 public:
  explicit Printer(const Game& game) : game_(game), labels_(MakeLabels(game)) {}

  std::string Run() {
    out_ << kHeader << "\ngame " << game_.Name << "\n";
    Ref("start", game_.StartRoom, kRoom);
    Ref("treasure", game_.TreasureRoom, kRoom);
    Ref("resurrection", game_.ResurrectionRoom, kRoom);
    Int("lives", game_.MaxLives);
    Int("maxscore", game_.MaxScore);
    Overrides();
    Text("intro", game_.Intro, "");
    Text("title", game_.Title, "");
    Text("instructions", game_.Instructions, "");
    // Questions and answers count from 1, and the text NONE marks one that is not set. The two are
    // tested apart, so an answer without its question is still written.
    for (int q = 1; q <= kQuestionCount; ++q) {
      if (game_.Questions[q] != "NONE") out_ << "question " << q << " " << TextValue(game_.Questions[q]) << "\n";
      if (game_.Answers[q] != "NONE") out_ << "answer " << q << " " << TextValue(game_.Answers[q]) << "\n";
    }
    bool verbs = false;
    for (int v = 0; v < kVerbCount; ++v) {
      // Only verbs that were given a list get a line; an empty list that was given is still
      // written, as a pair of quotes. The blank line comes once, before the first verb.
      if (!game_.VerbSynonyms[v]) continue;
      if (!verbs) out_ << "\n";
      verbs = true;
      out_ << "verb " << FixedVerbName(v) << " " << ListValue(*game_.VerbSynonyms[v]) << "\n";
    }
    for (const auto& [n, d] : game_.Rooms) Room(n, d);
    for (const auto& [n, d] : game_.Nouns) Noun(n, d);
    for (const auto& [n, d] : game_.Creatures) Creature(n, d);
    for (const auto& [m, text] : game_.Messages) {
      out_ << "\nmessage " << m << "\n";
      Lines(text, "");
    }
    for (const gamewriter::CommandDef& c : game_.Commands) Command(c);
    return out_.str();
  }

 private:
  // Each kind is one bit, so that callers can join the kinds they allow with |. kPlace adds only
  // the words carried and worn; a caller that takes any place must pass the other three bits too.
  enum Kind : unsigned { kRoom = 1, kNoun = 2, kCreature = 4, kPlace = 8 };

  // A reference by label when the number names a record of an allowed kind.
  std::string RefText(int v, unsigned kinds) const {
    // These two numbers are tested before the records, so in a place they are written as words
    // even if a record had the same number.
    if (kinds & kPlace) {
      if (v == kCarried) return "carried";
      if (v == kWorn) return "worn";
    }
    // A number that names no record of an allowed kind stays a number. A room number in a field
    // for nouns is thus printed as it is, not under a label that would hide the mismatch. The
    // label itself is looked up by number alone, whatever the kind of the record.
    bool ok = ((kinds & kRoom) && game_.Rooms.count(v)) || ((kinds & kNoun) && game_.Nouns.count(v)) ||
              ((kinds & kCreature) && game_.Creatures.count(v));
    std::string label = ok ? labels_.Of(v) : "";
    return label.empty() ? std::to_string(v) : label;
  }

  // Leaves out a 0, like Int below, so a missing line stands for 0 when the source is read.
  void Ref(const char* key, int v, unsigned kinds, const char* indent = "") {
    if (v != 0) out_ << indent << key << " " << RefText(v, kinds) << "\n";
  }
  void Int(const char* key, int v, const char* indent = "") {
    if (v != 0) out_ << indent << key << " " << v << "\n";
  }
  void Flag(const char* key, bool v) {
    if (v) out_ << "  " << key << "\n";
  }

  // Every field that its record's field table gives a flag, number or
  // reference form, in table order; a false flag and a 0 are left out.
  template <typename Record>
  void TableLines(const Record& r) {
    // The type of the member picks the branch at compile time, since Flag, Int and Ref would not
    // compile for every type of field. Members of other types, and forms without a case here,
    // produce nothing; Room, Thing, Noun and Creature write such lines themselves where they are
    // wanted.
    ForEachField<Record>([&](const auto& field) {
      const auto& value = r.*field.member;
      const std::string key(field.keyword);
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, bool>) {
        if (field.form == SourceForm::Flag) Flag(key.c_str(), value);
      } else if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, int16>) {
        switch (field.form) {
          case SourceForm::Number: Int(key.c_str(), value, "  "); break;
          case SourceForm::Room: Ref(key.c_str(), value, kRoom, "  "); break;
          case SourceForm::Noun: Ref(key.c_str(), value, kNoun, "  "); break;
          case SourceForm::Place: Ref(key.c_str(), value, kRoom | kNoun | kCreature | kPlace, "  "); break;
          default: break;
        }
      }
    });
  }
  // A text field's line, under its keyword.
  template <typename Record, typename Value>
  void TextLine(Value Record::*member, const std::string& value) {
    out_ << "  " << KeywordOf(member) << " " << value << "\n";
  }

  // The bar marks a line of text and keeps its leading blanks: a line "  Hello" becomes "|
  // Hello", and an empty line becomes a lone bar. A line with bytes outside the plain range is
  // written in quotes without a bar.
  void Lines(const TextBlock& text, const char* indent) {
    for (const std::string& line : text.Lines) {
      if (!Plain(line)) out_ << indent << Quoted(line) << "\n";
      else out_ << indent << (line.empty() ? "|" : "| " + line) << "\n";
    }
  }
  void Text(const char* key, const TextBlock& text, const char* indent) {
    // Given, not the number of lines, decides: a text that is present but has no lines still gets
    // its keyword, which keeps it apart from one that is absent.
    if (!text.Given) return;
    out_ << (indent[0] ? "" : "\n") << indent << key << "\n";
    Lines(text, indent);
  }

  void Overrides() {
    // Tests whether there is a value, not whether it is 0, so an override of 0 is written. Int
    // would drop it.
    auto opt = [&](const char* key, const std::optional<int16>& v) {
      if (v) out_ << key << " " << *v << "\n";
    };
    opt("maxroom", game_.MaxRoom);
    opt("maxnoun", game_.MaxNoun);
    opt("maxcreature", game_.MaxCreature);
    opt("commandcount", game_.CommandCount);
    opt("carriedcount", game_.CarriedCount);
    opt("worncount", game_.WornCount);
    if (game_.KeepCommandOrder) out_ << "keepcommandorder\n";
    if (game_.Marker) out_ << "marker " << TextValue(*game_.Marker) << "\n";
    for (const auto& [key, range] : game_.KeyRanges)
      out_ << "keyrange " << key << " " << range.first << " " << range.second << "\n";
  }

  // Writes both the label and the number, so the record keeps its number when the source is read,
  // whatever order the records stand in.
  void Header(const char* kind, int n) {
    std::string label = labels_.Of(n);
    out_ << "\n" << kind << " " << label << " " << n << "\n";
  }

  void Room(int n, const gamewriter::RoomDef& d) {
    const RoomRecord& r = d.Record;
    Header("room", n);
    TextLine(&RoomRecord::Name, TextValue(r.Name.str()));
    if (!r.LocalVerb.empty()) TextLine(&RoomRecord::LocalVerb, WordValue(r.LocalVerb.str()));
    if (!r.LocalSynonyms.empty()) TextLine(&RoomRecord::LocalSynonyms, ListValue(r.LocalSynonyms.str()));
    for (int e = 0; e < kDirectionCount; ++e) {
      int v = r.Exits[e];
      if (v == 0) continue;
      out_ << "  " << ExitName(e) << " ";
      // An exit above 1000 is a message, not a room: 1005 is written as message 5. An exit to a
      // room that does not exist is written as its number.
      if (v > 1000) out_ << "message " << v - 1000 << "\n";
      else out_ << RefText(v, kRoom) << "\n";
    }
    TableLines(r);
    // 1 is the value for a dark room, so it is taken out before the rest are read as nouns. 0
    // writes no line.
    if (r.Light == 1) out_ << "  light dark\n";
    else if (r.Light != 0) out_ << "  light " << RefText(r.Light, kNoun) << "\n";
    if (d.Contents) out_ << "  contents " << *d.Contents << "\n";
    Text("description", d.Description, "  ");
    Text("help", d.Help, "  ");
    Text("special", d.Special, "  ");
  }

  // The fields nouns and creatures share.
  template <typename Record>
  void Thing(int n, const Record& r, const std::optional<int16>& contents) {
    std::string label = labels_.Of(n);
    // The name is left out when the label in capitals already gives it: a noun labelled lamp and
    // named LAMP needs no name line.
    if (r.Name.str() != Uppered(label)) TextLine(&Record::Name, WordValue(r.Name.str()));
    if (!r.ShortDescription.empty()) TextLine(&Record::ShortDescription, TextValue(r.ShortDescription.str()));
    if (r.Adjective.str() != "NO_ADJ") TextLine(&Record::Adjective, WordValue(r.Adjective.str()));
    bool listed = !r.Synonyms.empty();
    if (listed) out_ << "  synonyms " << ListValue(r.Synonyms.str()) << "\n";
    // The flag normally follows from the list, so it gets a line only when the two disagree: a
    // list with the flag off writes no, and the flag on without a list writes yes.
    if (r.HasSynonyms != listed) out_ << "  hassynonyms " << (r.HasSynonyms ? "yes" : "no") << "\n";
    TableLines(r);
    if (contents) out_ << "  contents " << *contents << "\n";
  }

  void Noun(int n, const gamewriter::NounDef& d) {
    const NounRecord& r = d.Record;
    Header("noun", n);
    Thing(n, r, d.Contents);
    Flag("plural", r.Plural != 0);
    if (r.Position.str() != "none") TextLine(&NounRecord::Position, TextValue(r.Position.str()));
    Text("description", d.Description, "  ");
    Text("push", d.Push, "  ");
    Text("pull", d.Pull, "  ");
    Text("text", d.Text, "  ");
    Text("turn", d.Turn, "  ");
    Text("play", d.Play, "  ");
  }

  void Creature(int n, const gamewriter::CreatureDef& d) {
    const CreatureRecord& r = d.Record;
    Header("creature", n);
    Thing(n, r, d.Contents);
    static const char* kGender[] = {"it", "female", "male"};
    // Only 1 and 2 are looked up in the names; another value that is not 0 is written as its
    // number, so nothing outside the array is read.
    if (r.Gender == 1 || r.Gender == 2) out_ << "  gender " << kGender[r.Gender] << "\n";
    else if (r.Gender != 0) out_ << "  gender " << int{r.Gender} << "\n";
    Text("description", d.Description, "  ");
  }

  // "VERB NOUN OBJECT [for ADDRESSEE]", leaving out trailing ANYs, and the
  // key the writer files it under (-1 when it must be given as a number:
  // a verb that is no verb name, unless it is a target's placeholder).
  std::string Pattern(const CommandRecord& r, int number, int& key, bool target) const {
    std::string words = PatternWord(r.Verb.str());
    std::string noun = r.Noun.str(), object = r.Object.str();
    // The words are read by position, so an object brings the noun along even when that is ANY:
    // GET ANY BOX. Without an object the noun can go when it is ANY.
    if (object != "ANY") words += " " + PatternWord(noun) + " " + PatternWord(object);
    else if (noun != "ANY") words += " " + PatternWord(noun);
    int verb = gamewriter::VerbNumberOf(r.Verb.str());
    bool placeholder = r.Verb == "VERB" || r.Verb == "NOUN" || r.Verb == "NAME";
    // The key starts as the verb's own number. A placeholder verb counts as 0, but only in a
    // target, and anything else unknown gives -1, which makes the caller write the number out.
    key = verb >= 0 ? verb : target && placeholder ? 0 : -1;
    if (key < 0 || number == key) return words;
    // A number that differs from the verb's own may name an addressee. If the verb's number is 20
    // and the record holds 106, the words end in "for ANYBODY" and key becomes 106. If no case
    // fits, key stays 20 and the caller sees the difference. A creature without a label is left to
    // that path too.
    if (number == 106) key = 106, words += " for ANYBODY";
    else if (number == 107) key = 107, words += " for EVERYBODY";
    else if (game_.Creatures.count(number) && !labels_.Of(number).empty())
      key = number, words += " for " + labels_.Of(number);
    return words;
  }

  void Command(const gamewriter::CommandDef& c) {
    const CommandRecord& r = c.Record;
    int key = 0;
    out_ << "\ncommand " << Pattern(r, r.VerbNumber, key, false) << "\n";
    // The number is written only when the pattern line would not lead to it, so odd numbers
    // survive the way through the source.
    if (key < 0 || key != r.VerbNumber) out_ << "  verbnumber " << r.VerbNumber << "\n";
    Tokens(r, c.RedirectTarget.has_value());
    if (c.RedirectTarget) {
      const CommandRecord& t = *c.RedirectTarget;
      int targetKey = 0;
      // The record of a redirect target holds its number with 2000 added: 2020 is matched as 20
      // here, and the 2000 is put back for the comparison below.
      out_ << "  redirect " << Pattern(t, t.VerbNumber - 2000, targetKey, true) << "\n";
      if (targetKey < 0 || targetKey + 2000 != t.VerbNumber) out_ << "  targetnumber " << t.VerbNumber << "\n";
      int last = kTokenSlots;
      while (last > 0 && t.Tokens[last - 1] == 0) --last;
      // The target's slots are written as bare numbers, without trailing zeros but with those in
      // between: 5 0 7 0 0 becomes 5 0 7. A target with zeros only gets no line.
      if (last > 0) out_ << "  targetraw";
      for (int slot = 0; slot < last; ++slot) out_ << " " << t.Tokens[slot];
      if (last > 0) out_ << "\n";
    }
  }

  std::string Param(int token, int which, int value) const {
    switch (ParameterKind(token, which)) {
      case ParamKind::Room:
      case ParamKind::RoomOrZero: return RefText(value, kRoom);
      case ParamKind::Thing: return RefText(value, kNoun | kCreature);
      case ParamKind::Creature: return RefText(value, kCreature);
      case ParamKind::Place:
        // In a place 0 has a word of its own. The other kinds of reference pass 0 to RefText,
        // which prints it as a digit unless a record has that number.
        return value == 0 ? "nowhere" : RefText(value, kRoom | kNoun | kCreature | kPlace);
      default: return std::to_string(value);
    }
  }

  // Tokens by name while the slots read as tokens; the rest as numbers (a
  // Redirect without its target too, which the writer takes only so).
  void Tokens(const CommandRecord& r, bool hasTarget) {
    // Refuses a null pointer, which stands for a slot that is no token, and a Redirect in a
    // command that has no target.
    auto named = [&](const TokenInfo* t) { return t && (hasTarget || t->Number != kTokenRedirect); };
    int last = kTokenSlots;
    while (last > 0 && r.Tokens[last - 1] == 0) --last;
    int pos = 0;
    while (pos < last) {
      int value = r.Tokens[pos];
      const TokenInfo* t = value >= 0 && value <= kLastToken ? TokenByNumber(value) : nullptr;
      // NOT shares a line with the token it negates, so it is joined only when that token can be
      // named, is not another NOT and has all its parameters inside the slots. Otherwise the NOT
      // falls through and is written raw.
      if (t && t->Kind == TokenKind::Not && pos + 1 < last) {
        int next = r.Tokens[pos + 1];
        const TokenInfo* negated = next >= 0 && next <= kLastToken ? TokenByNumber(next) : nullptr;
        if (named(negated) && negated->Kind != TokenKind::Not && pos + 1 + negated->Parameters < kTokenSlots) {
          out_ << "  NOT " << TokenLine(*negated, r, pos + 1) << "\n";
          // Steps over the NOT, the negated token and its parameters.
          pos += 2 + negated->Parameters;
          continue;
        }
      }
      // The bound is kTokenSlots and not last, because last has cut off zeros that may be
      // parameters. With a two-parameter token in slot 0 and the values 5 and 0 after it, last is
      // 2, yet the token is printed whole with its 0.
      if (named(t) && t->Kind != TokenKind::Not && pos + t->Parameters < kTokenSlots) {
        out_ << "  " << TokenLine(*t, r, pos) << "\n";
        pos += 1 + t->Parameters;
        continue;
      }
      // Only this one slot is given up; the next one is tried as a token again.
      out_ << "  raw " << value << "\n";
      ++pos;
    }
  }

  // Reads the slots right after pos, so the caller must have checked that all the parameters fit.
  std::string TokenLine(const TokenInfo& t, const CommandRecord& r, int pos) const {
    std::string line(t.Name);
    for (int p = 0; p < t.Parameters; ++p) line += " " + Param(t.Number, p, r.Tokens[pos + 1 + p]);
    return line;
  }

  const Game& game_;
  Labels labels_;
  std::ostringstream out_;
};

}  // namespace

std::string SourceOf(const Game& game) { return Printer(game).Run(); }

}  // namespace plyx::inspect
