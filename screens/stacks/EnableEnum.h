#pragma once
// The shared parts of the main view that screens switch on and off through requests
// (EnableWhenActive): the blur behind popups, the 3D game view, the two currency headers, the
// popup backdrop and the map's close button.

namespace delve {

enum class EnableEnum : int {
    Blur = 0,
    GameView = 1,
    SmallCurrencyHeader = 2,
    Popup = 3,
    DelayedCurrencyHeader = 4,
    MapCloseButton = 5,
    NumFeatures = 6,
};

}  // namespace delve
