#include "database/records.h"

#include "database/record_fields.h"

namespace plyx {
namespace {

// Field readers and writers over a record's bytes, at the offsets of the
// field tables.
int16 GetInt(const std::uint8_t* b) { return Wrap16(b[0] | (b[1] << 8)); }
void PutInt(std::uint8_t* b, int16 v) {
  auto u = static_cast<std::uint16_t>(v);
  b[0] = static_cast<std::uint8_t>(u & 0xFF);
  b[1] = static_cast<std::uint8_t>(u >> 8);
}

template <typename Field, typename Value>
void DecodeField(const Field& field, const std::uint8_t* b, Value& value) {
  if constexpr (std::is_same_v<Value, int16>) {
    value = GetInt(b);
  } else if constexpr (std::is_same_v<Value, bool>) {
    // A boolean byte other than 0 or 1 is read as true, so that bitwise
    // combinations of booleans elsewhere only ever see 0 and 1.
    value = b[0] != 0;
  } else if constexpr (std::is_same_v<Value, std::uint8_t>) {
    // An index into a fixed table never points past it.
    value = b[0] <= field.last ? b[0] : field.beyond;
  } else if constexpr (IsInt16Array<Value>) {
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = GetInt(b + 2 * i);
  } else {
    value.Decode(b);
  }
}

template <typename Field, typename Value>
void EncodeField(const Field&, std::uint8_t* b, const Value& value) {
  if constexpr (std::is_same_v<Value, int16>) {
    PutInt(b, value);
  } else if constexpr (std::is_same_v<Value, bool>) {
    b[0] = value ? 1 : 0;
  } else if constexpr (std::is_same_v<Value, std::uint8_t>) {
    b[0] = value;
  } else if constexpr (IsInt16Array<Value>) {
    for (std::size_t i = 0; i < value.size(); ++i) PutInt(b + 2 * i, value[i]);
  } else {
    value.Encode(b);
  }
}

template <typename Record>
void Decode(Record& record, const std::uint8_t* bytes) {
  ForEachField<Record>([&](const auto& field) {
    DecodeField(field, bytes + field.offset, record.*field.member);
  });
}

template <typename Record>
void Encode(const Record& record, std::uint8_t* bytes) {
  ForEachField<Record>([&](const auto& field) {
    EncodeField(field, bytes + field.offset, record.*field.member);
  });
}

}  // namespace

void RoomRecord::Decode(const std::uint8_t* b) { plyx::Decode(*this, b); }
void RoomRecord::Encode(std::uint8_t* b) const { plyx::Encode(*this, b); }
void NounRecord::Decode(const std::uint8_t* b) { plyx::Decode(*this, b); }
void NounRecord::Encode(std::uint8_t* b) const { plyx::Encode(*this, b); }
void CreatureRecord::Decode(const std::uint8_t* b) { plyx::Decode(*this, b); }
void CreatureRecord::Encode(std::uint8_t* b) const { plyx::Encode(*this, b); }
void CommandRecord::Decode(const std::uint8_t* b) { plyx::Decode(*this, b); }
void CommandRecord::Encode(std::uint8_t* b) const { plyx::Encode(*this, b); }

}  // namespace plyx
