// A console that passes everything to another one and writes every key
// the player types into a file, in the form the plain console reads: so
// that `plyx --plain GAME < FILE` types the same keys again.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace plyx {

class RecordingConsole : public Console {
 public:
  // `inner` must outlive this console. The file is opened (and emptied)
  // when a key is first waited for, so a run that reads none (the usage, a
  // game not found) touches no file; it opens as the printer file does,
  // never waiting (a FIFO nobody reads fails at once). When the keys
  // cannot be recorded, `report` is told so once, in one line, and play
  // goes on without a recording.
  RecordingConsole(Console& inner, std::string path, std::function<void(const std::string&)> report);
  ~RecordingConsole() override;
  RecordingConsole(const RecordingConsole&) = delete;
  RecordingConsole& operator=(const RecordingConsole&) = delete;

  void WriteChar(std::uint8_t c) override { inner_.WriteChar(c); }
  void WriteText(std::string_view text) override { inner_.WriteText(text); }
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
  bool InputEchoes() override { return inner_.InputEchoes(); }

  void Delay(int milliseconds) override { inner_.Delay(milliseconds); }
  void Tone(int hertz) override { inner_.Tone(hertz); }
  void Silence() override { inner_.Silence(); }
  std::uint8_t PrintChar(int port, std::uint8_t c) override { return inner_.PrintChar(port, c); }
  std::uint8_t PrinterStatus(int port) override { return inner_.PrinterStatus(port); }
  void EndPrinting(int port) override { inner_.EndPrinting(port); }

 private:
  void Open();
  void Put(std::uint8_t key);
  void Record(std::string_view bytes);
  void Fail(int error);

  Console& inner_;
  std::string path_;
  std::function<void(const std::string&)> report_;
  int fd_ = -1;
  bool failed_ = false;        // nothing more is recorded
  bool scanCodeNext_ = false;  // the last key was 0: a scan code follows
};

}  // namespace plyx
