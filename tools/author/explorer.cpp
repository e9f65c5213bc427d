// The breadth-first walk. Each state is a snapshot of the library layer;
// a move is a valid action followed by the replies its questions need
// (Return at a pause, yes and no, the numbers and answers the game's own
// commands test for). A new state is compared with the states of the same
// room, score and things' places, and merged with the one that holds the
// same world.
#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "api/game.h"
#include "database/world.h"
#include "engine/token_table.h"
#include "explorer.h"
#include "inspect/inspect.h"
#include "playing.h"

namespace plyx::author {
namespace {

// The index is the slot of a room's Exits and one less than the direction number a ChangeExit
// carries (its 1 is north here at 0), so these twelve names must keep their places.
constexpr const char* kDirections[] = {"north", "south", "east", "west", "northeast", "northwest",
                                       "southeast", "southwest", "up", "down", "enter", "exit"};
// Indexes into kDirections, each entry giving the way back: entry 4 (northeast) holds 7
// (southwest), and entry 7 holds 4 again. A change of order there has to be made here too.
constexpr int kOpposite[] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};
// Replies after one action before the move is given up as a loop of
// questions.
constexpr std::size_t kMostReplies = 4;
constexpr int kTokenInRoom = TokenNumber(Token::InRoom), kTokenGoToRoom = TokenNumber(Token::GoToRoom),
              kTokenAddPoints = TokenNumber(Token::AddPoints), kTokenNumberIs = TokenNumber(Token::NumberIs),
              kTokenAskNumber = TokenNumber(Token::AskNumber), kTokenAskQuestion = TokenNumber(Token::AskQuestion),
              kTokenChangeExit = TokenNumber(Token::ChangeExit);

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// The lines an explorer never types: they leave the game or touch files.
bool LeftOut(const std::string& line) {
  // With no space in the line, find gives npos and the whole line is taken as the verb. Only the
  // exact lower-case words match.
  const std::string verb = line.substr(0, line.find(' '));
  return verb == "quit" || verb == "save" || verb == "restore";
}

// One token with the two slots behind it. The slots are copied whether or not the token takes
// parameters, so p1 and p2 mean something only when the number is known to use them; otherwise
// they may hold the tokens that follow.
struct Action {
  int number, p1, p2;
};

// The actions of a meta-command that are not negated, in order.
std::vector<Action> ActionsOf(const CommandRecord& record) {
  std::vector<Action> tokens;
  // A Not covers just the token after it: for Not, A, B the result holds B alone. Conditions such
  // as InRoom are returned along with the real actions, and callers pick by number.
  bool negated = false;
  for (int pos = 0; pos < kTokenSlots;) {
    const int t = record.Tokens[pos] & 0xFF;
    if (t > kLastToken) break;
    const int p1 = pos + 1 < kTokenSlots ? record.Tokens[pos + 1] : 0;
    const int p2 = pos + 2 < kTokenSlots ? record.Tokens[pos + 2] : 0;
    if (t != kTokenNot && !negated) tokens.push_back({t, p1, p2});
    negated = t == kTokenNot;
    // The step skips a token's parameters, which would otherwise be read as tokens themselves.
    pos += 1 + TokenParameters(t);
  }
  return tokens;
}

// A meta-command as the author wrote it: its verb (a game verb by its
// first word) and noun.
std::string CommandName(const gamewriter::Game& game, const CommandRecord& record) {
  // The result is shown in the report and, lowered, also typed into the game by way of asking_, so
  // it has to stay a line the game can read. With synonyms " take get" and the noun LAMP it gives
  // "take LAMP"; a noun of ANY is dropped.
  std::string verb = record.Verb.str();
  if (verb == "ANY") return "every turn's command";
  const int v = gamewriter::VerbNumberOf(verb);
  if (v >= 0 && v < static_cast<int>(game.VerbSynonyms.size()) && game.VerbSynonyms[v]) {
    const std::string& words = *game.VerbSynonyms[v];
    const std::size_t start = words.find_first_not_of(' ');
    if (start != std::string::npos) verb = words.substr(start, words.find(' ', start) - start);
  }
  return verb + (record.Noun.str() == "ANY" ? "" : " " + record.Noun.str());
}

// The room the command's first InRoom names, 0 when it has none.
int RoomOfCommand(const CommandRecord& record) {
  // Because ActionsOf leaves out negated tokens, a command that tests for not being in room 5 is
  // not placed in room 5.
  for (const Action& token : ActionsOf(record))
    if (token.number == kTokenInRoom) return token.p1;
  return 0;
}

// One distinct world of the search, named elsewhere by its index in nodes_. The parent and lines
// record the first way in, while next holds the moves out, including those into states already
// known. bonus is kept so that a move can be measured against it. cut marks a state with some move
// not followed to its end, which bars it and its ancestors from counting as dead ends.
struct Node {
  int snapshot = 0;
  int parent = -1;
  Sequence lines;  // from the parent
  int depth = 0;
  int bonus = 0;
  int room = 0;
  bool expanded = false, cut = false, winsHere = false;
  std::vector<int> next;
};

// The search and what it gathers. Run fills the nodes and the sets, and Finish turns them into the
// report, so Run has to come first. The game, model, options and report are held by reference and
// must outlive the walk.
class Walk {
 public:
  Walk(api::Game& game, const gamewriter::Game& model, const ExploreOptions& options, Report& report)
      : game_(game), model_(model), options_(options), report_(report) {
    for (const gamewriter::CommandDef& command : model_.Commands)
      for (const Action& token : ActionsOf(command.Record)) {
        // The numbers that commands test for or ask about become the replies tried at a number
        // prompt.
        if (token.number == kTokenNumberIs) numbers_.insert(token.p1);
        if (token.number == kTokenAskNumber) numbers_.insert(token.p1);
      }
    // A line whose meta-command asks a question changes nothing until it
    // is answered, so the valid actions leave it out: typed as well.
    for (const gamewriter::CommandDef& command : model_.Commands) {
      const std::string name = CommandName(model_, command.Record);
      // ANY gives no words to type, and a name with an underscore is passed over as well.
      if (command.Record.Verb.str() == "ANY" || name.find('_') != std::string::npos) continue;
      for (const Action& token : ActionsOf(command.Record))
        if (token.number == kTokenAskNumber || token.number == kTokenAskQuestion) asking_.insert(Lowered(name));
    }
    for (std::size_t q = 1; q < model_.Answers.size(); ++q)
      if (!model_.Answers[q].empty() && model_.Answers[q] != "NONE") answers_.insert(model_.Answers[q]);
  }

