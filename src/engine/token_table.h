// The tokens of a meta-command's token list: their numbers, names and
// parameter counts. Conditions are 0..89, NOT is 90, OR is 91, actions are
// 92..171. This table is the one place that knows them; the command engine
// and the game-file writer both read it.
#pragma once
#include <array>
#include <string_view>

#include "database/int16.h"

namespace plyx {

constexpr int kTokenCount = 172;  // 0..171
constexpr int kLastCondition = 89;
constexpr int kTokenNot = 90;
constexpr int kTokenOr = 91;
constexpr int kFirstAction = 92;
constexpr int kLastToken = 171;

// Tokens the engine treats specially.
constexpr int kTokenKillPlayer = 111;
constexpr int kTokenRedirect = 127;
constexpr int kTokenEndCommand = 169;
constexpr int kTokenStopCommands = 170;
constexpr int kTokenDoneWithTurn = 171;

enum class TokenKind { Condition, Not, Or, Action };

struct TokenInfo {
  int Number;
  std::string_view Name;
  int Parameters;
  TokenKind Kind;
};

// The token numbered n, or nullptr when n names no token.
const TokenInfo* TokenByNumber(int n);
// The token called `name`, compared without regard to letter case; nullptr
// when there is none.
const TokenInfo* TokenByName(std::string_view name);

// The parameter counts of tokens 0..171, as the engine reads them. Filled
// by InitTokenParamCount; all zero before.
const std::array<int16, kTokenCount>& TokenParamCount();
void InitTokenParamCount();

// Parameters taken by the token in a slot's low byte: the table entry for
// 0..171; a number above 171 is no token and takes none.
int TokenParameters(int token);

}  // namespace plyx
