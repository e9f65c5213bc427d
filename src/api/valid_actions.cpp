// The lines that change the world from here, found by trying: each
// candidate is played from the same snapshot, and those whose world after
// differs from the world before are kept, one of each group that leads to
// the same world.
#include <set>
#include <string>
#include <vector>

#include "api/game.h"
#include "database/queries.h"
#include "database/records.h"
#include "database/text.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "session/undo.h"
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

// The word a line uses for a thing here: its name, with its adjective when
// another thing here has the same name.
std::vector<std::string> WordsForThings(const std::vector<Thing>& things) {
  std::vector<std::string> words;
  for (const Thing& thing : things) {
    if (!IsWord(thing.name)) continue;
    int sameName = 0;
    for (const Thing& other : things) sameName += other.name == thing.name;
    std::string word = Lowered(thing.name);
    if (sameName > 1 && !thing.adjective.empty()) word = thing.adjective + " " + word;
    words.push_back(word);
  }
  return words;
}

std::vector<std::string> Candidates(const Status& status) {
  std::vector<std::string> lines;
  std::set<std::string> seen;
  auto add = [&](std::string line) {
    if (line.size() <= Game::kLineLimit && seen.insert(line).second) lines.push_back(std::move(line));
  };
  for (int d = 0; d < kDirectionCount; ++d) add(Lowered(ExitVerb(d)));

  // The directions are tried alone, above; the other verbs alone and with
  // each word.
  std::vector<std::string> verbs;
  for (int v = 1; v < kVerbCount; ++v) {
    const std::string verb = Lowered(Tables().VerbNames[static_cast<std::size_t>(v)].view());
    if (IsWord(verb) && !seen.contains(verb)) verbs.push_back(verb);
  }
  if (const RoomRecord* room = RoomAt(State().CurrentRoom); room && IsWord(room->LocalVerb.view()))
    verbs.push_back(Lowered(room->LocalVerb.view()));

  std::vector<Thing> present = status.carried;
  present.insert(present.end(), status.worn.begin(), status.worn.end());
  present.insert(present.end(), status.things.begin(), status.things.end());
  present.insert(present.end(), status.creatures.begin(), status.creatures.end());
  const std::vector<std::string> words = WordsForThings(present);

  for (const std::string& verb : verbs) add(verb);
  for (const std::string& verb : verbs)
    for (const std::string& word : words) add(verb + " " + word);

  const std::vector<std::string> held = WordsForThings(status.carried);
  if (held.size() * words.size() <= kMostPairs)
    for (const std::string& thing : held)
      for (const std::string& holder : words)
        if (thing != holder) add("put " + thing + " in " + holder);
  return lines;
}

}  // namespace

bool Game::PlayThrough(std::string_view line) {
  Result<std::string> typed = TypedLine(line);
  if (!typed.value) return false;
  console_.Type(std::move(*typed.value));
  for (int pause = 0; pause < kPausesAnswered && !Ended(); ++pause) {
    if (console_.Needed() == GameConsole::Need::Parked) return true;
    if (console_.Wanted() == LineWanted::Command) return true;
    if (console_.Wanted() != LineWanted::Return) return false;
    console_.Type({});
  }
  return console_.Needed() == GameConsole::Need::Parked;
}

Result<std::vector<ValidAction>> Game::ValidActions() {
  using R = Result<std::vector<ValidAction>>;
  if (Ended()) return R::Refused("the game has ended (" + std::string(NameOf(ending_)) + ")");
  if (console_.Wanted() != LineWanted::Command)
    return R::Refused("valid actions are found where the game waits for a command, not for " +
                      std::string(NameOf(WaitingFor(console_.Wanted()))));
  const std::shared_ptr<const StateSnapshot> whole = Take(true);
  const std::shared_ptr<const StateSnapshot> before = Take(false);
  const std::vector<std::string> candidates = Candidates(CurrentStatus());

  struct Group {
    std::shared_ptr<const StateSnapshot> after;
    ValidAction action;
  };
  std::vector<Group> groups;
  for (const std::string& line : candidates) {
    // At a command read the state goes back in place; anywhere else the
    // game's thread leaves its read first.
    if (Ended() || console_.Needed() == GameConsole::Need::Parked || console_.Wanted() != LineWanted::Command)
      PutBack(*before);
    else
      RestoreStateSnapshot(*before);
    PlayThrough(line);
    console_.TakeText();
    std::shared_ptr<const StateSnapshot> after = Take(false);
    if (SameState(*after, *before, StateCompared::WhatPlayChanges)) continue;
    bool grouped = false;
    for (Group& group : groups) {
      if (SameState(*after, *group.after, StateCompared::WhatPlayChanges)) {
        group.action.sameAs.push_back(line);
        grouped = true;
        break;
      }
    }
    if (!grouped) groups.push_back({after, {line, {}}});
  }
  PutBack(*whole);
  std::vector<ValidAction> actions;
  for (Group& group : groups) actions.push_back(std::move(group.action));
  return {std::move(actions), {}};
}

}  // namespace plyx::api
