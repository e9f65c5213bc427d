// The built-in verb handlers that the dispatcher reaches and that other
// parts of the game provide: taking and wearing, containers and locks,
// consumables and lights, manipulation, creatures and combat. Each word is
// the parsed word in upper case.
#pragma once
#include <string_view>

namespace plyx {

// Taking, dropping, wearing and the inventory.
void DoInventory();
void DoGet(std::string_view noun);
void DoGetAll();
void DoWear(std::string_view noun);
void DoWearAll();
void DoDrop(std::string_view noun);
void DoDropAll();
void DoRemoveAll();

// Doors, containers and locks.
void DoPut(std::string_view noun, std::string_view preposition, std::string_view object);
void DoOpen(std::string_view noun, std::string_view preposition, std::string_view object);
void DoClose(std::string_view noun);
void DoLock(std::string_view noun, std::string_view preposition, std::string_view object);
void DoUnlock(std::string_view noun, std::string_view preposition, std::string_view object);

// Consumables and devices.
void DoDrink(std::string_view noun);
void DoEat(std::string_view noun);
void DoRead(std::string_view noun);
void DoLight(std::string_view noun);
void DoExtinguish(std::string_view noun);

// Manipulation.
void DoTurn(std::string_view noun, std::string_view preposition, std::string_view object);
void DoPush(std::string_view noun, std::string_view preposition, std::string_view object);
void DoPull(std::string_view noun, std::string_view preposition, std::string_view object);
void DoPlay(std::string_view noun);
void DoChangeLocations(std::string_view noun);

// Creatures and combat.
void DoAttack(std::string_view noun, std::string_view preposition, std::string_view object);
void DoShoot(std::string_view noun, std::string_view preposition, std::string_view object);
void DoThrow(std::string_view noun, std::string_view preposition, std::string_view object);
void DoTell(std::string_view noun, std::string_view object);
void DoAsk(std::string_view noun, std::string_view object);

}  // namespace plyx
