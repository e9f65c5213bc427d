// The values of a source line: counts, numbers, yes/no, texts, word lists,
// words and references.
#include <string>

#include "source_escapes.h"
#include "source_reader.h"

namespace plyx::gamewriter::source {

bool Parser::Need(std::size_t count) {
  if (words_.size() < count + 1)
    return Fail(keyword_ + " needs " + std::to_string(count) + (count == 1 ? " value" : " values"));
  return true;
}

bool Parser::Exactly(std::size_t count) {
  if (words_.size() != count + 1)
    return Fail(keyword_ + " takes " + std::to_string(count) + (count == 1 ? " value" : " values"));
  return true;
}

bool Parser::Int16Of(const std::string& word, int16& out) {
  long v;
  if (!ParseLong(word, v) || v < -32768 || v > 32767)
    return Fail("\"" + word + "\" is not a number from -32768 to 32767");
  out = static_cast<int16>(v);
  return true;
}

bool Parser::IntValue(int16& out) { return Exactly(1) && Int16Of(words_[1], out); }

bool Parser::BoolValue(bool& out) {
  if (words_.size() == 1) {
    out = true;
    return true;
  }
  if (!Exactly(1)) return false;
  std::string v = Uppered(words_[1]);
  if (v == "YES" || v == "TRUE" || v == "1") out = true;
  else if (v == "NO" || v == "FALSE" || v == "0") out = false;
  else return Fail(keyword_ + " is yes or no, not \"" + words_[1] + "\"");
  return true;
}

// The rest of the line after the first `skip` words; a value in double
// quotes is taken exactly as written between them.
std::string Parser::RestAfter(std::size_t skip, bool* quoted) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    at = rest_.find_first_not_of(kBlanks, at);
    at = rest_.find_first_of(kBlanks, at);
    if (at == std::string::npos) return "";
  }
  std::string value = Trim(rest_.substr(at));
  if (quoted) *quoted = false;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    if (quoted) *quoted = true;
    std::string bytes, error;
    if (!UnescapedBytes(std::string_view(value).substr(1, value.size() - 2), bytes, error)) Fail(error);
    return bytes;
  }
  return value;
}

// A list of words; unless quoted it gets a blank on each side, so that
// every word in it can be found with a blank before and after.
bool Parser::ListValue(LineText& out, std::size_t skip) {
  bool quoted = false;
  std::string v = RestAfter(skip, &quoted);
  if (!quoted) v = " " + v + " ";
  if (v.size() > 80) return Fail(keyword_ + " holds at most 80 characters");
  out = v;
  return true;
}

// One word, upper-cased; in double quotes any text, taken exactly.
bool Parser::WordValue(ShortText& out) {
  bool quoted = false;
  std::string exact = RestAfter(1, &quoted);
  if (quoted) {
    if (exact.size() > 22) return Fail(keyword_ + " holds at most 22 characters");
    out = exact;
    return true;
  }
  if (!Exactly(1)) return false;
  if (words_[1].size() > 22) return Fail(keyword_ + " holds at most 22 characters");
  out = Uppered(words_[1]);
  return true;
}

// A number, a label, or one of CARRIED / WORN / NOWHERE; labels are
// resolved at the end.
bool Parser::RefValue(const std::string& word, unsigned allowed, std::function<int16&()> target,
                      int offset) {
  if (IsNumber(word)) {
    int16 v;
    if (!Int16Of(word, v)) return false;
    target() = Wrap16(v + offset);  // NOLINT
    // A label given earlier for the same field must not win at the end.
    pending_.push_back({"", line_, allowed, v + offset, std::move(target)});
    return true;
  }
  pending_.push_back({Uppered(word), line_, allowed, offset, std::move(target)});
  return true;
}

bool Parser::FormValue(SourceForm form, int16& v) {
  switch (form) {
    case SourceForm::Room: return RefField(v, kRoomRef);
    case SourceForm::Noun: return RefField(v, kNounRef);
    case SourceForm::Place: return RefField(v, kAnyRef & ~kMessageRef);
    default: return IntValue(v);
  }
}

bool Parser::RefField(int16& field, unsigned allowed) {
  if (!Exactly(1)) return false;
  int16* p = &field;
  return RefValue(words_[1], allowed, [p]() -> int16& { return *p; });
}

bool Parser::ContentsValue(std::optional<int16>& field) {
  int16 v;
  if (!IntValue(v)) return false;
  field = v;
  return true;
}

}  // namespace plyx::gamewriter::source
