#pragma once
// Readers of the social graph's answers and the download of pictures. The readers take outside
// text: they never throw, and anything of another shape reads as missing.
// - DeserializeJSONProfile: "first_name" and "id" of an answer, when they are texts.
// - DeserializeJSONFriends: the entries of "invitable_friends"."data", then those of
//   "friends"."data", objects only, the first kMaxFriends in all (the first page).
// - DeserializePictureURL: "picture"."data"."url" of a user object, when it is a text.
// - LoadImgFromURL: downloads an https picture (http only to this machine, where the caller
//   allows it) in a routine on a host of its own that survives scene switches: the answer is
//   bounded by a time-out and 1 MiB, no redirect is followed, and the picture decodes (PNG) only
//   within 1,024 by 1,024 pixels. The callback gets the texture, or nullptr when the picture
//   arrived but does not decode (with a warning); a download that fails, and an address that is
//   refused, log an error and never call back.

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/Result.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "platform/ui/Texture2D.h"

namespace delve {

class GraphUtil {
public:
    using PictureCallback = std::function<void(std::shared_ptr<ui::Texture2D>)>;

    static constexpr std::size_t kMaxFriends = 100;
    static constexpr std::size_t kMaxPictureBytes = 1024u * 1024u;
    static constexpr int kMaxPictureSide = 1024;

    GraphUtil() = delete;

    [[nodiscard]] static std::map<std::string, std::string> DeserializeJSONProfile(
        std::string_view text);
    [[nodiscard]] static std::map<std::string, std::string> DeserializeJSONProfile(
        const io::Json& answer);
    [[nodiscard]] static std::vector<io::Json> DeserializeJSONFriends(std::string_view text);
    [[nodiscard]] static std::vector<io::Json> DeserializeJSONFriends(const io::Json& answer);
    [[nodiscard]] static std::optional<std::string> DeserializePictureURL(const io::Json& user);

    // The decoding of a downloaded picture, with the picture's bounds.
    [[nodiscard]] static Result<std::shared_ptr<ui::Texture2D>> DecodePicture(
        std::string_view bytes);

    // `alive` ends the download's interest: once it has expired, nothing is called.
    static void LoadImgFromURL(const std::string& url, PictureCallback callback, io::Http& client,
                               std::chrono::milliseconds timeout, bool allowLoopbackHttp,
                               std::weak_ptr<int> alive);
};

}  // namespace delve
