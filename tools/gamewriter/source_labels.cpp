// Record headers and their labels, and the labels resolved once the whole
// source has been read.
#include <string>

#include "source_reader.h"

namespace plyx::gamewriter::source {

// "room [LABEL] [NUMBER]" and the like: the number, and the label if any.
bool Parser::Header(RefKind kind, int first, int last, const std::string& what, int& number) {
  std::string label;
  if (words_.size() > 3) return Fail(keyword_ + " takes a label and a number");
  bool haveNumber = false;
  // The label and the number may come in either order. A second number, or a second word that is
  // no number, falls through to the last branch and is refused.
  for (std::size_t i = 1; i < words_.size(); ++i) {
    if (IsNumber(words_[i]) && !haveNumber) {
      long v;
      ParseLong(words_[i], v);
      if (v < first || v > last)
        return Fail(what + " numbers run from " + std::to_string(first) + " to " +
                    std::to_string(last));
      number = static_cast<int>(v);
      haveNumber = true;
    } else if (label.empty() && !IsNumber(words_[i])) {
      label = Uppered(words_[i]);
    } else {
      return Fail(keyword_ + " takes a label and a number");
    }
  }
  if (!haveNumber) {
    // Looking up a kind not seen before yields 0, which stands for no record yet, so the first
    // unnumbered room gets 2.
    number = nextNumber_[kind] ? nextNumber_[kind] : first;
    if (number > last) return Fail("no " + what + " number is left above " + std::to_string(last));
  }
  if (used_[kind].count(number))
    return Fail(what + " " + std::to_string(number) + " is defined twice");
  used_[kind].insert({number, true});
  // The next number only rises: after room 50 an unnumbered room gets 51, and a later room 10
  // leaves that as it is. Gaps below are not filled.
  if (number + 1 > nextNumber_[kind]) nextNumber_[kind] = number + 1;
  if (!label.empty()) {
    // Finish tests the place words before it looks at labels, so a label spelt like one could not
    // be reached.
    if (label == "CARRIED" || label == "WORN" || label == "NOWHERE" || label == "MESSAGE")
      return Fail("\"" + label + "\" is a reserved word, not a label");
    if (labels_.count(label)) return Fail("the label " + label + " is used twice");
    labels_[label] = {kind, number};
  }
  label_ = label;
  return true;
}

bool Parser::Finish() {
  for (Pending& p : pending_) {
    // Run puts line_ in front of the message, so it must be the line of the reference and not the
    // last one read.
    line_ = p.Line;
    int number;
    if (p.Word.empty()) {
      p.Target() = Wrap16(p.Offset);
      continue;
    }
    if (p.Word == "CARRIED" || p.Word == "WORN" || p.Word == "NOWHERE") {
      if (!(p.Allowed & kPlaceWords)) return Fail(p.Word + " is not allowed here");
      number = p.Word == "CARRIED" ? kCarried : p.Word == "WORN" ? kWorn : kNowhere;
    } else {
      auto it = labels_.find(p.Word);
      if (it == labels_.end()) return Fail("nothing is labelled " + p.Word);
      if (!(p.Allowed & it->second.Kind)) return Fail(p.Word + " is the wrong kind of thing here");
      number = it->second.Number;
    }
    // The offset goes on after the label is resolved: an exit showing the message numbered 5 has
    // offset 1000 and stores 1005.
    p.Target() = Wrap16(number + p.Offset);
  }
  for (std::size_t ci = 0; ci < game_.Commands.size(); ++ci) {
    CommandDef& c = game_.Commands[ci];
    line_ = c.Line;
    if (!explicitNumber_.count(ci)) {
      if (c.Key < 0) c.Key = keyScratch_[ci];
      c.Record.VerbNumber = static_cast<int16>(c.Key);
    }
    if (usesRedirect_.count(ci) && !c.RedirectTarget)
      return Fail("a command with Redirect needs a redirect line");
    for (auto* unknown : {&unknownVerbs_, &unknownTargetVerbs_}) {
      auto it = unknown->find(ci);
      if (it == unknown->end()) continue;
      line_ = it->second.Line;
      return Fail("\"" + it->second.Word + "\" is not a verb name (nor ANY)");
    }
  }
  if (game_.Name.empty()) {
    line_ = 0;
    return Fail("the source names no game (game NAME)");
  }
  return true;
}

}  // namespace plyx::gamewriter::source
