/*
 * Plays keys from a string and logs console calls as text events. Reads advance `next_` through
 * `keys_` and throw EndOfInput once it is used up. Output goes both into `written_` and into the
 * event list, while a simple cursor follows it without wrapping or bounds. Printer ports keep
 * their own status, text and end counts, outside the events.
 */
#include "platform/scripted/scripted_console.h"

namespace plyx {

void ScriptedConsole::Record(std::string event) { events_.push_back(std::move(event)); }

void ScriptedConsole::WriteChar(std::uint8_t c) {
  written_.push_back(static_cast<char>(c));
  // Joins a run of characters into one event; any other event in between starts a new one.
  if (events_.empty() || events_.back().compare(0, 6, "write:") != 0) Record("write:");
  events_.back().push_back(static_cast<char>(c));
  if (c == '\r') {
    column_ = 1;
  } else if (c == '\n') {
    ++row_;
  } else if (c == 8) {
    if (column_ > 1) --column_;
  } else {
    ++column_;
  }
}

void ScriptedConsole::SelectWindow(Window window) {
  Record(window == Window::FullScreen ? "window:full" : "window:game");
}

void ScriptedConsole::GotoXY(int column, int row) {
  column_ = column;
  row_ = row;
  Record("goto:" + std::to_string(column) + "," + std::to_string(row));
}

void ScriptedConsole::ClearWindow() {
  column_ = 1;
  row_ = 1;
  Record("clear");
}

void ScriptedConsole::SetForeground(int colour) { Record("fg:" + std::to_string(colour)); }
void ScriptedConsole::SetBackground(int colour) { Record("bg:" + std::to_string(colour)); }

void ScriptedConsole::SetCursorShape(CursorShape shape) {
  switch (shape) {
    case CursorShape::Hidden: Record("cursor:hidden"); break;
    case CursorShape::Block: Record("cursor:block"); break;
    case CursorShape::Normal: Record("cursor:normal"); break;
  }
}

std::uint8_t ScriptedConsole::ReadKey() {
  if (next_ >= keys_.size()) throw EndOfInput{};
  return static_cast<std::uint8_t>(keys_[next_++]);
}

// Takes keys up to a CR, which is left out of the result. If the keys run out first, those already
// taken stay consumed and nothing is recorded. Backspace is kept as an ordinary character of the
// line.
std::string ScriptedConsole::ReadLine() {
  std::string line;
  for (;;) {
    if (next_ >= keys_.size()) throw EndOfInput{};
    char c = keys_[next_++];
    if (c == '\r') break;
    line.push_back(c);
  }
  // Recorded before the echo: the keys "ab" and CR give "readline:ab", then a separate "write:ab"
  // event ending in CR and LF.
  Record("readline:" + line);
  for (char c : line) WriteChar(static_cast<std::uint8_t>(c));
  WriteChar('\r');
  WriteChar('\n');
  return line;
}

void ScriptedConsole::Delay(int milliseconds) { Record("delay:" + std::to_string(milliseconds)); }
void ScriptedConsole::Tone(int hertz) { Record("tone:" + std::to_string(hertz)); }
void ScriptedConsole::Silence() { Record("silence"); }

std::uint8_t ScriptedConsole::PrintChar(int port, std::uint8_t c) {
  // The answer 0 lacks the selected bit 0x10, so a port out of range reads as not selected.
  if (port < 0 || port > 2) return 0;
  std::uint8_t status = printerStatus_[port];
  if (status & 0x10) printed_[port].push_back(static_cast<char>(c));
  return status;
}

std::uint8_t ScriptedConsole::PrinterStatus(int port) {
  if (port < 0 || port > 2) return 0;
  return printerStatus_[port];
}

void ScriptedConsole::EndPrinting(int port) {
  if (port >= 0 && port <= 2) ++printingEnds_[port];
}

int ScriptedConsole::PrintingEnds(int port) const { return port >= 0 && port <= 2 ? printingEnds_[port] : 0; }

void ScriptedConsole::SetPrinterStatus(int port, std::uint8_t status) {
  if (port >= 0 && port <= 2) printerStatus_[port] = status;
}

std::string ScriptedConsole::Printed(int port) const {
  if (port < 0 || port > 2) return {};
  return printed_[port];
}

std::string ScriptedConsole::Text() const {
  std::string text;
  for (char c : written_)
    if (c != '\r') text.push_back(c);
  return text;
}

std::vector<std::string> ScriptedConsole::Switches() const {
  std::vector<std::string> switches;
  // Events shorter than the prefix, such as "clear", compare as unequal and are kept.
  for (const auto& e : events_)
    if (e.compare(0, 6, "write:") != 0) switches.push_back(e);
  return switches;
}

}  // namespace plyx
