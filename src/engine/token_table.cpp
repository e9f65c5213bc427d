/*
 * Expands PLYX_TOKENS into a table indexed by token number, built on first use and then shared by
 * the lookups. The pointers handed out stay valid because the table is static and constant.
 */
#include "engine/token_table.h"

#include <array>

#include "database/text.h"

namespace plyx {
namespace {

struct Entry {
  std::string_view Name;
  int Parameters;
};

// Names and parameter counts, by number.
constexpr Entry kEntries[] = {
#define PLYX_TOKEN_ENTRY(name, parameters) {#name, parameters},
    PLYX_TOKENS(PLYX_TOKEN_ENTRY)
#undef PLYX_TOKEN_ENTRY
};
// Catches a table whose length no longer matches the count derived from the last enumerator.
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == kTokenCount);

// Works by position in the list: 89 is a condition, 90 NOT, 91 OR and 92 an action. The caller
// passes only numbers within the table.
TokenKind KindOf(int n) {
  if (n <= kLastCondition) return TokenKind::Condition;
  if (n == kTokenNot) return TokenKind::Not;
  if (n == kTokenOr) return TokenKind::Or;
  return TokenKind::Action;
}

const std::array<TokenInfo, kTokenCount>& Table() {
  static const std::array<TokenInfo, kTokenCount> table = [] {
    std::array<TokenInfo, kTokenCount> t{};
    for (int n = 0; n < kTokenCount; ++n)
      t[n] = {n, kEntries[n].Name, kEntries[n].Parameters, KindOf(n)};
    return t;
  }();
  return table;
}

}  // namespace

const TokenInfo* TokenByNumber(int n) {
  if (n < 0 || n >= kTokenCount) return nullptr;
  return &Table()[n];
}

const TokenInfo* TokenByName(std::string_view name) {
  for (const TokenInfo& t : Table())
    if (SameIgnoringCase(t.Name, name)) return &t;
  return nullptr;
}

int TokenParameters(int token) {
  if (token < 0 || token >= kTokenCount) return 0;
  return Table()[token].Parameters;
}

}  // namespace plyx
