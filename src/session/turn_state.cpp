/*
 * Keeps one shared turn state and resets it to its defaults.
 */
#include "session/turn_state.h"

namespace plyx {
namespace {
TurnState g_turn;
}  // namespace

TurnState& Turn() { return g_turn; }
void ResetTurn() { g_turn = TurnState{}; }

}  // namespace plyx
