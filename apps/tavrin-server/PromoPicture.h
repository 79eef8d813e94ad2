#pragma once
// The promotion picture the server hands out: a card in the game's navy and gold, drawn here as a
// PNG, since the repository holds no binary art.
#include <string>

namespace server {

std::string PromoPicturePng();

}  // namespace server
