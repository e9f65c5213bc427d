// What a player would trip over in a loaded game: references that name
// nothing, counts that disagree with the locations, texts beyond the
// description file, tokens that are no tokens, loops.
#include <algorithm>
#include <functional>
#include <set>

#include "database/loader.h"
#include "database/record_ranges.h"
#include "database/world.h"
#include "engine/command_call.h"
#include "engine/token_table.h"
#include "inspect.h"
#include "session/startup.h"

namespace plyx::inspect {
namespace {

// Runs a series of passes over the loaded game and collects a Problem for each finding. Every pass
// names its subject with About before it calls Say, because Say files the line under whatever
// subject was set last.
class Checker {
 public:
  std::vector<Problem> Run() {
    // Range compares every text with this count, so it has to be read before Texts runs.
    descriptionRecords_ = DescriptionFile().RecordCount();
    Rooms();
    Things();
    Counts();
    Texts();
    Commands();
    Containment();
    Redirections();
    EveryTurnWork();
    // The start and resurrection rooms belong to the game as a whole and not to a record, hence
    // number 0.
    subject_ = {Problem::Game, 0};
    if (!IsRoom(s_.StartRoom)) Say("the start room " + N(s_.StartRoom) + " is no room");
    if (s_.MaxLives > 0 && !IsRoom(s_.ResurrectionRoom))
      Say("the resurrection room " + N(s_.ResurrectionRoom) + " is no room");
    return problems_;
  }

 private:
  static std::string N(int v) { return std::to_string(v); }
  // Each problem names the record it was found in, for the writer's lines.
  void Say(const std::string& line) { problems_.push_back({subject_.first, subject_.second, line}); }
  void About(Problem::Kind kind, int number) { subject_ = {kind, number}; }

  // The number must be that of an existing room, as the result of RoomAt is used unchecked.
  // ThingName copes with numbers that name nothing.
  static std::string RoomName(int r) { return "room " + N(r) + " (" + RoomAt(r)->Name.str() + ")"; }
  static std::string ThingName(int n) {
    if (NounAt(n)) return "noun " + N(n) + " (" + NounAt(n)->Name.str() + ")";
    if (CreatureAt(n)) return "creature " + N(n) + " (" + CreatureAt(n)->Name.str() + ")";
    return "thing " + N(n);
  }
  // The range test comes first because it keeps the index inside MessageText. A start below 1
  // means that the message has no text.
  bool HasMessage(int m) const { return m >= 1 && m <= kMessageCount && t_.MessageText[m].Start >= 1; }

  void Rooms() {
    for (int16 r : plyx::Rooms()) {
      About(Problem::Record, r);
      const RoomRecord& room = *RoomAt(r);
      for (int e = 0; e < kDirectionCount; ++e) {
        int v = room.Exits[e];
        // An exit above 1000 shows a message, so 1005 needs message 5 to have a text. Below 1000,
        // anything past the highest room number leads nowhere.
        if (v > 1000 && !HasMessage(v - 1000))
          Say(RoomName(r) + ": the " + ExitName(e) + " exit shows message " + N(v - 1000) + ", which has no text");
        else if (v > s_.MaxRoom && v < 1000)
          Say(RoomName(r) + ": the " + ExitName(e) + " exit leads to " + N(v) + ", which is no room");
      }
      if (room.SpecialRoom != 0 && !IsRoom(room.SpecialRoom))
        Say(RoomName(r) + ": the special move leads to " + N(room.SpecialRoom) + ", which is no room");
      if (room.SpecialNoun != 0 && !IsNoun(room.SpecialNoun))
        Say(RoomName(r) + ": the special noun " + N(room.SpecialNoun) + " is no noun");
      // 0 and 1 are plain settings, lit and dark; only larger values name a thing that gives the
      // light.
      if (room.Light > 1 && !IsThing(room.Light))
        Say(RoomName(r) + ": the light comes from " + N(room.Light) + ", which is no thing");
    }
  }

