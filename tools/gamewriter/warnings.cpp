/*
 * Looks through a parsed game for things that are valid but will probably surprise the author, and
 * returns them as warnings. Nouns are checked first, by their adjectives. Then each command's
 * token list is unpacked by TokensOf, and GuardsItself decides whether points it gives could be
 * earned again and again. Warnings about nouns therefore come before those about commands.
 */
#include "warnings.h"

#include <set>

#include "engine/token_table.h"

namespace plyx::gamewriter {
namespace {

// A token of a command's list and its first parameter.
struct Slot {
  // P1 is 0 when the token sits in the last slot and nothing can follow it.
  int Number, P1;
};

std::vector<Slot> TokensOf(const CommandRecord& record) {
  std::vector<Slot> tokens;
  // Each step passes over the token's parameters, so that a parameter is not read as a token. The
  // token number is the low byte of its slot, and a number above kLastToken ends the list.
  for (int pos = 0; pos < kTokenSlots;) {
    const int t = record.Tokens[pos] & 0xFF;
    if (t > kLastToken) break;
    tokens.push_back({t, pos + 1 < kTokenSlots ? record.Tokens[pos + 1] : 0});
    pos += 1 + TokenParameters(t);
  }
  return tokens;
}

bool Among(int token, std::initializer_list<Token> tokens) {
  for (Token t : tokens)
    if (TokenNumber(t) == token) return true;
  return false;
}

// The command changes something its own conditions test, so that it
// cannot run the same way twice: a flag, counter or variable it tests and
// sets, a thing it tests and moves, the noun typed it tests and moves; or
// it ends the game or the player's life.
bool GuardsItself(const std::vector<Slot>& tokens) {
  using T = Token;
  // These hold what the conditions read so far have tested. An action counts only when its
  // condition stands earlier in the list: FlagOff 5, AddPoints 10, SetFlag 5 guards itself, but
  // with SetFlag 5 ahead of FlagOff 5 it does not.
  std::set<int> flags, counters, variables, things;
  // The typed noun has no number in the token, so having tested it at all is enough.
  bool noun = false;
  for (const Slot& t : tokens) {
    if (t.Number <= kLastCondition) {
      if (Among(t.Number, {T::FlagOn, T::FlagOff})) flags.insert(t.P1);
      if (TokenBetween(t.Number, T::CounterIs, T::CounterBelow)) counters.insert(t.P1);
      if (TokenBetween(t.Number, T::VariableIs, T::VariableBelowRandom)) variables.insert(t.P1);
      if (TokenBetween(t.Number, T::ThingPresent, T::ThingMovable)) things.insert(t.P1);
      if (TokenBetween(t.Number, T::NounPresent, T::NounWeightBelow)) noun = true;
      continue;
    }
    if (Among(t.Number, {T::KillPlayer, T::WinGame, T::EndGame})) return true;
    if (Among(t.Number, {T::SetFlag, T::ClearFlag, T::ToggleFlag}) && flags.count(t.P1)) return true;
    if (Among(t.Number, {T::StartCounter, T::StopCounter}) && counters.count(t.P1)) return true;
    if (TokenBetween(t.Number, T::SetVariable, T::StoreObjectValue) && variables.count(t.P1)) return true;
    if (Among(t.Number, {T::SendToStoredPlace, T::GetThing, T::WearThing, T::DropThing, T::PutThingHere,
                         T::BringThingHere, T::SendThing, T::DestroyThing, T::SwapThings, T::PutThingWith,
                         T::OpenThing, T::CloseThing, T::LockThing, T::UnlockThing}) &&
        things.count(t.P1))
      return true;
    if (noun && Among(t.Number, {T::GetNoun, T::WearNoun, T::DropNoun, T::PutNounHere, T::BringNounHere, T::SendNoun,
                                 T::DestroyNoun, T::PutNounWith, T::OpenNoun, T::CloseNoun, T::LockNoun, T::UnlockNoun}))
      return true;
  }
  return false;
}

}  // namespace

std::vector<Warning> WhatPlayersWillSee(const Game& game) {
  std::vector<Warning> warnings;
  for (const auto& [n, noun] : game.Nouns) {
    const std::string adjective = noun.Record.Adjective.str();
    // Nouns named "none" are passed over, and "NO_ADJ", which StartNoun fills in, counts as no
    // adjective.
    if (noun.Record.Name.str() == "none" || (!adjective.empty() && adjective != "NO_ADJ")) continue;
    std::string name = noun.Record.Name.str();
    // Only A to Z are changed, whatever the locale; other bytes stay as they are.
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    warnings.push_back({noun.Line, "noun " + std::to_string(n) + " (" + noun.Record.Name.str() +
                                       ") has no adjective: the game's own texts will print \"the  " + name +
                                       "\", with two blanks; give it an adjective"});
  }
  int record = 0;
  for (const CommandDef* command : CommandsInFileOrder(game)) {
    ++record;
    const std::vector<Slot> tokens = TokensOf(command->Record);
    // Only points above 0 are reported, and each such AddPoints in the list gets a warning of its
    // own.
    if (!GuardsItself(tokens))
      for (const Slot& t : tokens)
        if (t.Number == TokenNumber(Token::AddPoints) && t.P1 > 0)
          warnings.push_back({command->Line, "command " + std::to_string(record) + " (" + command->Record.Verb.str() +
                                                 " " + command->Record.Noun.str() + " " + command->Record.Object.str() +
                                                 "): AddPoints " + std::to_string(t.P1) +
                                                 " gives its points every time the command runs; guard it with a "
                                                 "flag (FlagOff and SetFlag) to give them once"});
    // A redirect target takes a record of its own: if command 3 has one, the target is record 4
    // and the next command is number 5.
    if (command->RedirectTarget) ++record;
  }
  return warnings;
}

}  // namespace plyx::gamewriter
