// 16-bit game arithmetic. The game's integers are 16-bit signed and wrap;
// doing the sums in int32 and converting back keeps C++ behaviour defined.
#pragma once
#include <cstdint>

namespace plyx {

using int16 = std::int16_t;

constexpr int16 Wrap16(std::int32_t value) {
  return static_cast<int16>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value)));
}
constexpr int16 Add16(int16 a, int16 b) { return Wrap16(std::int32_t{a} + b); }
constexpr int16 Sub16(int16 a, int16 b) { return Wrap16(std::int32_t{a} - b); }
constexpr int16 Mul16(int16 a, int16 b) { return Wrap16(std::int32_t{a} * b); }
// Integer division as the original did it, with the two cases that C++
// leaves undefined made explicit: x / 0 gives 0, -32768 / -1 wraps.
constexpr int16 Div16(int16 a, int16 b) {
  if (b == 0) return 0;
  return Wrap16(std::int32_t{a} / b);
}
constexpr int16 Mod16(int16 a, int16 b) {
  if (b == 0) return 0;
  return Wrap16(std::int32_t{a} % b);
}

}  // namespace plyx