  void Run(const Progress& progress) {
    const auto start = std::chrono::steady_clock::now();
    // The root has parent -1 and no lines, so paths begin at the first command. If its snapshot
    // fails, nodes_ stays empty and the loop below does nothing.
    AddState(-1, {}, game_.CurrentStatus());
    // nodes_ serves as the queue: Expand appends to it while the loop runs, so the size is read
    // afresh each time. States are handled in the order found, which keeps depth from ever falling
    // along the vector and makes the first path to anything the one with the fewest moves.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // The clock is read only between expansions, so a run can pass the limit by the time one
      // state takes.
      if (seconds > options_.maxSeconds) {
        report_.stoppedBy = "time";
        break;
      }
      Expand(static_cast<int>(i));
      if (progress && (i % 16 == 0 || i + 1 == nodes_.size()))
        progress(nodes_.size(), nodes_.back().depth, reached_.size(), best_);
    }
    // A full budget does not end the loop: the states already held are still expanded, and their
    // moves can still join known states. A stop by time keeps its own reason.
    if (report_.stoppedBy.empty() && full_) report_.stoppedBy = "states";
  }

  void Finish();

 private:
  Sequence PathTo(int node, const Sequence& more = {}) const {
    // The parts are gathered from the node up to the root and then joined in reverse. They point
    // into nodes_, which must not grow until the path is built.
    std::vector<const Sequence*> parts;
    for (int n = node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent)
      parts.push_back(&nodes_[static_cast<std::size_t>(n)].lines);
    Sequence path;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) path.insert(path.end(), (*part)->begin(), (*part)->end());
    path.insert(path.end(), more.begin(), more.end());
    return path;
  }

  void Note(const api::Status& status, const Sequence& path) {
    // insert tells whether the room is new, so only the first path to a room is kept, and that is
    // the shortest in moves.
    if (reached_.insert(status.room).second) roomPaths_[status.room] = path;
    for (const auto* list : {&status.carried, &status.worn, &status.things, &status.creatures})
      for (const api::Thing& thing : *list) seen_.insert(thing.number);
    for (const auto* list : {&status.carried, &status.worn})
      for (const api::Thing& thing : *list) taken_.insert(thing.number);
    // A tie keeps the earlier path. bestNoted_ lets the very first status in even when its score
    // is 0 or less, which best_ alone could not do.
    if (!bestNoted_ || status.score > best_) {
      best_ = status.score;
      bestPath_ = path;
      bestNoted_ = true;
    }
  }

  // A state key: equal worlds have equal keys.
  std::string KeyOfNow(const api::Status& status) {
    // Room 5 with score 10 and things at 3 and 0 gives "5/10,3,0". The key only narrows the
    // search; two worlds can share it and differ elsewhere, so AddState still compares snapshots.
    std::string key = std::to_string(status.room) + "/" + std::to_string(status.score);
    const api::World world = api::WorldNow();
    for (const auto* list : {&world.nouns, &world.creatures})
      for (const api::WorldThing& thing : *list) {
        key += "," + std::to_string(thing.location);
        // A side effect of making the key: each place where a thing stood in a room is remembered
        // for Finish, also for states that are then merged or refused.
        if (model_.Rooms.count(thing.location)) inRoom_.insert({thing.thing.number, thing.location});
      }
    return key;
  }

  // The state the game is in now, new or merged; -1 past the budget.
  int AddState(int parent, const Sequence& lines, const api::Status& status) {
    const std::string key = KeyOfNow(status);
    // Known worlds are looked for before the budget is tested, so a move back to one is still
    // recorded as a link once the budget is full.
    for (int other : buckets_[key])
      if (game_.SameWorldAsSnapshot(nodes_[static_cast<std::size_t>(other)].snapshot)) return other;
    if (nodes_.size() >= options_.maxStates) {
      full_ = true;
      return -1;
    }
    api::Result<int> snapshot = game_.TakeSnapshot();
    if (!snapshot.value) return -1;
    Node node;
    node.snapshot = *snapshot.value;
    node.parent = parent;
    node.lines = lines;
    node.depth = parent < 0 ? 0 : nodes_[static_cast<std::size_t>(parent)].depth + 1;
    node.bonus = State().BonusScore;
    node.room = status.room;
    // This may move the whole vector, so a Node reference taken before a call to AddState must not
    // be used after it; callers index nodes_ again.
    nodes_.push_back(node);
    const int id = static_cast<int>(nodes_.size()) - 1;
    buckets_[key].push_back(id);
    Note(status, PathTo(id));
    return id;
  }

  std::vector<std::string> Replies(api::Waiting waiting) const {
    switch (waiting) {
      case api::Waiting::Return: return {""};
      case api::Waiting::YesNo: return {"y", "n"};
      case api::Waiting::Number: {
        std::vector<std::string> replies;
        for (int n : numbers_) replies.push_back(std::to_string(n));
        // With no number to draw from the game, one reply is still tried so that the move can go
        // on.
        if (replies.empty()) replies.push_back("1");
        return replies;
      }
      case api::Waiting::Question: {
        std::vector<std::string> replies(answers_.begin(), answers_.end());
        replies.push_back("no");  // a wrong answer, unless it is one
        return replies;
      }
      default: return {};
    }
  }

  void Expand(int id) {
    Node& node = nodes_[static_cast<std::size_t>(id)];
    node.expanded = true;
    // ValidActions reads the game as it stands, so this state has to be put back first. Follow
    // restores it again for itself, since every line played changes the world.
    if (!game_.Restore(node.snapshot).value) return;
    api::Result<std::vector<api::ValidAction>> actions = game_.ValidActions();
    if (!actions.value) return;
    std::set<std::string> tried;
    for (const api::ValidAction& action : *actions.value) {
      if (LeftOut(action.line)) continue;
      // Remembered so that a line in asking_ which the game also offered is not followed twice.
      tried.insert(action.line);
      Follow(id, {action.line});
    }
    for (const std::string& line : asking_)
      if (!tried.count(line)) Follow(id, {line});
    // The snapshot stays: merging compares new states with it.
  }

  void Follow(int from, const Sequence& lines) {
    const Node& node = nodes_[static_cast<std::size_t>(from)];
    // Copied out now because the recursion and AddState below can grow nodes_ and leave the
    // reference dangling.
    const int bonusBefore = node.bonus;
    if (!game_.Restore(node.snapshot).value) return;
    api::Result<api::Answer> answer;
    // The whole sequence is replayed from the snapshot, and only the answer to its last line
    // counts. A question halfway needs no snapshot of its own.
    for (const std::string& line : lines) answer = game_.Play(line);
    if (!answer.value) return;
    const api::Status& status = answer.value->status;
    NotePoints(bonusBefore, State().BonusScore);
    // A move is counted where its replies end.
    if (status.waiting == api::Waiting::Ended) {
      ++report_.moves;
      Ended(from, lines, status);
      return;
    }
    if (status.waiting == api::Waiting::Command) {
      ++report_.moves;
      const int to = AddState(from, lines, status);
      if (to < 0) nodes_[static_cast<std::size_t>(from)].cut = true;
      else nodes_[static_cast<std::size_t>(from)].next.push_back(to);
      return;
    }
    // The action is itself one of the lines, so an action and four replies make five; if the game
    // still asks something other than a command then, the move is dropped.
    if (lines.size() > kMostReplies) {
      nodes_[static_cast<std::size_t>(from)].cut = true;
      return;
    }
    for (const std::string& reply : Replies(status.waiting)) {
      // Each reply branches into its own replay: "push button" at a yes or no becomes "push
      // button", "y" and "push button", "n", which may lead to different states.
      Sequence more = lines;
      more.push_back(reply);
      Follow(from, more);
    }
  }

  void Ended(int from, const Sequence& lines, const api::Status& status) {
    Note(status, PathTo(from, lines));
    std::string kind(api::NameOf(status.ending));
    std::vector<Ending>* list = status.ending == api::Ending::Won    ? &report_.wins
                                : status.ending == api::Ending::Died ? &report_.deaths
                                                                     : &report_.endings;
    // Set before the check for a known ending, so a second win in the same room still marks its
    // state as one that can win. An ended game gets no node, so the mark goes on the state the
    // move left.
    if (status.ending == api::Ending::Won) nodes_[static_cast<std::size_t>(from)].winsHere = true;
    // One of each kind and room: the first found is the shortest.
    for (const Ending& known : *list)
      if (known.kind == kind && known.room == status.room) return;
    list->push_back({kind, status.room, status.roomName, status.score, PathTo(from, lines)});
  }

  // Points a meta-command gave: its AddPoints matched by the rise of the
  // bonus score the move made.
  void NotePoints(int before, int after) {
    // A bonus going from 10 to 15 records 5, which Finish compares with the amounts in the
    // AddPoints tokens.
    if (after > before) earnedBonus_.insert(after - before);
  }

  api::Game& game_;
  const gamewriter::Game& model_;
  const ExploreOptions& options_;
  Report& report_;
  std::set<int> numbers_;
  std::set<std::string> answers_, asking_;
  std::vector<Node> nodes_;
  std::map<std::string, std::vector<int>> buckets_;
  bool full_ = false;
  std::set<int> reached_, seen_, taken_, earnedBonus_;
  std::set<std::pair<int, int>> inRoom_;
  std::map<int, Sequence> roomPaths_;
  int best_ = 0;
  bool bestNoted_ = false;
  Sequence bestPath_;
};

