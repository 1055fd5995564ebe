#pragma once
// The rules for the social graph's addresses. The graph root receives the access token, and
// picture addresses come from answers, so both are taken only in a form that cannot be mistaken:
// https with a plain host and port (the backend address's rule for scheme, host and port), no
// user part, no white space or control character. Plain http is taken only to this machine, and
// only where the caller allows it (a test's loopback graph).
// - The root is an origin alone: "https://graph.example" (one trailing "/" is dropped).
// - A picture address may carry a path and a query after its origin.

#include <optional>
#include <string>
#include <string_view>

namespace delve {

class GraphAddress {
public:
    GraphAddress() = delete;

    // The root in the form graph paths are appended to (without a trailing "/"), or none.
    [[nodiscard]] static std::optional<std::string> Root(std::string_view url,
                                                         bool allowLoopbackHttp);
    [[nodiscard]] static bool IsAcceptablePicture(std::string_view url, bool allowLoopbackHttp);
    // http:// to 127.0.0.1, localhost or [::1].
    [[nodiscard]] static bool IsLoopbackHttp(std::string_view url);
};

}  // namespace delve
