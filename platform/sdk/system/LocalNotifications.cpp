#include "platform/sdk/system/LocalNotifications.h"

#include <string>
#include <utility>

#include "platform/app/Application.h"
#include "platform/sdk/system/LocalNotificationsLocal.h"

namespace delve::sdk {
namespace {

LocalNotifications*& Installed() {
    static LocalNotifications* installed = nullptr;
    return installed;
}

}  // namespace

LocalNotifications& LocalNotifications::Current() {
    if (LocalNotifications* installed = Installed()) return *installed;
    // Made on first use, so it reads the data folder the run has chosen by then.
    static LocalNotificationsLocal builtIn(app::Application::Instance().PersistentDataPath() + "/" +
                                           LocalNotificationsLocal::kDataFolderFile);
    return builtIn;
}

LocalNotifications* LocalNotifications::SetCurrent(LocalNotifications* notifications) {
    return std::exchange(Installed(), notifications);
}

}  // namespace delve::sdk
