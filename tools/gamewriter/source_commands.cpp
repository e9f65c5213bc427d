// Meta-commands: the pattern, the tokens and their parameters, the
// redirection target.
#include <string>
#include <string_view>
#include <vector>

#include "engine/token_table.h"
#include "source_escapes.h"
#include "source_reader.h"
#include "suggestions.h"

namespace plyx::gamewriter::source {

// The words of the line from word `from` on; a word in double quotes
// (escapes allowed) may hold blanks and is taken exactly, the others are
// upper-cased.
bool Parser::PatternWords(std::size_t from, std::vector<PatternWord>& out) {
  // Steps over the first `from` words of the raw line, so `at` ends on the blank after them. For
  // "command get lamp" and from = 1 that is offset 7. A line with fewer words leaves `at` at npos,
  // and the loop below then yields no words.
  std::size_t at = 0;
  for (std::size_t i = 0; i < from && at != std::string::npos; ++i) {
    at = rest_.find_first_not_of(kBlanks, at);
    at = rest_.find_first_of(kBlanks, at);
  }
  out.clear();
  while (at != std::string::npos && (at = rest_.find_first_not_of(kBlanks, at)) != std::string::npos) {
    if (rest_[at] != '"') {
      std::size_t end = rest_.find_first_of(kBlanks, at);
      // Without a following blank, `end` is npos and goes through as the length, which takes the
      // rest of the line. `at` then becomes npos and ends the loop.
      out.push_back({Uppered(rest_.substr(at, end == std::string::npos ? end : end - at)), false});
      at = end;
      continue;
    }
    // A backslash advances by two, so an escaped quote does not close the word. A backslash as the
    // last byte pushes `end` past the size, hence the test with >= below.
    std::size_t end = at + 1;
    while (end < rest_.size() && rest_[end] != '"') end += rest_[end] == '\\' ? 2 : 1;
    if (end >= rest_.size()) return Fail("a quoted word ends in a double quote");
    std::string bytes, error;
    if (!UnescapedBytes(std::string_view(rest_).substr(at + 1, end - at - 1), bytes, error)) return Fail(error);
    out.push_back({bytes, true});
    at = end + 1;
    if (at < rest_.size() && std::string_view(kBlanks).find(rest_[at]) == std::string_view::npos)
      return Fail("a quoted word is followed by a blank");
  }
  return true;
}

// VERB [NOUN [OBJECT]] [FOR ADDRESSEE] from word `from` on: sets the
// record's texts, and the key, or the creature addressed (resolved
// later). Placeholders stand as the verb of redirection targets only; a
// verb that is no verb name is left in `unknownVerb`, for a record whose
// number is given (verbnumber, targetnumber).
bool Parser::Pattern(std::size_t from, CommandRecord& r, int& key, std::string& creature, bool target,
                     std::string& unknownVerb) {
  std::vector<PatternWord> words;
  if (!PatternWords(from, words)) return false;
  std::vector<std::string> texts;
  std::string addressee;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Only a bare FOR separates the addressee; "FOR" in quotes is an ordinary text. It has to be
    // the last word but one: in GET LAMP FOR BOB it is word 2 of 4, and 2 + 2 == 4.
    if (!words[i].Quoted && words[i].Text == "FOR") {
      if (i + 2 != words.size()) return Fail("FOR is followed by one addressee at the end");
      addressee = words[i + 1].Text;
      break;
    }
    texts.push_back(words[i].Text);
  }
  // This also catches a pattern that starts with FOR, so words[0] below is sure to be the verb.
  // Missing places are filled with ANY: GET alone becomes GET ANY ANY.
  if (texts.empty() || texts.size() > 3) return Fail("a command names a verb, a noun and an object");
  while (texts.size() < 3) texts.push_back("ANY");
  for (const std::string& t : texts)
    if (t.size() > 22) return Fail("\"" + t + "\" is longer than 22 characters");
  r.Verb = texts[0];
  r.Noun = texts[1];
  r.Object = texts[2];
  int verb = VerbNumberOf(texts[0]);
  bool placeholder = texts[0] == "VERB" || texts[0] == "NOUN" || texts[0] == "NAME";
  unknownVerb.clear();
  // An unquoted word was upper-cased by PatternWords, so the spelling in words_ is kept instead.
  // An unknown verb is no failure here, since a later line may still give the number.
  if (verb < 0 && !(target && placeholder)) unknownVerb = words[0].Quoted ? words[0].Text : words_[from];
  // Unknown verbs and placeholders get key 0 for the time being. Verb names give 0 to 105, and the
  // two group addressees below replace that with 106 or 107. A named creature leaves the key
  // alone, and the caller has to resolve it.
  key = verb < 0 ? 0 : verb;
  creature.clear();
  if (addressee.empty()) return true;
  if (addressee == "ANYBODY" || addressee == "ANYONE") key = 106;
  else if (addressee == "EVERYBODY" || addressee == "EVERYONE") key = 107;
  else creature = addressee;
  return true;
}

bool Parser::StartCommand() {
  std::size_t ci = game_.Commands.size();
  game_.Commands.emplace_back();
  // keyScratch_ grows in step with Commands, so one index serves both.
  keyScratch_.push_back(0);
  CommandDef& c = game_.Commands.back();
  c.Line = line_;
  std::string creature, unknownVerb;
  if (!Pattern(1, c.Record, c.Key, creature, false, unknownVerb)) return false;
  // Held back, not reported, because a verbnumber line further down removes the entry.
  if (!unknownVerb.empty()) unknownVerbs_[ci] = {line_, unknownVerb};
  if (!creature.empty()) {
    c.Key = -1;  // the creature's number, once it is known
    // The creature's number goes to keyScratch_ since the reference fills an int16 and Key is an
    // int. The lambda looks the slot up by index: adding commands can move the vector's elements,
    // and a stored reference would dangle.
    if (!RefValue(creature, kCreatureRef, [this, ci]() -> int16& { return keyScratch_[ci]; }))
      return false;
  }
  section_ = Section::Command;
  slot_ = 0;
  return true;
}

