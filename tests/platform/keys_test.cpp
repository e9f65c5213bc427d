// The one table of the keyboard's keys against the places outside C++
// that name them: the web page's key names and codes (web/keys.js), and
// the key table of the line editor and key help.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "console/key_commands.h"

namespace plyx {
namespace {

std::string KeysJs() {
  std::ifstream in(std::string(PLYX_TEST_SOURCE_DIR) + "/../web/keys.js");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The entries `Name: number` of the object `const NAME = { ... };`.
std::map<std::string, int> JsObject(const std::string& source, const std::string& name) {
  std::map<std::string, int> entries;
  std::size_t start = source.find("const " + name + " = {");
  if (start == std::string::npos) return entries;
  std::size_t end = source.find("};", start);
  const std::string body = source.substr(start + name.size() + 10, end - start);
  auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::size_t i = 0;
  while ((i = body.find(": ", i)) != std::string::npos) {
    std::size_t first = i;
    while (first > 0 && isName(body[first - 1])) --first;
    std::size_t digits = i + 2, last = digits;
    while (last < body.size() && std::isdigit(static_cast<unsigned char>(body[last]))) ++last;
    if (first < i && last > digits) entries[body.substr(first, i - first)] = std::stoi(body.substr(digits, last - digits));
    i += 2;
  }
  return entries;
}

TEST(Keys, ThePageNamesEveryExtendedKeyWithItsScanCode) {
  const std::string source = KeysJs();
  ASSERT_FALSE(source.empty()) << "web/keys.js not found";
  std::map<std::string, int> expected;
  for (const ExtendedKey& k : kExtendedKeys) expected[std::string(k.pageName)] = k.scanCode;
  EXPECT_EQ(JsObject(source, "SCAN_CODES"), expected);
  // The page's extended keys are offset as the program reads them.
  EXPECT_NE(source.find("export const EXTENDED = 0x110000;"), std::string::npos);
}

TEST(Keys, ThePageTypesTheControlKeysAsTheKeyboardDoes) {
  const std::map<std::string, int> expected = {
      {"Enter", key::kReturn}, {"Backspace", key::kBackspace}, {"Escape", key::kEscape}, {"Tab", key::kTab}};
  EXPECT_EQ(JsObject(KeysJs(), "CONTROL_KEYS"), expected);
}

TEST(Keys, EveryExtendedKeyHasOneCodeAndOneName) {
  std::set<int> codes;
  std::set<std::string_view> names, pageNames;
  for (const ExtendedKey& k : kExtendedKeys) {
    EXPECT_TRUE(codes.insert(k.scanCode).second) << k.name;
    EXPECT_TRUE(names.insert(k.name).second) << k.name;
    EXPECT_TRUE(pageNames.insert(k.pageName).second) << k.name;
  }
  // The codes of the original keyboard: F1 59 ... F10 68, the cursor keys
  // 71 to 83.
  EXPECT_EQ(scan::FunctionKey(1), 59);
  EXPECT_EQ(scan::FunctionKey(10), 68);
  EXPECT_EQ(scan::kHome, 71);
  EXPECT_EQ(scan::kDelete, 83);
}

// Every extended key types a command at the prompt, and every command key
// is a key of the keyboard.
TEST(Keys, TheCommandTableCoversTheExtendedKeys) {
  for (const ExtendedKey& k : kExtendedKeys) {
    const KeyCommand* entry = KeyCommandOfScanCode(k.scanCode);
    ASSERT_NE(entry, nullptr) << k.name;
    EXPECT_FALSE(entry->label.empty()) << k.name;
  }
  EXPECT_EQ(KeyCommandOfScanCode(scan::kCtrlAt), nullptr);
  EXPECT_EQ(KeyCommandOfCharacter('-')->command, "UP");
  EXPECT_EQ(KeyCommandOfCharacter('+')->command, "DOWN");
  EXPECT_EQ(KeyCommandOfCharacter('a'), nullptr);
  EXPECT_EQ(KeyCommandOfScanCode(scan::FunctionKey(1))->command, "GET ");
  EXPECT_EQ(KeyCommandOfScanCode(scan::kPageDown)->command, "SOUTHEAST");
}

}  // namespace
}  // namespace plyx
