/*
 * Forwards timer and loudspeaker calls to the shared console, keeping no state here.
 */
#include "console/pause_and_tone.h"

#include "platform/console.h"

namespace plyx {

void Delay(int milliseconds) { TheConsole().Delay(milliseconds); }
void Tone(int hertz) { TheConsole().Tone(hertz); }
void Silence() { TheConsole().Silence(); }

}  // namespace plyx
