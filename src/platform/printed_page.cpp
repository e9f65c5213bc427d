#include "platform/printed_page.h"

#include <algorithm>

#include "platform/cp437.h"

namespace plyx {
namespace {
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kFormFeed = 12;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kDelete = 127;
constexpr int kTabStop = 8;
}  // namespace

void PrintedPage::Put(std::uint8_t c, std::string& out) {
  switch (c) {
    case kLineFeed:
      Finish(out);
      return;
    case kFormFeed:
      // A new sheet: the line ends if anything is on it; there are no
      // pages in a text file, so an untouched line adds nothing.
      EndLine(out);
      return;
    case kCarriageReturn:
      head_ = 0;
      return;
    case kBackspace:
      if (head_ > 0) --head_;
      return;
    case kTab:
      head_ = std::min(kColumns, (head_ / kTabStop + 1) * kTabStop);
      begun_ = true;
      return;
    default:
      break;
  }
  // Other control characters are printer commands, not ink.
  if (c < 32 || c == kDelete) return;
  // A printer at the end of its line goes on at the start of the next.
  if (head_ == kColumns) Finish(out);
  // Cells the head passed over without printing (a tab) are blank paper.
  while (used_ <= head_) cells_[static_cast<std::size_t>(used_++)] = ' ';
  // A blank leaves what is under it; a character shows over anything.
  if (c != ' ') cells_[static_cast<std::size_t>(head_)] = c;
  ++head_;
  begun_ = true;
}

void PrintedPage::EndLine(std::string& out) {
  if (begun_) Finish(out);
}

void PrintedPage::Finish(std::string& out) {
  int end = used_;
  while (end > 0 && cells_[static_cast<std::size_t>(end - 1)] == ' ') --end;
  for (int column = 0; column < end; ++column)
    AppendUtf8(out, Cp437ToUnicode(cells_[static_cast<std::size_t>(column)]));
  out += '\n';
  head_ = 0;
  used_ = 0;
  begun_ = false;
}

}  // namespace plyx
