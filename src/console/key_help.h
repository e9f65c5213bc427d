// The key-help screen shown when "?" is typed.
#pragma once

namespace plyx {

void ShowKeyHelp();

}  // namespace plyx
