#pragma once
// What the world's visible feedback asks of the screens and the quality settings: whether the
// game view is shown (no squash or particles behind a full-screen panel) and the graphics
// detail (no particles at 0), and the floating "Crit" text of a critical tap. The runners that
// own these install them when they are made; until then the game view is the screens' flag (shown
// in a scene without it), the detail 1, and the "Crit" text floats from the registry's pool.

#include <functional>

#include "core/ui/components/EnableObjectsRunner.h"
#include "platform/engine/math/Vector3.h"
#include "world/flyins/TextSlerpHelper.h"

namespace delve {

class FeedbackSwitches {
public:
    static constexpr const char* kCriticalText = "Crit";

    [[nodiscard]] static bool GameView() {
        return sm_gameView ? sm_gameView() : EnableObjectsRunner::GameViewShown();
    }
    [[nodiscard]] static int GraphicsDetail() {
        return sm_graphicsDetail ? sm_graphicsDetail() : 1;
    }
    static void SetGameView(std::function<bool()> source) { sm_gameView = std::move(source); }
    static void SetGraphicsDetail(std::function<int()> source) {
        sm_graphicsDetail = std::move(source);
    }

    static void SetCriticalText(std::function<void(const engine::Vector3&)> show) {
        sm_criticalText = std::move(show);
    }
    static void ShowCriticalText(const engine::Vector3& from) {
        if (sm_criticalText) {
            sm_criticalText(from);
        } else {
            TextSlerpHelper::SlerpTextCrit(kCriticalText, from);
        }
    }

private:
    inline static std::function<void(const engine::Vector3&)> sm_criticalText;
    inline static std::function<bool()> sm_gameView;
    inline static std::function<int()> sm_graphicsDetail;
};

}  // namespace delve
