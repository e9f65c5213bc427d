/*
 * Maps a parsed verb to the code that carries it out, through one constant table. FindBuiltInVerb
 * picks a row by verb and, where the row asks for it, by noun; the caller then reads needsNoun and
 * calls handle with the sentence's words. The handlers are plain function pointers, so the lambdas
 * capture nothing and merely pass on the words their verb uses. The work itself is mostly done by
 * the other verb files, and a new verb needs a row here to be found.
 */
#include "verbs/built_in_verbs.h"

#include "console/game_output.h"
#include "console/transcript.h"
#include "database/change_journal.h"
#include "database/world.h"
#include "saves/restore_game.h"
#include "saves/save_game.h"
#include "verbs/combat.h"
#include "verbs/confirm_quit.h"
#include "verbs/consumables.h"
#include "verbs/devices.h"
#include "verbs/dropping.h"
#include "verbs/inventory.h"
#include "verbs/locks.h"
#include "verbs/manipulation.h"
#include "verbs/movement.h"
#include "verbs/observation.h"
#include "verbs/opening.h"
#include "verbs/put.h"
#include "verbs/reading.h"
#include "verbs/room_view.h"
#include "verbs/score_report.h"
#include "verbs/taking.h"
#include "verbs/talking.h"
#include "verbs/wearing.h"