  void Things() {
    for (int16 n : Nouns()) {
      About(Problem::Record, n);
      const NounRecord& noun = *NounAt(n);
      if (!IsPlace(noun.Location)) Say(ThingName(n) + ": the location " + N(noun.Location) + " names nothing");
      // A key of 0 means none, and the anchor noun and killing weapon work the same way. A
      // location has no such exception and is always tested.
      if (noun.Key != 0 && !IsNoun(noun.Key)) Say(ThingName(n) + ": the key " + N(noun.Key) + " is no noun");
      if (noun.AnchorNoun != 0 && !IsNoun(noun.AnchorNoun))
        Say(ThingName(n) + ": the anchor noun " + N(noun.AnchorNoun) + " is no noun");
    }
    for (int16 c : Creatures()) {
      About(Problem::Record, c);
      const CreatureRecord& creature = *CreatureAt(c);
      if (!IsPlace(creature.Location))
        Say(ThingName(c) + ": the location " + N(creature.Location) + " names nothing");
      if (creature.KillingWeapon != 0 && !IsNoun(creature.KillingWeapon))
        Say(ThingName(c) + ": the killing weapon " + N(creature.KillingWeapon) + " is no noun");
      if (creature.Gender > 2) Say(ThingName(c) + ": the gender " + N(creature.Gender) + " is none of 0, 1, 2");
    }
  }

  void Counts() {
    std::map<int, int> at;
    // Only nouns are tallied by where they are, so a creature standing in a room does not add to
    // the count expected there.
    for (int16 n : Nouns()) ++at[NounAt(n)->Location];
    // The lookup is tested first so that asking about an empty place does not add an entry to the
    // map.
    auto count = [&](int place) { return at.count(place) ? at[place] : 0; };
    auto compare = [&](const std::string& what, int held, int counted) {
      if (held != counted)
        Say(what + ": the count of things there is " + N(held) + ", but the locations give " + N(counted));
    };
    About(Problem::Game, 0);
    compare("carried", s_.CarriedCount, count(kCarried));
    compare("worn", s_.WornCount, count(kWorn));
    // The comma makes both calls one loop body, with About first so that a mismatch is filed under
    // this room.
    for (int16 r : plyx::Rooms()) About(Problem::Record, r), compare(RoomName(r), RoomAt(r)->ContentsCount, count(r));
    for (int16 n : Nouns()) About(Problem::Record, n), compare(ThingName(n), NounAt(n)->ContentsCount, count(n));
    for (int16 c : Creatures())
      About(Problem::Record, c), compare(ThingName(c), CreatureAt(c)->ContentsCount, count(c));
    About(Problem::Game, 0);
    if (s_.HasCommands && s_.CommandCount != static_cast<int>(t_.Commands.size()))
      Say("the game counts " + N(s_.CommandCount) + " commands but holds " + N(static_cast<int>(t_.Commands.size())));
  }

  void Range(const std::string& what, DescriptionRange r) {
    // A start below 1 marks a text that was not given, which is no problem.
    if (r.Start < 1) return;
    if (r.Lines < 0) Say(what + ": the text has " + N(r.Lines) + " lines");
    else if (long{r.Start} + r.Lines > descriptionRecords_)
      Say(what + ": the text runs to line " + N(r.Start + r.Lines - 1) + " of " + plyx::Session().BaseName + ".D$$, which has " +
          N(static_cast<int>(descriptionRecords_)) + " records");
  }

