#pragma once
// The placement phase of the "AR" editor: the small world is shown at the scene origin (there is
// no camera image to place it on), the player sizes and turns it with two sliders, then begins
// editing; the player may go back to placement at any time. While placement lasts, taps do not
// edit.

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class PlaceARWorld : public engine::Behaviour {
public:
    // Real seconds after the application started before the world is shown.
    static constexpr float kShowAfterSeconds = 3.0f;

    PlaceARWorld() = default;
    PlaceARWorld(const PlaceARWorld& other) : engine::Behaviour(other) {}

    [[nodiscard]] static PlaceARWorld* Instance() { return s_instance.Get(); }

    void MoveFloor(const engine::Vector3& position);
    void OnBegin();
    void OnScale();
    void OnRotate();
    void OnReadjustWorldPlacement();

    float newScale = 5.0f;
    float newRotation = 0.0f;
    bool Begin = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<PlaceARWorld> s_instance;
};

}  // namespace delve
