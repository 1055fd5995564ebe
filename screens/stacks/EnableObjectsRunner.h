#pragma once
// The flags of the shared view parts that bound screen elements read by the class name
// "EnableObjectsRunner": which currency header shows, whether the popup backdrop and the map's
// close button show, and whether the 3D game view is drawn. Written by the requests of
// EnableWhenActive (and the map's close button also by the map sequences).

#include "core/lifetimes/Singleton.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class EnableObjectsRunner : public Singleton<EnableObjectsRunner> {
public:
    // Registers itself as the root context of its class when the scene has a screen binding.
    EnableObjectsRunner();

    rx::ReactiveProperty<bool> SmallCurrencyHeader{false};
    rx::ReactiveProperty<bool> DelayedCurrencyHeader{false};
    rx::ReactiveProperty<bool> Popup{false};
    rx::ReactiveProperty<bool> MapCloseButton{true};
    rx::ReactiveProperty<bool> GameView{true};
};

}  // namespace delve
