/*
 * Keeps the program's single sentence state; ResetSentence assigns over it, so references already
 * handed out stay valid.
 */
#include "parser/sentence.h"

namespace plyx {
namespace {
SentenceState g_sentence;
}  // namespace

SentenceState& Sentence() { return g_sentence; }
void ResetSentence() { g_sentence = SentenceState{}; }

}  // namespace plyx
