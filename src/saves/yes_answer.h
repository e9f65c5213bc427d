// The yes of a question that SAVE, RESTORE and the offer of another life
// ask: a reply that starts with Y, in either case.
#pragma once
#include <string_view>

#include "platform/ascii_case.h"

namespace plyx {

inline bool AnswerIsYes(std::string_view answer) { return !answer.empty() && UpperChar(answer[0]) == 'Y'; }

}  // namespace plyx
