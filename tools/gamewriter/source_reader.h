// The reader of a game source, shared by the files that read its parts:
// lines and text blocks (source_parser.cpp), values (source_values.cpp),
// labels (source_labels.cpp), the game's own statements (source_game.cpp),
// rooms, nouns and creatures (source_records.cpp) and the meta-commands
// (source_commands.cpp). See FORMAT.md.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "database/record_fields.h"
#include "database/text.h"
#include "game_model.h"

namespace plyx::gamewriter::source {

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

// What separates words; a line of these only is an empty line.
inline constexpr const char* kBlanks = " \t\r\v\f";

std::string Trim(const std::string& s);
std::vector<std::string> Words(const std::string& text);
bool ParseLong(const std::string& word, long& out);
bool IsNumber(const std::string& word);

class Parser {
 public:
  explicit Parser(Game& game) : game_(game) {}

  bool Run(const std::string& source, std::string& error);

 private:
  enum class Section { None, Room, Noun, Creature, Command };
  // What a section's field reader made of a line: not one of its keywords,
  // or the field, read or refused (with error_ saying why).
  enum class FieldResult { NotMine, Done, Failed };
  static FieldResult Read(bool ok) { return ok ? FieldResult::Done : FieldResult::Failed; }

  bool Fail(const std::string& message);
  bool Line(const std::string& raw);
  bool TextLine(const std::string& raw);
  bool QuotedTextLine(const std::string& text);
  bool AddTextLine(const std::string& text);
  void OpenBlock(TextBlock& block, std::size_t limit = 80);
  // A text keyword alone on its line: the text lines that follow are its.
  bool OpenText(TextBlock& block, std::size_t limit = 80);

  // --- values -----------------------------------------------------------
  bool Need(std::size_t count);
  bool Exactly(std::size_t count);
  bool Int16Of(const std::string& word, int16& out);
  bool IntValue(int16& out);
  bool BoolValue(bool& out);
  std::string RestAfter(std::size_t skip, bool* quoted = nullptr);
  template <std::size_t N>
  bool TextValue(BoundedText<N>& out, std::size_t skip = 1) {
    std::string v = RestAfter(skip);
    if (v.size() > N)
      return Fail(keyword_ + " holds at most " + std::to_string(N) + " characters");
    out = v;
    return true;
  }
  bool ListValue(LineText& out, std::size_t skip = 1);
  bool WordValue(ShortText& out);
  bool RefValue(const std::string& word, unsigned allowed, std::function<int16&()> target,
                int offset = 0);
  bool RefField(int16& field, unsigned allowed);

  // A field that its record's field table gives a keyword, read in the
  // table's source form; NotMine when no field of the record has this one.
  template <typename Record>
  FieldResult TableField(Record& r) {
    FieldResult result = FieldResult::NotMine;
    ForEachField<Record>([&](const auto& field) {
      if (result != FieldResult::NotMine || field.form == SourceForm::Own ||
          Uppered(std::string(field.keyword)) != keyword_)
        return;
      result = Read(FormValue(field.form, r.*field.member));
    });
    return result;
  }
  bool FormValue(SourceForm, bool& v) { return BoolValue(v); }
  bool FormValue(SourceForm form, int16& v);
  template <std::size_t N>
  bool FormValue(SourceForm form, BoundedText<N>& v) {
    if constexpr (N == ShortText::kCapacity) {
      if (form == SourceForm::Word) return WordValue(v);
    }
    if constexpr (N == LineText::kCapacity) {
      if (form == SourceForm::List) return ListValue(v);
    }
    return TextValue(v);
  }
  template <typename Value>
  bool FormValue(SourceForm, Value&) {  // no table form: read by a rule of its own
    return true;
  }
  bool ContentsValue(std::optional<int16>& field);

  // --- labels -----------------------------------------------------------
  bool Header(RefKind kind, int first, int last, const std::string& what, int& number);
  bool Finish();

  // --- the game's own statements ----------------------------------------
  bool GlobalLine();
  bool BreakingLine();
  bool IsGlobalKeyword() const;

  // --- rooms, nouns and creatures ---------------------------------------
  bool StartRoom();
  FieldResult ExitField(int16& exit);
  FieldResult RoomField();
  bool StartNoun();
  template <typename Record>
  FieldResult ThingField(Record& r, std::optional<int16>& contents);
  FieldResult NounField();
  bool StartCreature();
  bool GenderValue(std::uint8_t& gender);
  FieldResult CreatureField();

  // --- meta-commands ----------------------------------------------------
  struct PatternWord {
    std::string Text;
    bool Quoted;
  };
  bool PatternWords(std::size_t from, std::vector<PatternWord>& out);
  bool Pattern(std::size_t from, CommandRecord& r, int& key, std::string& creature, bool target,
               std::string& unknownVerb);
  bool StartCommand();
  bool PutSlot(const std::string& word, std::size_t ci, bool label);
  bool CommandLine();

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
  int slot_ = 0, targetSlot_ = 0;
  std::vector<Pending> pending_;
  std::map<std::string, Label> labels_;
  std::map<unsigned, int> nextNumber_;
  std::map<unsigned, std::map<int, bool>> used_;
  std::vector<int16> keyScratch_;
  std::map<std::size_t, bool> explicitNumber_, usesRedirect_;
  // Commands whose verb (or whose target's verb) is no verb name: an error
  // unless the record's number is given.
  struct UnknownVerb {
    int Line;
    std::string Word;
  };
  std::map<std::size_t, UnknownVerb> unknownVerbs_, unknownTargetVerbs_;
};

}  // namespace plyx::gamewriter::source
