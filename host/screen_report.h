// The runner's one-line summary of the game, shared by `status` and the monkey.
#pragma once
#include <string>

namespace host {

// "status: level N coins C lives L screen SCENE [popup PATH]".
std::string statusLine();

}  // namespace host
