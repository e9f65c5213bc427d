#include "database/change_journal.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <type_traits>

#include "database/record_fields.h"
#include "database/world.h"

namespace plyx {

namespace detail {
bool g_keepingChanges = false;
std::uint64_t g_changes = 0;
}  // namespace detail

namespace {

enum class Kind : std::uint8_t { Number, Flag, Text };

// One kept value: where it lives and what it was. Texts that play writes
// (a noun's position) fit in the entry, so keeping one allocates nothing.
struct Entry {
  void* field;
  Kind kind;
  std::uint8_t length;
  union {
    int16 number;
    bool flag;
    char text[ShortText::kCapacity];
  };
};

struct Journal {
  // The kept changes are entries[head..]: dropped ones are only stepped
  // over, and moved out now and then, so that keeping allocates nothing
  // once the vector has grown to what a hundred lines change.
  std::vector<Entry> entries;
  std::size_t head = 0;
  std::uint64_t base = 0;  // changes dropped from the front
  std::uint64_t generation = 1;
  // Positions of the live marks, ascending: a hundred or so, mostly
  // added at the end and taken from the front, so a vector allocates
  // nothing once it has grown.
  std::vector<std::uint64_t> live;

  void Live(std::uint64_t position) { live.insert(std::upper_bound(live.begin(), live.end(), position), position); }
  void Dead(std::uint64_t position) {
    const auto at = std::lower_bound(live.begin(), live.end(), position);
    if (at != live.end() && *at == position) live.erase(at);
  }

  std::uint64_t End() const { return base + (entries.size() - head); }
  bool Empty() const { return head == entries.size(); }
  const Entry& At(std::uint64_t position) const { return entries[head + (position - base)]; }
  // Drops what no live mark can roll back to.
  void Trim() {
    if (live.empty()) {
      base = End();
      entries.clear();
      head = 0;
      detail::g_keepingChanges = false;
      return;
    }
    while (base < live.front() && !Empty()) {
      ++head;
      ++base;
    }
    if (head >= 1024 && head * 2 >= entries.size()) {
      entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(head));
      head = 0;
    }
  }
};

// Never destroyed: snapshots held in other files' statics release their
// marks at exit, in any order.
Journal& g_journal = *new Journal;

Entry& NewEntry(void* field, Kind kind) {
  Entry& e = g_journal.entries.emplace_back();
  e.field = field;
  e.kind = kind;
  e.length = 0;
  return e;
}

void KeepCurrent(const Entry& e) {
  switch (e.kind) {
    case Kind::Number: detail::KeepOldValue(*static_cast<int16*>(e.field)); break;
    case Kind::Flag: detail::KeepOldValue(*static_cast<bool*>(e.field)); break;
    case Kind::Text: detail::KeepOldValue(*static_cast<ShortText*>(e.field)); break;
  }
}

void PutBack(const Entry& e) {
  switch (e.kind) {
    case Kind::Number: *static_cast<int16*>(e.field) = e.number; break;
    case Kind::Flag: *static_cast<bool*>(e.field) = e.flag; break;
    case Kind::Text: static_cast<ShortText*>(e.field)->Assign(std::string_view(e.text, e.length)); break;
  }
}

// Every field that play changes, as the field tables name them.
template <typename Record>
void KeepFields(Record& record) {
  ForEachPlayField(record, [](const auto&, auto& value) {
    if constexpr (IsInt16Array<std::remove_cvref_t<decltype(value)>>)
      for (int16& element : value) KeepOld(element);
    else
      KeepOld(value);
  });
}

}  // namespace

namespace detail {
void KeepOldValue(int16& field) { NewEntry(&field, Kind::Number).number = field; }
void KeepOldValue(bool& field) { NewEntry(&field, Kind::Flag).flag = field; }
void KeepOldValue(ShortText& field) {
  Entry& e = NewEntry(&field, Kind::Text);
  e.length = static_cast<std::uint8_t>(field.size());
  std::memcpy(e.text, field.view().data(), field.size());
}
}  // namespace detail

// A record handed out whole may be written in any way.
void KeepRecord(RoomRecord& room) { KeepFields(room); }
void KeepRecord(NounRecord& noun) { KeepFields(noun); }
void KeepRecord(CreatureRecord& creature) { KeepFields(creature); }

void KeepAllRecords() {
  // Every record may change: sums over them are stale, kept or not.
  ++detail::g_changes;
  if (!detail::g_keepingChanges) return;
  for (int r = 2; r <= State().MaxRoom; ++r)
    if (RoomRecord* room = RoomAt(r)) KeepRecord(*room);
  for (int n = 200; n <= State().MaxNoun; ++n)
    if (NounRecord* noun = NounAt(n)) KeepRecord(*noun);
  for (int c = 300; c <= State().MaxCreature; ++c)
    if (CreatureRecord* creature = CreatureAt(c)) KeepRecord(*creature);
}

JournalMark JournalMark::Here() {
  JournalMark mark;
  mark.generation_ = g_journal.generation;
  mark.position_ = g_journal.End();
  mark.live_ = true;
  g_journal.Live(mark.position_);
  detail::g_keepingChanges = true;
  return mark;
}

JournalMark::JournalMark(JournalMark&& other) noexcept { *this = std::move(other); }

JournalMark& JournalMark::operator=(JournalMark&& other) noexcept {
  if (this != &other) {
    Release();
    generation_ = other.generation_;
    position_ = other.position_;
    live_ = other.live_;
    other.live_ = false;
  }
  return *this;
}

JournalMark::~JournalMark() { Release(); }

void JournalMark::Release() {
  if (!live_) return;
  live_ = false;
  if (generation_ != g_journal.generation) return;
  g_journal.Dead(position_);
  g_journal.Trim();
}

bool JournalMark::Reachable() const { return live_ && generation_ == g_journal.generation; }

bool JournalMark::RollBack() const {
  if (!Reachable()) return false;
  Journal& j = g_journal;
  if (j.live.back() <= position_) {
    // No live mark lies beyond this one: what was kept since is not needed.
    while (j.End() > position_) {
      PutBack(j.entries.back());
      j.entries.pop_back();
    }
    return true;
  }
  // Later marks must stay reachable: the rollback is itself kept as
  // changes, so rolling back to a later mark undoes it again.
  for (std::uint64_t i = j.End(); i > position_; --i) {
    const Entry e = j.At(i - 1);
    KeepCurrent(e);
    PutBack(e);
  }
  return true;
}

namespace {
std::uint64_t g_questionChanges = 0;
}  // namespace

void NoteQuestionsChange() { ++g_questionChanges; }
std::uint64_t QuestionsChangeCount() { return g_questionChanges; }

void ForgetChanges() {
  ++detail::g_changes;
  ++g_questionChanges;
  g_journal.entries.clear();
  g_journal.head = 0;
  g_journal.live.clear();
  g_journal.base = 0;
  ++g_journal.generation;
  detail::g_keepingChanges = false;
}

std::uint64_t KeptChangeCount() { return g_journal.entries.size() - g_journal.head; }

}  // namespace plyx
