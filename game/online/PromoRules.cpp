/*
 * Turns a promotion reply into an offer: the text is split at its commas, the fields are accepted
 * or refused as a whole, and the picture's address may have its scheme raised to https.
 */
#include "game/online/PromoRules.h"

namespace game {

std::vector<std::string> PromoFields(std::string_view reply) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = reply.find(',', start);
        // An empty field is kept, so "a,,b" gives three fields and an empty reply gives one.
        fields.emplace_back(reply.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

bool IsWebLink(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme) return true;
    }
    return false;
}

std::optional<PromoOffer> ReadPromoOffer(const std::vector<std::string>& fields) {
    if (fields.size() < 3) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        if (fields[i].empty()) return std::nullopt;
    }
    // The middle field must be present but is not passed on.
    if (!IsWebLink(fields[0]) || !IsWebLink(fields[2])) return std::nullopt;
    return PromoOffer{fields[0], fields[2]};
}

std::string PromoPictureAddress(const std::string& pictureAddress, std::string_view serverBase) {
    // The colon counts: "https:" does not match, so only a plain http address is rewritten.
    if (serverBase.substr(0, 5) == "http:" || pictureAddress.substr(0, 5) != "http:") return pictureAddress;
    return "https:" + pictureAddress.substr(5);
}

}  // namespace game
