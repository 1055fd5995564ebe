#pragma once
// Whether the level editor is open to the player (from chunk 75 on, with a popup the moment it
// opens during play), and the device flags the editor's screens read: augmented reality is never
// supported here and the camera permission is never granted (asked again on every resume).
// Made in the main scene and in both editor scenes.

#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class ARRunner : public Singleton<ARRunner> {
public:
    // The first chunk at which the editor opens is the one after this.
    static constexpr int kUnlockAfterChunk = 74;

    ARRunner();
    ~ARRunner() override;

    rx::ReadOnlyReactiveProperty<bool> LevelEditorUnlocked;
    rx::ReactiveProperty<bool> ARSupported{false};
    rx::ReactiveProperty<bool> HasCameraPermission{false};

private:
    void AskCameraPermissionNextFrame();

    SceneSubscriptions m_subscriptions;
    std::uint64_t m_pauseListener = 0;
};

}  // namespace delve
