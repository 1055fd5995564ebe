#pragma once
// The registry of every runner made since the last release, in the order they were made. A scene
// change releases them all, the last made first, so a runner is released before the runners it was
// built on. The registry is shared by every scene: whichever installer releases, every runner still
// registered goes.
//
// The registry owns the runners. A released runner is not reused; it is freed once the scene
// loader that was current when it was made is gone, since everything the runner tied to that
// loader ends with it (a restart may release the runners while their scene still runs to the end
// of the frame). A runner made with no loader current is freed right after its release.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/lifetimes/IReleasable.h"

namespace delve {

class SingletonManager {
public:
    SingletonManager() = delete;

    // Appends to the registry.
    static void Register(std::shared_ptr<IReleasable> releasable);
    // Calls Release on every entry, from the last registered to the first, then empties the
    // registry. Entries registered while this runs stay for the next release.
    static void ReleaseAll();

    // Entries registered and not yet released.
    [[nodiscard]] static std::size_t Count();
    // The registered entries in registration order.
    [[nodiscard]] static std::vector<std::shared_ptr<IReleasable>> Entries();
    // Released entries not yet freed (their scene is still loaded).
    [[nodiscard]] static std::size_t ReleasedCount();

private:
    // Frees the released entries whose scene is gone, the last made first.
    static void FreeReleased();
};

}  // namespace delve
