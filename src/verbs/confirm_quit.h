// The question QUIT asks before the game ends.
#pragma once

namespace plyx {

// Asks for confirmation; an answer other than Y or YES makes the parsed
// verb a word that ends nothing, so play goes on.
void ConfirmQuit();

}  // namespace plyx
