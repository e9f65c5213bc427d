// The lines that change the world from here, found by trying: each
// candidate is played from the same snapshot, and those whose world after
// differs from the world before are kept, one of each group that leads to
// the same world.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "api/game.h"
#include "database/queries.h"
#include "database/records.h"
#include "database/text.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "session/run_game.h"
#include "session/undo.h"
#include "console/console_state.h"
#include "console/game_output.h"
#include "console/line_editor.h"
#include "database/directions.h"

namespace plyx::api {
namespace {

// Replies to pauses that a candidate may meet before its next command read.
constexpr int kPausesAnswered = 8;
// PUT pairs are tried only while there are few of them.
constexpr std::size_t kMostPairs = 36;

bool IsWord(std::string_view name) {
  return !name.empty() && name != "none" && name != "NONE" && name.find('_') == std::string_view::npos;
}

// The built-in verbs that change nothing by their noun: the dispatcher
// runs them without looking at it, or their handling only writes. With no
// meta-command of their own, "VERB NOUN" does what "VERB" does, or only
// what a passing turn does, which WAIT shows.
constexpr std::array<int16, 19> kNounIgnored = {
    kVerbLook,     kVerbScore,   kVerbInventory, kVerbHelp,    kVerbWait,     kVerbScript,  kVerbUnscript,
    kVerbYell,     kVerbListExits, kVerbVerbose, kVerbBrief,   kVerbQuit,     kVerbSave,    kVerbRestore,
    kVerbMagicWord, kVerbRead,   kVerbTell,      kVerbAsk,     kVerbExamine,
};

bool HasCommands(int key) {
  const std::size_t k = static_cast<std::size_t>(key);
  return Tables().VerbFirstCommand[k] >= 1 && Tables().VerbLastCommand[k] >= Tables().VerbFirstCommand[k];
}

// Some command for every verb (key 0) names a noun or an object.
bool AnyVerbCommandNamesAThing() {
  if (!HasCommands(0)) return false;
  for (int k = Tables().VerbFirstCommand[0]; k <= Tables().VerbLastCommand[0]; ++k)
    if (const CommandRecord* command = CommandAt(k); command && (command->Noun != "ANY" || command->Object != "ANY"))
      return true;
  return false;
}

// Whether "VERB WORD" may change what "VERB" alone does not.
bool NounCanMatter(int16 verb) {
  if (HasCommands(verb) || AnyVerbCommandNamesAThing()) return true;
  // A game-definable verb does nothing but its meta-commands.
  if (verb >= kVerbFirstDummy) return false;
  return std::find(kNounIgnored.begin(), kNounIgnored.end(), verb) == kNounIgnored.end();
}

std::string FirstWord(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return std::string(text.substr(start, text.find(' ', start) - start));
}

// The word the parser knows a thing by: its first synonym when it has
// synonyms (the name is then not a word of the player's), else its name.
std::string WordOf(const Thing& thing) {
  const NounRecord* noun = NounAt(thing.number);
  const CreatureRecord* creature = CreatureAt(thing.number);
  const bool synonyms = noun ? noun->HasSynonyms : creature && creature->HasSynonyms;
  if (synonyms) return Utf8Of(FirstWord(Lowered(noun ? noun->Synonyms.view() : creature->Synonyms.view())));
  return thing.name;
}

// A thing here and the word a line uses for it, with the adjective when
// another thing here goes by the same word.
struct Word {
  std::string text;
  int thing;
};

std::vector<Word> WordsForThings(const std::vector<Thing>& things) {
  std::vector<std::string> words;
  for (const Thing& thing : things) words.push_back(WordOf(thing));
  std::vector<Word> lines;
  for (std::size_t i = 0; i < things.size(); ++i) {
    if (!IsWord(words[i])) continue;
    const auto same = std::count(words.begin(), words.end(), words[i]);
    lines.push_back({same > 1 && !things[i].adjective.empty() ? things[i].adjective + " " + words[i] : words[i],
                     things[i].number});
  }
  return lines;
}

// Things that some part of the game names: by number in a meta-command's
// tokens or in a record (a room's special noun, a key, an anchor, a
// weapon, a holder), or by a word of a meta-command.
bool NamedByTheGame(int thing, const std::set<int>& numbers, const std::set<std::string, std::less<>>& words) {
  if (numbers.contains(thing)) return true;
  const NounRecord* noun = NounAt(thing);
  const CreatureRecord* creature = CreatureAt(thing);
  std::string names = noun ? noun->Name.str() + " " + noun->Synonyms.str()
                           : creature ? creature->Name.str() + " " + creature->Synonyms.str() : std::string();
  for (std::size_t start = 0; start < names.size();) {
    const std::size_t end = std::min(names.find(' ', start), names.size());
    if (end > start && words.contains(std::string_view(names).substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

void CollectNamed(std::set<int>& numbers, std::set<std::string, std::less<>>& words) {
  const WorldState& state = State();
  for (int k = 1; k <= state.CommandCount; ++k) {
    const CommandRecord* command = CommandAt(k);
    if (!command) continue;
    for (int16 value : command->Tokens)
      if (IsThing(value)) numbers.insert(value);
    words.insert(command->Noun.str());
    words.insert(command->Object.str());
  }
  for (int r = 2; r <= state.MaxRoom; ++r)
    if (const RoomRecord* room = RoomAt(r)) numbers.insert(room->SpecialNoun);
  for (int n = 200; n <= state.MaxNoun; ++n)
    if (const NounRecord* noun = NounAt(n)) {
      numbers.insert(noun->Key);
      numbers.insert(noun->AnchorNoun);
      numbers.insert(noun->Location);
    }
  for (int c = 300; c <= state.MaxCreature; ++c)
    if (const CreatureRecord* creature = CreatureAt(c)) {
      numbers.insert(creature->KillingWeapon);
      numbers.insert(creature->Location);
    }
}

// Everything of a record but its names and texts: two things with the same
// key that the game never names are twins, and a verb does to one what
// it does to the other.
template <typename Record>
std::string TwinKey(char kind, Record record) {
  record.Name = "";
  record.ShortDescription = "";
  record.Adjective = "";
  record.Synonyms = "";
  record.HasSynonyms = false;
  std::string bytes(Record::kSize, '\0');
  record.Encode(reinterpret_cast<std::uint8_t*>(bytes.data()));
  return kind + bytes;
}

// The twin class of each thing here that has a twin here; -1 for the rest.
std::map<int, int> TwinClasses(const std::vector<Word>& words) {
  std::set<int> numbers;
  std::set<std::string, std::less<>> named;
  CollectNamed(numbers, named);
  std::map<std::string, int> classes;
  std::map<int, int> twins;
  for (const Word& word : words) {
    int& twin = twins[word.thing];
    twin = -1;
    if (NamedByTheGame(word.thing, numbers, named)) continue;
    std::string key = NounAt(word.thing) ? TwinKey('N', *NounAt(word.thing)) : TwinKey('C', *CreatureAt(word.thing));
    twin = classes.emplace(std::move(key), static_cast<int>(classes.size())).first->second;
  }
  return twins;
}

// A line to try; `verb` and `twins` let a line be left out when the same
// verb did nothing to a twin of its thing.
struct Candidate {
  std::string line;
  std::string verb;
  int twins = -1;
};

std::vector<Candidate> Candidates(const Status& status) {
  std::vector<Candidate> lines;
  std::set<std::string> seen;
  auto add = [&](std::string line, const std::string& verb = {}, int twins = -1) {
    if (line.size() <= Game::kLineLimit && seen.insert(line).second)
      lines.push_back({std::move(line), verb, twins});
  };
  for (int d = 0; d < kDirectionCount; ++d) add(Lowered(kDirectionNames[static_cast<std::size_t>(d)]));

  // The directions are tried alone, above; the other verbs alone, and
  // those whose noun can matter with each word too. A verb whose name is
  // no word (the game's own verbs, the magic word) is typed as the first
  // of its synonyms.
  std::vector<std::string> verbs, nounVerbs;
  for (int v = 1; v < kVerbCount; ++v) {
    std::string verb = Lowered(Tables().VerbNames[static_cast<std::size_t>(v)].view());
    if (!IsWord(verb)) verb = FirstWord(Lowered(Tables().VerbSynonyms[static_cast<std::size_t>(v)].view()));
    verb = Utf8Of(verb);
    if (!IsWord(verb) || seen.contains(verb)) continue;
    verbs.push_back(verb);
    if (NounCanMatter(static_cast<int16>(v))) nounVerbs.push_back(verb);
  }
  if (const RoomRecord* room = RoomAt(State().CurrentRoom); room && IsWord(room->LocalVerb.view()))
    verbs.push_back(Utf8Of(Lowered(room->LocalVerb.view())));

  std::vector<Thing> present = status.carried;
  present.insert(present.end(), status.worn.begin(), status.worn.end());
  present.insert(present.end(), status.things.begin(), status.things.end());
  present.insert(present.end(), status.creatures.begin(), status.creatures.end());
  const std::vector<Word> words = WordsForThings(present);
  const std::map<int, int> twins = TwinClasses(words);

  for (const std::string& verb : verbs) add(verb);
  for (const std::string& verb : nounVerbs)
    for (const Word& word : words) add(verb + " " + word.text, verb, twins.at(word.thing));

  const std::vector<Word> held = WordsForThings(status.carried);
  if (held.size() * words.size() <= kMostPairs)
    for (const Word& thing : held)
      for (const Word& holder : words)
        if (thing.thing != holder.thing) add("put " + thing.text + " in " + holder.text);
  return lines;
}

}  // namespace

Result<std::vector<ValidAction>> Game::ValidActions() {
  using R = Result<std::vector<ValidAction>>;
  if (Ended()) return R::Refused("the game has ended (" + std::string(NameOf(ending_)) + ")");
  if (console_.Wanted() != LineWanted::Command)
    return R::Refused("valid actions are found where the game waits for a command, not for " +
                      std::string(NameOf(WaitingFor(console_.Wanted()))));
  const std::vector<Candidate> candidates = Candidates(CurrentStatus());
  struct Group {
    std::shared_ptr<const StateSnapshot> after;
    ValidAction action;
  };
  std::vector<Group> groups;
  // On the game's thread, inside the command read it waits in: each line
  // is one more turn of the session's own PlayLine from the same state.
  console_.RunJob([&] {
    // The printer transcript is the console's: a SCRIPT tried leaves it as it was.
    const bool scripting = ScriptingOn();
    // With UNDO's lines: each line tried goes back to the same place.
    const std::shared_ptr<const StateSnapshot> before = TakeStateSnapshot(true);
    // Whether the first line of each (verb, twin class) changed the world:
    // when it did not, its twins are left out.
    std::map<std::pair<std::string, int>, bool> firstChanged;
    for (const Candidate& candidate : candidates) {
      const std::pair<std::string, int> kind{candidate.verb, candidate.twins};
      const auto first = candidate.twins >= 0 ? firstChanged.find(kind) : firstChanged.end();
      if (first != firstChanged.end() && !first->second) continue;
      const std::string& line = candidate.line;
      Result<std::string> typed = TypedLine(line);
      if (!typed.value) continue;
      RestoreStateSnapshot(*before);
      console_.StartScript(*typed.value + '\r', kPausesAnswered);
      try {
        PlayLine();
      } catch (const ScriptEnded&) {
        // A question: the state as the line left it before asking.
      }
      console_.EndScript();
      ScriptingOn() = scripting;
      const bool changed = !SameAsNow(*before, StateCompared::WhatPlayChanges);
      if (candidate.twins >= 0) firstChanged.emplace(kind, changed);
      if (!changed) continue;
      std::shared_ptr<const StateSnapshot> after = TakeStateSnapshot(false, false);
      auto same = [&](const Group& group) { return SameState(*after, *group.after, StateCompared::WhatPlayChanges); };
      if (auto group = std::find_if(groups.begin(), groups.end(), same); group != groups.end())
        group->action.sameAs.push_back(line);
      else
        groups.push_back({after, {line, {}}});
    }
    RestoreStateSnapshot(*before);
    // The read the job ran in waits for a command.
    TheConsoleState().functionKeysOn = true;
  });
  std::vector<ValidAction> actions;
  for (Group& group : groups) actions.push_back(std::move(group.action));
  return {std::move(actions), {}};
}

}  // namespace plyx::api
