/*
 * Turns the raw bytes of room, noun, creature and command records into structs and back, one field
 * at a time. Each Decode has an Encode that uses the same offsets, so a field that moves must move
 * in both, together with the fields behind it and kSize. Buffer lengths are not checked here: the
 * caller passes at least kSize bytes for the record type. Odd flag values are normalized on
 * reading, so encoding a decoded record need not give back identical bytes.
 */
#include "database/records.h"

namespace plyx {
namespace {

// Field readers and writers over a record's bytes, at fixed offsets.
int16 GetInt(const std::uint8_t* b, std::size_t at) {
  // The bytes widen to int before the shift, so the pair joins to 0..65535 and the upper half
  // stands for negatives: FE FF joins to 65534 and reads as -2.
  return Wrap16(b[at] | (b[at + 1] << 8));
}
void PutInt(std::uint8_t* b, std::size_t at, int16 v) {
  // Going through unsigned keeps the bit pattern and makes the shift bring in zeros: -2 becomes
  // 0xFFFE, stored as FE, then FF.
  auto u = static_cast<std::uint16_t>(v);
  b[at] = static_cast<std::uint8_t>(u & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}
// A boolean byte other than 0 or 1 is read as true, so that bitwise
// combinations of booleans elsewhere only ever see 0 and 1.
bool GetBool(const std::uint8_t* b, std::size_t at) { return b[at] != 0; }
void PutBool(std::uint8_t* b, std::size_t at, bool v) { b[at] = v ? 1 : 0; }

}  // namespace

// Fields lie back to back without padding, so integers can sit at odd offsets and are read byte by
// byte. A text takes a length byte plus its capacity: LocalVerb at 31 takes 23 bytes, so
// LocalSynonyms starts at 54, and its 81 bytes end where the exits begin.
void RoomRecord::Decode(const std::uint8_t* b) {
  Name.Decode(b + 0);
  LocalVerb.Decode(b + 31);
  LocalSynonyms.Decode(b + 54);
  // Exits follow the Direction order, two bytes each: kNorth is at 135 and kExit, index 11, at
  // 157.
  for (int i = 0; i < 12; ++i) Exits[i] = GetInt(b, 135 + 2 * i);
  SpecialRoom = GetInt(b, 159);
  Seen = GetBool(b, 161);
  SpecialNoun = GetInt(b, 162);
  LockedDoor = GetBool(b, 164);
  ContentsCount = GetInt(b, 165);
  Points = GetInt(b, 167);
  Light = GetInt(b, 169);
  EndsGame = GetBool(b, 171);
  WinsGame = GetBool(b, 172);
  KillsPlayer = GetBool(b, 173);
}

void RoomRecord::Encode(std::uint8_t* b) const {
  Name.Encode(b + 0);
  LocalVerb.Encode(b + 31);
  LocalSynonyms.Encode(b + 54);
  for (int i = 0; i < 12; ++i) PutInt(b, 135 + 2 * i, Exits[i]);
  PutInt(b, 159, SpecialRoom);
  PutBool(b, 161, Seen);
  PutInt(b, 162, SpecialNoun);
  PutBool(b, 164, LockedDoor);
  PutInt(b, 165, ContentsCount);
  PutInt(b, 167, Points);
  PutInt(b, 169, Light);
  PutBool(b, 171, EndsGame);
  PutBool(b, 172, WinsGame);
  PutBool(b, 173, KillsPlayer);
}

void NounRecord::Decode(const std::uint8_t* b) {
  Name.Decode(b + 0);
  ShortDescription.Decode(b + 23);
  Adjective.Decode(b + 104);
  // Kept as a number because it serves as a table index; folding 2..255 to 1 keeps that index in
  // range.
  Plural = b[127] != 0 ? 1 : 0;
  Position.Decode(b + 128);
  IsAnchor = GetBool(b, 151);
  AnchorNoun = GetInt(b, 152);
  HasSynonyms = GetBool(b, 154);
  Synonyms.Decode(b + 155);
  Location = GetInt(b, 236);
  Weight = GetInt(b, 238);
  Size = GetInt(b, 240);
  Key = GetInt(b, 242);
  Pushable = GetBool(b, 244);
  Pullable = GetBool(b, 245);
  Turnable = GetBool(b, 246);
  Playable = GetBool(b, 247);
  Readable = GetBool(b, 248);
  IsOn = GetBool(b, 249);
  Openable = GetBool(b, 250);
  IsOpen = GetBool(b, 251);
  Lockable = GetBool(b, 252);
  IsLocked = GetBool(b, 253);
  Edible = GetBool(b, 254);
  Wearable = GetBool(b, 255);
  Drinkable = GetBool(b, 256);
  Poisonous = GetBool(b, 257);
  Movable = GetBool(b, 258);
  LightSource = GetBool(b, 259);
  CanShoot = GetBool(b, 260);
  Shots = GetInt(b, 261);
  Points = GetInt(b, 263);
  // Taken as stored, not counted from the nouns' Locations; AdjustCount later only adds to it, so
  // a wrong starting count stays wrong.
  ContentsCount = GetInt(b, 265);
  WinsWhenTaken = GetBool(b, 267);
}

void NounRecord::Encode(std::uint8_t* b) const {
  Name.Encode(b + 0);
  ShortDescription.Encode(b + 23);
  Adjective.Encode(b + 104);
  // Folded again here, so a nonzero Plural set during play is still stored as 1.
  b[127] = Plural != 0 ? 1 : 0;
  Position.Encode(b + 128);
  PutBool(b, 151, IsAnchor);
  PutInt(b, 152, AnchorNoun);
  PutBool(b, 154, HasSynonyms);
  Synonyms.Encode(b + 155);
  PutInt(b, 236, Location);
  PutInt(b, 238, Weight);
  PutInt(b, 240, Size);
  PutInt(b, 242, Key);
  PutBool(b, 244, Pushable);
  PutBool(b, 245, Pullable);
  PutBool(b, 246, Turnable);
  PutBool(b, 247, Playable);
  PutBool(b, 248, Readable);
  PutBool(b, 249, IsOn);
  PutBool(b, 250, Openable);
  PutBool(b, 251, IsOpen);
  PutBool(b, 252, Lockable);
  PutBool(b, 253, IsLocked);
  PutBool(b, 254, Edible);
  PutBool(b, 255, Wearable);
  PutBool(b, 256, Drinkable);
  PutBool(b, 257, Poisonous);
  PutBool(b, 258, Movable);
  PutBool(b, 259, LightSource);
  PutBool(b, 260, CanShoot);
  PutInt(b, 261, Shots);
  PutInt(b, 263, Points);
  PutInt(b, 265, ContentsCount);
  PutBool(b, 267, WinsWhenTaken);
}

// Matches the noun layout only up to the adjective: byte 127 is HasSynonyms here but Plural in a
// noun, and the offsets part from there on.
void CreatureRecord::Decode(const std::uint8_t* b) {
  Name.Decode(b + 0);
  ShortDescription.Decode(b + 23);
  Adjective.Decode(b + 104);
  HasSynonyms = GetBool(b, 127);
  Synonyms.Decode(b + 128);
  Follows = GetBool(b, 209);
  Location = GetInt(b, 210);
  KillingWeapon = GetInt(b, 212);
  Hostile = GetBool(b, 214);
  Points = GetInt(b, 215);
  ContentsCount = GetInt(b, 217);
  TimesAttacked = GetInt(b, 219);
  AttacksTolerated = GetInt(b, 221);
  Patience = GetInt(b, 223);
  TurnsWaited = GetInt(b, 225);
  // Gender indexes three-entry tables: anything else is taken as "it".
  Gender = b[227] <= 2 ? b[227] : 0;
}

void CreatureRecord::Encode(std::uint8_t* b) const {
  Name.Encode(b + 0);
  ShortDescription.Encode(b + 23);
  Adjective.Encode(b + 104);
  PutBool(b, 127, HasSynonyms);
  Synonyms.Encode(b + 128);
  PutBool(b, 209, Follows);
  PutInt(b, 210, Location);
  PutInt(b, 212, KillingWeapon);
  PutBool(b, 214, Hostile);
  PutInt(b, 215, Points);
  PutInt(b, 217, ContentsCount);
  PutInt(b, 219, TimesAttacked);
  PutInt(b, 221, AttacksTolerated);
  PutInt(b, 223, Patience);
  PutInt(b, 225, TurnsWaited);
  // Written as it stands; the 0..2 limit is applied only in Decode, so code that sets Gender must
  // keep to it.
  b[227] = Gender;
}

void CommandRecord::Decode(const std::uint8_t* b) {
  VerbNumber = GetInt(b, 0);
  Verb.Decode(b + 2);
  Noun.Decode(b + 25);
  Object.Decode(b + 48);
  // Token 1 lies at 71, right behind Object's 23 bytes, and token 30 at 129, filling the record to
  // its 131st byte; more slots would need a larger kSize.
  for (int k = 1; k <= kTokenSlots; ++k) Tokens[k - 1] = GetInt(b, 69 + 2 * k);
}

void CommandRecord::Encode(std::uint8_t* b) const {
  PutInt(b, 0, VerbNumber);
  Verb.Encode(b + 2);
  Noun.Encode(b + 25);
  Object.Encode(b + 48);
  for (int k = 1; k <= kTokenSlots; ++k) PutInt(b, 69 + 2 * k, Tokens[k - 1]);
}

}  // namespace plyx
