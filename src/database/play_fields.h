// The record fields that play changes, named once: the journal keeps them
// for whole records, and the snapshot tests compare them. Every other field
// stays as the game files gave it from loading to the end of the game.
#pragma once
#include "database/records.h"

namespace plyx {

// Calls visit(field) for each field of the record that play changes.
template <typename Visit>
void ForEachPlayField(RoomRecord& r, Visit visit) {
  for (int16& exit : r.Exits) visit(exit);
  visit(r.ContentsCount);
  visit(r.Seen);
  visit(r.EndsGame);
  visit(r.WinsGame);
}

template <typename Visit>
void ForEachPlayField(NounRecord& n, Visit visit) {
  visit(n.Position);
  visit(n.AnchorNoun);
  visit(n.Location);
  visit(n.Shots);
  visit(n.ContentsCount);
  visit(n.IsAnchor);
  visit(n.IsOn);
  visit(n.IsOpen);
  visit(n.IsLocked);
  visit(n.CanShoot);
}

template <typename Visit>
void ForEachPlayField(CreatureRecord& c, Visit visit) {
  visit(c.Location);
  visit(c.ContentsCount);
  visit(c.TimesAttacked);
  visit(c.TurnsWaited);
  visit(c.Follows);
  visit(c.Hostile);
}

}  // namespace plyx
