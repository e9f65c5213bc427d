// The kinds of the tokens' parameters, from what each token does with them:
// the check tests them, the source names them by label.
#include "inspect.h"

namespace plyx::inspect {

// Gives the kind of parameter p, counted from 0, of token t. The tests run in order and the first
// match wins, so a token's place in the list matters; whatever is not listed is a plain Number.
// Token 19 takes a Thing first and a Place second.
ParamKind ParameterKind(int t, int p) {
  using K = ParamKind;
  // Both ends belong to the range: in(70, 72) covers 70, 71 and 72.
  auto in = [t](int a, int b) { return t >= a && t <= b; };
  if (p == 0) {
    if (t == 0 || t == 92 || t == 93 || t == 126) return K::Room;
    if (in(13, 22) || in(24, 31) || in(101, 104) || t == 112 || t == 113 || t == 119 || t == 121 ||
        t == 122 || in(130, 133) || t == 146 || t == 98 || t == 80 || t == 81)
      return K::Thing;
    if (t == 23 || t == 124 || t == 125) return K::Creature;
    if (t == 19) return K::Thing;
    if (t == 38 || t == 82 || t == 115 || t == 116 || t == 117 || t == 118 || t == 123 || t == 129)
      return t == 123 ? K::Thing : K::Place;
    if (t == 148 || t == 128) return K::Message;
    if (t == 57 || t == 58 || in(154, 156)) return K::Flag;
    if (in(70, 72) || t == 157 || t == 158) return K::Counter;
    if (in(73, 77) || in(94, 97) || t == 99 || t == 100 || in(159, 166)) return K::Variable;
    if (t == 152) return K::Question;
    if (t == 153) return K::Direction;
    return K::Number;
  }
  if (t == 93) return K::Room;
  if (t == 19 || t == 113 || t == 118) return K::Place;
  if (t == 20 || t == 121 || t == 122) return K::Thing;
  if (t == 128) return K::Message;
  if (t == 76 || t == 98 || t == 162 || t == 163) return K::Variable;
  // A separate kind from Room, although the source printer writes both the same way.
  if (t == 153) return K::RoomOrZero;
  return K::Number;
}

}  // namespace plyx::inspect
