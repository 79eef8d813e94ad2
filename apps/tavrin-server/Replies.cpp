/*
 * Turns board rows, the promotion link and the consent flag into reply bodies by plain joining,
 * without escaping, so commas and line breaks must already be gone from the fields.
 */
#include "apps/tavrin-server/Replies.h"

namespace server {

std::string BoardText(const std::vector<BoardRow>& rows) {
    std::string text;
    for (int place = 0; place < kBoardRows; ++place) {
        if (place > 0) text += '\n';
        // Three rows give three real lines and 22 fillers; rows past kBoardRows are ignored.
        if (static_cast<std::size_t>(place) < rows.size()) {
            const BoardRow& row = rows[static_cast<std::size_t>(place)];
            text += row.uid + "," + row.name + "," + std::to_string(row.score);
        } else {
            text += ",-,0";
        }
    }
    return text;
}

std::string PromoText(const std::string& pictureUrl, const std::string& link) {
    if (link.empty()) return "";
    return pictureUrl + ",Tavrin," + link;
}

std::string ConsentText(bool consentRequired) {
    return std::string("{\"consentRequired\":") + (consentRequired ? "true" : "false") + "}";
}

}  // namespace server
