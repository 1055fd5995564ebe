#pragma once
// The rule for the backend's base address. The session ticket goes to whatever address the base
// names, so only an address that cannot be mistaken is taken: https, a host, no user, query or
// fragment, no white space or control character, and a path that ends in "/Client/" (the
// endpoint name follows it directly). Plain http is taken only to this machine (127.0.0.1,
// localhost, [::1]), and only where the caller allows it (a test's or a developer's local
// backend), never for an address that comes with the product or the remote configuration.

#include <string_view>

namespace delve {

class BackendAddress {
public:
    static constexpr std::string_view kClientPath = "/Client/";

    BackendAddress() = delete;

    [[nodiscard]] static bool IsAcceptable(std::string_view url, bool allowLoopbackHttp);
    // http:// to 127.0.0.1, localhost or [::1], with any port.
    [[nodiscard]] static bool IsLoopbackHttp(std::string_view url);
};

}  // namespace delve
