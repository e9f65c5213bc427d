// The field tables: each covers its record byte for byte (checked where
// the tables are defined), and these are the fields that play changes,
// which UNDO keeps and a snapshot holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/record_fields.h"

namespace plyx {
namespace {

template <typename Record>
std::vector<std::string> PlayFieldNames() {
  std::vector<std::string> names;
  Record record;
  ForEachPlayField(record, [&](const auto& field, auto&) { names.emplace_back(field.name); });
  return names;
}

TEST(RecordFields, PlayChangesTheseRoomFields) {
  EXPECT_EQ(PlayFieldNames<RoomRecord>(),
            (std::vector<std::string>{"Exits", "Seen", "ContentsCount", "EndsGame", "WinsGame"}));
}

TEST(RecordFields, PlayChangesTheseNounFields) {
  EXPECT_EQ(PlayFieldNames<NounRecord>(),
            (std::vector<std::string>{"Position", "IsAnchor", "AnchorNoun", "Location", "IsOn",
                                      "IsOpen", "IsLocked", "CanShoot", "Shots",
                                      "ContentsCount"}));
}

TEST(RecordFields, PlayChangesTheseCreatureFields) {
  EXPECT_EQ(PlayFieldNames<CreatureRecord>(),
            (std::vector<std::string>{"Follows", "Location", "Hostile", "ContentsCount",
                                      "TimesAttacked", "TurnsWaited"}));
}

TEST(RecordFields, PlayChangesNoCommandField) { EXPECT_TRUE(PlayFieldNames<CommandRecord>().empty()); }

TEST(RecordFields, APlayStatePutsBackOnlyThePlayFields) {
  NounRecord lamp;
  lamp.Location = 3;
  lamp.Position = "under the BOX";
  lamp.Weight = 4;
  const PlayState<NounRecord> before = PlayStateOf(lamp);
  lamp.Location = 1;
  lamp.Position = "none";
  lamp.Weight = 9;
  PutPlayState(lamp, before);
  EXPECT_EQ(lamp.Location, 3);
  EXPECT_EQ(lamp.Position, "under the BOX");
  EXPECT_EQ(lamp.Weight, 9);  // a fixed field is no part of the state
}

// The game writer takes the first field whose keyword matches: no two
// fields of a record may share one.
template <typename Record>
void ExpectKeywordsOnce() {
  std::vector<std::string_view> keywords;
  ForEachField<Record>([&](const auto& field) {
    if (field.keyword.empty()) return;
    EXPECT_EQ(std::count(keywords.begin(), keywords.end(), field.keyword), 0) << field.keyword;
    keywords.push_back(field.keyword);
  });
}

TEST(RecordFields, EachKeywordNamesOneField) {
  ExpectKeywordsOnce<RoomRecord>();
  ExpectKeywordsOnce<NounRecord>();
  ExpectKeywordsOnce<CreatureRecord>();
}

template <typename Record>
std::size_t OffsetOf(std::string_view name) {
  std::size_t offset = Record::kSize;
  ForEachField<Record>([&](const auto& field) {
    if (field.name == name) offset = field.offset;
  });
  return offset;
}

// A byte past the end of an index field's table reads as the table says.
TEST(RecordFields, IndexBytesStayInsideTheirTables) {
  std::uint8_t noun[NounRecord::kSize] = {};
  noun[OffsetOf<NounRecord>("Plural")] = 7;
  NounRecord n;
  n.Decode(noun);
  EXPECT_EQ(n.Plural, 1);
  std::uint8_t creature[CreatureRecord::kSize] = {};
  creature[OffsetOf<CreatureRecord>("Gender")] = 3;
  CreatureRecord c;
  c.Decode(creature);
  EXPECT_EQ(c.Gender, 0);
  creature[OffsetOf<CreatureRecord>("Gender")] = 2;
  c.Decode(creature);
  EXPECT_EQ(c.Gender, 2);
}

}  // namespace
}  // namespace plyx
