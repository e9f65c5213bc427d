// What the code under test writes to standard error (the program's own
// "plyx:" lines), caught for the test's lifetime.
#pragma once
#include <iostream>
#include <sstream>
#include <string>

namespace plyx::test_support {

class CapturedErrors {
 public:
  CapturedErrors() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedErrors() { std::cerr.rdbuf(old_); }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* old_;
};

}  // namespace plyx::test_support
