#include "platform/own_lines.h"

#include <iostream>
#include <string>
#include <vector>

namespace plyx {
namespace {

struct OwnLines {
  std::function<void()> flush;
  bool hold = false;
  std::vector<std::string> held;
};

OwnLines& Lines() {
  static OwnLines lines;
  return lines;
}

}  // namespace

void SayOwnLine(std::string_view line) {
  OwnLines& lines = Lines();
  if (lines.hold) {
    lines.held.emplace_back(line);
    return;
  }
  if (lines.flush) lines.flush();
  std::cerr << line << std::endl;
}

void RouteOwnLines(std::function<void()> flush, bool holdUntilEnd) {
  Lines().flush = std::move(flush);
  Lines().hold = holdUntilEnd;
}

void WriteHeldOwnLines() {
  OwnLines& lines = Lines();
  lines.hold = false;
  for (const std::string& line : lines.held) std::cerr << line << '\n';
  lines.held.clear();
  std::cerr.flush();
}

}  // namespace plyx
