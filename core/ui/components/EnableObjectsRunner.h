#pragma once
// The shared view flags that screens switch on and off: the 3D game view, the two currency
// headers, the popup backdrop and the world map's close button. Screens read them by binding (the
// runner is a root context); the world reads GameView to skip its feedback behind a full-screen
// panel, and the map sequences of the main scene hide the close button while they play. Every
// scene that has screens makes one, with the flags at their start values.

#include "core/lifetimes/Singleton.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class EnableObjectsRunner : public Singleton<EnableObjectsRunner> {
public:
    EnableObjectsRunner();

    rx::ReactiveProperty<bool> SmallCurrencyHeader{false};
    rx::ReactiveProperty<bool> DelayedCurrencyHeader{false};
    rx::ReactiveProperty<bool> Popup{false};
    rx::ReactiveProperty<bool> MapCloseButton{true};
    rx::ReactiveProperty<bool> GameView{true};

    // GameView of the scene's runner; true in a scene without one.
    [[nodiscard]] static bool GameViewShown();
};

}  // namespace delve
