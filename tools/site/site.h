// plyx-site: a static web site that plays a collection of games in the
// browser. Its front page lists every game by its title with a link that
// plays it; the player page (the web build's) is there once, each game's
// files in a folder of their own under games/.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace plyx::site {

// A failure that ends the program, with the line that tells it.
struct SiteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Game {
  std::string base;   // the base name, in upper case
  std::string title;  // UTF-8: from the title file, else the base name
  std::filesystem::path source;            // the folder it was found in
  std::vector<std::filesystem::path> files;  // its game files there
};

// The title that the lines of a title file (code page 437) show first:
// the first line that is neither blank nor a colour directive, without
// its outer blanks, in UTF-8; empty when the title shows no such line.
std::string TitleOf(const std::vector<std::string>& lines);

// The games in `folder`: one for each NAME.DA1 in any letter case, with
// the files of the same name that a game has.
std::vector<Game> GamesIn(const std::filesystem::path& folder);

// The front page: every game's title as a link that plays it.
std::string FrontPage(const std::vector<Game>& games);

// Writes the site into `out`: the front page (index.html), the player
// page as play.html with the files beside it, the games under games/.
void BuildSite(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& player,
               const std::filesystem::path& out);

}  // namespace plyx::site
