// The markers a line of game text may hold: #VAR<n>#, #CTR<n># and the
// words of the current command between dollar signs.
#pragma once
#include <string>

namespace plyx {

// Fills in every well-formed marker of `line`; a marker that does not
// follow the form stays as it stands. The line is kept to 80 characters.
void FillMarkers(std::string& line);

}  // namespace plyx
