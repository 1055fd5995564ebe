#pragma once
// The save trigger. Whatever is worth keeping asks PleaseSave with a short reason ("app_pause",
// "prestige_3", "booster_bought_Hammer"...), and the whole player record is written to the save
// file at once. After a save, at most once every two seconds of server time, the cloud save sync
// of the main scene is asked to bring the cloud copy up to date; outside the main scene there is
// no sync, but the two-second window starts all the same. The app saves on every pause, and the
// quit menu saves before it quits. There is no periodic and no partial save.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace delve {

class MainSaver {
public:
    // The shortest time between two cloud syncs, in ticks (2 s).
    static constexpr std::int64_t kCloudWindowTicks = 20'000'000;
    // The cloud save sync of the main scene: called with the save reason.
    using CloudSync = std::function<void(const std::string& reason)>;

    // The process's service.
    static MainSaver& Instance();

    MainSaver() = default;
    MainSaver(const MainSaver&) = delete;
    MainSaver& operator=(const MainSaver&) = delete;

    // Saves on every pause of the app from now on; later calls do nothing.
    void StartUp();
    [[nodiscard]] bool Inited() const { return m_inited; }

    // Saves the player record with the reason, then asks the cloud sync when two seconds of
    // server time have passed since the last ask. `cloud` is what callers pass (false for the
    // pause and quit saves); the save behaves the same for both. A save that cannot be written
    // for lack of space shows the disk-full dialog; other errors are raised to the caller.
    void PleaseSave(std::string_view reason, bool cloud = true);
    // The quit menu: saves with "app_quit", then quits the app.
    void QuitApplicationFromAndroidQuitMenu();

    // True at the start of every save request, before the file is written.
    [[nodiscard]] rx::Observable<bool> Saving() const { return m_saving; }

    // The cloud save sync runner sets itself here while it lives (empty: none).
    void SetCloudSync(CloudSync sync) { m_cloudSync = std::move(sync); }
    [[nodiscard]] bool HasCloudSync() const { return static_cast<bool>(m_cloudSync); }
    // Server time of the last cloud sync ask; 0 before the first.
    [[nodiscard]] std::int64_t LastCallTime() const { return m_lastCallTime; }

    // Forgets the pause subscription, the window and the cloud sync. For tests.
    void ResetForTests();

private:
    rx::Subject<bool> m_saving;
    std::int64_t m_lastCallTime = 0;
    CloudSync m_cloudSync;
    app::Application::ListenerId m_pauseListener = 0;
    bool m_inited = false;
};

}  // namespace delve
