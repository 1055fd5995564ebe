#pragma once
// The subscriptions of a runner: each one ends with the scene's loader (when one is current as it
// is made), and at the latest when the runner itself goes, so nothing the runner captured outlives
// it even where no scene is loaded (tools, tests).

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"

namespace delve {

class SceneSubscriptions {
public:
    SceneSubscriptions() = default;
    SceneSubscriptions(const SceneSubscriptions&) = delete;
    SceneSubscriptions& operator=(const SceneSubscriptions&) = delete;
    ~SceneSubscriptions() { m_own.Dispose(); }

    // Ties the subscription to the current scene and to this owner.
    void Add(const rx::Disposable& subscription);
    // Ends every subscription now.
    void Dispose() { m_own.Dispose(); }

private:
    rx::CompositeDisposable m_own;
};

}  // namespace delve