  void Texts() {
    About(Problem::Game, 0);
    Range("the introduction", t_.IntroText);
    for (int m = 1; m <= kMessageCount; ++m) About(Problem::Message, m), Range("message " + N(m), t_.MessageText[m]);
    for (int16 r : plyx::Rooms()) {
      About(Problem::Record, r);
      Range(RoomName(r) + " description", t_.RoomDescription[r]);
      // One table serves two purposes: under a room number it holds the help text, under a noun
      // number the noun's description.
      Range(RoomName(r) + " help", t_.HelpOrNounDescription[r]);
      Range(RoomName(r) + " special text", t_.RoomSpecial[r]);
    }
    for (int16 n : Nouns()) {
      About(Problem::Record, n);
      Range(ThingName(n) + " description", t_.HelpOrNounDescription[n]);
      Range(ThingName(n) + " push text", t_.NounPush[n]);
      Range(ThingName(n) + " pull text", t_.NounPull[n]);
      Range(ThingName(n) + " text", t_.NounText[n]);
      Range(ThingName(n) + " turn text", t_.NounTurn[n]);
      Range(ThingName(n) + " play text", t_.NounPlay[n]);
    }
    for (int16 c : Creatures())
      About(Problem::Record, c), Range(ThingName(c) + " description", t_.CreatureDescription[c]);
  }

  // A parameter that names nothing: a reason, or empty when it is fine.
  std::string ParamProblem(ParamKind kind, int v) const {
    switch (kind) {
      case ParamKind::Room: return IsRoom(v) ? "" : "no room";
      // This kind accepts 0 as well; a plain Room parameter is reported unless IsRoom accepts it.
      case ParamKind::RoomOrZero: return v == 0 || IsRoom(v) ? "" : "no room";
      case ParamKind::Thing: return IsThing(v) ? "" : "no noun or creature";
      case ParamKind::Creature: return IsCreature(v) ? "" : "no creature";
      case ParamKind::Place: return IsPlace(v) ? "" : "no place";
      case ParamKind::Message: return HasMessage(v) ? "" : "no message with a text";
      case ParamKind::Flag: return v >= 0 && v < kFlagCount ? "" : "no flag";
      case ParamKind::Counter: return v >= 0 && v < kCounterCount ? "" : "no counter";
      case ParamKind::Variable: return v >= 0 && v < kVariableCount ? "" : "no variable";
      case ParamKind::Question:
        // The range is tested before the table is read. "NONE" marks a question that was not
        // filled in, the value ParseGame gives them all at the start.
        return v >= 1 && v <= kQuestionCount && t_.Questions[v].str() != "NONE" ? "" : "no question";
      // Directions count from 1 in a parameter, though the exits of a room are indexed from 0.
      case ParamKind::Direction: return v >= 1 && v <= kDirectionCount ? "" : "no direction";
      case ParamKind::Number: return "";
    }
    return "";
  }

  // Walks a token list as the engine does, to its trailing empty slots.
  void Commands() {
    for (std::size_t i = 0; i < t_.Commands.size(); ++i) {
      const CommandRecord& c = t_.Commands[i];
      // A verb number from 2000 up marks the target of a redirection, whose token list is not
      // walked here.
      if (c.VerbNumber >= 2000) continue;
      About(Problem::Command, static_cast<int>(i + 1));
      const std::string where = "command " + N(static_cast<int>(i + 1)) + " (" + c.Verb.str() + " " +
                                c.Noun.str() + " " + c.Object.str() + ")";
      int pos = 0;
      // A single 0 may be a parameter or an empty slot, so the list is taken as ended only where
      // everything from here on is 0.
      auto restEmpty = [&](int from) {
        for (int k = from; k < kTokenSlots; ++k)
          if (c.Tokens[k] != 0) return false;
        return true;
      };
      while (pos < kTokenSlots && !restEmpty(pos)) {
        int t = c.Tokens[pos] & 0xFF;
        // NOT is a prefix: the walk moves on to the token it negates and checks that one as usual.
        // NOT or OR right after it cannot be negated, so it is reported and passed over.
        if (t == kTokenNot) {
          ++pos;
          if (pos >= kTokenSlots) break;
          t = c.Tokens[pos] & 0xFF;
          if (t == kTokenNot || t == kTokenOr) {
            Say(where + ": slot " + N(pos + 1) + " holds " + N(c.Tokens[pos]) + " after NOT, where a condition or action belongs");
            ++pos;
            continue;
          }
        }
        if (t > kLastToken) {
          Say(where + ": slot " + N(pos + 1) + " holds " + N(c.Tokens[pos]) + ", which is no token");
          // The number of parameters of an unknown token cannot be known, so the walk resumes at
          // the very next slot.
          ++pos;
          continue;
        }
        int n = TokenParameters(t);
        for (int p = 0; p < n; ++p) {
          int slot = pos + 1 + p;
          // Tested before the slot is read, since a token near the end of the list may want more
          // parameters than there are slots left.
          if (slot >= kTokenSlots) {
            Say(where + ": " + std::string(TokenByNumber(t)->Name) + " lacks its parameters past slot 30");
            break;
          }
          std::string problem = ParamProblem(ParameterKind(t, p), c.Tokens[slot]);
          if (!problem.empty())
            Say(where + ": " + std::string(TokenByNumber(t)->Name) + " names " + N(c.Tokens[slot]) + ", which is " + problem);
        }
        // The target of a Redirect is the record right after the command, recognised by its verb
        // number of 2000 or more.
        if (t == kTokenRedirect && (i + 1 >= t_.Commands.size() || t_.Commands[i + 1].VerbNumber < 2000))
          Say(where + ": Redirect is not followed by a redirection target");
        pos += n + 1;
        // An OR after a complete token only joins it to the next, so it is stepped over here and
        // not checked as a token.
        if (pos < kTokenSlots && (c.Tokens[pos] & 0xFF) == kTokenOr) ++pos;
      }
    }
  }

