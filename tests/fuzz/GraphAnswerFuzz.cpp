// The social graph's answer readers: any answer text reads without fault; the profile holds at
// most its two texts, the friends list at most its first page of objects, a picture address is
// a text, and the gift list of a request list holds at most its first 100 elements, each with a
// plain request id and a sender that is a plain social id or none.
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/social/FacebookRunner.h"
#include "online/social/GraphUtil.h"
#include "online/social/SocialIds.h"
#include "platform/io/Json.h"
#include "platform/sdk/social/SocialNetwork.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const auto profile = GraphUtil::DeserializeJSONProfile(text);
    for (const auto& [key, value] : profile) {
        DELVE_FUZZ_CHECK(key == "id" || key == "first_name", key);
    }
    const auto friends = GraphUtil::DeserializeJSONFriends(text);
    DELVE_FUZZ_CHECK(friends.size() <= GraphUtil::kMaxFriends, "more than one page of friends");
    for (const io::Json& entry : friends) {
        DELVE_FUZZ_CHECK(entry.IsObject(), "a friend entry that is not an object");
        static_cast<void>(GraphUtil::DeserializePictureURL(entry));
    }

    sdk::SocialNetwork::GraphResult result;
    result.RawResult = std::string(text);
    const io::JsonParseResult parsed = io::ParseJson(text);
    if (parsed.ok) result.ResultDictionary = parsed.value;
    static_cast<void>(GraphUtil::DeserializePictureURL(result.ResultDictionary));
    static_cast<void>(FacebookRunner::WasGiftConsumed(result));
    const auto gifts = FacebookRunner::GiftsOf(result);
    DELVE_FUZZ_CHECK(gifts.size() <= FacebookRunner::kMaxRequests, "more than 100 gifts");
    for (const FacebookGift& gift : gifts) {
        DELVE_FUZZ_CHECK(SocialIds::IsRequestId(gift.GiftId), gift.GiftId);
        DELVE_FUZZ_CHECK(gift.FromId.empty() ||
                             (SocialIds::IsUserId(gift.FromId) && gift.FromId != SocialIds::kMe),
                         gift.FromId);
    }
    return 0;
}
