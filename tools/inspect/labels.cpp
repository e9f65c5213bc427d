// Labels for the source, made from the records' names: lower case, letters
// and digits joined by "_", unique over every kind.
#include <set>
#include <vector>

#include "inspect.h"

namespace plyx::inspect {
namespace {

// Compares exactly, so the caller must pass upper case. A match makes MakeLabels fall back to kind
// and number: room 5 named "Dark" becomes room5.
bool Reserved(const std::string& upper) {
  static const char* kWords[] = {"CARRIED", "WORN",     "NOWHERE",   "MESSAGE",  "DARK",    "LIT",
                                 "FOR",     "ANYBODY",  "ANYONE",    "EVERYBODY", "EVERYONE", "ANY",
                                 "VERB",    "NOUN",     "OBJECT",    "NAME"};
  for (const char* w : kWords)
    if (upper == w) return true;
  return false;
}

std::string Slug(const std::string& name) {
  std::string out;
  for (char c : name) {
    // Plain ranges leave out bytes above 127, which therefore part words as a space does.
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum) out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    else if (!out.empty() && out.back() != '_') out += '_';
  }
  // Short labels: the little words go, and at most three words stay.
  std::vector<std::string> words, kept;
  std::string word;
  // The added "_" ends the last word, which would otherwise not be stored.
  for (char c : out + "_") {
    if (c != '_') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  static const std::set<std::string> kLittle = {"a", "an", "the", "of", "at", "in", "on", "to"};
  // "The Old Mill at the River" keeps old, mill and river and becomes old_mill_river.
  for (const std::string& w : words)
    if (!kLittle.count(w) && kept.size() < 3) kept.push_back(w);
  // A name made of little words alone still keeps its first one, so "On the" gives on.
  if (kept.empty() && !words.empty()) kept.push_back(words[0]);
  std::string label;
  for (const std::string& w : kept) label += (label.empty() ? "" : "_") + w;
  return label;
}

}  // namespace

std::string Labels::Of(int number) const {
  for (const auto& [n, label] : All)
    if (n == number) return label;
  return "";
}

Labels MakeLabels(const gamewriter::Game& game) {
  Labels labels;
  std::set<std::string> taken;
  auto add = [&](int number, const std::string& name, const char* kind) {
    std::string label = Slug(name);
    // A label of digits alone would look like a record number, so noun 210 named "1984" becomes
    // noun210.
    bool digitsOnly = label.find_first_not_of("0123456789_") == std::string::npos;
    if (label.empty() || digitsOnly || label[0] == '_' || Reserved(Uppered(label)))
      label = kind + std::to_string(number);
    // One set serves all kinds, and rooms are added first: room 4 and noun 210 both named "Cave"
    // give cave and cave_210.
    if (taken.count(Uppered(label))) label += "_" + std::to_string(number);
    taken.insert(Uppered(label));
    labels.All.push_back({number, label});
  };
  // A room named "none" is treated as nameless, so its label is room and its number.
  for (const auto& [n, d] : game.Rooms) add(n, d.Record.Name.str() == "none" ? "" : d.Record.Name.str(), "room");
  for (const auto& [n, d] : game.Nouns) add(n, d.Record.Name.str(), "noun");
  for (const auto& [n, d] : game.Creatures) add(n, d.Record.Name.str(), "creature");
  return labels;
}

}  // namespace plyx::inspect
