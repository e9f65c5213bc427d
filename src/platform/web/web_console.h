// The console of the web page: an 80 x 25 grid of cells whose row 1 is the
// status line and whose rows 2 to 25 scroll, drawn by the page; keys come
// from the page. In the page's plain mode it behaves as the plain console
// does, its characters going to the page's log instead of standard output.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/console.h"
#include "platform/screen_cells.h"
#include "platform/web/web_host.h"

namespace plyx {

class WebConsole : public Console {
 public:
  WebConsole();

  void WriteChar(std::uint8_t c) override;
  void SelectWindow(Window window) override {
    window_ = window;
    screen_.SelectWindow(window == Window::Game ? 1 : 0);
  }
  void GotoXY(int column, int row) override { screen_.GotoXY(column, row); }
  int WhereX() override { return screen_.WhereX(); }
  int WhereY() override { return screen_.WhereY(); }
  void ClearWindow() override { screen_.ClearWindow(); }
  void SetForeground(int colour) override { screen_.SetForeground(colour); }
  void SetBackground(int colour) override { screen_.SetBackground(colour); }
  bool IsMonochrome() override { return false; }
  void SetCursorShape(CursorShape shape) override { shape_ = shape; }
  // Also in plain mode, so that the grid is up to date when the page
  // switches back to it; the log takes only the game window's text.
  bool DrawsStatusLine() override { return true; }

  bool KeyPressed() override;
  std::uint8_t ReadKey() override;
  std::string ReadLine() override;

  void Delay(int milliseconds) override;
  void Tone(int hertz) override;
  void Silence() override;

  std::uint8_t PrintChar(int port, std::uint8_t c) override;
  std::uint8_t PrinterStatus(int port) override;
  void EndPrinting(int port) override;

  // Shows what was written: the grid and the log.
  void Present();

 private:
  void Log(std::uint8_t c);
  // One key from the page as the keyboard gives it: a byte, or 0 and the
  // scan code; a character without a code page 437 byte gives nothing.
  void Translate(int key);

  ScreenCells screen_;
  // The cells as the page takes them.
  std::array<web::Cell, web::kRows * web::kColumns> cells_{};
  std::string log_;  // UTF-8 not yet handed to the page
  bool plain_ = false;
  Window window_ = Window::Game;
  CursorShape shape_ = CursorShape::Normal;
  std::deque<std::uint8_t> keys_;
};

}  // namespace plyx
