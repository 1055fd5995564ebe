/*
 * Turns the graph's JSON answers into plain values and fetches pictures. The text overloads parse
 * and pass on to the Json overloads, which walk nested objects through Member, so a missing level
 * ends as a null pointer instead of an error. LoadImgFromURL checks the address and starts the
 * Download routine, which waits frame by frame for the answer and hands the decoded texture to the
 * callback.
 */
#include "online/social/GraphUtil.h"

#include <utility>

#include "core/helpers/PngTexture.h"
#include "core/lifetimes/RoutineHost.h"
#include "online/social/GraphAddress.h"
#include "platform/engine/routines/Wait.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

io::Json Parse(std::string_view text) {
    // Text that does not parse becomes a default Json, in which the readers find no member.
    io::JsonParseResult parsed = io::ParseJson(text);
    return parsed.ok ? std::move(parsed.value) : io::Json();
}

const io::Json* Member(const io::Json* object, std::string_view key) {
    // Accepts null and returns null for it, so calls can be nested without a check at each level.
    return object != nullptr && object->IsObject() ? object->Find(key) : nullptr;
}

void AppendEntries(const io::Json* list, std::vector<io::Json>& out) {
    if (list == nullptr || !list->IsArray()) return;
    for (const io::Json& entry : list->Elements()) {
        // The bound is on the whole output list, which may already hold entries of an earlier
        // call; entries that are no objects do not use up places.
        if (out.size() >= GraphUtil::kMaxFriends) return;
        if (entry.IsObject()) out.push_back(entry);
    }
}

// The url, callback and token are taken by value because the routine outlives the call that starts
// it. The client is a reference and has to live until the routine has ended.
engine::Routine Download(std::string url, GraphUtil::PictureCallback callback, io::Http& client,
                         std::chrono::milliseconds timeout, std::weak_ptr<int> alive) {
    // Shared with the answer's callback, so the slot still exists if the answer comes after this
    // routine has ended.
    auto completion = std::make_shared<std::optional<io::HttpResponse>>();
    io::HttpRequest request = io::HttpRequest::Get(url, timeout);
    request.maxAnswerBytes = GraphUtil::kMaxPictureBytes;
    request.followRedirects = false;
    io::Http::Pending pending = client.Send(
        std::move(request), [completion](const io::HttpResponse& r) { *completion = r; });
    while (!completion->has_value() && !alive.expired()) co_await engine::WaitForFrames(1);
    // Tested before the response is read: the loop also ends when the token expires, and then
    // there may be no response to read.
    if (alive.expired()) {
        pending.Cancel();
        co_return;
    }
    const io::HttpResponse& response = **completion;
    if (!response.Ok()) {
        io::Log::Error("Social: the picture " + io::Http::RedactUrl(url) +
                       " could not be downloaded (" + response.error + ")");
        co_return;
    }
    auto decoded = GraphUtil::DecodePicture(response.text);
    if (!decoded) {
        io::Log::Warning("Social: the picture " + io::Http::RedactUrl(url) +
                         " is no usable picture (" + decoded.Error() + ")");
        if (callback) callback(nullptr);
        co_return;
    }
    if (callback) callback(std::move(decoded).Value());
}

}  // namespace

std::map<std::string, std::string> GraphUtil::DeserializeJSONProfile(std::string_view text) {
    return DeserializeJSONProfile(Parse(text));
}

std::map<std::string, std::string> GraphUtil::DeserializeJSONProfile(const io::Json& answer) {
    std::map<std::string, std::string> profile;
    for (const char* key : {"first_name", "id"}) {
        const io::Json* value = Member(&answer, key);
        if (value != nullptr && value->IsString()) profile[key] = value->Text();
    }
    return profile;
}

std::vector<io::Json> GraphUtil::DeserializeJSONFriends(std::string_view text) {
    return DeserializeJSONFriends(Parse(text));
}

std::vector<io::Json> GraphUtil::DeserializeJSONFriends(const io::Json& answer) {
    std::vector<io::Json> friends;
    // Invitable friends are read first and so take the places first: with 80 of them and 50
    // friends, 20 friends still fit under the limit of 100.
    AppendEntries(Member(Member(&answer, "invitable_friends"), "data"), friends);
    AppendEntries(Member(Member(&answer, "friends"), "data"), friends);
    return friends;
}

std::optional<std::string> GraphUtil::DeserializePictureURL(const io::Json& user) {
    const io::Json* url = Member(Member(Member(&user, "picture"), "data"), "url");
    if (url == nullptr || !url->IsString()) return std::nullopt;
    return url->Text();
}

Result<std::shared_ptr<ui::Texture2D>> GraphUtil::DecodePicture(std::string_view bytes) {
    return PngTexture::Decode(bytes, kMaxPictureSide);
}

void GraphUtil::LoadImgFromURL(const std::string& url, PictureCallback callback, io::Http& client,
                               std::chrono::milliseconds timeout, bool allowLoopbackHttp,
                               std::weak_ptr<int> alive) {
    if (!GraphAddress::IsAcceptablePicture(url, allowLoopbackHttp)) {
        io::Log::Error("Social: the picture address " + io::Http::RedactUrl(url) +
                       " is refused (https only); the profile is left out");
        return;
    }
    RoutineHost::StartRoutine(
        Download(url, std::move(callback), client, timeout, std::move(alive)));
}

}  // namespace delve
