#pragma once
// A received gift request: the sender's social id ("" when the request names no sender) and the
// request's id on the social network, by which it is deleted when the gift is opened.

#include <string>
#include <utility>

namespace delve {

struct FacebookGift {
    FacebookGift() = default;
    FacebookGift(std::string fromId, std::string giftId)
        : FromId(std::move(fromId)), GiftId(std::move(giftId)) {}

    std::string FromId;
    std::string GiftId;

    friend bool operator==(const FacebookGift&, const FacebookGift&) = default;
};

}  // namespace delve
