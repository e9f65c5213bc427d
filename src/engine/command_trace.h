// The lines that RunCommands writes while flag 0 is set.
#pragma once
#include <string_view>

#include "database/int16.h"
#include "database/records.h"
#include "engine/command_call.h"

namespace plyx {

void TraceHeader(const CommandCall& call, int verbNumber);
void TraceRange(int verbNumber, int first, int last);
void TraceConsidering(int index, const CommandRecord& command);
void TraceNot();
void TraceToken(int16 slot, int parameters, int16 p1, int16 p2);
void TraceOr();
void TraceRedirect(const CommandCall& call, int verbNumber, int first);

}  // namespace plyx
