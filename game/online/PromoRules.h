#pragma once
// What a promotion reply offers: a picture and the link it opens. A reply that does not name both
// plainly offers nothing, so the popup never shows a picture that leads nowhere or somewhere unsafe.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PromoOffer {
    std::string pictureAddress;
    std::string link;
};

// The reply's comma-separated fields.
std::vector<std::string> PromoFields(std::string_view reply);
// Needs three non-empty fields, an http or https picture and an http or https link.
std::optional<PromoOffer> ReadPromoOffer(const std::vector<std::string>& fields);
// The picture is fetched over https; a server that is itself configured over plain http (the
// reference server on this machine) keeps its pictures where it serves them.
std::string PromoPictureAddress(const std::string& pictureAddress, std::string_view serverBase);
bool IsWebLink(std::string_view text);

}  // namespace game