std::string Named(int number, const std::string& name) { return name + " (" + std::to_string(number) + ")"; }

void Walk::Finish() {
  report_.states = nodes_.size();
  for (const Node& node : nodes_) report_.depth = std::max(report_.depth, node.depth);
  report_.bestScore = best_;
  report_.bestScoreSequence = bestPath_;

  // Rooms, their exits and the ways into those never reached.
  std::map<int, std::vector<std::string>> waysIn;
  std::map<int, std::vector<RoomFound::Exit>> exits;
  for (const auto& [n, room] : model_.Rooms) {
    for (int e = 0; e < 12; ++e) {
      const int to = room.Record.Exits[static_cast<std::size_t>(e)];
      // An exit slot that holds no known room's number is no way anywhere.
      if (!model_.Rooms.count(to)) continue;
      waysIn[to].push_back("the exit " + std::string(kDirections[e]) + " from " + Named(n, room.Record.Name.str()));
      exits[n].push_back({kDirections[e], to, false});
    }
    const int special = room.Record.SpecialRoom;
    if (special != 0 && model_.Rooms.count(special)) exits[n].push_back({"special", special, false});
    if (special != 0 && model_.Rooms.count(special))
      waysIn[special].push_back(std::string(room.Record.SpecialNoun != 0 ? "the special noun's move" : "the magic word") +
                                " in " + Named(n, room.Record.Name.str()));
  }
  for (const gamewriter::CommandDef& command : model_.Commands) {
    // ChangeExit names a direction and a target but no starting room, so that is taken from the
    // command's InRoom; 0 stands for none.
    const int from = RoomOfCommand(command.Record);
    for (const Action& token : ActionsOf(command.Record)) {
      const std::string name = "the meta-command " + CommandName(model_, command.Record);
      if (token.number == kTokenGoToRoom && model_.Rooms.count(token.p1))
        waysIn[token.p1].push_back(name + " (GoToRoom)");
      // The range is tested before p1 - 1 is used as an index into the twelve directions.
      if (token.number == kTokenChangeExit && token.p1 >= 1 && token.p1 <= 12 && model_.Rooms.count(token.p2)) {
        const std::string there = model_.Rooms.count(from) ? " from " + Named(from, model_.Rooms.at(from).Record.Name.str()) : "";
        waysIn[token.p2].push_back(name + " (ChangeExit " + kDirections[token.p1 - 1] + there + ")");
        if (model_.Rooms.count(from)) {
          exits[from].push_back({kDirections[token.p1 - 1], token.p2, true});
          // The map gets both ways. ChangeExit 1 to room 7 in a command for room 3 adds north from
          // 3 to 7 and south from 7 to 3.
          exits[token.p2].push_back({kDirections[kOpposite[token.p1 - 1]], from, true});
          waysIn[from].push_back(name + " (ChangeExit, the way back)");
        }
      }
    }
  }
  for (const auto& [n, room] : model_.Rooms) {
    // Entries named "none" are left out of the report, here and among the things below.
    if (room.Record.Name.str() == "none") continue;
    RoomFound found{n, room.Record.Name.str(), reached_.count(n) > 0, {}, {}, exits[n]};
    // A reached room gets its path and an unreached one its possible ways in, never both.
    if (found.reached) found.shortest = roomPaths_[n];
    else found.waysIn = waysIn[n];
    report_.rooms.push_back(found);
  }

  // Things.
  auto addThing = [&](int n, const std::string& name, bool movable) {
    ThingFound thing{n, name, movable, seen_.count(n) > 0, taken_.count(n) > 0, false};
    // True when the thing stood, in some state met, in a room the walk entered at some time, even
    // if it was never seen there.
    for (const auto& [number, room] : inRoom_)
      if (number == n && reached_.count(room)) thing.inReachedRoom = true;
    report_.things.push_back(thing);
  };
  for (const auto& [n, noun] : model_.Nouns)
    if (noun.Record.Name.str() != "none") addThing(n, noun.Record.ShortDescription.str(), noun.Record.Movable);
  for (const auto& [n, creature] : model_.Creatures)
    if (creature.Record.Name.str() != "none") addThing(n, creature.Record.ShortDescription.str(), false);

  // Points never earned.
  for (const RoomFound& room : report_.rooms) {
    const int points = model_.Rooms.at(room.number).Record.Points;
    if (points > 0 && !room.reached)
      report_.unearned.push_back(std::to_string(points) + " for reaching the room " + Named(room.number, room.name));
  }
  for (const auto& [n, noun] : model_.Nouns)
    if (noun.Record.Points > 0 && !seen_.count(n))
      report_.unearned.push_back(std::to_string(noun.Record.Points) + " for the noun " + Named(n, Lowered(noun.Record.Name.str())) +
                                 ", never seen");
  for (const auto& [n, creature] : model_.Creatures)
    if (creature.Record.Points > 0 && !seen_.count(n))
      report_.unearned.push_back(std::to_string(creature.Record.Points) + " for the creature " +
                                 Named(n, Lowered(creature.Record.Name.str())) + ", never seen");
  for (const gamewriter::CommandDef& command : model_.Commands)
    for (const Action& token : ActionsOf(command.Record))
      if (token.number == kTokenAddPoints && token.p1 > 0 && !earnedBonus_.count(token.p1))
        report_.unearned.push_back(std::to_string(token.p1) + " by the meta-command " +
                                   CommandName(model_, command.Record) + " (AddPoints), never given");

  // Dead ends: states from which no win is reachable, where everything
  // below them was searched, under a state from which one is.
  const std::size_t count = nodes_.size();
  // The links turned round, so that a mark can be carried from a state to those that lead to it.
  std::vector<std::vector<int>> before(count);
  for (std::size_t i = 0; i < count; ++i)
    for (int next : nodes_[i].next) before[static_cast<std::size_t>(next)].push_back(static_cast<int>(i));
  // Marks every state from which a marked one can be reached. A state is queued only when first
  // marked, so loops in the graph and repeated links come to an end.
  auto spread = [&](std::vector<char>& marked) {
    std::deque<int> queue;
    for (std::size_t i = 0; i < count; ++i)
      if (marked[i]) queue.push_back(static_cast<int>(i));
    while (!queue.empty()) {
      const int n = queue.front();
      queue.pop_front();
      for (int b : before[static_cast<std::size_t>(n)])
        if (!marked[static_cast<std::size_t>(b)]) {
          marked[static_cast<std::size_t>(b)] = 1;
          queue.push_back(b);
        }
    }
  };
  std::vector<char> canWin(count), unsearched(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Both marks start at the states that hold the fact directly. After spreading, canWin means
    // that a win lies somewhere ahead, and unsearched that some way ahead was not followed, where
    // a win might still be.
    canWin[i] = nodes_[i].winsHere;
    unsearched[i] = !nodes_[i].expanded || nodes_[i].cut;
  }
  spread(canWin);
  spread(unsearched);
  // With no known win from the start, every state would look like a dead end, so nothing is
  // listed.
  report_.deadEndsSearched = count > 0 && canWin[0];
  if (!report_.deadEndsSearched) return;
  for (std::size_t i = 1; i < count; ++i) {
    const int parent = nodes_[i].parent;
    // Only the step that loses the game is reported. If state 0 can win, its child 3 cannot, and 5
    // is a child of 3, then 3 is listed and 5 is not, because its parent was lost already.
    if (canWin[i] || unsearched[i] || !canWin[static_cast<std::size_t>(parent)]) continue;
    // nodes_ is in breadth-first order, so the first dead end met in a room has the shortest path;
    // later ones only add to its count.
    auto known = std::find_if(report_.deadEnds.begin(), report_.deadEnds.end(),
                              [&](const DeadEnd& d) { return d.room == nodes_[i].room; });
    if (known != report_.deadEnds.end()) {
      ++known->states;
      continue;
    }
    report_.deadEnds.push_back({nodes_[i].room, model_.Rooms.count(nodes_[i].room) ? model_.Rooms.at(nodes_[i].room).Record.Name.str() : "",
                                PathTo(static_cast<int>(i)), 1});
  }
}

}  // namespace