  void Containment() {
    auto locationOf = [](int n) -> int {
      if (NounAt(n)) return NounAt(n)->Location;
      if (CreatureAt(n)) return CreatureAt(n)->Location;
      return 0;
    };
    // Holds every member of a loop already told, so that a loop of three things gives one problem
    // and not three.
    std::set<int> reported;
    for (int first = 200; first <= 399; ++first) {
      if (!IsThing(first)) continue;
      std::set<int> seen{first};
      int at = locationOf(first);
      // The set of things seen ends the walk even when the loop does not include the first. With
      // 201 in 202, 202 in 203 and 203 in 202, the walk from 201 stops at 202 and reports nothing;
      // the walk from 202 reports the loop.
      while (IsThing(at) && !seen.count(at)) {
        seen.insert(at);
        at = locationOf(at);
      }
      if (at == first && !reported.count(first)) {
        About(Problem::Record, first);
        for (int n : seen) reported.insert(n);
        Say(ThingName(first) + " is inside itself: its locations lead back to it");
      }
    }
  }

  // A redirection that no condition guards, to commands that redirect in
  // turn without a condition, back to where it began: the engine would
  // run it for ever.
  void Redirections() {
    std::map<int, int> target;  // command index -> target key, unconditional ones
    // The last record is left out because a redirecting command needs one after it.
    for (std::size_t i = 0; i + 1 < t_.Commands.size(); ++i) {
      const CommandRecord& c = t_.Commands[i];
      if (c.VerbNumber >= 2000 || t_.Commands[i + 1].VerbNumber < 2000) continue;
      int pos = 0;
      bool guarded = false, redirects = false;
      while (pos < kTokenSlots) {
        int t = c.Tokens[pos] & 0xFF;
        if (t == kTokenRedirect) {
          redirects = true;
          break;
        }
        // Any condition, NOT or OR ahead of the Redirect counts as a guard, whatever it tests.
        // This errs towards silence: a condition that always holds hides a real loop.
        if (t <= kLastCondition || t == kTokenNot || t == kTokenOr) guarded = true;
        if (t > kLastToken) break;
        pos += TokenParameters(t) + 1;
      }
      // The target's verb number is its key plus 2000, so 2007 leads to key 7.
      if (redirects && !guarded) target[static_cast<int>(i)] = t_.Commands[i + 1].VerbNumber - 2000;
    }
    for (const auto& [start, key] : target) {
      std::set<int> keys;
      int at = start;
      for (;;) {
        int k = target.at(at);
        // The range test protects the verb tables below. A key met twice means the chain circles
        // without passing its start, and the search gives up there.
        if (k < 0 || k >= kCommandKeys || keys.count(k)) break;
        keys.insert(k);
        int next = -1;
        // The verb tables number commands from 1 with the last one included: first 5 and last 8
        // cover indexes 4 to 7. A first of 0 gives -1 and the loop does not run. Only the first
        // unguarded redirecting command under the key is followed.
        for (int j = t_.VerbFirstCommand[k] - 1; j >= 0 && j < t_.VerbLastCommand[k] && j < static_cast<int>(t_.Commands.size()); ++j)
          if (target.count(j)) {
            next = j;
            break;
          }
        if (next < 0) break;
        // Only a return to the very command the walk began with is reported, so each command on a
        // loop can be reported from its own start.
        if (next == start) {
          About(Problem::Command, start + 1);
          Say("command " + N(start + 1) + " redirects without a condition through " + N(static_cast<int>(keys.size())) +
              " key(s) back to itself");
          break;
        }
        at = next;
      }
    }
  }

