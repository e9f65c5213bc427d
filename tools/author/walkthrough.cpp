// Reading and playing walkthrough files. A file is lines: "# ..." a
// comment, "seed: N" and "saved: FILE" before the first command, "> LINE"
// a typed line, "! TEXT" a text that must not appear in its answer,
// "= CHECK" a check of the state after it, and any other line a text that
// the answer must hold, in the order written. Blank lines are nothing.
#include "walkthrough.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "api/game.h"
#include "command_words.h"
#include "playing.h"

namespace plyx::author {
namespace {

// Strips blanks only; a tab stays. Text made of blanks alone gives an empty string.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The checks "= WORD [VALUE]" by their word.
struct CheckWord {
  std::string_view word;
  Check::Kind kind;
  bool value;  // takes a value
};
// Contains and Absent are missing from the table because they are not written with "=": they come
// from plain lines and from "!" lines in ParseWalkthrough.
constexpr CheckWord kCheckWords[] = {
    {"score", Check::Score, true}, {"moves", Check::Moves, true}, {"room", Check::Room, true},
    {"waiting", Check::Waiting, true}, {"ended", Check::Ended, false}, {"won", Check::Won, false},
    {"died", Check::Died, false},   {"quit", Check::Quit, false},
};

// The word ends at the first blank and the value is the whole rest, so names with blanks survive:
// " room West Hall" gives the word "room" and the value "West Hall".
bool ParseCheck(std::string_view rest, int line, Check& check, std::string& why) {
  const std::string text = Trimmed(rest);
  const std::size_t blank = text.find(' ');
  const std::string word = text.substr(0, blank);
  const std::string value = blank == std::string::npos ? std::string() : Trimmed(text.substr(blank));
  for (const CheckWord& known : kCheckWords) {
    if (known.word != word) continue;
    // The two flags are equal in just the two faulty cases: a value is needed and missing (true,
    // true), or not wanted but given (false, false).
    if (known.value == value.empty()) {
      why = known.value ? "\"= " + word + "\" needs a value" : "\"= " + word + "\" takes no value";
      return false;
    }
    unsigned long number = 0;
    // The sign is taken off and the rest read as a magnitude of up to 32768, so that together with
    // the 32767 below the span is that of a signed 16-bit number.
    const bool signedNumber = !value.empty() && value[0] == '-' && WholeNumber(value.substr(1), 32768, number);
    if ((known.kind == Check::Score || known.kind == Check::Moves) && !signedNumber &&
        !WholeNumber(value, 32767, number)) {
      why = "\"= " + word + "\" needs a whole number, not \"" + value + "\"";
      return false;
    }
    const bool counted = known.kind == Check::Score || known.kind == Check::Moves;
    // Score and moves are written anew from the number because Judge compares them as text with
    // std::to_string of the status.
    check = {known.kind, counted ? (signedNumber ? "-" : "") + std::to_string(number) : value, line};
    return true;
  }
  why = "unknown check \"= " + word + "\" (score, moves, room, waiting, ended, won, died, quit)";
  return false;
}

// Used for walkthrough files and for answers alike. Dropping the carriage return makes both kinds
// of line end read the same, and a line end at the very end of the text adds no empty line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Everything found against one answer, as failure blocks.
class Judge {
 public:
  // Both arguments are kept as references, so the file name and the list must outlive the judge.
  // What it finds lands directly in the list RunWalkthrough returns.
  Judge(const std::string& file, std::vector<std::string>& failures) : file_(file), failures_(failures) {}

