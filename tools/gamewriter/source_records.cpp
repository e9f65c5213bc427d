// The fields of rooms, nouns and creatures.
#include <cstdint>
#include <string>

#include "database/directions.h"
#include "database/text.h"
#include "source_reader.h"

namespace plyx::gamewriter::source {

// Header must succeed first, since it supplies the number and sets label_. The room becomes the
// target of the field lines that follow, until another header changes the section.
bool Parser::StartRoom() {
  int number;
  if (!Header(kRoomRef, 2, 199, "room", number)) return false;
  room_ = &game_.Rooms[number];
  room_->Line = line_;
  room_->Record.Name = label_.empty() ? "none" : label_;
  section_ = Section::Room;
  return true;
}

// An exit holds either a room number or a message number plus 1000, so MESSAGE 5 is stored as
// 1005. The message form is tried first because it has one word more.
Parser::FieldResult Parser::ExitField(int16& exit) {
  // The pointer is captured by value because Finish calls the target again long after this method
  // has returned; the record must stay where it is until then.
  auto target = [p = &exit]() -> int16& { return *p; };
  if (words_.size() == 3 && Uppered(words_[1]) == "MESSAGE")
    return Read(RefValue(words_[2], kMessageRef, target, 1000));
  return Read(Exactly(1) && RefValue(words_[1], kRoomRef, target));
}

Parser::FieldResult Parser::RoomField() {
  RoomRecord& r = room_->Record;
  const std::string& k = keyword_;
  for (int d = 0; d < kDirectionCount; ++d)
    if (k == kDirectionNames[d]) return ExitField(r.Exits[d]);
  // NotMine means that the table has no such keyword, and only then are the keywords below tried.
  // A value that was refused comes back as Failed and ends the search.
  if (FieldResult tabled = TableField(r); tabled != FieldResult::NotMine) return tabled;
  if (k == "LIGHT") {
    // DARK and LIT are tested before RefField, which would otherwise take them for noun labels.
    if (words_.size() == 2 && Uppered(words_[1]) == "DARK") r.Light = 1;
    else if (words_.size() == 2 && Uppered(words_[1]) == "LIT") r.Light = 0;
    else return Read(RefField(r.Light, kNounRef));
    return FieldResult::Done;
  }
  if (k == "CONTENTS") return Read(ContentsValue(room_->Contents));
  if (k == "DESCRIPTION") return Read(OpenText(room_->Description));
  if (k == "HELP") return Read(OpenText(room_->Help));
  if (k == "SPECIAL") return Read(OpenText(room_->Special));
  // Line then hands the statement to GlobalLine, which is how a new header ends this room.
  return FieldResult::NotMine;
}

bool Parser::StartNoun() {
  int number;
  // Rooms, nouns and creatures have number ranges that do not overlap, so one field can hold any
  // of them without saying which kind it is.
  if (!Header(kNounRef, 200, 299, "noun", number)) return false;
  noun_ = &game_.Nouns[number];
  noun_->Line = line_;
  NounRecord& n = noun_->Record;
  n.Name = label_;
  // WhatPlayersWillSee treats this value like an empty adjective.
  n.Adjective = "NO_ADJ";
  n.Position = "none";
  section_ = Section::Noun;
  // Nouns and creatures share this flag, so each new record has to clear it, or it would carry
  // over from the one before.
  synonymsSet_ = false;
  return true;
}

// The fields that nouns and creatures share.
template <typename Record>
Parser::FieldResult Parser::ThingField(Record& r, std::optional<int16>& contents) {
  const std::string& k = keyword_;
  if (FieldResult tabled = TableField(r); tabled != FieldResult::NotMine) return tabled;
  if (k == "SYNONYMS") {
    if (!ListValue(r.Synonyms)) return FieldResult::Failed;
    // A list of synonyms turns the flag on by itself, but an explicit HASSYNONYMS wins whether it
    // comes before the list or after it.
    if (!synonymsSet_) r.HasSynonyms = true;
    return FieldResult::Done;
  }
  if (k == "HASSYNONYMS") {
    synonymsSet_ = true;
    return Read(BoolValue(r.HasSynonyms));
  }
  if (k == "CONTENTS") return Read(ContentsValue(contents));
  return FieldResult::NotMine;
}

Parser::FieldResult Parser::NounField() {
  NounRecord& n = noun_->Record;
  if (FieldResult shared = ThingField(n, noun_->Contents); shared != FieldResult::NotMine) return shared;
  const std::string& k = keyword_;
  if (k == "PLURAL") {
    // The record keeps a number where BoolValue needs a bool, so the value passes through a local
    // one.
    bool plural = false;
    if (!BoolValue(plural)) return FieldResult::Failed;
    n.Plural = plural ? 1 : 0;
    return FieldResult::Done;
  }
  TextBlock* text = k == "DESCRIPTION" ? &noun_->Description
                    : k == "PUSH"      ? &noun_->Push
                    : k == "PULL"      ? &noun_->Pull
                    : k == "TURN"      ? &noun_->Turn
                    : k == "PLAY"      ? &noun_->Play
                    : k == "TEXT"      ? &noun_->Text
                                       : nullptr;
  if (text) return Read(OpenText(*text));
  return FieldResult::NotMine;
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

bool Parser::GenderValue(std::uint8_t& gender) {
  if (!Exactly(1)) return false;
  std::string g = Uppered(words_[1]);
  long v;
  // The words are stored as 0, 1 and 2. Other numbers up to 255 are accepted here, though the
  // Checker reports a gender above 2 in a loaded game.
  if (g == "IT") gender = 0;
  else if (g == "FEMALE") gender = 1;
  else if (g == "MALE") gender = 2;
  else if (ParseLong(g, v) && v >= 0 && v <= 255) gender = static_cast<std::uint8_t>(v);
  else return Fail("gender is it, female or male (or a number up to 255)");
  return true;
}

Parser::FieldResult Parser::CreatureField() {
  CreatureRecord& c = creature_->Record;
  // The shared fields go first; only keywords that ThingField does not know reach the creature's
  // own.
  if (FieldResult shared = ThingField(c, creature_->Contents); shared != FieldResult::NotMine) return shared;
  const std::string& k = keyword_;
  if (k == "GENDER") return Read(GenderValue(c.Gender));
  if (k == "DESCRIPTION") return Read(OpenText(creature_->Description));
  return FieldResult::NotMine;
}

}  // namespace plyx::gamewriter::source
