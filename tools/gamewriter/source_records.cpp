// The fields of rooms, nouns and creatures.
#include <cstdint>
#include <string>

#include "source_reader.h"

namespace plyx::gamewriter::source {

bool Parser::StartRoom() {
  int number;
  if (!Header(kRoomRef, 2, 199, "room", number)) return false;
  room_ = &game_.Rooms[number];
  room_->Line = line_;
  room_->Record.Name = label_.empty() ? "none" : label_;
  section_ = Section::Room;
  return true;
}

// True when the keyword is a room field; error_ tells whether it was good.
bool Parser::RoomField() {
  error_.clear();
  RoomRecord& r = room_->Record;
  const std::string& k = keyword_;
  static const char* kExits[] = {"NORTH",     "SOUTH",     "EAST",      "WEST",
                                 "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
                                 "UP",        "DOWN",      "ENTER",     "EXIT"};
  for (int d = 0; d < kDirectionCount; ++d) {
    if (k != kExits[d]) continue;
    int16* p = &r.Exits[d];
    auto target = [p]() -> int16& { return *p; };
    if (words_.size() == 3 && Upper(words_[1]) == "MESSAGE")
      RefValue(words_[2], kMessageRef, target, 1000);
    else if (Exactly(1))
      RefValue(words_[1], kRoomRef, target);
    return true;
  }
  if (k == "NAME") return TextValue(r.Name), true;
  if (k == "LOCALVERB") return WordValue(r.LocalVerb), true;
  if (k == "LOCALSYNONYMS") return ListValue(r.LocalSynonyms), true;
  if (k == "SPECIALROOM") return RefField(r.SpecialRoom, kRoomRef), true;
  if (k == "SPECIALNOUN") return RefField(r.SpecialNoun, kNounRef), true;
  if (k == "SEEN") return BoolValue(r.Seen), true;
  if (k == "LOCKEDDOOR") return BoolValue(r.LockedDoor), true;
  if (k == "ENDSGAME") return BoolValue(r.EndsGame), true;
  if (k == "WINSGAME") return BoolValue(r.WinsGame), true;
  if (k == "KILLSPLAYER") return BoolValue(r.KillsPlayer), true;
  if (k == "POINTS") return IntValue(r.Points), true;
  if (k == "LIGHT") {
    if (words_.size() == 2 && Upper(words_[1]) == "DARK") r.Light = 1;
    else if (words_.size() == 2 && Upper(words_[1]) == "LIT") r.Light = 0;
    else RefField(r.Light, kNounRef);
    return true;
  }
  if (k == "CONTENTS") return ContentsValue(room_->Contents), true;
  if (k == "DESCRIPTION") return Exactly(0) && (OpenBlock(room_->Description), true), true;
  if (k == "HELP") return Exactly(0) && (OpenBlock(room_->Help), true), true;
  if (k == "SPECIAL") return Exactly(0) && (OpenBlock(room_->Special), true), true;
  return false;
}

bool Parser::StartNoun() {
  int number;
  if (!Header(kNounRef, 200, 299, "noun", number)) return false;
  noun_ = &game_.Nouns[number];
  noun_->Line = line_;
  NounRecord& n = noun_->Record;
  n.Name = label_;
  n.Adjective = "NO_ADJ";
  n.Position = "none";
  section_ = Section::Noun;
  synonymsSet_ = false;
  return true;
}

// The fields that nouns and creatures share.
template <typename Record>
bool Parser::ThingField(Record& r, std::optional<int16>& contents) {
  const std::string& k = keyword_;
  if (k == "NAME") return WordValue(r.Name), true;
  if (k == "SHORT") return TextValue(r.ShortDescription), true;
  if (k == "ADJECTIVE") return WordValue(r.Adjective), true;
  if (k == "SYNONYMS") {
    ListValue(r.Synonyms);
    if (!synonymsSet_) r.HasSynonyms = true;
    return true;
  }
  if (k == "HASSYNONYMS") {
    synonymsSet_ = true;
    return BoolValue(r.HasSynonyms), true;
  }
  if (k == "LOCATION") return RefField(r.Location, kAnyRef & ~kMessageRef), true;
  if (k == "POINTS") return IntValue(r.Points), true;
  if (k == "CONTENTS") return ContentsValue(contents), true;
  return false;
}

bool Parser::NounField() {
  error_.clear();
  NounRecord& n = noun_->Record;
  if (ThingField(n, noun_->Contents)) return true;
  const std::string& k = keyword_;
  struct Flag {
    const char* word;
    bool NounRecord::*field;
  };
  static const Flag kFlags[] = {
      {"PUSHABLE", &NounRecord::Pushable},   {"PULLABLE", &NounRecord::Pullable},
      {"TURNABLE", &NounRecord::Turnable},   {"PLAYABLE", &NounRecord::Playable},
      {"READABLE", &NounRecord::Readable},   {"ON", &NounRecord::IsOn},
      {"OPENABLE", &NounRecord::Openable},   {"OPEN", &NounRecord::IsOpen},
      {"LOCKABLE", &NounRecord::Lockable},   {"LOCKED", &NounRecord::IsLocked},
      {"EDIBLE", &NounRecord::Edible},       {"WEARABLE", &NounRecord::Wearable},
      {"DRINKABLE", &NounRecord::Drinkable}, {"POISONOUS", &NounRecord::Poisonous},
      {"MOVABLE", &NounRecord::Movable},     {"LIGHTSOURCE", &NounRecord::LightSource},
      {"CANSHOOT", &NounRecord::CanShoot},   {"ANCHOR", &NounRecord::IsAnchor},
      {"WINSWHENTAKEN", &NounRecord::WinsWhenTaken},
  };
  for (const Flag& f : kFlags)
    if (k == f.word) return BoolValue(n.*f.field), true;
  if (k == "PLURAL") {
    bool plural = false;
    BoolValue(plural);
    n.Plural = plural ? 1 : 0;
    return true;
  }
  if (k == "POSITION") return TextValue(n.Position), true;
  if (k == "ANCHORNOUN") return RefField(n.AnchorNoun, kNounRef), true;
  if (k == "WEIGHT") return IntValue(n.Weight), true;
  if (k == "SIZE") return IntValue(n.Size), true;
  if (k == "KEY") return RefField(n.Key, kNounRef), true;
  if (k == "SHOTS") return IntValue(n.Shots), true;
  TextBlock* text = k == "DESCRIPTION" ? &noun_->Description
                    : k == "PUSH"      ? &noun_->Push
                    : k == "PULL"      ? &noun_->Pull
                    : k == "TURN"      ? &noun_->Turn
                    : k == "PLAY"      ? &noun_->Play
                    : k == "TEXT"      ? &noun_->Text
                                       : nullptr;
  if (text) return Exactly(0) && (OpenBlock(*text), true), true;
  return false;
}

bool Parser::StartCreature() {
  int number;
  if (!Header(kCreatureRef, 300, 399, "creature", number)) return false;
  creature_ = &game_.Creatures[number];
  creature_->Line = line_;
  creature_->Record.Name = label_;
  creature_->Record.Adjective = "NO_ADJ";
  section_ = Section::Creature;
  synonymsSet_ = false;
  return true;
}

bool Parser::CreatureField() {
  error_.clear();
  CreatureRecord& c = creature_->Record;
  if (ThingField(c, creature_->Contents)) return true;
  const std::string& k = keyword_;
  if (k == "FOLLOWS") return BoolValue(c.Follows), true;
  if (k == "HOSTILE") return BoolValue(c.Hostile), true;
  if (k == "WEAPON") return RefField(c.KillingWeapon, kNounRef), true;
  if (k == "ATTACKED") return IntValue(c.TimesAttacked), true;
  if (k == "TOLERATES") return IntValue(c.AttacksTolerated), true;
  if (k == "PATIENCE") return IntValue(c.Patience), true;
  if (k == "WAITED") return IntValue(c.TurnsWaited), true;
  if (k == "GENDER") {
    if (!Exactly(1)) return true;
    std::string g = Upper(words_[1]);
    if (g == "IT" || g == "0") c.Gender = 0;
    else if (g == "FEMALE" || g == "1") c.Gender = 1;
    else if (g == "MALE" || g == "2") c.Gender = 2;
    else if (long v; ParseLong(g, v) && v >= 0 && v <= 255) c.Gender = static_cast<std::uint8_t>(v);
    else Fail("gender is it, female or male (or a number up to 255)");
    return true;
  }
  if (k == "DESCRIPTION") return Exactly(0) && (OpenBlock(creature_->Description), true), true;
  return false;
}

}  // namespace plyx::gamewriter::source
