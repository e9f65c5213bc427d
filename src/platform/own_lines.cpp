#include "platform/own_lines.h"

#include <cstdio>
#include <string>
#include <vector>

namespace plyx {
namespace {

struct OwnLines {
  std::function<void()> flush;
  bool hold = false;
  std::vector<std::string> held;
  std::function<void(std::string_view)> sink;
};

OwnLines& Lines() {
  static OwnLines lines;
  return lines;
}

// Written with the C streams: the web build has no other use for the
// C++ ones, which would add a third to its size.
void Emit(std::string_view line) {
  OwnLines& lines = Lines();
  if (lines.sink) {
    lines.sink(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

void SayOwnLine(std::string_view line) {
  OwnLines& lines = Lines();
  if (lines.hold) {
    lines.held.emplace_back(line);
    return;
  }
  if (lines.flush) lines.flush();
  Emit(line);
}

void RouteOwnLines(std::function<void()> flush, bool holdUntilEnd) {
  Lines().flush = std::move(flush);
  Lines().hold = holdUntilEnd;
}

void WriteHeldOwnLines() {
  OwnLines& lines = Lines();
  lines.hold = false;
  for (const std::string& line : lines.held) Emit(line);
  lines.held.clear();
}

void SendOwnLinesTo(std::function<void(std::string_view)> sink) { Lines().sink = std::move(sink); }

}  // namespace plyx
