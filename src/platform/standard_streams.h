// Facts about the program's standard input and output.
#pragma once

namespace plyx {

// Standard input and standard output are both terminals.
bool StandardStreamsAreTerminals();

}  // namespace plyx
