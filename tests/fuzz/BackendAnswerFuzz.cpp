// The backend client's answer readers: any answer text gives an object to the callbacks (empty,
// with a reason, when it is unusable), and the readers of the login ids, the display name and
// the cloud copy take their defaults from it without fault. The text helpers on the same input:
// the escape of any text unescapes back to it, and a name goes out as its own start padded with
// blanks, which would go out unchanged again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/backend/CloudCopy.h"
#include "online/backend/PlayFabAccountIds.h"
#include "online/backend/PlayFabAnswer.h"
#include "online/backend/PlayFabService.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::string problem;
    const io::Json answer = PlayFabAnswer::DataOf(text, &problem);
    DELVE_FUZZ_CHECK(answer.IsObject(), "the callbacks get something that is not an object");
    DELVE_FUZZ_CHECK(problem.empty() || answer.Size() == 0, "an unusable answer gave data");
    const PlayFabAccountIds ids = PlayFabAccountIds::FromLoginData(answer);
    const std::string ticket = PlayFabAnswer::Text(&answer, "SessionTicket");
    const std::string name = PlayFabAnswer::Text(
        PlayFabAnswer::Member(PlayFabAnswer::Member(&answer, "AccountInfo"), "TitleInfo"),
        "DisplayName");
    static_cast<void>(ids);
    static_cast<void>(ticket);
    const CloudCopy::Read copy = CloudCopy::FromUserData(answer.Find("Data"));
    if (copy.save) {
        DELVE_FUZZ_CHECK(copy.save->IsObject(), "a cloud copy that is not an object was kept");
        static_cast<void>(CloudCopy::IsNewer(*copy.save, 0));
        static_cast<void>(CloudCopy::NeedsNewerApp(*copy.save));
    }

    const std::string escaped = PlayFabService::JSONEscape(text);
    DELVE_FUZZ_CHECK(PlayFabService::JSONUnescape(escaped) == std::string(text),
                     "an escaped text did not come back");
    const std::string local = name.empty() ? std::string(text) : name;
    const std::string sent = PlayFabService::SentDisplayName(local);
    DELVE_FUZZ_CHECK(sent.size() >= PlayFabService::kDisplayNameMin, "a name went out too short");
    // The name's own start, then blanks only; and a name as sent goes out unchanged again.
    std::size_t own = 0;
    while (own < sent.size() && own < local.size() && sent[own] == local[own]) ++own;
    DELVE_FUZZ_CHECK(sent.find_first_not_of(' ', own) == std::string::npos,
                     "a name went out with more than its start and blanks");
    DELVE_FUZZ_CHECK(PlayFabService::SentDisplayName(sent) == sent,
                     "a name as sent would be changed when sent again");
    return 0;
}
