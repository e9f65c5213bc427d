/*
 * Builds the source text of a game that makes one turn as costly as possible, streaming the room,
 * nouns, creatures and commands in that order into one string. The caller has it written to game
 * files; nothing is kept between calls.
 */
#include "worst_turn_game.h"

#include <sstream>

#include "database/verb_table.h"
#include "database/world.h"

namespace plyx::bench {
namespace {

constexpr int kFirstNoun = 200, kLastNoun = 299;
constexpr int kFirstCreature = 300, kLastCreature = 399;
// The closing keyrange ends at a literal 400, so changing this count means changing that too. One
// pass over these commands holds 398 * 15 = 5970 questions.
constexpr int kAskingCommands = 398;
constexpr int kQuestionsPerCommand = 15;

// The key is the verb's index in the table, or -1 when no entry is WAIT; the caller writes it
// unchecked.
int WaitKey() {
  for (int i = 0; i < kVerbCount; ++i)
    if (FixedVerbName(i) == "WAIT") return i;
  return -1;
}

}  // namespace

std::string WorstTurnSource(WorstQuestion question, bool loop, const std::string& name) {
  std::ostringstream out;
  out << "game " << name << "\nstart r2\ntreasure r2\n";
  out << "room r2 2\n  name The Busy Room\n  description\n  | Nothing happens here, slowly.\n";
  for (int n = kFirstNoun; n <= kLastNoun; ++n) {
    out << "noun n" << n << ' ' << n << "\n  name GEM" << n << "\n  short a gem\n"
        << "  openable\n  open\n  points 1\n  weight 1\n";
    // n201 lies in n200 and so on up to n299 in n298; with loop, n200 lies in n299, so no noun
    // lies in the room.
    if (n > kFirstNoun)
      out << "  location n" << n - 1 << '\n';
    else if (loop)
      out << "  location n" << kLastNoun << '\n';
    else
      out << "  location r2\n";
  }
  for (int c = kFirstCreature; c <= kLastCreature; ++c)
    out << "creature c" << c << ' ' << c << "\n  name IMP" << c << "\n  short an imp\n"
        << "  points 1\n  location n" << kLastNoun << '\n';
  for (int k = 0; k < kAskingCommands; ++k) {
    out << "command ANY\n";
    for (int q = 0; q < kQuestionsPerCommand; ++q) {
      switch (question) {
        case WorstQuestion::Score: out << "  ScoreAbove -32768\n"; break;
        case WorstQuestion::Load: out << "  LoadAbove -32768\n"; break;
        case WorstQuestion::DeepThing: out << "  ThingNowhere n" << kLastNoun << '\n'; break;
      }
    }
  }
  out << "command ANY\n  ClearFlag 5\n  Redirect\n  redirect ANY\n";
  // WAIT's own range: the sentence pass of a WAIT goes through them all too.
  out << "keyrange " << WaitKey() << " 1 400\n";
  return out.str();
}

}  // namespace plyx::bench
