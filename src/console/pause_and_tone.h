// The timer and the loudspeaker: the game's pauses and tones, passed on
// to the console.
#pragma once

namespace plyx {

void Delay(int milliseconds);
void Tone(int hertz);
void Silence();

}  // namespace plyx