// Fills the next free slot of command `ci`. With `label` false the word has to be a number and is
// stored at once; with `label` true it goes through RefValue, which may take a reference. Tokens,
// parameters and raw numbers share slot_, so they line up in source order.
bool Parser::PutSlot(const std::string& word, std::size_t ci, bool label) {
  if (slot_ >= kTokenSlots) return Fail("a command holds at most 30 slots");
  int slot = slot_++;
  // Finds the slot anew at each call, as Commands may have been reallocated by the time a
  // reference is filled in.
  auto target = [this, ci, slot]() -> int16& { return game_.Commands[ci].Record.Tokens[slot]; };
  if (!label) {
    int16 v;
    if (!Int16Of(word, v)) return false;
    target() = v;
    return true;
  }
  return RefValue(word, kAnyRef, target);
}

bool Parser::CommandLine() {
  std::size_t ci = game_.Commands.size() - 1;
  CommandDef& c = game_.Commands[ci];
  const std::string& k = keyword_;
  // REDIRECT is a statement only when a word follows that is not a token name. Otherwise the line
  // falls through to the token loop at the end.
  if (k == "REDIRECT" && words_.size() > 1 && !TokenByName(words_[1])) {
    if (c.RedirectTarget) return Fail("a command has one redirection target");
    c.RedirectTarget.emplace();
    // The target has a slot count of its own, apart from slot_. It starts over here, and several
    // targetraw lines then continue one another.
    targetSlot_ = 0;
    int key = 0;
    std::string creature, unknownVerb;
    if (!Pattern(1, *c.RedirectTarget, key, creature, true, unknownVerb)) return false;
    if (!unknownVerb.empty()) unknownTargetVerbs_[ci] = {line_, unknownVerb};
    // A target's verb number is its key plus 2000: key 5 gives 2005, and FOR ANYBODY gives 2106.
    // For a named creature the key's value is provisional, and the reference below carries the
    // same 2000.
    c.RedirectTarget->VerbNumber = static_cast<int16>(2000 + key);
    if (!creature.empty() &&
        !RefValue(creature, kCreatureRef,
                  [this, ci]() -> int16& { return game_.Commands[ci].RedirectTarget->VerbNumber; },
                  2000))
      return false;
    return true;
  }
  if (k == "TARGETNUMBER") {
    if (!c.RedirectTarget) return Fail("targetnumber follows the redirect line");
    int16 v;
    if (!IntValue(v)) return false;
    c.RedirectTarget->VerbNumber = v;
    // The given number settles the matter, so the unknown verb noted at the redirect line is
    // dropped. That is why this statement has to come after it.
    unknownTargetVerbs_.erase(ci);
    return true;
  }
  if (k == "VERBNUMBER") {
    int16 v;
    if (!IntValue(v)) return false;
    c.Record.VerbNumber = v;
    // The number replaces the key from the pattern too, so the command is filed under what the
    // source says.
    c.Key = v;
    explicitNumber_.insert({ci, true});
    unknownVerbs_.erase(ci);
    return true;
  }
  if (k == "TARGETRAW") {
    if (!c.RedirectTarget) return Fail("targetraw follows the redirect line");
    if (!Need(1)) return false;
    for (std::size_t i = 1; i < words_.size(); ++i) {
      if (targetSlot_ >= kTokenSlots) return Fail("a command holds at most 30 slots");
      if (!Int16Of(words_[i], c.RedirectTarget->Tokens[targetSlot_++])) return false;
    }
    return true;
  }
  if (k == "RAW") {
    if (!Need(1)) return false;
    for (std::size_t i = 1; i < words_.size(); ++i)
      if (!PutSlot(words_[i], ci, false)) return false;
    return true;
  }
  // A token, perhaps after NOT, with its parameters.
  std::size_t at = 0;
  // One token a line, with any number of NOTs before it. For NOT X 5 the first pass stores NOT and
  // the second stores X and takes 5 as its parameter, which uses three slots.
  while (at < words_.size()) {
    const TokenInfo* t = TokenByName(words_[at]);
    if (!t)
      return Fail("\"" + words_[at] + "\" is not a token name" + DidYouMean(NearestTokenNames(words_[at])));
    int16 number = static_cast<int16>(t->Number);
    if (slot_ >= kTokenSlots) return Fail("a command holds at most 30 slots");
    c.Record.Tokens[slot_++] = number;
    ++at;
    if (t->Kind == TokenKind::Not) continue;  // the negated token follows on the line
    // Everything left on the line counts as a parameter, so a surplus word is an error and not the
    // start of another token.
    std::size_t given = words_.size() - at;
    if (given != static_cast<std::size_t>(t->Parameters))
      return Fail(std::string(t->Name) + " takes " + std::to_string(t->Parameters) +
                  (t->Parameters == 1 ? " parameter, " : " parameters, ") + std::to_string(given) +
                  " given");
    // Runs `at` to the end of the line, which also ends the outer loop.
    for (; at < words_.size(); ++at)
      if (!PutSlot(words_[at], ci, true)) return false;
    // Noted for the token given by name; a raw line that stores the same number leaves no entry.
    if (t->Number == kTokenRedirect) usesRedirect_.insert({ci, true});
  }
  return true;
}

}  // namespace plyx::gamewriter::source
