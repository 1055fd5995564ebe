#pragma once
// One queued backend call: where it goes, what it sends, who hears of the outcome, and how often
// it was sent. The body is a JSON tree written out anew at every send; the callbacks may be empty.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/Json.h"

namespace delve {

struct PlayFabCommand {
    // Runs with the answer's "data" object (an empty object when the answer has none).
    using SuccessCallback = std::function<void(const io::Json& data)>;
    // Runs with the failure text: "400 Bad Request" for an error status, else the transport's.
    using FailureCallback = std::function<void(const std::string& failure)>;

    PlayFabCommand(std::string url, io::Json body, SuccessCallback callback,
                   FailureCallback errorCallback,
                   std::optional<std::string> overrideSessionTicket = std::nullopt)
        : Url(std::move(url)),
          Body(std::move(body)),
          Callback(std::move(callback)),
          ErrorCallback(std::move(errorCallback)),
          OverrideSessionTicket(std::move(overrideSessionTicket)) {}

    // The base address followed directly by the endpoint name.
    std::string Url;
    io::Json Body;
    SuccessCallback Callback;
    FailureCallback ErrorCallback;
    // Sent instead of the stored session ticket when present (the custom-id link only).
    std::optional<std::string> OverrideSessionTicket;
    // Error names with which the backend refuses the call for good ("AccountNotLinked"): an
    // error answer naming one ends the command at once, without another send, its error
    // callback getting the name; the queue goes on without a pause and is not cleared.
    std::vector<std::string> Refusals;
    // Sends made so far.
    std::int32_t Tries = 0;
};

}  // namespace delve
