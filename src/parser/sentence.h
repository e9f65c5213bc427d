// The sentence of the current command and the parser's memory around it:
// the analysed words and their things, the addressee of the typed line,
// the verb as typed, the pronoun memory and the state of the last noun
// search. Set by the parser, read by the command engine and the verbs.
#pragma once
#include <array>

#include "database/int16.h"
#include "database/text.h"

namespace plyx {

// A thing offered in the "Which" question.
struct Candidate {
  int16 Number = 0;
  ShortText Adjective;
  ShortText Name;
  friend bool operator==(const Candidate&, const Candidate&) = default;
};

constexpr int kMaxCandidates = 5;

struct SentenceState {
  // The sentence (empty words and 0 numbers when absent).
  ShortText ParsedVerb;
  ShortText ParsedNoun;
  ShortText ParsedPreposition;
  ShortText ParsedObject;
  ShortText ParsedNounAdjective;
  ShortText ParsedObjectAdjective;
  int16 ParsedNounNumber = 0;
  int16 ParsedObjectNumber = 0;
  // The analysis failed: neither this command nor the rest of the line runs.
  bool StopLine = false;

  // The addressee of the typed line: a creature, 106 anybody, 107 everybody.
  int16 AddresseeNumber = 0;
  ShortText AddresseeName;
  // Holds the addressee while the meta-command passes run.
  int16 SavedAddresseeNumber = 0;

  // The verb in the player's own words, lower case.
  ShortText TypedVerb;
  // The verb of the previous simple command of the same line.
  ShortText PreviousVerb{" "};
  // The first word is a verb after verb normalisation.
  bool VerbKnown = false;

  // Written by the main loop for the analyser: the line was cut into
  // several commands, and the part of it after the current command (the
  // command itself for the last one).
  bool SeveralCommands = false;
  LineText RestOfLine;

  // Noun search: the adjective required, and what the last search left.
  ShortText ParsedAdjective;
  bool Ambiguous = false;
  int16 CandidateCount = 0;
  std::array<Candidate, kMaxCandidates + 1> Candidates{};  // 1..5

  // What IT, THEM, HIM and HER stand for.
  ShortText PronounNoun;
  ShortText PronounAdjective;
  friend bool operator==(const SentenceState&, const SentenceState&) = default;
};

// The one sentence of the running program.
SentenceState& Sentence();
// Back to the state of a new game (used at start-up and by tests).
void ResetSentence();

// Addressee numbers that name no creature.
constexpr int16 kAddresseeAnybody = 106;
constexpr int16 kAddresseeEverybody = 107;

}  // namespace plyx
