#pragma once
// The version of the app, as the project declares it (the build passes the project version as
// DELVE_APP_VERSION): the version the save stamps and the forced-update check compares.

#include <string_view>

namespace delve::app {

inline constexpr std::string_view kAppVersion = DELVE_APP_VERSION;

}  // namespace delve::app
