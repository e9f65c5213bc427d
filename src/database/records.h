// The four fixed-size records of the game files. Each is a plain struct
// decoded from and encoded to its exact byte layout (little-endian int16,
// one-byte booleans, length-prefixed texts); where each field lies is
// written once, in the field tables of record_fields.h.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "database/int16.h"
#include "database/text.h"

namespace plyx {

constexpr int16 kNowhere = 0;
constexpr int16 kCarried = 1;
constexpr int16 kWorn = 1000;

// Exit directions, the order of RoomRecord::Exits.
enum Direction : int {
  kNorth = 0, kSouth, kEast, kWest, kNorthEast, kNorthWest, kSouthEast, kSouthWest,
  kUp, kDown, kEnter, kExit, kDirectionCount
};

struct RoomRecord {
  static constexpr std::size_t kSize = 174;
  RoomNameText Name;
  ShortText LocalVerb;
  LineText LocalSynonyms;
  std::array<int16, 12> Exits{};
  int16 SpecialRoom = 0;
  bool Seen = false;
  int16 SpecialNoun = 0;
  bool LockedDoor = false;
  int16 ContentsCount = 0;
  int16 Points = 0;
  int16 Light = 0;
  bool EndsGame = false;
  bool WinsGame = false;
  bool KillsPlayer = false;

  void Decode(const std::uint8_t* bytes);
  void Encode(std::uint8_t* bytes) const;
};

struct NounRecord {
  static constexpr std::size_t kSize = 268;
  ShortText Name;
  LineText ShortDescription;
  ShortText Adjective;
  std::uint8_t Plural = 0;  // an index into IsAre / ItThem: 0 or 1
  ShortText Position;
  bool IsAnchor = false;
  int16 AnchorNoun = 0;
  bool HasSynonyms = false;
  LineText Synonyms;
  int16 Location = 0;
  int16 Weight = 0;
  int16 Size = 0;
  int16 Key = 0;
  bool Pushable = false;
  bool Pullable = false;
  bool Turnable = false;
  bool Playable = false;
  bool Readable = false;
  bool IsOn = false;
  bool Openable = false;
  bool IsOpen = false;
  bool Lockable = false;
  bool IsLocked = false;
  bool Edible = false;
  bool Wearable = false;
  bool Drinkable = false;
  bool Poisonous = false;
  bool Movable = false;
  bool LightSource = false;
  bool CanShoot = false;
  int16 Shots = 0;
  int16 Points = 0;
  int16 ContentsCount = 0;
  bool WinsWhenTaken = false;

  void Decode(const std::uint8_t* bytes);
  void Encode(std::uint8_t* bytes) const;
};

struct CreatureRecord {
  static constexpr std::size_t kSize = 228;
  ShortText Name;
  LineText ShortDescription;
  ShortText Adjective;
  bool HasSynonyms = false;
  LineText Synonyms;
  bool Follows = false;
  int16 Location = 0;
  int16 KillingWeapon = 0;
  bool Hostile = false;
  int16 Points = 0;
  int16 ContentsCount = 0;
  int16 TimesAttacked = 0;
  int16 AttacksTolerated = 0;
  int16 Patience = 0;
  int16 TurnsWaited = 0;
  std::uint8_t Gender = 0;  // 0 it, 1 female, 2 male: an index into the pronoun tables

  void Decode(const std::uint8_t* bytes);
  void Encode(std::uint8_t* bytes) const;
};

constexpr int kTokenSlots = 30;

struct CommandRecord {
  static constexpr std::size_t kSize = 131;
  int16 VerbNumber = 0;
  ShortText Verb;
  ShortText Noun;
  ShortText Object;
  std::array<int16, kTokenSlots> Tokens{};  // Tokens[k - 1] is token k

  void Decode(const std::uint8_t* bytes);
  void Encode(std::uint8_t* bytes) const;
};

// One line record of the description file: a length byte and 80 characters.
constexpr std::size_t kDescriptionLineSize = 81;

struct DescriptionRange {
  int16 Start = 0;  // record index from 0; below 1 means no text
  int16 Lines = 0;
  bool HasText() const { return Start >= 1 && Lines >= 1; }
};

}  // namespace plyx
