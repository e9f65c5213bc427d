// The library layer's console back end: the game runs on a thread of its
// own and every read of a key or a line hands the turn to the driver, which
// answers with the next typed line. What the game writes is gathered as
// the text a reader sees (UTF-8, no screen control).
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "console/line_editor.h"
#include "platform/console.h"

namespace plyx::api {

// Thrown inside the game's thread by a read that the driver called off: the
// game unwinds to the thread's top, which waits for what to do next.
struct CalledOff {};
// Thrown inside a job (RunJob) by a read that its script does not answer.
struct ScriptEnded {};

class GameConsole : public Console {
 public:
  // What the game's thread asks the driver for when it hands over.
  enum class Need { Line, Return, Parked };

  // Screen.
  void WriteChar(std::uint8_t c) override;
  void WriteText(std::string_view text) override;
  void SelectWindow(Window) override {}
  void GotoXY(int, int) override {}
  int WhereX() override { return 1; }
  int WhereY() override { return 1; }
  void ClearWindow() override {}
  void SetForeground(int) override {}
  void SetBackground(int) override {}
  bool IsMonochrome() override { return false; }
  void SetCursorShape(CursorShape) override {}
  bool DrawsStatusLine() override { return false; }
  // The driver knows what it typed: no echo of the line reaches the text.
  bool InputEchoes() override { return true; }

  // Keyboard: the game's thread waits here for the driver.
  bool KeyPressed() override { return true; }
  std::uint8_t ReadKey() override;
  std::string ReadLine() override;

  void Delay(int) override {}
  void Tone(int) override {}
  void Silence() override {}
  std::uint8_t PrintChar(int, std::uint8_t) override { return 0x90; }
  std::uint8_t PrinterStatus(int) override { return 0x90; }

  // Called on the game's thread where it has nothing to do (before start,
  // after the end, after a called-off read): hands over and waits. True
  // when the driver wants play to go on, false when it closes the game.
  bool Park();
  // The game's thread ends: the driver waits no more.
  void Finish();
  // The driver closed the input.
  bool Closed() const { return closed_; }

  // Driver side. Each hands the turn to the game's thread and waits until
  // it hands back; the text written meanwhile is taken with TakeText().
  void Type(std::string line);   // the answer to the read waiting
  void CallOff();                // the read waiting throws CalledOff
  void Resume();                 // a parked thread goes on
  void Close();                  // the waiting read ends the input; a parked thread ends
  // Runs `job` on the game's thread, inside the read it waits in, and
  // waits for it; the read then goes on waiting as before.
  void RunJob(std::function<void()> job);

  // Game side, inside a job: the reads of the game take `keys`, answer
  // up to `pauses` Return pauses with an empty line, and throw ScriptEnded
  // at any other read; nothing written is kept.
  void StartScript(std::string keys, int pauses);
  void EndScript() { scripted_ = false; }
  // Waits until the game's thread first hands over (after it started).
  void WaitForHandBack();
  Need Needed() const { return need_; }
  LineWanted Wanted() const { return wanted_; }
  std::string TakeText();
  // The last line written so far without its end: the prompt of a read.
  std::string Prompt() const;

 private:
  enum class Order { None, Line, CallOff, Resume, Close, Job };
  // Game side: hand over with `need`, wait for the driver's order.
  Order HandOver(Need need);
  // Before a read: the keys of the line, or a hand-over for the next line.
  void NextLine(Need need);
  // Driver side: give the order and wait until the game's thread hands back.
  void Give(Order order);

  std::mutex mutex_;
  std::condition_variable changed_;
  // The game's thread starts with the turn.
  bool gameRuns_ = true;
  // The driver closed the input: every later read ends it again.
  bool closed_ = false;
  bool finished_ = false;
  Order order_ = Order::None;
  Need need_ = Need::Parked;
  LineWanted wanted_ = LineWanted::Command;
  std::string typed_;       // the keys of the line being read
  std::size_t nextKey_ = 0;
  bool wroteSinceKey_ = false;
  std::function<void()> job_;
  bool scripted_ = false;
  std::string script_;
  std::size_t scriptNext_ = 0;
  int pausesLeft_ = 0;
  std::string text_;        // UTF-8
  std::size_t lineStart_ = 0;  // where the last line of text_ begins
  std::string prompt_;      // the last line of the text taken last
};

}  // namespace plyx::api
