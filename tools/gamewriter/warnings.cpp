#include "warnings.h"

#include <set>

#include "engine/token_table.h"

namespace plyx::gamewriter {
namespace {

struct Token {
  int Number, P1;
};

std::vector<Token> TokensOf(const CommandRecord& record) {
  std::vector<Token> tokens;
  for (int pos = 0; pos < kTokenSlots;) {
    const int t = record.Tokens[pos] & 0xFF;
    if (t > kLastToken) break;
    tokens.push_back({t, pos + 1 < kTokenSlots ? record.Tokens[pos + 1] : 0});
    pos += 1 + TokenParameters(t);
  }
  return tokens;
}

bool Among(int token, std::initializer_list<int> tokens) {
  for (int t : tokens)
    if (t == token) return true;
  return false;
}

// The command changes something its own conditions test, so that it
// cannot run the same way twice: a flag, counter or variable it tests and
// sets, a thing it tests and moves, the noun typed it tests and moves; or
// it ends the game or the player's life.
bool GuardsItself(const std::vector<Token>& tokens) {
  std::set<int> flags, counters, variables, things;
  bool noun = false;
  for (const Token& t : tokens) {
    if (t.Number <= kLastCondition) {
      if (Among(t.Number, {57, 58})) flags.insert(t.P1);
      if (Among(t.Number, {70, 71, 72})) counters.insert(t.P1);
      if (Among(t.Number, {73, 74, 75, 76, 77})) variables.insert(t.P1);
      if (t.Number >= 13 && t.Number <= 31) things.insert(t.P1);
      if (t.Number >= 32 && t.Number <= 54) noun = true;
      continue;
    }
    if (Among(t.Number, {111, 167, 168})) return true;
    if (Among(t.Number, {154, 155, 156}) && flags.count(t.P1)) return true;
    if (Among(t.Number, {157, 158}) && counters.count(t.P1)) return true;
    if (t.Number >= 159 && t.Number <= 166 && variables.count(t.P1)) return true;
    if (Among(t.Number, {98, 101, 102, 103, 104, 112, 113, 119, 121, 122, 130, 131, 132, 133}) && things.count(t.P1))
      return true;
    if (noun && Among(t.Number, {105, 106, 107, 108, 114, 115, 120, 123, 134, 135, 136, 137})) return true;
  }
  return false;
}

}  // namespace

std::vector<Warning> WhatPlayersWillSee(const Game& game) {
  std::vector<Warning> warnings;
  for (const auto& [n, noun] : game.Nouns) {
    const std::string adjective = noun.Record.Adjective.str();
    if (noun.Record.Name.str() == "none" || (!adjective.empty() && adjective != "NO_ADJ")) continue;
    std::string name = noun.Record.Name.str();
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    warnings.push_back({noun.Line, "noun " + std::to_string(n) + " (" + noun.Record.Name.str() +
                                       ") has no adjective: the game's own texts will print \"the  " + name +
                                       "\", with two blanks; give it an adjective"});
  }
  int record = 0;
  for (const CommandDef* command : CommandsInFileOrder(game)) {
    ++record;
    const std::vector<Token> tokens = TokensOf(command->Record);
    if (!GuardsItself(tokens))
      for (const Token& t : tokens)
        if (t.Number == 139 && t.P1 > 0)
          warnings.push_back({command->Line, "command " + std::to_string(record) + " (" + command->Record.Verb.str() +
                                                 " " + command->Record.Noun.str() + " " + command->Record.Object.str() +
                                                 "): AddPoints " + std::to_string(t.P1) +
                                                 " gives its points every time the command runs; guard it with a "
                                                 "flag (FlagOff and SetFlag) to give them once"});
    if (command->RedirectTarget) ++record;
  }
  return warnings;
}

}  // namespace plyx::gamewriter
