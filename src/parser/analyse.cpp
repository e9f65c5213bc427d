/*
 * Turns the text of one command into a verb, noun, preposition and object, with record numbers for
 * the noun and object. AnalyseCommand resets the shared sentence state, splits the words and has
 * BorrowVerb or CheckAfterVerb rearrange the list until slots 1 to 4 hold those parts in that
 * order. Pronouns are then replaced, the words looked up and the records' own names put in, each
 * step relying on the one before. A refusal writes a message and sets StopLine, which ends the
 * analysis before the lookups.
 */
#include "parser/analyse.h"

#include <string>

#include "console/game_output.h"
#include "database/record_ranges.h"
#include "database/world.h"
#include "parser/find_object.h"
#include "parser/normalise.h"
#include "parser/sentence.h"
#include "parser/word_classes.h"

namespace plyx {
namespace {

// Player words echoed in messages are shown in lower case.
void NotUnderstood(std::string_view word, std::string_view asWhat) {
  GameWriteLine("I don't understand " + Lowered(word) + std::string(asWhat));
  Sentence().StopLine = true;
}

// Only writes the message. Its callers come here after FindPrepositionObject has failed, which has
// already set StopLine.
void NeedPrepositionObject(std::string_view verb, std::string_view noun) {
  GameWriteLine("You need a preposition and object whenever you try to \"" + Lowered(verb) + " " +
                Lowered(noun) + "\"!");
}

// A verbless command in a line of several borrows the previous command's
// verb; a twelve-word command loses its last word to make room.
void PutPreviousVerbFirst(WordList& list, const ShortText& verb) {
  const int count = list.Count < kMaxWords ? list.Count + 1 : kMaxWords;
  // Runs from the end backwards so that no word is overwritten before it has been moved.
  for (int i = count; i >= 2; --i) list.Slots[i] = list.Slots[i - 1];
  list.Slots[1] = verb;
  list.Count = count;
}

void BorrowVerb(WordList& list, SentenceState& sentence) {
  // Merging first brings the noun into slot 1: RED BOX becomes BOX, with RED kept as its
  // adjective, if a thing is so described.
  sentence.ParsedNounAdjective = MergeAdjective(list, 1);
  if (!IsNounOrCreature(list[1].view())) {
    NotUnderstood(list[1].view(), " as either a verb or a noun.");
    return;
  }
  if (!NeedsPrepositionObject(sentence.PreviousVerb.view())) {
    PutPreviousVerbFirst(list, sentence.PreviousVerb);
    return;
  }
  ShortText preposition, object;
  if (!FindPrepositionObject(sentence.RestOfLine.view(), preposition, object)) {
    NeedPrepositionObject(sentence.PreviousVerb.view(), list[1].view());
    return;
  }
  // Copied because the next line overwrites slot 1. If PUT was the previous verb and IN BOX is
  // found in the rest of the line, LAMP becomes PUT LAMP IN BOX.
  const ShortText noun = list[1];
  list.Slots[1] = sentence.PreviousVerb;
  list.Slots[2] = noun;
  list.Slots[3] = preposition;
  list.Slots[4] = object;
  for (int i = 5; i <= kMaxWords; ++i) list.Slots[i] = ShortText{};
  list.Count = 4;
}

// SHOW SCORE asks for the score report: there SCORE is the noun although
// no thing need be called so.
bool AsksForTheScore(const WordList& list) { return list[1] == "SHOW" && list[2] == "SCORE"; }

// Verb, then a noun or a preposition: checks what follows the verb and
// turns "verb preposition noun" into "verb noun preposition noun".
void CheckAfterVerb(WordList& list, SentenceState& sentence) {
  sentence.ParsedNounAdjective = MergeAdjective(list, 2);
  if (IsNounOrCreature(list[2].view()) || AsksForTheScore(list)) {
    if (list.Count > 2) {
      if (!IsPreposition(list[3].view())) {
        NotUnderstood(list[3].view(), " as a preposition");
      } else {
        sentence.ParsedObjectAdjective = MergeAdjective(list, 4);
        // An empty slot 4 passes, so a preposition with nothing after it is not refused here.
        if (!list[4].empty() && !IsNounOrCreature(list[4].view()))
          NotUnderstood(list[4].view(), " as the object of a preposition.");
      }
    }
  } else if (IsPreposition(list[2].view())) {
    const ShortText adjective = MergeAdjective(list, 3);
    if (IsNounOrCreature(list[3].view())) {
      const ShortText preposition = list[2];
      const ShortText noun = list[3];
      // LOOK IN BOX becomes LOOK BOX IN BOX: the same word serves as noun and object, and below
      // its adjective goes to both.
      list.At(2) = noun;
      list.At(3) = preposition;
      list.At(4) = noun;
      if (list.Count < 4) list.Count = 4;
      sentence.ParsedNounAdjective = adjective;
      sentence.ParsedObjectAdjective = adjective;
    } else {
      NotUnderstood(list[3].view(), " as the object of a preposition.");
    }
  } else if (list[1] == "EXAMINE") {
    GameWriteLine("I see nothing unusual.");
    sentence.StopLine = true;
  } else {
    NotUnderstood(list[2].view(), " as a noun.");
  }
}

// The object goes first because the noun's branch replaces the remembered word. With LAMP
// remembered, HIT BOX WITH IT must give LAMP as the object; taking the noun first would make it
// BOX.
void ApplyPronouns(SentenceState& sentence) {
  if (IsPronoun(sentence.ParsedObject.view())) {
    sentence.ParsedObject = sentence.PronounNoun;
    sentence.ParsedObjectAdjective = sentence.PronounAdjective;
  }
  if (IsPronoun(sentence.ParsedNoun.view())) {
    sentence.ParsedNoun = sentence.PronounNoun;
    sentence.ParsedNounAdjective = sentence.PronounAdjective;
  } else {
    // Also when there is no noun: IT then stands for nothing.
    sentence.PronounNoun = sentence.ParsedNoun;
    sentence.PronounAdjective = sentence.ParsedNounAdjective;
  }
}

// ParsedAdjective is shared by both lookups, so it is set anew before each. The noun is settled
// first, including any question about it, and a StopLine raised by then skips the object's lookup.
void Resolve(SentenceState& sentence) {
  sentence.ParsedAdjective = sentence.ParsedNounAdjective;
  if (!sentence.ParsedNoun.empty()) sentence.ParsedNounNumber = FindObject(sentence.ParsedNoun);
  if (sentence.Ambiguous) AskWhich(WhichWord::Noun);
  sentence.ParsedAdjective = sentence.ParsedObjectAdjective;
  if (!sentence.StopLine && !sentence.ParsedObject.empty())
    sentence.ParsedObjectNumber = FindObject(sentence.ParsedObject);
  if (sentence.Ambiguous) AskWhich(WhichWord::Object);
}

// The record's own word stands for a resolved noun or object.
void UseRecordNames(SentenceState& sentence) {
  // RunCommands compares words for equality, so a noun typed under another of its words can still
  // match a command written with the record's name. A number that names no record leaves the word
  // as typed.
  if (sentence.StopLine) return;
  auto nameOf = [](int thing, ShortText& word) {
    if (word.empty()) return;
    if (const NounRecord* noun = NounAt(thing))
      word = noun->Name;
    else if (const CreatureRecord* creature = CreatureAt(thing))
      word = creature->Name;
  };
  nameOf(sentence.ParsedNounNumber, sentence.ParsedNoun);
  nameOf(sentence.ParsedObjectNumber, sentence.ParsedObject);
}

}  // namespace

// Takes the word in the slot as an adjective if some thing named by the next word has it, and
// removes it so that the noun moves into the slot. For slot 2, GET RED BOX becomes GET BOX and RED
// is returned; otherwise the list is unchanged and the result empty.
ShortText MergeAdjective(WordList& list, int slot) {
  const ShortText& adjective = list[slot];
  const ShortText& noun = list[slot + 1];
  if (noun.empty()) return {};
  bool found = false;
  ForEachThingNamed(noun.view(), [&](int thing) {
    if (const NounRecord* record = NounAt(thing))
      found = record->Adjective == adjective;
    else if (const CreatureRecord* creature = CreatureAt(thing))
      found = creature->Adjective == adjective;
    // Stops at the first match; going on would let a later thing of the same name overwrite found.
    return !found;
  });
  if (!found) return {};
  // Copied before DeleteWord shifts the words, since adjective refers to the slot being removed.
  ShortText merged = adjective;
  DeleteWord(list, slot);
  return merged;
}

bool FindPrepositionObject(std::string_view text, ShortText& preposition, ShortText& object) {
  WordList list = SplitWords(text);
  SentenceState& sentence = Sentence();
  sentence.StopLine = false;
  preposition = ShortText{};
  object = ShortText{};
  int at = 0;
  for (int i = 1; i <= list.Count && at == 0; ++i)
    if (IsPreposition(list[i].view())) at = i;
  if (at != 0) {
    preposition = list[at];
    // Called for its effect on the list: after IN RED BOX is merged, the object stands right
    // behind the preposition.
    MergeAdjective(list, at + 1);
    if (IsNounOrCreature(list[at + 1].view())) object = list[at + 1];
  }
  // On failure the preposition may still be filled in, so callers use the two results only when
  // this returns true.
  if (preposition.empty() || object.empty()) {
    sentence.StopLine = true;
    return false;
  }
  return true;
}

void AnalyseCommand(std::string_view text) {
  SentenceState& sentence = Sentence();
  // The sentence is shared between commands, so what the last one left is cleared here.
  // PreviousVerb, RestOfLine and the pronoun words are kept, as later steps need them.
  sentence.ParsedVerb = ShortText{};
  sentence.ParsedNoun = ShortText{};
  sentence.ParsedPreposition = ShortText{};
  sentence.ParsedObject = ShortText{};
  sentence.ParsedNounAdjective = ShortText{};
  sentence.ParsedObjectAdjective = ShortText{};
  sentence.ParsedNounNumber = 0;
  sentence.ParsedObjectNumber = 0;
  sentence.Ambiguous = false;
  sentence.StopLine = false;
  sentence.VerbKnown = false;

  GameWriteLine(" ");
  if (TrimmedUpper(text).empty()) {
    GameWriteLine("Eh?");
    sentence.StopLine = true;
    return;
  }

  WordList list = SplitWords(text);
  NormaliseVerb(list);

  if (!sentence.VerbKnown) {
    if (sentence.SeveralCommands)
      BorrowVerb(list, sentence);
    else
      NotUnderstood(list[1].view(), " as a verb.");
  } else if (!IsDirectionVerb(list[1].view()) && list.Count != 1) {
    CheckAfterVerb(list, sentence);
  }

  sentence.ParsedVerb = list[1];
  sentence.ParsedNoun = list[2];
  sentence.ParsedPreposition = list[3];
  sentence.ParsedObject = list[4];

  // In a line of several commands the preposition and object may come later: PUT LAMP, with SWORD
  // IN BOX still to come, takes IN BOX from there.
  if (sentence.SeveralCommands && NeedsPrepositionObject(sentence.ParsedVerb.view()) &&
      sentence.ParsedPreposition.empty()) {
    ShortText preposition, object;
    if (FindPrepositionObject(sentence.RestOfLine.view(), preposition, object)) {
      sentence.ParsedPreposition = preposition;
      sentence.ParsedObject = object;
    } else {
      NeedPrepositionObject(sentence.ParsedVerb.view(), sentence.ParsedNoun.view());
    }
  }
  // Leaving before ApplyPronouns keeps a command refused so far from changing what IT stands for.
  if (sentence.StopLine) return;

  ApplyPronouns(sentence);
  Resolve(sentence);
  UseRecordNames(sentence);
}

}  // namespace plyx
