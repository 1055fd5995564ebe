/*
 * Switches the editor's screen elements between waiting, placement and editing, with Begin marking
 * the last of these. Start hides the world; once the delay is over, Update puts it at the origin
 * again on each frame until OnBegin sets Begin. The slider handlers overwrite the world's scale
 * and rotation, and do nothing while the binding manager, the world or their slider is absent.
 */
#include "world/editor/PlaceARWorld.h"

#include "core/registries/ARBindingManager.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Slider.h"

namespace delve {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

void PlaceARWorld::Awake() {
    s_instance = this;
    Begin = false;
}

void PlaceARWorld::OnDestroy() {
    // Cleared only while it still names this object, so an instance that took the place over in
    // its own Awake stays reachable.
    if (s_instance.Get() == this) s_instance.Reset();
}

void PlaceARWorld::Start() {
    if (ARBindingManager* r = ARBindingManager::Instance()) {
        Show(r->World, false);
        Show(r->WorldEdit, false);
        Show(r->EditorUI, false);
        Show(r->IntroUI, false);
        Show(r->WorldSelection, true);
        Show(r->PreIntroUI, true);
    }
    // With these values the sliders count as they stand: a factor of 1 and no added turn.
    newScale = 5.0f;
    newRotation = 0.0f;
}

void PlaceARWorld::Update() {
    if (!Begin && engine::Time::realtimeSinceStartup() > kShowAfterSeconds)
        MoveFloor(engine::Vector3::zero());
}

void PlaceARWorld::MoveFloor(const engine::Vector3& position) {
    ARBindingManager* r = ARBindingManager::Instance();
    if (r == nullptr) return;
    Show(r->World, true);
    Show(r->IntroUI, true);
    Show(r->PreIntroUI, false);
    if (engine::GameObject* world = r->World.Get()) world->transform().SetPosition(position);
}

void PlaceARWorld::OnBegin() {
    Begin = true;
    if (ARBindingManager* r = ARBindingManager::Instance()) {
        Show(r->IntroUI, false);
        Show(r->EditorUI, true);
        Show(r->WorldEdit, true);
        Show(r->WorldSelection, false);
    }
}

void PlaceARWorld::OnScale() {
    ARBindingManager* r = ARBindingManager::Instance();
    if (r == nullptr || r->World.Get() == nullptr || r->ScaleSlider.Get() == nullptr) return;
    // The two branches meet at 5 with a factor of 1; 2.5 halves the slider's value and 7 triples
    // it.
    const float f = newScale < 5.0f ? newScale / 5.0f : newScale - 4.0f;
    const float v = r->ScaleSlider.Get()->value() * f;
    r->World.Get()->transform().SetLocalScale(engine::Vector3(v, v, v));
}

void PlaceARWorld::OnRotate() {
    ARBindingManager* r = ARBindingManager::Instance();
    if (r == nullptr || r->World.Get() == nullptr || r->RotationSlider.Get() == nullptr) return;
    // Counted in whole turns: a slider at 0.25 with no added rotation gives 90 degrees about the
    // up axis.
    const float turns = r->RotationSlider.Get()->value() + newRotation;
    r->World.Get()->transform().SetRotation(
        engine::Quaternion::AngleAxis(turns * 360.0f, engine::Vector3::up()));
}

void PlaceARWorld::OnReadjustWorldPlacement() {
    Begin = false;
    if (ARBindingManager* r = ARBindingManager::Instance()) {
        Show(r->IntroUI, true);
        Show(r->EditorUI, false);
    }
}

}  // namespace delve
