// A console that passes everything to another one and writes every key
// the player types into a file, in the form the plain console reads: so
// that `plyx --plain GAME < FILE` types the same keys again.
#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "platform/console.h"

namespace plyx {

class RecordingConsole : public Console {
 public:
  // `inner` must outlive this console. Check IsOpen() after construction.
  RecordingConsole(Console& inner, const std::string& path);

  bool IsOpen() const { return static_cast<bool>(out_); }

  void WriteChar(std::uint8_t c) override { inner_.WriteChar(c); }
  void SelectWindow(Window w) override { inner_.SelectWindow(w); }
  void GotoXY(int column, int row) override { inner_.GotoXY(column, row); }
  int WhereX() override { return inner_.WhereX(); }
  int WhereY() override { return inner_.WhereY(); }
  void ClearWindow() override { inner_.ClearWindow(); }
  void SetForeground(int colour) override { inner_.SetForeground(colour); }
  void SetBackground(int colour) override { inner_.SetBackground(colour); }
  bool IsMonochrome() override { return inner_.IsMonochrome(); }
  void SetCursorShape(CursorShape shape) override { inner_.SetCursorShape(shape); }
  bool DrawsStatusLine() override { return inner_.DrawsStatusLine(); }

  bool KeyPressed() override { return inner_.KeyPressed(); }
  std::uint8_t ReadKey() override;
  std::string ReadLine() override;

  void Delay(int milliseconds) override { inner_.Delay(milliseconds); }
  void Tone(int hertz) override { inner_.Tone(hertz); }
  void Silence() override { inner_.Silence(); }
  std::uint8_t PrintChar(int port, std::uint8_t c) override { return inner_.PrintChar(port, c); }
  std::uint8_t PrinterStatus(int port) override { return inner_.PrinterStatus(port); }

 private:
  void Put(std::uint8_t key);

  Console& inner_;
  std::ofstream out_;
  bool scanCodeNext_ = false;  // the last key was 0: a scan code follows
};

}  // namespace plyx
