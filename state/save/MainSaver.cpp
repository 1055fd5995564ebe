#include "state/save/MainSaver.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/math/Saturating.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "state/time/ServerTimeService.h"

namespace delve {

MainSaver& MainSaver::Instance() {
    static MainSaver instance;
    return instance;
}

void MainSaver::StartUp() {
    if (m_inited) return;
    m_inited = true;
    m_pauseListener = app::Application::Instance().AddPauseListener([this](bool paused) {
        if (!paused) return;
        // The app may be killed in the background: this save is the one that must happen.
        try {
            PleaseSave("app_pause", false);
        } catch (const std::exception& e) {
            io::Log::Error(std::string("The pause save failed: ") + e.what());
        }
    });
}

void MainSaver::PleaseSave(std::string_view reason, bool /*cloud*/, SaveLoad::Saved saved) {
    m_saving.OnNext(true);
    // Whether this save asks for a cloud sync is decided below, by the time of the request; the
    // sync itself follows the save's completion.
    auto asksCloud = std::make_shared<bool>(false);
    SaveLoad::Instance().Save(
        PlayerData::Instance(), reason,
        [this, alive = std::weak_ptr<bool>(m_alive), asksCloud, reason = std::string(reason),
         saved = std::move(saved)](const app::FileWriter::Outcome& outcome) {
            if (saved) saved(outcome);
            if (alive.expired() || !*asksCloud || !m_cloudSync) return;
            m_cloudSync(reason);
        });
    // Signed: a server time that went backwards also waits.
    const std::int64_t now = ServerTimeService::NowTicks();
    if (engine::SaturatingSub(now, m_lastCallTime) < kCloudWindowTicks) return;
    m_lastCallTime = ServerTimeService::NowTicks();
    *asksCloud = true;
}

void MainSaver::QuitApplicationFromAndroidQuitMenu() {
    PleaseSave("app_quit", false);
    app::Application::Instance().Quit();
}

void MainSaver::ResetForTests() {
    if (m_pauseListener != 0) {
        app::Application::Instance().RemoveListener(m_pauseListener);
        m_pauseListener = 0;
    }
    m_saving = rx::Subject<bool>();
    m_lastCallTime = 0;
    m_cloudSync = {};
    m_inited = false;
}

}  // namespace delve