bool Explore(const std::string& game, const ExploreOptions& options, const Progress& progress, Report& report,
             std::string& error) {
  report = Report{};
  report.seed = options.seed;
  report.maxStates = options.maxStates;
  report.maxSeconds = options.maxSeconds;
  // Made absolute before PlayDirectory changes the current directory, after which a relative path
  // would point elsewhere.
  const std::filesystem::path given = std::filesystem::absolute(game);
  // Declared before the opened game, so it is destroyed after it and the directory outlasts the
  // play.
  PlayDirectory directory;
  if (!directory.Made()) {
    error = "no scratch directory could be made to play in";
    return false;
  }
  std::string gamePath = CopyGameInto(given.string(), directory.Path());
  // When no file was copied, the game is opened by the path given, and any failure is then
  // reported by Open.
  if (gamePath.empty()) gamePath = given.string();
  api::Result<std::unique_ptr<api::Game>> opened = api::Game::Open(gamePath, options.seed);
  if (!opened.value) {
    error = opened.error;
    return false;
  }
  api::Game& played = **opened.value;
  // The world as loaded, before any line changes it.
  const gamewriter::Game model = inspect::ModelOfLoadedGame();
  report.game = model.Name;
  std::string opening;
  PlayToFirstCommand(played, opening);
  report.possibleScore = played.CurrentStatus().possibleScore;
  if (played.CurrentStatus().waiting != api::Waiting::Command) {
    error = "the game never waits for a command";
    return false;
  }
  Walk walk(played, model, options, report);
  walk.Run(progress);
  walk.Finish();
  return true;
}

std::string SequenceText(const Sequence& sequence) {
  std::string text;
  // An empty line, a bare Return, shows as a lone ">": "n", "", "y" becomes "> n > > y".
  for (const std::string& line : sequence) text += (text.empty() ? ">" : " >") + (line.empty() ? "" : " " + line);
  return text.empty() ? "(the start)" : text;
}

}  // namespace plyx::author
