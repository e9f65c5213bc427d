// The statements of the game as a whole, and the overrides and deliberate
// faults of test games.
#include <string>

#include "source_reader.h"

namespace plyx::gamewriter::source {
namespace {

// The files are written into the output directory and nowhere else.
bool NamesAFileHere(const std::string& name) {
  // Two dots are refused anywhere in the name, so A..B fails as well.
  if (name.find("..") != std::string::npos) return false;
  for (char ch : name) {
    // As a signed char, a byte from 0x80 up would be negative and fail the test against ' '.
    // Unsigned, such bytes are accepted.
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < ' ' || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

}  // namespace

// Handles one statement outside a record, chosen by its keyword. Those that are not matched here
// go on to BreakingLine, which reports the unknown ones.
bool Parser::GlobalLine() {
  const std::string& k = keyword_;
  // Closes the open section first; a statement that opens one, such as COMMAND, sets section_
  // again. Setting it after the dispatch would undo that.
  section_ = Section::None;
  if (k == "ROOM") return StartRoom();
  if (k == "NOUN") return StartNoun();
  if (k == "CREATURE") return StartCreature();
  if (k == "COMMAND") return StartCommand();
  if (k == "MESSAGE") {
    int number;
    // The number has to pass before the maps are touched, since operator[] creates an entry for
    // whatever number it is given.
    if (!Header(kMessageRef, 1, 250, "message", number)) return false;
    OpenBlock(game_.Messages[number]);
    game_.MessageLines[number] = line_;
    return true;
  }
  if (k == "GAME") {
    if (!Exactly(1)) return false;
    std::string name = Uppered(words_[1]);
    if (name.size() > 8) return Fail("a game name has 1 to 8 characters");
    if (!NamesAFileHere(name))
      return Fail("the game name \"" + name + "\" holds /, \\, :, .. or a control character");
    game_.Name = name;
    return true;
  }
  if (k == "START") return RefField(game_.StartRoom, kRoomRef);
  if (k == "TREASURE") return RefField(game_.TreasureRoom, kRoomRef);
  if (k == "RESURRECTION") return RefField(game_.ResurrectionRoom, kRoomRef);
  if (k == "LIVES") return IntValue(game_.MaxLives);
  if (k == "MAXSCORE") return IntValue(game_.MaxScore);
  if (k == "INTRO") return OpenText(game_.Intro);
  if (k == "TITLE") return OpenText(game_.Title, std::string::npos);
  if (k == "INSTRUCTIONS") return OpenText(game_.Instructions, std::string::npos);
  if (k == "QUESTION" || k == "ANSWER") {
    if (!Need(1)) return false;
    long q;
    // The arrays have 26 elements and index 0 stays unused, so this range check is what keeps the
    // index below within bounds.
    if (!ParseLong(words_[1], q) || q < 1 || q > 25) return Fail("questions are numbered 1 to 25");
    (k == "QUESTION" ? game_.Questions : game_.Answers)[q] = RestAfter(2);
    return true;
  }
  if (k == "VERB") {
    if (!Need(1)) return false;
    // A verb name gives 0 to 105, which fits the 106 entries of VerbSynonyms; -1 has to be turned
    // away before it becomes an index.
    int v = VerbNumberOf(Uppered(words_[1]));
    if (v < 0) return Fail("\"" + words_[1] + "\" is not a verb name");
    LineText list;
    if (!ListValue(list, 2)) return false;
    // Set only after the list has been read without error. A second line for the same verb
    // replaces the first.
    game_.VerbSynonyms[v] = list.str();
    return true;
  }
  return BreakingLine();
}

// Overrides and deliberate faults, for test games.
bool Parser::BreakingLine() {
  const std::string& k = keyword_;
  // Reads into a local first, so a bad number leaves the field unset. Once set, even a 0 counts as
  // an override, unlike an absent statement.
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
  if (k == "KEEPCOMMANDORDER") return BoolValue(game_.KeepCommandOrder);
  if (k == "MARKER") {
    game_.Marker = RestAfter(1);
    return true;
  }
  if (k == "KEYRANGE") {
    if (!Exactly(3)) return false;
    long key;
    int16 first, last;
    if (!ParseLong(words_[1], key) || key < 0 || key > 399) return Fail("keys run from 0 to 399");
    // Both numbers are read before the entry is made. `keyrange 5 10 12` stores (10, 12) under key
    // 5, and a later line for key 5 replaces it. The two are not compared with each other, as a
    // test game may want an odd range.
    if (!Int16Of(words_[2], first) || !Int16Of(words_[3], last)) return false;
    game_.KeyRanges[static_cast<int>(key)] = {first, last};
    return true;
  }
  if (k == "OMIT" || k == "TRUNCATE") {
    if (!Need(1)) return false;
    std::string ext = Uppered(words_[1]);
    static const char* kFiles[] = {"DA1", "DA2", "DA3", "DA4", "DA5", "D$$", "TTL", "INS"};
    bool known = false;
    for (const char* f : kFiles) known = known || ext == f;
    if (!known) return Fail("\"" + words_[1] + "\" is not a game file (DA1 .. DA5, D$$, TTL, INS)");
    if (k == "OMIT") {
      // Comes after the check of the extension, so a wrong file name is reported before surplus
      // words are.
      if (!Exactly(1)) return false;
      game_.Omitted.push_back(ext);
      return true;
    }
    long bytes;
    // The order matters: words_[2] is read only once the word count is known to be right. A length
    // of 0 is accepted.
    if (!Exactly(2) || !ParseLong(words_[2], bytes) || bytes < 0)
      return Fail("truncate takes a file and a number of bytes");
    game_.Truncated[ext] = bytes;
    return true;
  }
  if (k == "DA1") {
    if (!Need(1)) return false;
    std::string what = Uppered(words_[1]);
    long n;
    // Keep takes a count, so 0 is allowed, while replace and insert name a line and start at 1.
    if (what == "KEEP") {
      if (!Exactly(2) || !ParseLong(words_[2], n) || n < 0) return Fail("da1 keep takes a line count");
      game_.DA1Keep = static_cast<int>(n);
      return true;
    }
    if (what != "REPLACE" && what != "INSERT") return Fail("da1 takes replace, insert or keep");
    if (!Need(2) || !ParseLong(words_[2], n) || n < 1) return Fail("da1 " + Lowered(what) + " takes a line number and a text");
    // Edits are kept in source order. `da1 replace 3 HELLO` stores Replace, 3 and HELLO, with the
    // source line for a later error. The word count asks for no text, so one can be left out.
    game_.DA1Edits.push_back({what == "REPLACE" ? DA1Edit::Replace : DA1Edit::Insert,
                              static_cast<int>(n), RestAfter(3), line_});
    return true;
  }
  return Fail("unknown keyword \"" + words_[0] + "\"");
}

bool Parser::IsGlobalKeyword() const {
  // Repeats the keywords of GlobalLine and BreakingLine by hand, so a statement added to either is
  // not recognised here until it is listed too. The record headers ROOM, NOUN, CREATURE, COMMAND
  // and MESSAGE are not in the list and give false.
  static const char* kGlobal[] = {"GAME",     "START",        "TREASURE",  "RESURRECTION", "LIVES",
                                  "MAXSCORE", "INTRO",        "TITLE",     "INSTRUCTIONS", "QUESTION",
                                  "ANSWER",   "VERB",         "MAXROOM",   "MAXNOUN",      "MAXCREATURE",
                                  "COMMANDCOUNT", "CARRIEDCOUNT", "WORNCOUNT", "MARKER", "KEYRANGE",
                                  "KEEPCOMMANDORDER",
                                  "OMIT",     "TRUNCATE",     "DA1"};
  for (const char* g : kGlobal)
    if (keyword_ == g) return true;
  return false;
}

}  // namespace plyx::gamewriter::source
