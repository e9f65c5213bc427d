/*
 * Rewrites a typed line, and then the first word of a command, into the forms the parser compares
 * against. NormaliseLine works on the whole text, NormaliseVerb on the word list of one command.
 * There, abbreviations are expanded before the phrase table is tried, and the word that comes out
 * is looked up among the game's and the room's synonyms. TypedVerb and VerbKnown are left in the
 * shared sentence, and PreviousVerb must already be set there.
 */
#include "parser/normalise.h"

#include <array>

#include "database/word_index.h"
#include "database/world.h"
#include "parser/sentence.h"

namespace plyx {
namespace {

struct Replacement {
  std::string_view find;
  std::string_view with;
};

// In this order, each applied to the result of the one before.
constexpr Replacement kLineReplacements[] = {
    {",", " AND "},          {";", " AND "},         {"  ", " "},
    {" AND AND ", " AND "},  {" AND THEN ", " AND "}, {" IN TO ", " INTO "},
    {" NEAR BY ", " BY "},   {" NEXT TO ", " NEAR "},
};

struct Abbreviation {
  std::string_view word;
  std::string_view verb;
};

constexpr Abbreviation kOneLetter[] = {
    {"E", "EAST"}, {"S", "SOUTH"}, {"N", "NORTH"}, {"W", "WEST"},      {"U", "UP"},
    {"D", "DOWN"}, {"L", "LOOK"},  {"I", "INVENTORY"}, {"H", "HELP"}, {"Q", "QUIT"},
};
constexpr Abbreviation kTwoLetters[] = {
    {"EX", "EXAMINE"},   {"NE", "NORTHEAST"}, {"SE", "SOUTHEAST"},
    {"NW", "NORTHWEST"}, {"SW", "SOUTHWEST"},
};

// One row of the phrase table. A row with a particle matches only when slot
// 2 holds one of them and removes it; the typed verb is then `typed`. A row
// without one keeps slot 2 and takes the first word as typed.
struct PhraseRow {
  std::array<std::string_view, 4> words;  // unused entries are empty
  std::array<std::string_view, 2> particles;
  std::string_view verb;
  std::string_view typed;
};

template <std::size_t N>
bool OneOf(std::string_view word, const std::array<std::string_view, N>& choices) {
  // Unused table entries are empty, so an empty word would match them: PICK with no second word
  // would fit the blank second particle of the PICK UP row.
  if (word.empty()) return false;
  for (std::string_view choice : choices)
    if (word == choice) return true;
  return false;
}

// The first row that fits wins, so a row with a particle must stand before the plain row for the
// same word: PUT DOWN reaches DROP only because the row for PUT alone comes last.
constexpr PhraseRow kPhraseRows[] = {
    {{"PICK"}, {"UP"}, "GET", "PICK UP"},
    {{"TAKE"}, {"OFF"}, "REMOVE", "TAKE OFF"},
    {{"GET", "TAKE"}, {}, "GET", {}},
    {{"DUMP", "CAST", "THROW"}, {}, "THROW", {}},
    {{"SHOUT", "YELL", "SCREAM"}, {}, "YELL", {}},
    {{"CHECK", "INSPECT", "EXAMINE"}, {}, "EXAMINE", {}},
    {{"FIGHT", "HIT", "ATTACK", "KILL"}, {}, "ATTACK", {}},
    {{"TOUCH", "PUSH"}, {}, "PUSH", {}},
    {{"FIRE", "SHOOT"}, {}, "FIRE", {}},
    {{"SHUT", "CLOSE"}, {}, "CLOSE", {}},
    {{"LOOK"}, {"IN", "AT"}, "EXAMINE", "LOOK AT"},
    {{"GO"}, {"INTO", "IN"}, "ENTER", "GO INTO"},
    {{"TALK"}, {"TO"}, "TELL", "TALK TO"},
    {{"TALK"}, {"WITH"}, "TELL", "TALK WITH"},
    {{"PUT"}, {"DOWN"}, "DROP", "PUT DOWN"},
    {{"PUT"}, {"ON"}, "WEAR", "PUT ON"},
    {{"PUT"}, {"OUT"}, "EXTINGUISH", "PUT OUT"},
    {{"PLACE", "PUT"}, {}, "PUT", {}},
};

// Does " word " occur in a list of words separated by blanks?
bool ListedIn(std::string_view word, std::string_view list) {
  // The blanks on both sides keep IN from matching inside INTO; a list must therefore begin and
  // end with a blank for its outer words to be found.
  std::string padded;
  padded.reserve(word.size() + 2);
  padded += ' ';
  padded += word;
  padded += ' ';
  return list.find(padded) != std::string_view::npos;
}

void ApplyPhraseTable(WordList& list, SentenceState& sentence) {
  const ShortText typed = list[1];
  for (const PhraseRow& row : kPhraseRows) {
    if (!OneOf(typed.view(), row.words)) continue;
    if (!row.particles[0].empty()) {
      if (!OneOf(list[2].view(), row.particles)) continue;
      list.At(1) = row.verb;
      sentence.TypedVerb = row.typed;
      DeleteWord(list, 2);
    } else {
      list.At(1) = row.verb;
      sentence.TypedVerb = typed;
    }
    return;
  }
}

}  // namespace

void NormaliseLine(std::string& line) {
  // In GET LAMP, THEN GO the comma first becomes AND with two blanks before THEN; the blanks
  // shrink to one, and only then does AND THEN match and turn into AND, giving GET LAMP AND GO.
  for (const Replacement& step : kLineReplacements) ReplaceAll(step.find, step.with, line, false);
}

void NormaliseLine(LineText& line) {
  std::string text = line.str();
  NormaliseLine(text);
  line = text;
}

void NormaliseVerb(WordList& list) {
  SentenceState& sentence = Sentence();
  // A single blank marks the typed verb as not yet set; the test after IsVerb relies on it.
  sentence.TypedVerb = " ";

  for (const Abbreviation& a : kOneLetter)
    if (list[1].size() == 1 && list[1] == a.word) {
      list.At(1) = a.verb;
      break;
    }
  for (const Abbreviation& a : kTwoLetters)
    if (list[1].size() == 2 && list[1] == a.word) {
      list.At(1) = a.verb;
      break;
    }
  if (list[1] == "EXT")
    list.At(1) = "EXTINGUISH";
  else if (list[1] == "LEAVE")
    list.At(1) = "EXIT";

  ApplyPhraseTable(list, sentence);

  // A command without any word has nothing to look up among synonyms.
  const ShortText w = list[1];
  if (!w.empty()) {
    GameTables& tables = Tables();
    // A word given to several verbs is the highest one.
    int verb = 0;
    if (!IndexedVerbSynonym(w.view(), verb))
      for (int i = 1; i <= kLastVerb; ++i)
        if (ListedIn(w.view(), tables.VerbSynonyms[i].view())) verb = i;
    if (verb != 0) {
      sentence.TypedVerb = w;
      list.At(1) = tables.VerbNames[static_cast<std::size_t>(verb)];
    }
    // The room is asked about the same word w, not the verb just found, so a local synonym
    // overrides a game-wide one.
    if (const RoomRecord* room = RoomAt(State().CurrentRoom)) {
      if (ListedIn(w.view(), room->LocalSynonyms.view())) {
        sentence.TypedVerb = w;
        list.At(1) = room->LocalVerb;
      }
    }
  }

  if (list[1] == "CHANGE_LOCATION") list.At(1) = "CHANGE_LOCATIONS";

  if (IsVerb(list[1].view())) {
    sentence.VerbKnown = true;
    if (sentence.TypedVerb == " ") sentence.TypedVerb = list[1];
  } else {
    // An unknown first word stays in slot 1; only TypedVerb falls back to the verb of the previous
    // command.
    sentence.VerbKnown = false;
    sentence.TypedVerb = sentence.PreviousVerb;
  }
  sentence.TypedVerb = Lowered(sentence.TypedVerb.view());
}

bool IsVerb(std::string_view word) {
  if (word == "VERB") return true;
  const GameTables& tables = Tables();
  for (int i = 0; i <= kLastVerb; ++i)
    if (tables.VerbNames[i] == word) return true;
  return false;
}

bool IsDirectionVerb(std::string_view word) {
  const GameTables& tables = Tables();
  // Relies on the order of the table: the direction verbs and SPECIAL must occupy entries 1 to 13.
  for (int i = 1; i <= 13; ++i)
    if (tables.VerbNames[i] == word) return true;
  return false;
}

}  // namespace plyx
