// The journal of changes: the old value of every record field that play
// changes, kept as play writes it, so that taking a snapshot of the game is
// nearly free and restoring one costs what changed since it was taken.
// The journal keeps values only while some mark is live; every write of a
// field that play changes goes through Change (or KeepOld just before it).
#pragma once
#include <cstdint>

#include "database/int16.h"
#include "database/records.h"
#include "database/text.h"

namespace plyx {

namespace detail {
extern bool g_keepingChanges;
extern std::uint64_t g_changes;
void KeepOldValue(int16& field);
void KeepOldValue(bool& field);
void KeepOldValue(ShortText& field);
}  // namespace detail

inline void KeepOld(int16& field) {
  ++detail::g_changes;
  if (detail::g_keepingChanges) detail::KeepOldValue(field);
}
inline void KeepOld(bool& field) {
  ++detail::g_changes;
  if (detail::g_keepingChanges) detail::KeepOldValue(field);
}
inline void KeepOld(ShortText& field) {
  ++detail::g_changes;
  if (detail::g_keepingChanges) detail::KeepOldValue(field);
}

// Writes a record field that play changes, keeping its old value; writing
// the value a field already holds keeps nothing.
template <typename Field, typename Value>
void Change(Field& field, const Value& value) {
  if (field == value) return;
  KeepOld(field);
  field = value;
}

// Grows with every write of a field that play changes: sums over the
// records (the score, the carried load) stay right while it stands still.
inline std::uint64_t RecordChangeCount() { return detail::g_changes; }

// Keeps every field that play changes of one record, or of all of them:
// for code that rewrites records wholesale (restoring a saved game) or
// hands a record out for writing (test fixtures).
void KeepRecord(RoomRecord& room);
void KeepRecord(NounRecord& noun);
void KeepRecord(CreatureRecord& creature);
void KeepAllRecords();

// A point in the journal that the records can be rolled back to. Marks
// are move-only; while one lives, the journal keeps what play writes.
class JournalMark {
 public:
  JournalMark() = default;
  JournalMark(JournalMark&& other) noexcept;
  JournalMark& operator=(JournalMark&& other) noexcept;
  JournalMark(const JournalMark&) = delete;
  JournalMark& operator=(const JournalMark&) = delete;
  ~JournalMark();

  // A mark at the present state of the records.
  static JournalMark Here();
  // Could the records still be rolled back to this mark? Not once a new
  // world was loaded (or the mark was moved from).
  bool Reachable() const;
  // Puts every kept field back as it was at the mark (newest change
  // first); costs what changed since. Any live mark, earlier or later,
  // stays reachable. Gives false and changes nothing when this mark is
  // not reachable.
  bool RollBack() const;
  bool Live() const { return live_; }

 private:
  void Release();
  std::uint64_t generation_ = 0;
  std::uint64_t position_ = 0;  // changes kept before the mark
  bool live_ = false;
};

// Grows whenever play rewrites the game's questions and answers (a question
// asked for the first time tidies its texts): snapshots share one copy of
// those tables while it stands still. Called before such a write.
void NoteQuestionsChange();
std::uint64_t QuestionsChangeCount();

// Forgets every kept change (a new world); every mark becomes unreachable.
void ForgetChanges();
// Changes kept now, for benchmarks and memory accounting.
std::uint64_t KeptChangeCount();

}  // namespace plyx
