/*
 * Puts a question to the player and keeps the outcome in the world state for later conditions:
 * AskNumber repeats until a number fits, AskQuestion takes a single reply.
 */
#include "engine/prompts.h"

#include <string>

#include "console/game_output.h"
#include "console/line_editor.h"
#include "database/change_journal.h"
#include "database/text.h"
#include "database/world.h"

namespace plyx {

void AskNumber(int16 low, int16 high) {
  const bool anyNumber = low >= high;
  for (;;) {
    GameWrite("What number");
    if (low == high)
      GameWrite(" ? ");
    else
      GameWrite(" (from " + std::to_string(low) + " to " + std::to_string(high) + ") ? ");
    const int16 n = NumberInText(ReadCommandLine(LineWanted::Number));
    if (anyNumber || (low <= n && n <= high)) {
      State().NumberAnswer = n;
      return;
    }
  }
}

void AskQuestion(int16 number) {
  // Cleared before the early returns, so a question that is not asked leaves no earlier success
  // behind.
  State().AnswerCorrect = false;
  if (number < 1 || number > kQuestionCount) return;
  LineText& question = Tables().Questions[number];
  LineText& answer = Tables().Answers[number];
  if (question == "NONE") return;
  NoteQuestionsChange();

  std::string word = answer.str();
  std::erase(word, ' ');
  // The spaces on both sides make the search match whole words: " LAMP " is found in "   A LAMP
  // " but not in "   LAMPS   ".
  answer = " " + word + " ";
  const std::size_t start = question.str().find_first_not_of(' ');
  question = start == std::string::npos ? std::string() : question.str().substr(start);

  GameWrite(question);
  const LineText reply("   " + ReadCommandLine() + "   ");
  State().AnswerCorrect = reply.str().find(answer.str()) != std::string::npos;
}

}  // namespace plyx
