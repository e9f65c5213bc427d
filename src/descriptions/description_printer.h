// Printing the game's own texts from the description file.
#pragma once
namespace plyx {

// The kinds of text a game keeps in its description file, each with its
// own table of ranges.
enum class TextKind {
  RoomDescription,      // ROOM_DESCR, rooms
  Special,              // SPECIAL, the text of a room's special move
  Help,                 // HELP, rooms (shares its table with NounDescription)
  NounDescription,      // NOUN_DESCR, nouns (and the rooms' help)
  CreatureDescription,  // CREATURE_DESCR
  Push,                 // PUSH_DESCR, nouns
  Pull,                 // PULL_DESCR
  Turn,                 // TURN_DESCR
  Play,                 // PLAY_DESCR
  Text,                 // TEXT, what READ shows
  Message,              // MESSAGE 1..250
  Intro,                // INTRO, the one text before play
};

// Every kind, for whatever goes through them all.
inline constexpr TextKind kTextKinds[] = {
    TextKind::RoomDescription, TextKind::Special, TextKind::Help, TextKind::NounDescription,
    TextKind::CreatureDescription, TextKind::Push, TextKind::Pull, TextKind::Turn,
    TextKind::Play, TextKind::Text, TextKind::Message, TextKind::Intro,
};

// Prints the text of `kind` for `number`, filling in the markers; falls back to the thing's short
// description or "Sorry, I can't describe that.". The contents of an open
// noun follow its text.
void ShowDescription(TextKind kind, int number);

}  // namespace plyx
