#include "platform/standard_streams.h"

#include <unistd.h>

namespace plyx {

bool StandardStreamsAreTerminals() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

}  // namespace plyx
