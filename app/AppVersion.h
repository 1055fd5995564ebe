#pragma once
// The version of the app, as the project declares it (the top-level CMakeLists.txt): the version
// the save stamps and the forced-update check compares.

#include <string_view>

namespace delve::app {

inline constexpr std::string_view kAppVersion = "0.1.0";

}  // namespace delve::app
