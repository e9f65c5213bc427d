// Handlers whose verbs are not built yet. Each does nothing and prints
// nothing, so that a command reaching it passes quietly; the file that
// builds a handler takes its definition out of here.
#include "verbs/handlers.h"

namespace plyx {

void DoDrink(std::string_view) {}
void DoEat(std::string_view) {}
void DoRead(std::string_view) {}
void DoLight(std::string_view) {}
void DoExtinguish(std::string_view) {}

void DoTurn(std::string_view, std::string_view, std::string_view) {}
void DoPush(std::string_view, std::string_view, std::string_view) {}
void DoPull(std::string_view, std::string_view, std::string_view) {}
void DoPlay(std::string_view) {}
void DoChangeLocations(std::string_view) {}

void DoAttack(std::string_view, std::string_view, std::string_view) {}
void DoShoot(std::string_view, std::string_view, std::string_view) {}
void DoThrow(std::string_view, std::string_view, std::string_view) {}
void DoTell(std::string_view, std::string_view) {}
void DoAsk(std::string_view, std::string_view) {}

}  // namespace plyx
