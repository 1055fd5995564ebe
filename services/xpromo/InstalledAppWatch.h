#pragma once
// What a promotion button knows of its app being installed: checked when the button first
// starts and again at every return of the app from a pause (an app installed meanwhile changes
// what the next press does), never at the pause itself. The watch ends with its owner.

#include <functional>
#include <string>

#include "platform/app/Application.h"

namespace delve {

class InstalledAppWatch {
public:
    InstalledAppWatch() = default;
    InstalledAppWatch(const InstalledAppWatch&) = delete;
    InstalledAppWatch& operator=(const InstalledAppWatch&) = delete;
    ~InstalledAppWatch() { Stop(); }

    // Checks the app of this id now (into `installed`) and at every resume until Stop.
    void Start(std::string appId, bool& installed);
    void Stop();

    // Whether the app of this id has a row and is installed now.
    [[nodiscard]] static bool IsInstalled(const std::string& appId);

private:
    app::Application::ListenerId m_listener = 0;
};

}  // namespace delve
