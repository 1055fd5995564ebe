#pragma once
// Moves the saved editor tutorial step as the player builds: 1 once the level holds 30 blocks,
// back to 0 when it drops below, and 2 (done, for good) when the player leaves the editor.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"

namespace delve {

class ARTutorialRunner : public Singleton<ARTutorialRunner> {
public:
    static constexpr int kFewBlocks = 0;
    static constexpr int kEnoughBlocks = 1;
    static constexpr int kComplete = 2;

    ARTutorialRunner();
    ~ARTutorialRunner() override { m_subscriptions.Dispose(); }

    void CompleteARTutorial();

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
