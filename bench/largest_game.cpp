/*
 * Builds the source text of a game that fills the room, noun and creature ranges, then has it
 * written to disk and loaded for the benchmarks. LargestGameSource streams the sections into one
 * string, and each helper adds its own records to that stream. The records refer to one another by
 * number, so a range changed in one place must still fit the others. LoadLargestGame writes the
 * files until that has succeeded once, and resets the game state before each load.
 */
#include "largest_game.h"

#include <sstream>

#include "console/game_output.h"
#include "database/loader.h"
#include "database/verb_table.h"
#include "database/world.h"
#include "parser/sentence.h"
#include "session/turn_state.h"
#include "support/scratch_dir.h"

namespace plyx::bench {
namespace {

// Two letters per number, so that every name is a distinct word.
std::string Letters(int index) {
  // The letters count in base 26: 0 gives AA, 27 gives BB and 99 gives DV. Names would repeat from
  // 676 on, well above the indexes used here.
  return {static_cast<char>('A' + index / 26 % 26), static_cast<char>('A' + index % 26)};
}

// A text line of exactly 80 characters (a source line holds the marker
// "| " before it).
std::string FullLine(std::string start) {
  const std::string filler = " and the walls go on and on, stone after stone after stone";
  while (start.size() < 80) start += filler;
  // The loop may overshoot, so the cut sets the length. A start longer than 80 would lose its end;
  // the longest room line, in hall 199, is 70 characters before filling, so its markers stay
  // whole.
  return start.substr(0, 80);
}

void Text(std::ostream& out, const std::string& what, int lines) {
  for (int i = 1; i <= lines; ++i)
    out << "| " << FullLine(what + " line " + std::to_string(i)) << '\n';
}

void Rooms(std::ostream& out) {
  for (int r = kFirstRoom; r <= kLastRoom; ++r) {
    out << "room r" << r << ' ' << r << '\n'
        << "  name Hall of Many Echoes No. " << r << '\n';
    // The rooms form a straight line from r2 to r199, and each end leaves out the exit that would
    // name an undeclared room.
    if (r < kLastRoom) out << "  north r" << r + 1 << '\n';
    if (r > kFirstRoom) out << "  south r" << r - 1 << '\n';
    out << "  east message 1\n  west message 2\n  points 1\n";
    out << "  description\n";
    // Every line holds markers to fill in: variables, counters and the
    // words of the command.
    for (int i = 1; i <= kRoomDescriptionLines; ++i)
      out << "| " << FullLine("Hall " + std::to_string(r) + ": #VAR" + std::to_string(i % 26) +
                              "# steps, #CTR" + std::to_string(i % 26) +
                              "# turns, you $VERB$ the $NOUN$, line " + std::to_string(i))
          << '\n';
    out << "  help\n";
    Text(out, "Help for hall " + std::to_string(r), 3);
    out << "  special\n";
    Text(out, "Something special in hall " + std::to_string(r), 3);
  }
}

void Nouns(std::ostream& out) {
  for (int n = kFirstNoun; n <= kLastNoun; ++n) {
    // Counting from 0 makes noun 200 GEMAA, and lets MetaCommands name noun 200 + k as GEM plus
    // Letters(k).
    const int i = n - kFirstNoun;
    // A weight of 1 each makes the carried total equal the number of nouns, 100, which the weight
    // benchmark checks.
    out << "noun n" << n << ' ' << n << '\n'
        << "  name GEM" << Letters(i) << '\n'
        << "  short a small polished gem of the old hoard, number " << n << '\n'
        << "  adjective SHINY\n"
        << "  synonyms STONE" << Letters(i) << " JEWEL" << Letters(i) << '\n'
        << "  weight 1\n  size 1\n  movable\n  readable\n  pushable\n  points 2\n";
    // Nouns 200 to 239 lie in r2, 240 lies in r199, 241 lies in n240 and so on up to 299 in n298,
    // a chain of 60. With its head in the last room, the chain stays out of reach of GET ALL in
    // the start room, which must take exactly 40 things.
    if (n < kFirstContainer)
      out << "  location r" << kFirstRoom << '\n';
    else if (n == kFirstContainer)
      out << "  location r" << kLastRoom << "\n  openable\n  open\n";
    else
      out << "  location n" << n - 1 << "\n  openable\n  open\n";
    for (const char* kind : {"description", "push", "pull", "text", "turn", "play"}) {
      out << "  " << kind << '\n';
      Text(out, std::string("The ") + kind + " text of gem " + std::to_string(n), 4);
    }
  }
}

void Creatures(std::ostream& out) {
  for (int c = kFirstCreature; c <= kLastCreature; ++c) {
    const int i = c - kFirstCreature;
    out << "creature c" << c << ' ' << c << '\n'
        << "  name IMP" << Letters(i) << '\n'
        << "  short A small grey imp, number " << c << ", watches you closely.\n"
        << "  adjective GREY\n"
        << "  location r" << kFirstRoom << '\n'
        << "  follows\n  gender male\n  description\n";
    Text(out, "Imp " + std::to_string(c) + " looks back at you", 4);
  }
}

// Every-turn commands, and commands under the verbs the benchmarks type,
// each of whose first condition fails: they are looked at on every turn
// and leave the turn's outcome alone.
void MetaCommands(std::ostream& out) {
  const char* verbs[] = {"ANY", "LOOK", "GET", "DROP", "NORTH", "SOUTH", "DUMMY_VERB1", "PUSH"};
  for (int k = 0; k < kMetaCommands; ++k) {
    // The 8 is the length of verbs and must follow it; each verb gets 50 of the 400 commands.
    const std::string verb = verbs[k % 8];
    out << "command " << verb;
    // k = 3 gives DROP GEMAD, while k = 24 falls on ANY and gets no noun.
    if (verb != "ANY" && k % 3 == 0) out << " GEM" << Letters(k % 100);
    // InRoom fails because the benchmark rounds stay in r2 and r3. The remainders keep nouns
    // within 200 to 299 and messages within 1 to 250.
    out << '\n'
        << "  InRoom r" << kLastRoom << '\n'
        << "  ThingCarried n" << kFirstNoun + k % 100 << '\n'
        << "  FlagOff " << k % 256 << '\n'
        << "  SetFlag " << k % 256 << '\n'
        << "  ShowMessage " << 1 + k % 250 << '\n'
        << "  DoneWithTurn\n";
  }
}

}  // namespace

const char* LargestGameName() { return "HUGE"; }

std::string LargestGameSource() {
  std::ostringstream out;
  // The r2 here is kFirstRoom spelled out, so the two must change together.
  out << "game " << LargestGameName() << "\nstart r2\ntreasure r2\nresurrection r2\n"
      << "lives 3\nmaxscore 1000\n";
  out << "title\n| COLORS WHITE YELLOW BLUE\n| THE HUGE GAME\n| END OF FILE\n";
  out << "instructions\n";
  Text(out, "Instructions", 20);
  out << "| END OF FILE\n";
  out << "intro\n";
  Text(out, "The introduction", 20);
  for (int q = 1; q <= 25; ++q)
    out << "question " << q << " What is the answer to riddle " << q << "?\n"
        << "answer " << q << " ANSWER" << Letters(q) << '\n';
  for (int v = 1; v <= 20; ++v) out << "verb DUMMY_VERB" << v << " RUB" << Letters(v) << '\n';
  // ShowMessage in MetaCommands counts on all 250 numbers being declared.
  for (int m = 1; m <= 250; ++m) {
    out << "message m" << m << ' ' << m << '\n';
    Text(out, "Message " + std::to_string(m) + " #VAR1# $NOUN$", 3);
  }
  Rooms(out);
  Nouns(out);
  Creatures(out);
  MetaCommands(out);
  return out.str();
}

bool LoadLargestGame(std::string& error) {
  // Lives as long as the program, so the files are written only once.
  static test_support::ScratchDirectory directory;
  static bool written = false;
  if (!written) {
    if (!test_support::WriteGameHere(LargestGameSource(), error)) return false;
    // Set only after a successful write, so a failed one is tried again on the next call.
    written = true;
  }
  // Benchmarks move things and the player, so the old state is cleared before LoadGame fills it
  // again.
  ResetWorld();
  ResetSentence();
  ResetTurn();
  InitVerbTable();
  OpenGameOutput();
  return LoadGame(LargestGameName(), error);
}

}  // namespace plyx::bench