  // Expected texts are matched in the order written, each on a line after the previous match. With
  // the answer lines A, B, C and the checks B, A, the first matches B, the search goes on at C,
  // and A is reported missing although it came earlier. The other kinds of check neither use nor
  // move that position.
  void Answer(const std::string& where, const std::string& text, const api::Status& status,
              const std::vector<Check>& checks) {
    const std::vector<std::string> lines = LinesOf(text);
    std::size_t from = 0;
    for (const Check& check : checks) {
      switch (check.kind) {
        case Check::Contains: {
          const std::string wanted = Trimmed(check.text);
          // Part of a line is enough: the wanted text may stand anywhere within it.
          auto found = std::find_if(lines.begin() + static_cast<long>(from), lines.end(),
                                    [&](const std::string& l) { return l.find(wanted) != std::string::npos; });
          if (found != lines.end()) {
            // The next search begins after the matched line, so the same text written twice needs
            // two lines. After a miss the position stays, so one missing line does not make the
            // following checks fail too.
            from = static_cast<std::size_t>(found - lines.begin()) + 1;
            break;
          }
          std::string block = Head(check, where) + "a line is missing\n  - " + wanted + "\n";
          for (std::size_t i = from; i < lines.size(); ++i) block += "  + " + lines[i] + "\n";
          failures_.push_back(block);
          break;
        }
        case Check::Absent: {
          const std::string unwanted = Trimmed(check.text);
          // The whole answer is searched, whatever was matched before, and only the first
          // offending line is reported.
          for (const std::string& l : lines)
            if (l.find(unwanted) != std::string::npos) {
              failures_.push_back(Head(check, where) + "a line that must not appear came\n  - ! " + unwanted +
                                  "\n  + " + l + "\n");
              break;
            }
          break;
        }
        case Check::Score: Compare(check, where, "the score", check.text, std::to_string(status.score)); break;
        case Check::Moves: Compare(check, where, "the moves", check.text, std::to_string(status.moves)); break;
        case Check::Room: {
          const std::string got = status.roomName + " (" + std::to_string(status.room) + ")";
          // Either the number or the name will do, the name without regard to case. The printed
          // form, as in "Cave (12)", passes as well, because Compare finds no difference from got.
          const bool same = check.text == std::to_string(status.room) || Lowered(check.text) == Lowered(status.roomName);
          if (!same) Compare(check, where, "the room", check.text, got);
          break;
        }
        case Check::Waiting:
          // An ended game waits for nothing, so it fails this check whatever word was asked for.
          if (status.waiting == api::Waiting::Ended || WaitingWord(status.waiting) != check.text)
            Compare(check, where, "the wait", "waiting for " + check.text, StandingOf(status));
          break;
        case Check::Ended:
          if (status.waiting != api::Waiting::Ended) Compare(check, where, "the end", "ended", StandingOf(status));
          break;
        case Check::Won: Ending(check, where, api::Ending::Won, status); break;
        case Check::Died: Ending(check, where, api::Ending::Died, status); break;
        case Check::Quit: Ending(check, where, api::Ending::Quit, status); break;
      }
    }
  }

  void Fail(int line, const std::string& where, const std::string& what) {
    failures_.push_back(file_ + ":" + std::to_string(line) + ": " + where + ": " + what + "\n");
  }

 private:
  // Changes A to Z only and does not depend on the locale; other bytes pass unchanged.
  static std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
  }
  std::string Head(const Check& check, const std::string& where) const {
    return file_ + ":" + std::to_string(check.line) + ": " + where + ": ";
  }
  void Compare(const Check& check, const std::string& where, const std::string& what, const std::string& wanted,
               const std::string& got) {
    if (wanted == got) return;
    failures_.push_back(Head(check, where) + what + "\n  - " + wanted + "\n  + " + got + "\n");
  }
  void Ending(const Check& check, const std::string& where, api::Ending wanted, const api::Status& status) {
    // The kind of ending counts only together with the ended state, so both are asked for.
    if (status.waiting == api::Waiting::Ended && status.ending == wanted) return;
    failures_.push_back(Head(check, where) + "the end\n  - " + std::string(api::NameOf(wanted)) + "\n  + " +
                        StandingOf(status) + "\n");
  }

  const std::string& file_;
  std::vector<std::string>& failures_;
};

std::string Shown(const std::string& typed) { return typed.empty() ? ">" : "> " + typed; }

}  // namespace

