#pragma once
// The save trigger. Whatever is worth keeping asks PleaseSave with a short reason ("app_pause",
// "prestige_3", "booster_bought_Hammer"...), and the whole player record is handed to the file
// writer for the save file at once. A save request whose server time is at least two seconds after
// the last one that asked for a cloud sync asks for one: once the file writer is done with the
// save, the cloud save sync of the main scene is asked to bring the cloud copy up to date (when
// the runner is there then); outside the main scene there is no sync, but the two-second window
// starts all the same. The app saves on every pause (and the pause waits for the writer), and the
// quit menu saves before it quits. There is no periodic and no partial save.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <memory>

#include "platform/app/Application.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "state/save/SaveLoad.h"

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

    // Saves the player record with the reason and, when two seconds of server time have passed
    // since the last ask, asks the cloud sync once the writer is done with this save (also when
    // the write failed: the cloud copy matters most then). `cloud` is what callers pass (false for
    // the pause and quit saves); the save behaves the same for both. `saved` hears what became of
    // the save (SaveLoad::Save). A write that fails is reported by the save file service; a
    // cipher error is raised to the caller.
    void PleaseSave(std::string_view reason, bool cloud = true, SaveLoad::Saved saved = {});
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
    // Completions of a saver that is gone do nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace delve
