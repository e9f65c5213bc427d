/*
 * Builds a site from folders of games and the files of the web player. BuildSite first checks the
 * player's files, then gathers the games of all the folders through GamesIn, and only then creates
 * and copies anything, so a missing player, a folder without games or two games of one name stop
 * it before the output is touched. A game's upper-case base name ties the parts together: it finds
 * the files, shows up clashes, and forms both the copied paths and the links of the front page.
 * The failures tested for here are thrown as SiteError.
 */
#include "site/site.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string_view>

#include "database/text.h"
#include "platform/ascii_case.h"
#include "platform/cp437.h"

namespace plyx::site {
namespace fs = std::filesystem;
namespace {

// The files of a game beside its NAME.DA1; saved games and the printer
// file are the player's, not the game's.
constexpr std::array<std::string_view, 8> kGameFiles = {"DA1", "DA2", "DA3", "DA4", "DA5", "D$$", "TTL", "INS"};
// The web build's files that the player page needs beside it.
constexpr std::array<std::string_view, 3> kPlayerNeeds = {"index.html", "plyx.js", "plyx.wasm"};

std::string Trimmed(std::string_view text) {
  // Only blanks are cut; a tab stays. Once a first non-blank is found there is also a last one, so
  // the length below is at least 1.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string Html(std::string_view text) {
  std::string out;
  // Bytes beyond ASCII pass unchanged, so UTF-8 titles stay whole. The quote mark is replaced
  // because the result also stands inside an attribute.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A part of a URL: letters, digits and "-._~" as they are, the rest as %XX.
std::string UrlPart(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The bytes are taken as unsigned because they index kHex: a negative value would point before
  // the table. The byte 0xE9 gives 14 and 9, so %E9.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::vector<std::string> LinesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // The file is read as binary, so the carriage return of a CRLF line end is still there and is
    // dropped here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The folder of a game on the site: its name in lower case, as the web
// build keeps its demo.
std::string FolderOf(const Game& game) { return "games/" + Lowered(game.base); }

void Copy(const fs::path& from, const fs::path& to) {
  // Overwriting lets a site be built again into the same folder. The error code, in place of an
  // exception from the library, lets the message name both files.
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) throw SiteError("plyx-site: cannot copy " + from.string() + " to " + to.string() + ": " + error.message());
}

void Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing writes out what is still buffered, so the test must come after it to catch a disk that
  // fills up at the end.
  out.close();
  if (!out) throw SiteError("plyx-site: cannot write " + file.string());
}

}  // namespace

std::string TitleOf(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line == "END OF FILE") break;
    if (Uppered(line).find("COLOR") != std::string::npos) continue;  // a colour directive shows as an empty line
    // The cut to 80 bytes comes before the trimming, so a line with 80 blanks and then text counts
    // as empty. It also comes before the change to UTF-8, where it could split a letter.
    std::string text = Trimmed(std::string_view(line).substr(0, 80));
    if (text.empty()) continue;
    std::string title;
    for (unsigned char c : text) AppendUtf8(title, Cp437ToUnicode(c));
    return title;
  }
  return "";
}

