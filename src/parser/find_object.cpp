/*
 * Turns a typed word into the number of a noun or creature, and settles the case where several
 * present ones share it. FindObject leaves the Ambiguous flag and the candidate slots in the
 * shared sentence; AskWhich reads those slots, so no other search may run in between. The number
 * AskWhich stores beside the parsed word is what a later FindObject for that word returns.
 * FindAddressee runs the same search on the line's first word.
 */
#include "parser/find_object.h"

#include <string>

#include "console/console_state.h"
#include "console/game_output.h"
#include "console/line_editor.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "parser/word_classes.h"

namespace plyx {
namespace {

// The adjective and name of a noun or creature, as stored.
bool ThingWords(int thing, ShortText& adjective, ShortText& name) {
  if (const NounRecord* noun = NounAt(thing)) {
    adjective = noun->Adjective;
    name = noun->Name;
    return true;
  }
  if (const CreatureRecord* creature = CreatureAt(thing)) {
    adjective = creature->Adjective;
    name = creature->Name;
    return true;
  }
  return false;
}

// The stored adjective of a noun or creature.
const ShortText* AdjectiveOfThing(int thing) {
  if (const NounRecord* noun = NounAt(thing)) return &noun->Adjective;
  if (const CreatureRecord* creature = CreatureAt(thing)) return &creature->Adjective;
  return nullptr;
}

// The caller raises CandidateCount first; it must be 1 to kMaxCandidates here, because it is used
// as the slot index.
void RecordCandidate(SentenceState& sentence, int thing) {
  Candidate& candidate = sentence.Candidates[sentence.CandidateCount];
  candidate.Number = static_cast<int16>(thing);
  ThingWords(thing, candidate.Adjective, candidate.Name);
}

}  // namespace

int16 FindObject(std::string_view word) {
  SentenceState& sentence = Sentence();
  const std::string w = TrimmedUpper(word);
  sentence.Ambiguous = false;
  if (w.empty()) return 0;
  // A word already resolved in this sentence keeps its thing.
  if (sentence.ParsedNoun == w && sentence.ParsedNounNumber != 0) return sentence.ParsedNounNumber;
  if (sentence.ParsedObject == w && sentence.ParsedObjectNumber != 0)
    return sentence.ParsedObjectNumber;

  int matches = 0;
  int first = 0;
  int exact = 0;
  // The first thing whose stored adjective equals ParsedAdjective ends the walk. With no adjective
  // required, that is a thing stored without one, so plain LAMP prefers it to a BRASS LAMP.
  ForEachThingNamed(w, [&](int t) {
    ++matches;
    if (first == 0) first = t;
    const ShortText* adjective = AdjectiveOfThing(t);
    if (adjective != nullptr && *adjective == sentence.ParsedAdjective.view()) {
      exact = t;
      return false;
    }
    return true;
  });
  if (exact != 0) return static_cast<int16>(exact);
  if (matches == 0) return 0;
  if (matches == 1) return static_cast<int16>(first);

  // Several of that name and none with the adjective: the present ones
  // decide, the last present one standing when the player is not asked.
  sentence.CandidateCount = 0;
  // The second walk skips everything up to the first match, so that one is judged here. If nothing
  // of the name is present, the result stays at this first match and CandidateCount at 0.
  if (IsPresent(static_cast<int16>(first))) {
    sentence.CandidateCount = 1;
    RecordCandidate(sentence, first);
  }
  int result = first;
  ForEachThingNamed(w, [&](int t) {
    if (t <= first || !IsPresent(static_cast<int16>(t))) return true;
    ++sentence.CandidateCount;  // at most 200 things: no overflow
    // Counting goes on past the array while storing stops at slot 5: with seven present things
    // CandidateCount is 7 and slots 1 to 5 are filled.
    if (sentence.CandidateCount <= kMaxCandidates)
      RecordCandidate(sentence, t);
    result = t;
    return true;
  });
  sentence.Ambiguous = sentence.CandidateCount >= 2;
  return static_cast<int16>(result);
}

int16 CreatureNamed(std::string_view word) {
  const int16 n = FindObject(word);
  return IsCreature(n) ? n : int16{0};
}

void AskWhich(WhichWord which) {
  SentenceState& sentence = Sentence();
  const std::string word =
      Lowered(which == WhichWord::Noun ? sentence.ParsedNoun.view() : sentence.ParsedObject.view());
  sentence.Ambiguous = false;
  int16 chosen = 0;
  // More candidates than slots cannot all be named, so the question is skipped and chosen stays 0,
  // which leads to the request to repeat below.
  if (sentence.CandidateCount <= kMaxCandidates) {
    std::string question = "Which \"" + word + "\", the ";
    for (int k = 1; k <= sentence.CandidateCount; ++k) {
      if (k > 1) question += " or the ";
      question += sentence.Candidates[k].Adjective.str() + " " + sentence.Candidates[k].Name.str();
    }
    question += "?";
    GameWriteLine(question);
    const bool functionKeys = TheConsoleState().functionKeysOn;
    TheConsoleState().functionKeysOn = false;
    const std::string answer = ReadCommandLine();
    TheConsoleState().functionKeysOn = functionKeys;
    GameWriteLine(" ");
    for (int k = 1; k <= sentence.CandidateCount; ++k)
      if (answer.find(sentence.Candidates[k].Adjective.view()) != std::string::npos)
        chosen = sentence.Candidates[k].Number;
  }
  if (chosen != 0) {
    (which == WhichWord::Noun ? sentence.ParsedNounNumber : sentence.ParsedObjectNumber) = chosen;
    return;
  }
  GameWriteLine("Please repeat your command again and this time try to");
  GameWriteLine("be more specific about which \"" + word + "\" you mean.");
  sentence.StopLine = true;
}

void FindAddressee(std::string& line) {
  SentenceState& sentence = Sentence();
  const std::string w = FirstWord(line);
  int16 n = CreatureNamed(w);
  if (w == "ANYBODY" || w == "ANYONE") n = kAddresseeAnybody;
  if (w == "EVERYBODY" || w == "EVERYONE") n = kAddresseeEverybody;
  if (n == 0) {
    sentence.AddresseeName = ShortText{};
    sentence.AddresseeNumber = 0;
    return;
  }
  sentence.AddresseeNumber = n;
  std::string name = Lowered(w);
  if (!name.empty()) name[0] = UpperChar(name[0]);
  sentence.AddresseeName = name;
  line = RestAfterFirstWord(line);
  // With a creature TROLL, the line TROLL AND GO NORTH gives the name Troll and leaves GO NORTH;
  // NormaliseLine makes such an AND out of a comma.
  if (FirstWord(line) == "AND") line = RestAfterFirstWord(line);
}

}  // namespace plyx