  // The every-turn commands run before every command the player types; with
  // a redirection among them they may run again for every round the
  // redirection guard allows. Past this many tokens a turn is slow.
  static constexpr long kSlowEveryTurnTokens = 100000;
  void EveryTurnWork() {
    long tokens = 0;
    bool redirects = false;
    // Key 0 holds the every-turn commands. Both ends are clamped so that a bad table entry cannot
    // index outside the command list.
    const int last = std::min<int>(t_.VerbLastCommand[0], static_cast<int>(t_.Commands.size()));
    for (int k = std::max<int>(t_.VerbFirstCommand[0], 1); k <= last; ++k) {
      const CommandRecord& c = t_.Commands[static_cast<std::size_t>(k - 1)];
      if (c.VerbNumber >= 2000) continue;
      for (int pos = 0; pos < kTokenSlots;) {
        const int t = c.Tokens[static_cast<std::size_t>(pos)] & 0xFF;
        if (t > kLastToken) break;
        ++tokens;
        // A redirection or a stopping action ends the list, and so do
        // slots filled with 0 (a condition that never holds).
        if (t == kTokenRedirect) redirects = true;
        // One 0 alone does not end the count; the next slot must be 0 too, or be past the end.
        const bool zeros = t == 0 && (pos + 1 >= kTokenSlots || c.Tokens[static_cast<std::size_t>(pos + 1)] == 0);
        if (t == kTokenRedirect || t == kTokenKillPlayer || t >= kTokenEndCommand || zeros) break;
        pos += TokenParameters(t) + 1;
      }
    }
    // The worst case is the first pass plus every round the guard allows, each running all the
    // tokens counted.
    if (redirects) tokens *= kMaxRedirections + 1;
    About(Problem::Game, 0);
    // The total is a long, so it is capped at the largest 32-bit int before N takes it.
    if (tokens > kSlowEveryTurnTokens)
      Say("the every-turn commands may run " + N(static_cast<int>(std::min<long>(tokens, 2147483647L))) +
          " tokens before each command typed" + (redirects ? " (their redirections going round)" : "") +
          ": every turn may be slow");
  }

  const WorldState& s_ = State();
  const GameTables& t_ = Tables();
  long descriptionRecords_ = 0;
  std::vector<Problem> problems_;
  std::pair<Problem::Kind, int> subject_{Problem::Game, 0};
};

}  // namespace

// A new Checker for each call means that no findings carry over from an earlier one.
std::vector<Problem> CheckProblems() { return Checker().Run(); }

// Gives the same findings in the same order as text only, without the record each belongs to.
std::vector<std::string> CheckLoadedGame() {
  std::vector<std::string> lines;
  for (const Problem& p : CheckProblems()) lines.push_back(p.Text);
  return lines;
}

}  // namespace plyx::inspect
