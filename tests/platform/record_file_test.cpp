/*
 * Reads a small file of fixed-size records by number and in sequence, and checks which opens and
 * reads are refused. The helper Read turns a refused record into "(none)".
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "support/scratch_dir.h"

namespace plyx {
namespace {

using test_support::ScratchDirectory;

// Three records of four bytes, and two bytes of a fourth that never ended.
const std::string kRecords = std::string("AAAABBBBCCCC") + "DD";

std::string Read(RecordFile& file, long index) {
  std::array<std::uint8_t, 4> out{};
  if (!file.ReadAt(index, out.data())) return "(none)";
  return std::string(out.begin(), out.end());
}

TEST(RecordFileTest, RecordsByNumberAndInSequenceButNoBrokenLastRecord) {
  ScratchDirectory dir;
  dir.Write("game.d$$", kRecords);
  RecordFile file;
  // The file was written in lower case, so Open has to find it whatever the case of its name. Its
  // 14 bytes hold three records of four; the two left over do not count.
  ASSERT_TRUE(file.Open("GAME.D$$", 4));
  EXPECT_EQ(file.RecordCount(), 3);
  EXPECT_EQ(Read(file, 2), "CCCC");
  EXPECT_EQ(Read(file, 0), "AAAA");
  std::array<std::uint8_t, 4> out{};
  ASSERT_TRUE(file.ReadNext(out.data()));  // the one after record 0
  EXPECT_EQ(std::string(out.begin(), out.end()), "BBBB");
  EXPECT_EQ(Read(file, 3), "(none)");
  EXPECT_EQ(Read(file, -1), "(none)");
  // Cut to 32 bits this index would be 0 and wrongly give "AAAA".
  EXPECT_EQ(Read(file, 1L << 40), "(none)");
}

TEST(RecordFileTest, TextsStayReadableWhenTheFileGoesAwayDuringPlay) {
  ScratchDirectory dir;
  dir.Write("GAME.D$$", kRecords);
  RecordFile file;
  ASSERT_TRUE(file.Open("GAME.D$$", 4));
  // Only the name is removed; the record must still come from what Open obtained.
  std::remove("GAME.D$$");
  EXPECT_EQ(Read(file, 1), "BBBB");
}

TEST(RecordFileTest, AMissingFileOrNoRecordSizeDoesNotOpen) {
  ScratchDirectory dir;
  dir.Write("GAME.D$$", kRecords);
  RecordFile file;
  EXPECT_FALSE(file.Open("OTHER.D$$", 4));
  EXPECT_FALSE(file.Open("GAME.D$$", 0));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(Read(file, 0), "(none)");
}

}  // namespace
}  // namespace plyx
