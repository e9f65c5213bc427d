// The page that a line printer prints from the characters sent to it: one
// line of 80 cells under the print head, which a carriage return brings
// back to the first column and Backspace moves one column back, so that
// what follows overprints. Each finished line is handed on as UTF-8 (code
// page 437 translated) ended by LF, without trailing blanks.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace plyx {

class PrintedPage {
 public:
  static constexpr int kColumns = 80;

  // Prints one character; a line it finishes is appended to `out`.
  void Put(std::uint8_t c, std::string& out);
  // The line in progress, when anything was printed on it, is appended to
  // `out` as a finished line (the transcript stops, the program ends).
  void EndLine(std::string& out);

 private:
  void Finish(std::string& out);

  std::array<std::uint8_t, kColumns> cells_{};
  int head_ = 0;     // the column the next character prints in, from 0
  int used_ = 0;     // cells printed on since the line began
  bool begun_ = false;  // something was printed since the line began
};

}  // namespace plyx
