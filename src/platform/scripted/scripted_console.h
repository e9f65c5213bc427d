// The scripted console, the test double: keys come from a byte string
// given in advance; everything the game does to the console is recorded.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"

namespace plyx {

class ScriptedConsole : public Console {
 public:
  // `keys` are ReadKey results in order: an extended key is written as a
  // 0 byte followed by its scan code.
  explicit ScriptedConsole(std::string keys = {}) : keys_(std::move(keys)) {}

  void AddKeys(const std::string& keys) { keys_ += keys; }

  void WriteChar(std::uint8_t c) override;
  void SelectWindow(Window window) override;
  void GotoXY(int column, int row) override;
  int WhereX() override { return column_; }
  int WhereY() override { return row_; }
  void ClearWindow() override;
  void SetForeground(int colour) override;
  void SetBackground(int colour) override;
  bool IsMonochrome() override { return monochrome_; }
  void SetCursorShape(CursorShape shape) override;

  // Always true: when the keys have run out the next read reports the end
  // of input instead of leaving a polling loop waiting for ever.
  bool KeyPressed() override { return true; }
  std::uint8_t ReadKey() override;
  std::string ReadLine() override;

  void Delay(int milliseconds) override;
  void Tone(int hertz) override;
  void Silence() override;

  // A port prints a character only while its status has the selected
  // bit (0x10); the status is returned either way.
  std::uint8_t PrintChar(int port, std::uint8_t c) override;
  std::uint8_t PrinterStatus(int port) override;
  // Counted, not recorded among the events.
  void EndPrinting(int port) override;
  bool InputEchoes() override { return inputEchoes_; }

  void SetMonochrome(bool on) { monochrome_ = on; }
  void SetPrinterStatus(int port, std::uint8_t status);
  // How often the transcript on a port was ended.
  int PrintingEnds(int port) const;
  // The keyboard shows typed keys itself, as a terminal in line mode.
  void SetInputEchoes(bool on) { inputEchoes_ = on; }
  // Bytes printed on a port (empty for a port out of range).
  std::string Printed(int port) const;

  // Every byte written, CR and all.
  const std::string& Written() const { return written_; }
  // The written bytes as the plain console shows them: CR left out.
  std::string Text() const;
  // Everything in order: "write:<bytes>" (consecutive writes joined),
  // "window:full" / "window:game", "goto:C,R", "clear", "fg:N", "bg:N",
  // "cursor:hidden" / "cursor:block" / "cursor:normal",
  // "readline:<line>", "delay:N", "tone:N", "silence".
  const std::vector<std::string>& Events() const { return events_; }
  // The events without the writes.
  std::vector<std::string> Switches() const;
  // Keys not read yet.
  std::size_t KeysLeft() const { return keys_.size() - next_; }

 private:
  void Record(std::string event);

  std::string keys_;
  std::size_t next_ = 0;
  std::string written_;
  std::vector<std::string> events_;
  int column_ = 1;
  int row_ = 1;
  bool monochrome_ = false;
  std::array<std::uint8_t, 3> printerStatus_{0x90, 0x90, 0x90};
  std::array<std::string, 3> printed_;
  std::array<int, 3> printingEnds_{};
  bool inputEchoes_ = false;
};

}  // namespace plyx