// The walk is emptied first. On failure it holds what was read up to the bad line, so it is to be
// used only when the result is true.
bool ParseWalkthrough(const std::string& text, const std::string& file, Walkthrough& walk, std::string& error) {
  walk = Walkthrough{};
  walk.file = file;
  int number = 0;
  for (const std::string& line : LinesOf(text)) {
    // Comments and blank lines count too, so the numbers agree with what an editor shows.
    ++number;
    auto fail = [&](const std::string& why) {
      error = file + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    const std::string trimmed = Trimmed(line);
    // Blank lines and comments are recognised after trimming, the other marks only in the first
    // column. A text that itself begins with ">", "!" or "=" can thus be expected by indenting it,
    // and Judge trims the indent away again.
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // Checks before the first typed line go to the opening, later ones to the newest step. Adding
    // a step may move the steps in memory, so this reference must not be used after the push
    // below.
    std::vector<Check>& checks = walk.steps.empty() ? walk.opening : walk.steps.back().checks;
    if (line[0] == '>') {
      walk.steps.push_back({Trimmed(std::string_view(line).substr(1)), number, {}});
    } else if (line[0] == '!') {
      if (Trimmed(line.substr(1)).empty()) return fail("\"!\" needs the text that must not appear");
      checks.push_back({Check::Absent, line.substr(1), number});
    } else if (line[0] == '=') {
      Check check{};
      std::string why;
      if (!ParseCheck(std::string_view(line).substr(1), number, check, why)) return fail(why);
      checks.push_back(check);
    } else if (walk.steps.empty() && line.rfind("seed:", 0) == 0) {
      // Read only before the first typed line; further down, "seed: 5" is an expected text like
      // any other.
      unsigned long seed = 0;
      if (!WholeNumber(Trimmed(line.substr(5)), 0xFFFFFFFFUL, seed))
        return fail("the seed is a whole number from 0 to 4294967295");
      walk.seed = static_cast<std::uint32_t>(seed);
    } else if (walk.steps.empty() && line.rfind("saved:", 0) == 0) {
      walk.saved = Trimmed(line.substr(6));
      if (walk.saved.empty()) return fail("\"saved:\" needs the saved game's file");
    } else {
      checks.push_back({Check::Contains, line, number});
    }
  }
  return true;
}

bool ReadWalkthrough(const std::string& path, Walkthrough& walk, std::string& error) {
  // Binary mode hands over the bytes as they are, and LinesOf takes care of the line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseWalkthrough(text.str(), path, walk, error);
}

std::vector<std::string> RunWalkthrough(const std::string& game, const Walkthrough& walk, const RunOptions& options) {
  std::vector<std::string> failures;
  Judge judge(walk.file, failures);
  std::string saved = options.saved;
  // A saved game named in the file is sought beside the walkthrough, one named in the options from
  // the current directory.
  if (saved.empty() && !walk.saved.empty())
    saved = (std::filesystem::path(walk.file).parent_path() / walk.saved).string();
  // Made absolute, like the game's path below, before the scratch directory exists, so that both
  // keep pointing at the caller's files.
  if (!saved.empty()) saved = std::filesystem::absolute(saved).string();
  const std::string given = std::filesystem::absolute(game).string();
  PlayDirectory directory;
  if (!directory.Made()) {
    judge.Fail(1, "start", "no scratch directory could be made to play in");
    return failures;
  }
  // The game is played from a copy, beside which its saves land; the
  // saved game is restored under a name of its own there, so that the
  // author's files are never written.
  std::string gamePath = CopyGameInto(given, directory.Path());
  if (gamePath.empty()) gamePath = given;  // to be refused in the game's own words
  const std::string savedName = "WALK";
  if (!saved.empty()) {
    std::error_code error;
    // The error_code form reports a failed copy instead of throwing, so it becomes a failure of
    // this file and the next one can still be played.
    std::filesystem::copy_file(saved, directory.Path() / (savedName + ".$AV"), error);
    if (error) {
      judge.Fail(1, "start", "the saved game " + saved + " cannot be read");
      return failures;
    }
  }
  // The options come first, then the file, then 1. The test is whether a seed was given, not its
  // value, so a seed of 0 holds.
  const std::uint32_t seed = options.seed ? *options.seed : walk.seed ? *walk.seed : 1;
  api::Result<std::unique_ptr<api::Game>> opened = api::Game::Open(gamePath, seed);
  if (!opened.value) {
    judge.Fail(1, "start", "the game cannot be played: " + opened.error);
    return failures;
  }
  // A reference into opened, which owns the game and so must live until the last line is played.
  api::Game& played = **opened.value;
  std::string opening = played.Opening().text;
  PlayToFirstCommand(played, opening);
  if (!saved.empty()) {
    // Restoring takes two typed lines, the command and then the name. The name has no extension
    // and must match the copy made above. Both answers join the opening, so the opening checks can
    // see them.
    for (const char* line : {"restore", savedName.c_str()}) {
      api::Result<api::Answer> answer = played.Play(line);
      if (answer.value) opening += answer.value->text;
    }
    PlayToFirstCommand(played, opening);
    // A restore that worked leaves the game waiting for a command. If it does not, the failure is
    // noted but play goes on, so further failures may follow from it.
    if (played.CurrentStatus().waiting != api::Waiting::Command)
      judge.Fail(1, "start", "the saved game " + saved + " was not restored");
  }
  judge.Answer("before the first line", opening, played.CurrentStatus(), walk.opening);
  for (const Step& step : walk.steps) {
    const std::string where = "after " + Shown(step.typed) + " (line " + std::to_string(step.line) + ")";
    api::Result<api::Answer> answer = played.Play(step.typed);
    // A line the game does not accept ends the play, since the steps after it rely on its effect.
    // Failures found before are still returned.
    if (!answer.value) {
      judge.Fail(step.line, Shown(step.typed), answer.error);
      break;
    }
    judge.Answer(where, answer.value->text, answer.value->status, step.checks);
  }
  return failures;
}

}  // namespace plyx::author
