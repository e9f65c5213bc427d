#include "verbs/manipulation.h"

#include <array>
#include <string>

#include "console/game_output.h"
#include "database/queries.h"
#include "database/text.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "parser/find_object.h"
#include "parser/sentence.h"
#include "verbs/creature_words.h"
#include "verbs/devices.h"
#include "verbs/observation.h"
#include "verbs/verb_words.h"

namespace plyx {
namespace {

using TextTable = std::array<DescriptionRange, 300> GameTables::*;
// Writes one of a member's answers for thing n named w.
using Answer = void (*)(int16 n, const std::string& w, std::string_view preposition);

enum class WordChoice {
  Noun,                        // the noun word only
  ObjectWhenNounEmpty,         // TURN ON LAMP leaves no noun word out
  ObjectWhenNounNamesNothing,  // PLAY GAME WITH BALL plays with the ball
};

// What sets the members of the family apart; the order of the answers is
// shared (see Handle).
struct Member {
  // ALL as the object is refused as well as ALL as the noun.
  bool allOnObject;
  WordChoice choice;
  // The answer for a thing that is present but no noun (a creature).
  Answer notNoun;
  // The noun's flag that allows the verb; nullptr when none does, so the
  // special move needs no flag and flagClear is the answer for every noun.
  bool NounRecord::*flag;
  // The game's texts for the verb, of description kind `kind`.
  TextTable texts;
  TextKind kind;
  bool blankAfterText;
  // The answer for a noun whose flag is set but has no text of the verb.
  Answer flagNoText;
  // The answer for a noun whose flag is clear.
  Answer flagClear;
};

void Say(const std::string& line) { GameWriteLine(line); }

void PushCreature(int16 n, const std::string& w, std::string_view) {
  const CreatureRecord* creature = CreatureAt(n);
  // Handle brings any present non-noun here, so a number without a creature record needs this
  // plain answer.
  if (creature == nullptr) {
    Say("Nothing happens when I touch the " + w);
    return;
  }
  const CreatureWords words = WordsOf(*creature);
  if (GenderIndex(*creature) == 0)
    Say("The " + w + (creature->Hostile ? " appears angry as I reach toward it."
                                        : " appears calm as I draw closer to it."));
  else if (creature->Hostile)
    Say("The " + w + " sneers and pushes my hand away as I reach toward " + words.Obj + ".");
  else
    Say("The " + w + " is calm as my hand touches " + words.Obj + ".");
}

// Called as flagClear, so only when Turnable is not set; a light source marked Turnable goes
// through the shared steps and is not switched.
void TurnWithoutTurning(int16 n, const std::string& w, std::string_view preposition) {
  const NounRecord* noun = NounAt(n);
  if (noun != nullptr && noun->LightSource) {
    // Every preposition but ON switches off, an empty one included, so a plain TURN LAMP puts the
    // lamp out.
    preposition == "ON" ? DoLight(w) : DoExtinguish(w);
    return;
  }
  Say("I can't seem to turn the " + w + ".");
}

const Member kTurn{
    .allOnObject = true,
    .choice = WordChoice::ObjectWhenNounEmpty,
    .notNoun = [](int16, const std::string& w,
                  std::string_view) { Say("I don't know how to turn the " + w); },
    .flag = &NounRecord::Turnable,
    .texts = &GameTables::NounTurn,
    .kind = TextKind::Turn,
    .blankAfterText = true,
    .flagNoText =
        [](int16, const std::string& w, std::string_view) {
          Say("Turning the " + w + " doesn't seem to accomplish anything.");
        },
    .flagClear = TurnWithoutTurning,
};

const Member kPush{
    .allOnObject = true,
    .choice = WordChoice::Noun,
    .notNoun = PushCreature,
    .flag = &NounRecord::Pushable,
    .texts = &GameTables::NounPush,
    .kind = TextKind::Push,
    .blankAfterText = false,
    .flagNoText = [](int16, const std::string& w,
                     std::string_view) { Say("The " + w + " ignores my touch."); },
    .flagClear = [](int16, const std::string& w,
                    std::string_view) { Say("The " + w + " resists my touch."); },
};

const Member kPull{
    .allOnObject = true,
    .choice = WordChoice::Noun,
    .notNoun =
        [](int16, const std::string& w, std::string_view) {
          Say("Pulling the " + w + " doesn't seem possible.");
        },
    .flag = &NounRecord::Pullable,
    .texts = &GameTables::NounPull,
    .kind = TextKind::Pull,
    .blankAfterText = false,
    .flagNoText =
        [](int16 n, const std::string& w, std::string_view) {
          Say("Pulling the " + w + " doesn't seem to affect " + std::string(ItThemOf(n)) + " any.");
        },
    .flagClear =
        [](int16, const std::string& w, std::string_view) {
          Say("Pulling on the " + w + " doesn't seem to work.");
        },
};

void PlayForAWhile(int16, const std::string& w, std::string_view) {
  Say("I play with the " + w + " for a while. Nothing significant happens.");
}

const Member kPlay{
    .allOnObject = false,
    .choice = WordChoice::ObjectWhenNounNamesNothing,
    .notNoun =
        [](int16, const std::string& w, std::string_view) {
          Say("Playing with the " + w + " doesn't make much sense!");
        },
    .flag = &NounRecord::Playable,
    .texts = &GameTables::NounPlay,
    .kind = TextKind::Play,
    .blankAfterText = false,
    .flagNoText = PlayForAWhile,
    .flagClear = PlayForAWhile,
};

void ChangeForAWhile(int16, const std::string& w, std::string_view) {
  Say("I " + TypedVerbWord() + " the " + w + " for a while. Nothing significant happens.");
}

// No flag allows it and no text goes with it.
const Member kChangeLocations{
    .allOnObject = false,
    .choice = WordChoice::ObjectWhenNounNamesNothing,
    .notNoun =
        [](int16, const std::string& w, std::string_view) {
          Say("To \"" + TypedVerbWord() + "\" the " + w + " doesn't make much sense!");
        },
    .flag = nullptr,
    .texts = nullptr,
    .kind = TextKind::Text,  // never shown: there are no texts
    .blankAfterText = false,
    .flagNoText = ChangeForAWhile,
    .flagClear = ChangeForAWhile,
};

std::string_view ChosenWord(const Member& m, std::string_view noun, std::string_view object) {
  switch (m.choice) {
    case WordChoice::Noun:
      break;
    case WordChoice::ObjectWhenNounEmpty:
      if (noun.empty()) return object;
      break;
    case WordChoice::ObjectWhenNounNamesNothing: {
      // Read from the sentence, because DoPlay and DoChangeLocations pass Handle an empty object.
      const ShortText& parsedObject = Sentence().ParsedObject;
      if (!parsedObject.empty() && FindObject(noun) == 0) return parsedObject;
      break;
    }
  }
  return noun;
}

bool HasText(const Member& m, int16 n) {
  if (m.texts == nullptr) return false;
  // The number indexes the 300 entries unchecked, so Handle must have accepted it as a noun first.
  return (Tables().*m.texts)[static_cast<std::size_t>(n)].HasText();
}

// The room's special move, made by handling its special noun, held in the
// hands or lying here (a worn thing does not count). A special room that
// is no room of the game leads nowhere: the verb then answers as anywhere
// else, rather than leaving the player outside the world.
bool MakesSpecialMove(const Member& m, int16 n, int16 where) {
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  if (room == nullptr || room->SpecialNoun != n || !IsRoom(room->SpecialRoom)) return false;
  if (where != kCarried && where != State().CurrentRoom) return false;
  // A special noun still needs the verb's flag: pushing one that is not Pushable moves nobody. The
  // dereference relies on the IsNoun test that Handle makes before calling.
  if (m.flag != nullptr && !(NounAt(n)->*m.flag)) return false;
  SpecialMove(room->SpecialRoom);
  return true;
}

void Handle(const Member& m, std::string_view noun, std::string_view preposition,
            std::string_view object) {
  // Tested on the typed words before any lookup, so here a thing that the game itself calls ALL is
  // refused as well.
  if (noun == "ALL" || (m.allOnObject && object == "ALL")) {
    Say("Not everything at once - one at a time!");
    return;
  }
  // Copied, because the chosen word may be a view into the parsed sentence.
  const std::string word(ChosenWord(m, noun, object));
  const int16 n = FindObject(word);
  const int16 where = ResolveLocation(n);
  const std::string w = Lowered(word);
  if (!IsPresent(n)) {
    Say("I see no " + w + " here.");
    return;
  }
  if (!IsNoun(n)) {
    m.notNoun(n, w, preposition);
    return;
  }
  // Comes before the flag test, because CHANGE_LOCATIONS has no flag and would end there; a move
  // also takes the place of the thing's own text.
  if (MakesSpecialMove(m, n, where)) return;
  // The null test must stay first, since a null member pointer may not be applied to the record.
  if (m.flag == nullptr || !(NounAt(n)->*m.flag)) {
    m.flagClear(n, w, preposition);
    return;
  }
  if (!HasText(m, n)) {
    m.flagNoText(n, w, preposition);
    return;
  }
  ShowDescription(m.kind, n);
  if (m.blankAfterText) GameWriteLine(" ");
}

}  // namespace

void DoTurn(std::string_view noun, std::string_view preposition, std::string_view object) {
  Handle(kTurn, noun, preposition, object);
}

void DoPush(std::string_view noun, std::string_view preposition, std::string_view object) {
  Handle(kPush, noun, preposition, object);
}

void DoPull(std::string_view noun, std::string_view preposition, std::string_view object) {
  Handle(kPull, noun, preposition, object);
}

void DoPlay(std::string_view noun) { Handle(kPlay, noun, "", ""); }

void DoChangeLocations(std::string_view noun) { Handle(kChangeLocations, noun, "", ""); }

}  // namespace plyx
