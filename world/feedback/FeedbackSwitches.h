#pragma once
// What the world's visible feedback asks of the screens and the quality settings: whether the
// game view is shown (no squash or particles behind a full-screen panel) and the graphics
// detail (no particles at 0), and the floating "Crit" text of a critical tap. The runners that
// own these install them when they are made; until then the game view counts as shown at detail
// 1 and no text floats.

#include <functional>

#include "platform/engine/math/Vector3.h"

namespace delve {

class FeedbackSwitches {
public:
    [[nodiscard]] static bool GameView() { return sm_gameView ? sm_gameView() : true; }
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
        if (sm_criticalText) sm_criticalText(from);
    }

private:
    inline static std::function<void(const engine::Vector3&)> sm_criticalText;
    inline static std::function<bool()> sm_gameView;
    inline static std::function<int()> sm_graphicsDetail;
};

}  // namespace delve
