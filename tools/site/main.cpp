// plyx-site DIR... -o OUT [--player DIR]: a static web site that plays the
// games of the folders given, in the browser.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/program_path.h"
#include "site/site.h"

namespace {

constexpr const char* kUsage =
    "Usage: plyx-site [--player DIR] GAMEDIR... -o OUTDIR\n"
    "Builds a static web site in OUTDIR that plays the games (NAME.DA1 and the\n"
    "files beside it) of each GAMEDIR in the browser: a front page that lists\n"
    "them by title, the player page, and the games' files.\n"
    "  -o OUTDIR     the folder of the site (made if missing)\n"
    "  --player DIR  the web build's page (build-web/web); by default the one\n"
    "                installed beside this program (../share/plyx/web)\n"
    "  --help        this text\n";

int Fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> folders;
  std::filesystem::path out;
  std::filesystem::path player;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // The check for a next word makes the step to argv[++i] possible. An option given twice keeps
    // its last folder.
    if (word == "-o" || word == "--player") {
      if (i + 1 == argc) return Fail("plyx-site: " + word + " needs a folder");
      (word == "-o" ? out : player) = argv[++i];
    } else if (word.size() > 1 && word[0] == '-') {
      // A lone "-" is not an option and counts as a folder. A folder whose name begins with '-'
      // has to be given with a path, such as ./-games.
      return Fail("plyx-site: unknown option " + word + "\n" + kUsage);
    } else {
      folders.emplace_back(word);
    }
  }
  if (folders.empty() || out.empty()) return Fail(std::string(kUsage));
  if (player.empty()) {
    const std::string here = plyx::ProgramDirectory();
    // For a program in /usr/bin this gives /usr/share/plyx/web. The ".." is resolved in the text
    // alone, without looking at the disk. When the program's directory is unknown, the current one
    // takes its place.
    player = (std::filesystem::path(here.empty() ? "." : here) / ".." / "share" / "plyx" / "web").lexically_normal();
  }
  try {
    plyx::site::BuildSite(folders, player, out);
  } catch (const plyx::site::SiteError& error) {
    // The error's text already begins with the program's name, so it is printed as it stands.
    return Fail(error.what());
  }
  return 0;
}
