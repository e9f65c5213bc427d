/*
 * Carries out the actions that show text, clear the window, wait or sound a tone. Numbers that
 * name nothing are dropped here, before the description printer could apologise for them. What
 * writes or clears lines itself also keeps LinesSincePause in step.
 */
#include "engine/action_texts.h"

#include "console/game_output.h"
#include "console/pause_and_tone.h"
#include "console/screen.h"
#include "database/change_journal.h"
#include "database/queries.h"
#include "database/random.h"
#include "database/world.h"
#include "descriptions/description_printer.h"
#include "parser/listing.h"
#include "verbs/room_view.h"

namespace plyx {

void ShowMessage(int16 number) {
  if (number >= 1 && number <= kMessageCount) ShowDescription(TextKind::Message, number);
}

void ShowRandomMessage(int16 low, int16 high) {
  // The 1 counts both ends: 10 to 14 is a span of 5. A sum outside the messages is dropped by
  // ShowMessage.
  ShowMessage(Add16(low, Random(Add16(Sub16(high, low), 1))));
}

void DescribeThing(int16 number) {
  if (IsRoom(number))
    ShowDescription(TextKind::RoomDescription, number);
  else if (IsNoun(number))
    ShowDescription(TextKind::NounDescription, number);
  else if (IsCreature(number))
    ShowDescription(TextKind::CreatureDescription, number);
}

void ListContents(int16 place) {
  if (CountAt(place) > 0) ListNounsAt(place, 1);
}

void DescribeRoomAgain() {
  if (RoomRecord* room = RoomAt(State().CurrentRoom)) Change(room->Seen, false);
  // No room has the number -1, so the current room cannot pass for the one described last.
  State().LastDescribedRoom = -1;
  DescribeRoom();
}

void ClearTextWindow() {
  ClearWindow();
  State().LinesSincePause = 0;
}

void BlankLine() {
  GameWriteLine(" ");
  State().LinesSincePause = Add16(State().LinesSincePause, 1);
}

void PauseSeconds(int16 seconds) {
  constexpr int16 kMaxSeconds = 65;  // 65,000 ms is the longest 16-bit count
  if (seconds <= 0) return;
  Delay((seconds > kMaxSeconds ? kMaxSeconds : seconds) * 1000);
}

void PlayTone(int16 hertz, int16 milliseconds) {
  if (hertz > 0) Tone(hertz);  // no sound has no pitch
  // The wait is what gives the tone its length; with hertz 0 and 500 milliseconds it is a silent
  // half second.
  if (milliseconds > 0) Delay(milliseconds);
  Silence();
}

}  // namespace plyx
