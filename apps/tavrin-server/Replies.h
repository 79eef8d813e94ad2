#pragma once
// The texts the endpoints answer with, in the formats the game reads.
#include <string>
#include <vector>

#include "apps/tavrin-server/ScoreStore.h"

namespace server {

inline constexpr int kBoardRows = 25;

// Always kBoardRows lines "identifier,name,score" joined by "\n", best first; places nobody holds
// yet are ",-,0", an identifier no player has.
std::string BoardText(const std::vector<BoardRow>& rows);
// "picture,title,link"; empty when there is no link to promote.
std::string PromoText(const std::string& pictureUrl, const std::string& link);
// The consent configuration's answer.
std::string ConsentText(bool consentRequired);

}  // namespace server
