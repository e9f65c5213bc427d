// The lines that change the world from here, found by trying: each
// candidate is played from the same snapshot, and those whose world after
// differs from the world before are kept, one of each group that leads to
// the same world.
#include <algorithm>
#include <array>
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
#include "console/line_editor.h"
#include "verbs/movement.h"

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
  if (synonyms) return FirstWord(Lowered(noun ? noun->Synonyms.view() : creature->Synonyms.view()));
  return thing.name;
}

// The words a line uses for the things here, with the adjective when
// another thing here goes by the same word.
std::vector<std::string> WordsForThings(const std::vector<Thing>& things) {
  std::vector<std::string> words;
  for (const Thing& thing : things) words.push_back(WordOf(thing));
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < things.size(); ++i) {
    if (!IsWord(words[i])) continue;
    const auto same = std::count(words.begin(), words.end(), words[i]);
    lines.push_back(same > 1 && !things[i].adjective.empty() ? things[i].adjective + " " + words[i] : words[i]);
  }
  return lines;
}

std::vector<std::string> Candidates(const Status& status) {
  std::vector<std::string> lines;
  std::set<std::string> seen;
  auto add = [&](std::string line) {
    if (line.size() <= Game::kLineLimit && seen.insert(line).second) lines.push_back(std::move(line));
  };
  for (int d = 0; d < kDirectionCount; ++d) add(Lowered(ExitVerb(d)));

  // The directions are tried alone, above; the other verbs alone, and
  // those whose noun can matter with each word too. A verb whose name is
  // no word (the game's own verbs, the magic word) is typed as the first
  // of its synonyms.
  std::vector<std::string> verbs, nounVerbs;
  for (int v = 1; v < kVerbCount; ++v) {
    std::string verb = Lowered(Tables().VerbNames[static_cast<std::size_t>(v)].view());
    if (!IsWord(verb)) verb = FirstWord(Lowered(Tables().VerbSynonyms[static_cast<std::size_t>(v)].view()));
    if (!IsWord(verb) || seen.contains(verb)) continue;
    verbs.push_back(verb);
    if (NounCanMatter(static_cast<int16>(v))) nounVerbs.push_back(verb);
  }
  if (const RoomRecord* room = RoomAt(State().CurrentRoom); room && IsWord(room->LocalVerb.view()))
    verbs.push_back(Lowered(room->LocalVerb.view()));

  std::vector<Thing> present = status.carried;
  present.insert(present.end(), status.worn.begin(), status.worn.end());
  present.insert(present.end(), status.things.begin(), status.things.end());
  present.insert(present.end(), status.creatures.begin(), status.creatures.end());
  const std::vector<std::string> words = WordsForThings(present);

  for (const std::string& verb : verbs) add(verb);
  for (const std::string& verb : nounVerbs)
    for (const std::string& word : words) add(verb + " " + word);

  const std::vector<std::string> held = WordsForThings(status.carried);
  if (held.size() * words.size() <= kMostPairs)
    for (const std::string& thing : held)
      for (const std::string& holder : words)
        if (thing != holder) add("put " + thing + " in " + holder);
  return lines;
}

}  // namespace

Result<std::vector<ValidAction>> Game::ValidActions() {
  using R = Result<std::vector<ValidAction>>;
  if (Ended()) return R::Refused("the game has ended (" + std::string(NameOf(ending_)) + ")");
  if (console_.Wanted() != LineWanted::Command)
    return R::Refused("valid actions are found where the game waits for a command, not for " +
                      std::string(NameOf(WaitingFor(console_.Wanted()))));
  const std::vector<std::string> candidates = Candidates(CurrentStatus());
  struct Group {
    std::shared_ptr<const StateSnapshot> after;
    ValidAction action;
  };
  std::vector<Group> groups;
  // On the game's thread, inside the command read it waits in: each line
  // is one more turn of the session's own PlayLine from the same state.
  console_.RunJob([&] {
    const std::shared_ptr<const StateSnapshot> whole = Take(true);
    const std::shared_ptr<const StateSnapshot> before = Take(false);
    for (const std::string& line : candidates) {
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
      if (SameAsNow(*before, StateCompared::WhatPlayChanges)) continue;
      std::shared_ptr<const StateSnapshot> after = Take(false);
      auto same = [&](const Group& group) { return SameState(*after, *group.after, StateCompared::WhatPlayChanges); };
      if (auto group = std::find_if(groups.begin(), groups.end(), same); group != groups.end())
        group->action.sameAs.push_back(line);
      else
        groups.push_back({after, {line, {}}});
    }
    RestoreStateSnapshot(*whole);
    // The read the job ran in waits for a command.
    FunctionKeysOn = true;
  });
  std::vector<ValidAction> actions;
  for (Group& group : groups) actions.push_back(std::move(group.action));
  return {std::move(actions), {}};
}

}  // namespace plyx::api
