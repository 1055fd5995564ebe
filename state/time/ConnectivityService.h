#pragma once
// Whether the internet can be reached, as one watched flag that the server clock and the online
// features read. Once started, the device's reachability is polled every second on the main
// loop's game time (the first poll one second after StartUp); reachable through carrier data or
// a local network counts as online. The flag has no value until the first poll and then
// publishes changes only, so a connection that drops and returns between two polls goes unseen.

#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class ConnectivityService {
public:
    static constexpr double kPollSeconds = 1.0;

    ConnectivityService() = delete;

    // Starts the poll; later calls do nothing.
    static void StartUp();
    [[nodiscard]] static bool Inited();

    // A new subscriber gets the current value first, once there is one.
    [[nodiscard]] static const rx::ReadOnlyReactiveProperty<bool>& InternetConnectionAvailable();

    // Stops the poll and forgets the flag, as before StartUp. For tests.
    static void ResetForTests();
};

}  // namespace delve