namespace plyx {
namespace {

using W = const VerbWords&;

// Rows that test this have a separate function for the ALL form. Others, such as EAT, DRINK and
// ATTACK, pass the word ALL on, and their functions deal with it themselves.
bool All(W w) { return w.noun == "ALL"; }

// LOOK describes the room afresh at the end of the turn.
void Look(W) {
  // Nothing is written here; only the room's Seen flag is cleared, through the journal, so that
  // UNDO can put it back. A room number without a record is passed over.
  if (RoomRecord* room = RoomAt(State().CurrentRoom)) Change(room->Seen, false);
}

// The light is tested before the noun is looked at, so in the dark the answer is the same whatever
// the player names, even a thing that does not exist.
void ExamineHere(W w) {
  if (RoomIsLit()) {
    DoExamine(w.noun);
    return;
  }
  const RoomRecord* room = RoomAt(State().CurrentRoom);
  // Only a Light of exactly 1 gives the pitch-black text; any other value, or a room without a
  // record, gives the vaguer one.
  GameWriteLine(room && room->Light == 1
                    ? "It's pitch black.  I can examine nothing, not even my hands."
                    : "For some reason, I can't see or examine anything here.");
}

// The verbs that need no noun come first: the dispatcher asks for a noun
// only when none of them took the words.
constexpr BuiltInVerb kVerbs[] = {
    {.name = "LOOK", .needsNoun = false, .handle = Look},
    {.name = "SCORE", .needsNoun = false, .handle = [](W) { ShowScoreReport(); }},
    {.name = "SHOW",
     .onlyNoun = "SCORE",
     .needsNoun = false,
     .handle = [](W) { ShowScoreReport(); }},
    {.name = "INVENTORY", .needsNoun = false, .handle = [](W) { DoInventory(); }},
    {.name = "HELP", .needsNoun = false, .handle = [](W) { DoHelp(); }},
    {.name = "WAIT", .needsNoun = false, .handle = [](W) { DoWait(); }},
    {.name = "SCRIPT", .needsNoun = false, .handle = [](W) { StartScript(); }},
    {.name = "UNSCRIPT", .needsNoun = false, .handle = [](W) { StopScript(); }},
    {.name = "YELL", .needsNoun = false, .handle = [](W) { DoYell(); }},
    {.name = "LIST_EXITS", .needsNoun = false, .handle = [](W) { ListExits(); }},
    {.name = "SHOW", .onlyNoun = "EXITS", .needsNoun = false, .handle = [](W) { ListExits(); }},
    {.name = "LIST", .onlyNoun = "EXITS", .needsNoun = false, .handle = [](W) { ListExits(); }},
    {.name = "VERBOSE", .needsNoun = false, .handle = [](W) { State().Verbose = true; }},
    {.name = "BRIEF", .needsNoun = false, .handle = [](W) { State().Verbose = false; }},
    {.name = "QUIT", .needsNoun = false, .handle = [](W) { ConfirmQuit(); }},
    // ATTACK and FIRE say themselves what they lack.
    {.name = "ATTACK",
     .needsNoun = false,
     .handle = [](W w) { DoAttack(w.noun, w.preposition, w.object); }},
    {.name = "FIRE",
     .needsNoun = false,
     .handle = [](W w) { DoShoot(w.noun, w.preposition, w.object); }},
    {.name = "SAVE", .needsNoun = false, .handle = [](W) { SaveGame(); }},
    {.name = "RESTORE", .needsNoun = false, .handle = [](W) { RestoreGame(DescribeRoom); }},
    {.name = "MAGIC_WORD", .needsNoun = false, .handle = [](W) { DoMagicWord(); }},

    {.name = "GET", .needsNoun = true, .handle = [](W w) { All(w) ? DoGetAll() : DoGet(w.noun); }},
    {.name = "WEAR",
     .needsNoun = true,
     .handle = [](W w) { All(w) ? DoWearAll() : DoWear(w.noun); }},
    {.name = "DROP",
     .needsNoun = true,
     .handle = [](W w) { All(w) ? DoDropAll() : DoDrop(w.noun); }},
    {.name = "REMOVE",
     .needsNoun = true,
     .handle = [](W w) { All(w) ? DoRemoveAll() : DoDrop(w.noun); }},
    {.name = "PUT",
     .needsNoun = true,
     .handle = [](W w) { DoPut(w.noun, w.preposition, w.object); }},
    {.name = "THROW",
     .needsNoun = true,
     .handle = [](W w) { DoThrow(w.noun, w.preposition, w.object); }},
    {.name = "TELL", .needsNoun = true, .handle = [](W w) { DoTell(w.noun, w.object); }},
    {.name = "ASK", .needsNoun = true, .handle = [](W w) { DoAsk(w.noun, w.object); }},
    {.name = "OPEN",
     .needsNoun = true,
     .handle = [](W w) { DoOpen(w.noun, w.preposition, w.object); }},
    {.name = "CLOSE", .needsNoun = true, .handle = [](W w) { DoClose(w.noun); }},
    {.name = "LOCK",
     .needsNoun = true,
     .handle = [](W w) { DoLock(w.noun, w.preposition, w.object); }},
    {.name = "UNLOCK",
     .needsNoun = true,
     .handle = [](W w) { DoUnlock(w.noun, w.preposition, w.object); }},
    {.name = "DRINK", .needsNoun = true, .handle = [](W w) { DoDrink(w.noun); }},
    {.name = "EAT", .needsNoun = true, .handle = [](W w) { DoEat(w.noun); }},
    {.name = "READ", .needsNoun = true, .handle = [](W w) { DoRead(w.noun); }},
    {.name = "EXAMINE", .needsNoun = true, .handle = ExamineHere},
    {.name = "TURN",
     .needsNoun = true,
     .handle = [](W w) { DoTurn(w.noun, w.preposition, w.object); }},
    {.name = "PUSH",
     .needsNoun = true,
     .handle = [](W w) { DoPush(w.noun, w.preposition, w.object); }},
    {.name = "PULL",
     .needsNoun = true,
     .handle = [](W w) { DoPull(w.noun, w.preposition, w.object); }},
    {.name = "PLAY", .needsNoun = true, .handle = [](W w) { DoPlay(w.noun); }},
    {.name = "CHANGE_LOCATIONS",
     .needsNoun = true,
     .handle = [](W w) { DoChangeLocations(w.noun); }},
    {.name = "LIGHT", .needsNoun = true, .handle = [](W w) { DoLight(w.noun); }},
    {.name = "EXTINGUISH", .needsNoun = true, .handle = [](W w) { DoExtinguish(w.noun); }},
};

}  // namespace

// The span views a constant table that lasts as long as the program, so it may be kept. A name can
// occur twice, as SHOW does, once for each noun it takes.
std::span<const BuiltInVerb> BuiltInVerbs() { return kVerbs; }

// SHOW EXITS passes over the first SHOW row, which wants SCORE, and takes the later one. The
// result points into the table, so the caller must not free it.
const BuiltInVerb* FindBuiltInVerb(std::string_view verb, std::string_view noun) {
  // The first match wins: a row for any noun placed above a row of the same name with onlyNoun
  // would hide it.
  for (const BuiltInVerb& v : kVerbs)
    if (v.name == verb && (v.onlyNoun.empty() || v.onlyNoun == noun)) return &v;
  // This is also the result for a known verb with the wrong noun, such as LIST LAMP. A missing
  // noun is no failure here: GET alone still gives its row, and needsNoun tells the caller to ask.
  return nullptr;
}

}  // namespace plyx
