#pragma once
// One interface element under a screen point, as the event system's hit test reports it.

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve::ui {

class Graphic;
class Canvas;

struct RaycastResult {
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<Graphic> graphic;
    engine::Ref<Canvas> canvas;
    int sortingOrder = 0;
    // Drawing position within its sorting order: higher is drawn later, so on top.
    int depth = 0;
};

}  // namespace delve::ui
