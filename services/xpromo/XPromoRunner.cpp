/*
 * Steps an index through the promoted list and publishes the id found there through ChangeApp,
 * which the buttons' visibility follows. The constructor takes the first step itself, then starts
 * the timed routine and offers the runner to the property bindings. The routine and a button's
 * press both go through SetNextApp and so advance the same index.
 */
#include "services/xpromo/XPromoRunner.h"

#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/helpers/RXExt.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/settings/GameSettings.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"

namespace delve {

DELVE_PROPERTY_CLASS(XPromoRunner, ChangeApp);

XPromoRunner::XPromoRunner() {
    m_appIndex = -1;
    SetNextApp();
    if (SceneLoader* loader = SceneLoader::Instance()) {
        // m_alive is initialised before this body runs, so the routine can watch it from the
        // start; its expiry means the runner is gone.
        loader->StartRoutine(Rotation(m_alive, this));
    } else {
        io::Log::Error("The cross-promotion has no scene loader to rotate on: it stays on " +
                       (ChangeApp.Value().empty() ? std::string("nothing") : ChangeApp.Value()));
    }
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

void XPromoRunner::SetNextApp() {
    const auto& apps = GameSettings::Instance().XPromotedApps;
    if (apps.empty()) return;
    const int count = static_cast<int>(apps.size());
    // With three ids, -1 becomes 0 and 2 wraps to 0. If the list shrank to three while the index
    // was 4, 5 % 3 gives 2, still in range.
    m_appIndex = (m_appIndex + 1) % count;
    if (m_appIndex < 0) m_appIndex = 0;
    ChangeApp.Value(apps[static_cast<std::size_t>(m_appIndex)]);
}

int XPromoRunner::RotationSeconds() {
    const int seconds = GameSettings::Instance().XPromoDuration;
    if (seconds > 0) return seconds;
    // Logged once per bad value: the rotation reads it every minute.
    static int logged = kDefaultDurationSeconds;
    // The starting 60 is never a bad value, so a first 0 is logged, a repeated 0 is silent and a
    // change to -5 is logged again.
    if (logged != seconds) {
        logged = seconds;
        io::Log::Warning("XPromoDuration is " + std::to_string(seconds) +
                         "; the cross-promotion steps every " +
                         std::to_string(kDefaultDurationSeconds) + " s instead");
    }
    return kDefaultDurationSeconds;
}

engine::Routine XPromoRunner::Rotation(std::weak_ptr<const bool> alive, XPromoRunner* self) {
    while (!alive.expired()) {
        co_await engine::WaitForSeconds(static_cast<float>(RotationSeconds()));
        // The runner can be destroyed during the wait, so self may be used only after this second
        // test.
        if (alive.expired()) co_return;
        self->SetNextApp();
    }
}

}  // namespace delve

namespace delve {

rx::Disposable XPromoRunner::ShowWhilePromoted(engine::GameObject& object,
                                               const std::string& appId) {
    XPromoRunner* runner = Instance();
    if (runner == nullptr) {
        object.SetActive(false);
        return {};
    }
    // The selector can outlive the caller's string, so appId is captured by value.
    rx::Disposable follow = RXExt::SubscribeToActiveUntilNull(
        runner->ChangeApp.Select([appId](const std::string& id) { return id == appId; }), object);
    if (SceneLoader* loader = SceneLoader::Instance()) follow.AddTo(loader->Disposables());
    return follow;
}

}  // namespace delve
