// The program's own "plyx:" lines (those meant for standard error), caught
// for the test's lifetime.
#pragma once
#include <string>
#include <string_view>

#include "platform/own_lines.h"

namespace plyx::test_support {

class CapturedErrors {
 public:
  CapturedErrors() {
    SendOwnLinesTo([this](std::string_view line) { text_ += std::string(line) + "\n"; });
  }
  ~CapturedErrors() { SendOwnLinesTo({}); }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace plyx::test_support
