/*
 * Derives the editor's unlock flag from the player's lifetime chunk, announces the unlock with a
 * popup, and refreshes the camera flag at start and on each resume. The subscriptions sit in one
 * bag that the destructor disposes, while the pause listener is held by its id and removed
 * separately.
 */
#include "world/editor/ARRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "platform/app/Application.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Pair.h"
#include "services/analytics/GameAnalytics.h"
#include "state/record/PlayerData.h"
#include "world/editor/ARService.h"

namespace delve {

DELVE_PROPERTY_CLASS(ARRunner, LevelEditorUnlocked, ARSupported, HasCameraPermission);

ARRunner::ARRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    // Chunk 74 still gives false and chunk 75 gives true, since the comparison is strict.
    LevelEditorUnlocked =
        PlayerData::Instance()
            .LifetimeChunk.Select([](std::int32_t chunk) { return chunk > kUnlockAfterChunk; })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(LevelEditorUnlocked.AsDisposable());
    // The analytics layer's AR-support flag follows this runner's until its scene ends.
    m_subscriptions.Add(GameAnalytics::Instance().ARSupported.Attach(ARSupported.AsObservable()));
    // Only a change during play shows the popup: the first value makes no pair.
    m_subscriptions.Add(LevelEditorUnlocked.Pairwise()
                            .Where([](const rx::Pair<bool>& p) { return !p.Previous && p.Current; })
                            .Subscribe([](const rx::Pair<bool>&) {
                                BindingManager::ShowPopup(
                                    &BindingManager::LevelEditorUnlockedParent);
                            }));
    // Running now, and on every resume.
    AskCameraPermissionNextFrame();
    m_pauseListener = app::Application::Instance().AddPauseListener([this](bool paused) {
        if (!paused) AskCameraPermissionNextFrame();
    });
}

ARRunner::~ARRunner() {
    // The listener captures this object, so it has to go before the object does.
    app::Application::Instance().RemoveListener(m_pauseListener);
    m_subscriptions.Dispose();
}

// The one-frame wait is held in m_subscriptions, so a request still pending when the runner is
// destroyed cannot write to a dead flag.
void ARRunner::AskCameraPermissionNextFrame() {
    m_subscriptions.Add(rx::NextFrame().Subscribe(
        [this](rx::Unit) { HasCameraPermission.Value(ARService::HasCameraPermission()); }));
}

}  // namespace delve
