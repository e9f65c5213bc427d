/*
 * Answers both conversation verbs with fixed texts and changes nothing in the game. Each verb
 * lowers its words, prepares its own two lines for a thing that is no creature, and lets
 * CanConverse either refuse or let it go on. The creature is looked up by the parsed noun's number
 * in Sentence(), while the noun argument only supplies the word shown in the messages.
 */
#include "verbs/talking.h"

#include <string>

#include "console/game_output.h"
#include "database/text.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "verbs/creature_words.h"

namespace plyx {
namespace {

// The steps both verbs share: true when the creature can talk; otherwise
// the answer has been given. `pointless` is the two lines for a thing
// that is no creature.
bool CanConverse(const std::string& n, const std::string& s, const std::string (&pointless)[2]) {
  // The comparison is in lower case because both callers pass words that went through Lowered.
  if (s == "all" || n == "all") {
    GameWriteLine("I can only talk with one person at a time about one subject at a time!");
    return false;
  }
  const CreatureRecord* creature = CreatureAt(Sentence().ParsedNounNumber);
  if (creature == nullptr) {
    GameWriteLine(pointless[0]);
    GameWriteLine(pointless[1]);
    return false;
  }
  // Gender index 0 marks a creature that does not answer, so it is refused although it is a real
  // creature.
  if (GenderIndex(*creature) == 0) {
    GameWriteLine("The " + n + " listens to me, but remains strangely silent.");
    return false;
  }
  return true;
}

}  // namespace

void DoTell(std::string_view noun, std::string_view object) {
  const std::string n = Lowered(noun);
  const std::string s = Lowered(object);
  // The noun is needed twice because the sentence breaks across two lines: for "lamp" the first
  // ends with "since the " and the second begins with "lamp can't talk back!".
  const std::string pointless[2] = {"Talking with the " + n + " is pointless, since the ",
                                    n + " can't talk back!"};
  if (!CanConverse(n, s, pointless)) return;
  if (s.empty()) {
    GameWriteLine("I spend a few minutes in pleasant conversation with the " + n + ".");
  } else {
    GameWriteLine("I spend a few minutes in pleasant conversation with the " + n);
    GameWriteLine("chatting about the " + s + ".");
  }
  GameWriteLine("However, I don't learn anything that I didn't already know.");
}

void DoAsk(std::string_view noun, std::string_view object) {
  const std::string n = Lowered(noun);
  const std::string s = Lowered(object);
  const std::string pointless[2] = {"Asking the " + n + " questions is pointless, since the ",
                                    n + " can't answer back!"};
  if (!CanConverse(n, s, pointless)) return;
  // Asking needs a subject, where telling does without one. The test follows CanConverse, so a
  // lamp asked about nothing still gets the answer that it can't answer back.
  if (s.empty()) {
    GameWriteLine("I should be asking the " + n + " ABOUT something!");
    return;
  }
  GameWriteLine("The " + n + " tells me all about the " + s + ", but the " + n);
  GameWriteLine("isn't exactly a fountain of knowledge and I don't learn");
  GameWriteLine("anything that I didn't already know.");
}

}  // namespace plyx
