// Reading a game source. The source is line based: a keyword and its
// values on each line, text lines after a "|", comments after a "#" at the
// start of a line. See FORMAT.md.
#include <sstream>
#include <string>

#include "source_escapes.h"
#include "source_reader.h"

namespace plyx::gamewriter::source {

std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(kBlanks);
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(kBlanks);
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string::npos;
       at = text.find_first_not_of(kBlanks, at)) {
    std::size_t end = text.find_first_of(kBlanks, at);
    words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end;
  }
  return words;
}

// A number of at most nine digits, so that every count fits an int.
bool ParseLong(const std::string& word, long& out) {
  std::optional<std::int64_t> v = DecimalValue(word);
  if (!v || *v > 999'999'999 || *v < -999'999'999) return false;
  out = static_cast<long>(*v);
  return true;
}

bool IsNumber(const std::string& word) {
  long v;
  return ParseLong(word, v);
}

bool Parser::Run(const std::string& source, std::string& error) {
  std::istringstream in(source);
  std::string raw;
  while (std::getline(in, raw)) {
    ++line_;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (!Line(raw)) {
      error = "line " + std::to_string(line_) + ": " + Shown(error_);
      return false;
    }
  }
  if (!Finish()) {
    error = line_ > 0 ? "line " + std::to_string(line_) + ": " + Shown(error_) : Shown(error_);
    return false;
  }
  return true;
}

bool Parser::Fail(const std::string& message) {
  error_ = message;
  return false;
}

// A line of blanks only is an empty line, whatever the blanks are.
bool Parser::Line(const std::string& raw) {
  error_.clear();
  std::string text = Trim(raw);
  if (text.empty() || text[0] == '#') return true;
  if (text[0] == '|') return TextLine(raw);
  if (text[0] == '"') return QuotedTextLine(text);
  words_ = Words(text);
  if (words_.empty()) return true;
  rest_ = text;
  keyword_ = Uppered(words_[0]);
  block_ = nullptr;  // a text block runs only until the next keyword
  FieldResult field = FieldResult::NotMine;
  switch (section_) {
    case Section::Room:
      field = RoomField();
      break;
    case Section::Noun:
      field = NounField();
      break;
    case Section::Creature:
      field = CreatureField();
      break;
    case Section::Command:
      if (keyword_ != "ROOM" && keyword_ != "NOUN" && keyword_ != "CREATURE" &&
          keyword_ != "MESSAGE" && keyword_ != "COMMAND" && !IsGlobalKeyword())
        return CommandLine() && error_.empty();
      break;
    case Section::None:
      break;
  }
  // A value may also be refused while it is read (a bad escape), with
  // error_ set.
  if (field != FieldResult::NotMine) return field == FieldResult::Done && error_.empty();
  return GlobalLine() && error_.empty();
}

// Text after the "|" marker: one blank after it is part of the marker.
bool Parser::TextLine(const std::string& raw) {
  if (!block_) return Fail("a text line must follow a text keyword (description, message, ...)");
  std::size_t bar = raw.find('|');
  std::string text = raw.substr(bar + 1);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return AddTextLine(text);
}

// A text line in double quotes, with escapes: any byte, ends included.
bool Parser::QuotedTextLine(const std::string& text) {
  if (!block_) return Fail("a text line must follow a text keyword (description, message, ...)");
  if (text.size() < 2 || text.back() != '"') return Fail("a quoted text line ends in a double quote");
  std::string bytes, error;
  if (!UnescapedBytes(text.substr(1, text.size() - 2), bytes, error)) return Fail(error);
  return AddTextLine(bytes);
}

bool Parser::AddTextLine(const std::string& text) {
  if (text.size() > blockLimit_)
    return Fail("a text line holds at most " + std::to_string(blockLimit_) + " characters, this one " +
                std::to_string(text.size()));
  block_->Lines.push_back(text);
  return true;
}

bool Parser::OpenText(TextBlock& block, std::size_t limit) {
  if (!Exactly(0)) return false;
  OpenBlock(block, limit);
  return true;
}

void Parser::OpenBlock(TextBlock& block, std::size_t limit) {
  block.Given = true;
  block.Lines.clear();
  block_ = &block;
  blockLimit_ = limit;
}

}  // namespace plyx::gamewriter::source

namespace plyx::gamewriter {

bool ParseGame(const std::string& source, Game& game, std::string& error) {
  for (int q = 1; q <= 25; ++q) game.Questions[q] = game.Answers[q] = "NONE";
  source::Parser parser(game);
  return parser.Run(source, error);
}

}  // namespace plyx::gamewriter
