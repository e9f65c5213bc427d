// The explorer's report as text, as JSON, and its wins as walkthrough
// files that plyx-test plays.
#include <nlohmann/json.hpp>

#include "explorer.h"

namespace plyx::author {
namespace {

std::string Named(int number, const std::string& name) { return name + " (" + std::to_string(number) + ")"; }

// Only "states" and "time" count as a cut search. Any other stoppedBy, the empty one included, is
// told as a complete search, so a new reason for stopping needs its own branch here.
std::string Searched(const Report& report) {
  if (report.stoppedBy == "states")
    return "stopped at the budget of " + std::to_string(report.maxStates) + " states: what follows holds for the part searched";
  // The cast drops the fraction, so a budget of 2.5 seconds reads as 2 in the text. ReportJson
  // writes the value uncut.
  if (report.stoppedBy == "time")
    return "stopped at the budget of " + std::to_string(static_cast<long>(report.maxSeconds)) +
           " seconds: what follows holds for the part searched";
  return "every state reached was searched";
}

// The title is also a switch: the kind is put before an ending only when the title is exactly
// "Other endings". Whoever rewords that heading in ReportText must reword it here too, or the
// kinds vanish from the list.
void Endings(std::string& out, const std::string& title, const std::vector<Ending>& list) {
  out += "\n" + title + " (" + std::to_string(list.size()) + "):\n";
  for (const Ending& ending : list)
    out += "  " + (title == "Other endings" ? ending.kind + " " : std::string()) + "in " +
           Named(ending.room, ending.roomName) + ", score " + std::to_string(ending.score) + ": " +
           SequenceText(ending.shortest) + "\n";
}

// The parentheses matter: with braces the library may take the sequence as one element of a
// further array.
nlohmann::json Lines(const Sequence& sequence) { return nlohmann::json(sequence); }

nlohmann::json EndingsJson(const std::vector<Ending>& list) {
  // Starting from array() makes an empty list come out as [], where a default json value would
  // come out as null.
  nlohmann::json out = nlohmann::json::array();
  for (const Ending& e : list)
    out.push_back({{"kind", e.kind}, {"room", e.room}, {"room_name", e.roomName}, {"score", e.score},
                   {"lines", Lines(e.shortest)}});
  return out;
}

}  // namespace

std::string ReportText(const Report& report) {
  std::string out = "Explored " + report.game + " from its first command with the seed " + std::to_string(report.seed) +
                    ": " + std::to_string(report.states) + " states, " + std::to_string(report.moves) +
                    " moves, depth " + std::to_string(report.depth) + "; " + Searched(report) + ".\n";
  std::size_t reached = 0;
  // The flag adds 0 or 1, so the sum is the number of rooms reached. The second heading takes its
  // count by subtraction from the same sum.
  for (const RoomFound& room : report.rooms) reached += room.reached;
  out += "\nRooms reached (" + std::to_string(reached) + " of " + std::to_string(report.rooms.size()) + "):\n";
  for (const RoomFound& room : report.rooms)
    if (room.reached) out += "  " + Named(room.number, room.name) + ": " + SequenceText(room.shortest) + "\n";
  out += "\nRooms never reached (" + std::to_string(report.rooms.size() - reached) + "):\n";
  for (const RoomFound& room : report.rooms) {
    if (room.reached) continue;
    out += "  " + Named(room.number, room.name) + ": ";
    if (room.waysIn.empty()) out += "no exit or meta-command leads into it\n";
    else {
      out += "the ways in are\n";
      for (const std::string& way : room.waysIn) out += "    " + way + "\n";
    }
  }
  // The heading carries the count, which is known only after the pass, so the lines gather in a
  // string of their own and follow it. The auto parameter lets each call below bring its own
  // lambda as the test.
  auto things = [&](const std::string& title, auto wanted) {
    std::string list;
    std::size_t count = 0;
    for (const ThingFound& thing : report.things)
      if (wanted(thing)) {
        list += "  " + Named(thing.number, thing.name) + "\n";
        ++count;
      }
    out += "\n" + title + " (" + std::to_string(count) + "):\n" + list;
  };
  things("Things never seen", [](const ThingFound& t) { return !t.seen; });
  // Things that cannot be moved are left out, as they would otherwise stand here in each report
  // without telling anything.
  things("Things never taken (of those that can be)", [](const ThingFound& t) { return t.movable && !t.taken; });
  things("Things never in a room reached", [](const ThingFound& t) { return !t.inReachedRoom; });

  out += "\nBest score: " + std::to_string(report.bestScore) + " of a possible " + std::to_string(report.possibleScore) +
         ": " + SequenceText(report.bestScoreSequence) + "\n";
  // With a best score of 110 and a possible 100 this line is added; equal scores add nothing.
  if (report.bestScore > report.possibleScore)
    out += "  The score rises above the possible score: points are given again and again.\n";
  out += "\nPoints never earned (" + std::to_string(report.unearned.size()) + "):\n";
  for (const std::string& points : report.unearned) out += "  " + points + "\n";

  Endings(out, "Wins", report.wins);
  Endings(out, "Deaths", report.deaths);
  Endings(out, "Other endings", report.endings);

  out += "\nDead ends, states from which no win can be reached (" + std::to_string(report.deadEnds.size()) + "):\n";
  // Without this line the 0 in the heading would read as a game free of dead ends, when the search
  // for them was not made.
  if (!report.deadEndsSearched) out += "  (no win was found, so none are told)\n";
  for (const DeadEnd& dead : report.deadEnds)
    out += "  in " + Named(dead.room, dead.roomName) + " (" + std::to_string(dead.states) +
           (dead.states == 1 ? " state" : " states") + "): " + SequenceText(dead.shortest) + "\n";
  return out;
}

std::string ReportJson(const Report& report) {
  nlohmann::json rooms = nlohmann::json::array(), things = nlohmann::json::array(), dead = nlohmann::json::array();
  for (const RoomFound& room : report.rooms) {
    // A room has either "lines" (reached) or "ways_in" (not reached), never both, so a reader of
    // the JSON must look at "reached" before asking for one of them.
    nlohmann::json r = {{"number", room.number}, {"name", room.name}, {"reached", room.reached}};
    if (room.reached) r["lines"] = Lines(room.shortest);
    else r["ways_in"] = room.waysIn;
    rooms.push_back(r);
  }
  for (const ThingFound& t : report.things)
    things.push_back({{"number", t.number}, {"name", t.name}, {"movable", t.movable}, {"seen", t.seen},
                      {"taken", t.taken}, {"in_reached_room", t.inReachedRoom}});
  for (const DeadEnd& d : report.deadEnds)
    dead.push_back({{"room", d.room}, {"room_name", d.roomName}, {"states", d.states}, {"lines", Lines(d.shortest)}});
  // A braced list whose items are pairs beginning with a string becomes an object. The library
  // keeps object keys sorted, so the output follows the alphabet and not the order written here.
  // An empty stoppedBy turns into null, which tells a finished search from one cut short.
  nlohmann::json out = {
      {"game", report.game},
      {"seed", report.seed},
      {"budget", {{"states", report.maxStates}, {"seconds", report.maxSeconds}}},
      {"states", report.states},
      {"moves", report.moves},
      {"depth", report.depth},
      {"stopped_by", report.stoppedBy.empty() ? nlohmann::json(nullptr) : nlohmann::json(report.stoppedBy)},
      {"rooms", rooms},
      {"things", things},
      {"best_score", {{"score", report.bestScore}, {"possible", report.possibleScore},
                      {"lines", Lines(report.bestScoreSequence)}}},
      {"points_never_earned", report.unearned},
      {"wins", EndingsJson(report.wins)},
      {"deaths", EndingsJson(report.deaths)},
      {"endings", EndingsJson(report.endings)},
      {"dead_ends_searched", report.deadEndsSearched},
      {"dead_ends", dead},
  };
  // dump throws on strings that are not valid UTF-8, so names and typed lines must be UTF-8 when
  // they get here.
  return out.dump(2) + "\n";
}

// The text keeps to what ParseWalkthrough reads. The seed must stand before the first ">" line,
// since after it the parser would take "seed: 7" for a text the answer must hold. An empty typed
// line is written as a lone ">", which reads back as a step with nothing typed.
std::string WinWalkthrough(const Report& report, const Ending& win) {
  std::string out = "# A win of " + report.game + " found by plyx-explore: the shortest way into " +
                    Named(win.room, win.roomName) + ".\n";
  out += "seed: " + std::to_string(report.seed) + "\n";
  // Each line but the last leaves the game going: the next line would
  // find it ended otherwise.
  for (const std::string& line : win.shortest) out += line.empty() ? ">\n" : "> " + line + "\n";
  // Checks belong to the step above them, so these three judge the state after the last typed
  // line. If the sequence is empty they become checks on the opening.
  out += "= won\n= room " + std::to_string(win.room) + "\n= score " + std::to_string(win.score) + "\n";
  return out;
}

}  // namespace plyx::author