std::vector<Game> GamesIn(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw SiteError("plyx-site: " + folder.string() + " is not a folder");
  // Each entry by its name in upper case; of two spellings the first in
  // byte order, so that the choice never depends on the folder's order.
  std::map<std::string, fs::path> entries;
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error)) names.push_back(entry.path());
  if (error) throw SiteError("plyx-site: cannot read the folder " + folder.string() + ": " + error.message());
  std::sort(names.begin(), names.end());
  // emplace leaves a name that is already there alone, which is why the list is sorted first:
  // GAME.DA1 sorts before game.da1 and wins.
  for (const fs::path& name : names) entries.emplace(Uppered(name.filename().string()), name);

  std::vector<Game> games;
  for (const auto& [name, path] : entries) {
    // The length test turns away a file called just .DA1, which would give a game without a name.
    if (name.size() <= 4 || name.substr(name.size() - 4) != ".DA1") continue;
    Game game{.base = name.substr(0, name.size() - 4), .title = "", .source = folder, .files = {}};
    for (std::string_view extension : kGameFiles) {
      // Files that are absent are passed over; the DA1 file itself is sure to be found, since its
      // entry brought us here. The path keeps the spelling on disk.
      auto found = entries.find(game.base + "." + std::string(extension));
      if (found != entries.end()) game.files.push_back(found->second);
    }
    auto title = entries.find(game.base + ".TTL");
    if (title != entries.end()) game.title = TitleOf(LinesOf(title->second));
    // Covers both a missing TTL file and one without a usable line, so each game has something to
    // show on the front page.
    if (game.title.empty()) game.title = game.base;
    games.push_back(std::move(game));
  }
  if (games.empty()) throw SiteError("plyx-site: no game (NAME.DA1) in " + folder.string());
  return games;
}

std::string FrontPage(const std::vector<Game>& games) {
  std::string page =
      "<!doctype html>\n"
      "<html lang=\"en\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Games</title>\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"stylesheet\" href=\"page.css\">\n"
      "</head>\n"
      "<body class=\"collection\">\n"
      "<header><h1>Games</h1></header>\n"
      "<ul id=\"games\">\n";
  for (const Game& game : games) {
    // Must match the place BuildSite copies to: the game CASTLE is linked as
    // games/castle/CASTLE.DA1.
    const std::string address = FolderOf(game) + "/" + UrlPart(game.base) + ".DA1";
    page += "<li><a href=\"play.html?game=" + Html(address) + "\">" + Html(game.title) + "</a> <span class=\"name\">" +
            Html(game.base) + "</span></li>\n";
  }
  page +=
      "</ul>\n"
      "<p class=\"hint\">Each game plays in the browser, on a phone too, and again without a network once it has "
      "been opened.</p>\n"
      "</body>\n"
      "</html>\n";
  return page;
}

void BuildSite(const std::vector<fs::path>& folders, const fs::path& player, const fs::path& out) {
  for (std::string_view need : kPlayerNeeds)
    if (!fs::is_regular_file(player / need))
      throw SiteError("plyx-site: no player page in " + player.string() + " (" + std::string(need) +
                      " is missing); give the web build's folder with --player");
  std::vector<Game> games;
  std::map<std::string, fs::path> seen;
  for (const fs::path& folder : folders) {
    for (Game& game : GamesIn(folder)) {
      // GamesIn gives a base name once for each folder, so a clash means two folders, or one
      // folder named twice. In that case before points to the folder seen first.
      auto [before, fresh] = seen.emplace(game.base, folder);
      if (!fresh)
        throw SiteError("plyx-site: two games are called " + game.base + ", in " + before->second.string() + " and " +
                        folder.string());
      games.push_back(std::move(game));
    }
  }

  std::error_code error;
  fs::create_directories(out / "games", error);
  if (error) throw SiteError("plyx-site: cannot make the folder " + (out / "games").string() + ": " + error.message());
  // The player's own files, its page as play.html; its demo stays behind.
  for (const fs::directory_entry& entry : fs::directory_iterator(player)) {
    // Skips the subfolders. The page is renamed because index.html is taken by the front page.
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    Copy(entry.path(), out / (name == "index.html" ? "play.html" : name));
  }
  for (const Game& game : games) {
    const fs::path folder = out / FolderOf(game);
    fs::create_directories(folder, error);
    if (error) throw SiteError("plyx-site: cannot make the folder " + folder.string() + ": " + error.message());
    for (const fs::path& file : game.files) {
      const std::string extension = Uppered(file.extension().string());
      // The copies are named in capitals whatever the spelling at the source, so castle.da1
      // arrives as CASTLE.DA1, the name the link uses.
      Copy(file, folder / (game.base + extension));
    }
  }
  // Written last, so a new front page appears only after all the games it lists have been copied.
  Write(out / "index.html", FrontPage(games));
}

}  // namespace plyx::site
