/*
 * Handles touch editing of a custom level: one finger turns the world, two zoom it, and a tap
 * places or removes a block. HandleTouches tracks the fingers and picks the gesture; Tap casts a
 * ray and goes on to Remove, or to Place and then CheckAndSpawn. BlocksPlaced drives the counters
 * on screen and the limit on placing. Undo has two histories: whole-level snapshots in restricted
 * mode, single block steps otherwise. While a clear is running, touches and undo are ignored.
 */
#include "world/editor/LevelEditorControls.h"

#include <algorithm>
#include <cmath>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/ARBindingManager.h"
#include "core/sceneflow/SceneNames.h"
#include "world/editor/ARInstaller.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "world/chunks/Playfield.h"
#include "world/editor/ARLevelFile.h"
#include "world/editor/FakeFallForBlock.h"
#include "world/editor/PlaceARWorld.h"

namespace delve {

DELVE_PROPERTY_CLASS(LevelEditorControls, BlocksPlaced, MaxBlocksReached);

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector3;

// Zoom per unit of change in finger distance, as a share of the current scale: fingers spreading
// by 100 take scale 2 to 2.7.
constexpr float kPinchSpeed = 0.0035f;
// Compared with summed movement divided by ten, so a drag must cover more than 100 units sideways,
// or 50 vertically, before it counts as a turn and no longer as a tap.
constexpr float kTurnThresholdX = 10.0f;
constexpr float kTurnThresholdY = 5.0f;
constexpr float kMaxPitch = 75.0f;

bool OverInterface(const engine::Vector2& at) {
    return ui::EventSystem::IsPointOverInterface(at);
}

bool PointerOverInterface() {
    return OverInterface(Input::mousePosition());
}

// A touch over the interface that is not ending holds every world gesture.
bool TouchHeldByInterface() {
    for (const engine::Touch& touch : Input::touches()) {
        if (touch.phase != TouchPhase::Ended && OverInterface(touch.position)) return true;
    }
    return false;
}

bool InSimpleEditor() {
    engine::SceneManager* scenes = nullptr;
    if (engine::Engine* engine = engine::Engine::TryCurrent()) scenes = &engine->Scenes();
    return scenes != nullptr && scenes->activeSceneName() == SceneNames::kLevelEditor;
}

void Play(const std::string& clip) {
    if (!clip.empty()) AudioController::QueueEvent(AudioEvent(clip, AUDIOEVENTACTION::Play));
}

bool Same(const Vector3& a, const Vector3& b) {
    // The squared length is compared, so vectors count as equal when they differ by less than
    // 0.00001. Normals and axes come out of float arithmetic and would seldom match exactly.
    return (a - b).sqrMagnitude() < 1e-10f;
}

// Rounds halves to the even neighbour.
float GridTenth(float local) {
    // Snaps to tenths, the cell width in the world's units: 0.27 becomes 0.3, and the half case
    // 0.25 becomes 0.2.
    return static_cast<float>(std::nearbyint(static_cast<double>(local * 10.0f))) / 10.0f;
}

// Whether a cube of n cells centred at local (in the world's units, a cell 0.1) stands on the
// floor of a chunk: the main game shows no level with a block beyond it.
bool FitsTheFloor(const Vector3& local, int n) {
    constexpr float kCell = 0.1f;
    constexpr float kSlack = 0.25f * kCell;
    const float half = static_cast<float>(n) * kCell * 0.5f;
    // The upper bounds add 1 to reach the far edge of the last cell. The quarter-cell slack
    // absorbs rounding from the transforms, and height is tested only at the top.
    return local.x - half >= Playfield::kMinX * kCell - kSlack &&
           local.x + half <= (Playfield::kMaxX + 1) * kCell + kSlack &&
           local.z - half >= Playfield::kMinZ * kCell - kSlack &&
           local.z + half <= (Playfield::kMaxZ + 1) * kCell + kSlack &&
           local.y + half <= Playfield::kMaxHeight * kCell + kSlack;
}

}  // namespace

// Copies only the settings. The block count, undo histories, tracked touches and subscriptions
// start fresh, so a copy shares no editing state with its source.
LevelEditorControls::LevelEditorControls(const LevelEditorControls& other)
    : engine::Behaviour(other),
      layers(other.layers),
      BlockAudioClip(other.BlockAudioClip),
      DestroyAudioClip(other.DestroyAudioClip),
      m_templateType(other.m_templateType),
      m_templateSize(other.m_templateSize) {}

bool LevelEditorControls::Restricted() {
    const ARInstaller* installer = ARInstaller::Instance();
    return installer != nullptr && installer->RestrictedMode;
}

// ARTutorialRunner looks the instance up when it is constructed, so this has to run before that.
void LevelEditorControls::Awake() {
    s_instance = this;
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    MaxBlocksReached = BlocksPlaced.Select([](std::int32_t placed) { return placed == kMaxBlocks; })
                           .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(MaxBlocksReached.AsDisposable());
}

void LevelEditorControls::Start() {
    m_subscriptions.Add(BlocksPlaced.Subscribe([this](std::int32_t v) { ShowCounts(v); }));
    // Counting after the subscription, with a forced notification, puts the level's real number on
    // screen even when it is zero.
    CountBlocks();
}

void LevelEditorControls::OnDestroy() {
    m_subscriptions.Dispose();
    // A newer instance may already have taken the slot, and it must not be cleared by the older
    // one's end.
    if (s_instance.Get() == this) s_instance.Reset();
}

void LevelEditorControls::ShowCounts(std::int32_t placed) const {
    ARBindingManager* registry = ARBindingManager::Instance();
    if (registry == nullptr) return;
    const auto show = [](const engine::Ref<engine::GameObject>& object, bool on) {
        if (engine::GameObject* o = object.Get()) o->SetActive(on);
    };
    // Below the minimum the text shows how many blocks are still needed: with a minimum of 30, 12
    // placed shows 18. From the minimum on it shows how many more fit, down to 0. A count above
    // the maximum leaves the display as it was.
    if (placed < kMinBlocks) {
        show(registry->StateMinBlocks, true);
        show(registry->StateMaxBlocks, false);
        if (ui::Text* text = registry->BlockMinText.Get())
            text->SetText(std::to_string(kMinBlocks - placed));
    } else if (placed <= kMaxBlocks) {
        show(registry->StateMinBlocks, false);
        show(registry->StateMaxBlocks, true);
        if (ui::Text* text = registry->BlockMaxText.Get())
            text->SetText(std::to_string(kMaxBlocks - placed));
    }
}

void LevelEditorControls::CountBlocks() {
    std::int32_t shown = 0;
    if (ARBindingManager* registry = ARBindingManager::Instance()) {
        if (engine::GameObject* container = registry->BlockContainer.Get()) {
            for (engine::GameObject* child : container->Children()) {
                // Outside restricted mode a removed block stays in the container, inactive, so
                // that undo can bring it back; it must not be counted. The same goes for one whose
                // destruction is already requested.
                if (child->activeSelf() && !child->destroyRequested()) ++shown;
            }
        }
    }
    BlocksPlaced.SetValueAndForceNotify(shown);
}

void LevelEditorControls::OnBlockLost() {
    // Clearing sets the count to 0 while blocks are still in the scene, so one of them may be lost
    // afterwards; the floor of 0 keeps the count from going negative.
    BlocksPlaced.Value(std::max(BlocksPlaced.Value() - 1, 0));
}

void LevelEditorControls::Update() {
    HandleTouches();
}

void LevelEditorControls::HandleTouches() {
    if (m_deletingBlocks || PointerOverInterface()) return;
    if (TouchHeldByInterface()) return;
    const std::vector<engine::Touch> touches = Input::touches();
    if (touches.empty()) {
        // The gesture flags are reset here, in a frame without touches, not when a finger lifts.
        // After a pinch, the last finger to leave is therefore not taken for a tap.
        if (m_zooming || m_rotating) {
            m_zooming = m_rotating = false;
            m_rotateDistanceX = m_rotateDistanceY = 0.0f;
            m_touchesByFingerId.clear();
        }
        return;
    }
    for (const engine::Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // The finger must still be in the map for this test, so the erase comes after it.
                // A tap needs exactly one tracked finger and no turn or zoom since the flags were
                // last reset.
                if (m_touchesByFingerId.size() == 1 && !m_zooming && !m_rotating) Tap();
                m_touchesByFingerId.erase(touch.fingerId);
                break;
            case TouchPhase::Began:
                // At most two fingers are tracked. A third is ignored for good, because its later
                // moves find no entry to update.
                if (m_touchesByFingerId.size() < 2) m_touchesByFingerId[touch.fingerId] = touch;
                break;
            case TouchPhase::Moved:
                if (auto it = m_touchesByFingerId.find(touch.fingerId);
                    it != m_touchesByFingerId.end())
                    it->second = touch;
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    if (m_touchesByFingerId.size() == 1) {
        Turn(m_touchesByFingerId.begin()->second);
    } else if (m_touchesByFingerId.size() == 2) {
        Pinch(m_touchesByFingerId.begin()->second, std::next(m_touchesByFingerId.begin())->second);
    }
}

void LevelEditorControls::Turn(const engine::Touch& touch) {
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::GameObject* world = registry != nullptr ? registry->World.Get() : nullptr;
    if (world == nullptr) return;
    // Only this frame's movement: a record kept from an earlier frame has moved no further.
    const engine::Touch* now = Input::FindTouch(touch.fingerId);
    const engine::Vector2 delta =
        now != nullptr && now->phase == TouchPhase::Moved ? now->deltaPosition : engine::Vector2();
    const float dx = delta.x / 10.0f;
    const float dy = delta.y / 10.0f;
    // Movement is summed only until the threshold is passed; from then on each frame's movement
    // turns the world directly, by two degrees per ten units of drag.
    if (!m_rotating) m_rotateDistanceX += dx;
    if (m_rotateDistanceX > kTurnThresholdX || m_rotateDistanceX < -kTurnThresholdX) {
        m_rotating = true;
        engine::Transform& w = world->transform();
        w.SetLocalRotation(w.localRotation() *
                           engine::Quaternion::AngleAxis(-2.0f * dx, Vector3::up()));
    }
    // Tilting the camera exists only in the simple editor; elsewhere a drag just turns the world.
    if (!InSimpleEditor()) return;
    if (!m_rotating) m_rotateDistanceY += dy;
    if (m_rotateDistanceY > kTurnThresholdY || m_rotateDistanceY < -kTurnThresholdY) {
        m_rotating = true;
        engine::GameObject* camera = registry->Camera.Get();
        if (camera == nullptr) return;
        engine::Transform& c = camera->transform();
        float pitch = c.localEulerAngles().x;
        // Brings the angle into the range from 0 to 360 so that the limits below compare like with
        // like.
        if (pitch < 0.0f) pitch += 360.0f;
        const float next = pitch - 2.0f * dy;
        // A step that would leave the range is dropped whole, not shortened: from 70 degrees with
        // dy at -3 the next pitch would be 76, so the camera stays at 70.
        if (next > 0.0f && next < kMaxPitch)
            c.SetLocalRotation(c.localRotation() *
                               engine::Quaternion::AngleAxis(-2.0f * dy, Vector3::right()));
    }
}

void LevelEditorControls::Pinch(const engine::Touch& a, const engine::Touch& b) {
    m_zooming = true;
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::GameObject* world = registry != nullptr ? registry->World.Get() : nullptr;
    if (world == nullptr) return;
    const auto moved = [](const engine::Touch& t) {
        const engine::Touch* now = Input::FindTouch(t.fingerId);
        return now != nullptr && now->phase == TouchPhase::Moved ? now->deltaPosition
                                                                 : engine::Vector2();
    };
    const engine::Vector2 pa = a.position;
    const engine::Vector2 pb = b.position;
    const float d1 = (pa - pb).magnitude();
    // Taking this frame's movement off each position gives the earlier finger distance. A finger
    // that did not move contributes zero, so two resting fingers leave the scale unchanged.
    const float d0 = ((pa - moved(a)) - (pb - moved(b))).magnitude();
    engine::Transform& w = world->transform();
    const float s = w.localScale().x;
    const bool simple = InSimpleEditor();
    const float next =
        std::clamp(s + s * (d1 - d0) * kPinchSpeed, simple ? 1.4f : 0.03f, simple ? 5.0f : 16.0f);
    w.SetLocalScale(Vector3(next, next, next));
}

void LevelEditorControls::Tap() {
    // Where a placement object exists, taps do nothing until its Begin is set.
    if (const PlaceARWorld* placement = PlaceARWorld::Instance();
        placement != nullptr && !placement->Begin)
        return;
    if (!Input::GetMouseButtonUp(Input::kPrimaryButton)) return;
    engine::Camera* camera = engine::Camera::main();
    ARBindingManager* registry = ARBindingManager::Instance();
    if (camera == nullptr || registry == nullptr) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit,
                                  engine::Physics::kInfinity, layers))
        return;
    if (TouchHeldByInterface() || PointerOverInterface()) return;
    engine::GameObject& object = hit.collider->gameObject();
    engine::GameObject* container = registry->BlockContainer.Get();
    engine::GameObject* world = registry->World.Get();
    if (container == nullptr || world == nullptr) return;
    // Template size 0 means removing. Only a direct child of the container can be removed, so a
    // tap on the floor in this mode has no effect.
    if (m_templateSize == 0) {
        if (object.parent() == container) Remove(object);
        return;
    }
    Place(hit.point, hit.normal, object, object.parent() == world);
}

void LevelEditorControls::Remove(engine::GameObject& block) {
    BlocksPlaced.Value(BlocksPlaced.Value() - 1);
    Play(DestroyAudioClip);
    // The blocks above must be found while this one still has its place. Their falls wait a frame
    // before measuring, and by then this block is gone.
    if (auto* fall = block.GetComponent<FakeFallForBlock>()) fall->ShootFallBeams();
    // Restricted mode stores a snapshot and destroys the block. Otherwise the block is only
    // hidden, and the step's false tells undo to show it again.
    if (Restricted()) {
        if (ARInstaller* installer = ARInstaller::Instance())
            RestrSteps.push_back(installer->SaveARLevel());
        engine::Object::DestroyImmediate(block);
    } else {
        Steps.emplace_back(&block, false);
        block.SetActive(false);
    }
}

void LevelEditorControls::Place(const Vector3& hitPoint, const Vector3& hitNormal,
                                engine::GameObject& hitObject, bool onFloor) {
    // Refuses a new block once the maximum is reached, before any position is worked out.
    if (BlocksPlaced.Value() > kMaxBlocks - 1) return;
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::Transform& w = registry->World.Get()->transform();
    const Vector3 F = w.forward();
    const Vector3 R = w.right();
    const Vector3 U = w.up();
    const float h = ARInstaller::Scale() / 2.0f;
    const int n = m_templateSize;
    const float nf = static_cast<float>(n);
    Vector3 p;
    if (onFloor) {
        Vector3 c = hitPoint;
        // Moving back half a cell makes the rounding pick the lower corner of the touched cell.
        // With h at 0.05 in an unturned world of scale 1 at the origin, a hit at 0.27 becomes
        // 0.22, snaps to 0.2 and ends centred at 0.25. Larger blocks start from the nearest grid
        // corner instead.
        if (n == 1) c = c - (F + R) * h;
        const Vector3 local = w.InverseTransformPoint(c);
        p = w.TransformPoint(Vector3(GridTenth(local.x), 0.0f, GridTenth(local.z)));
        // The height comes from the world's origin plus half the block, so its underside lies
        // level with the floor whatever height the hit had.
        p.y = w.position().y + nf * h;
        p = p + (F + R) * (nf * h);
    } else {
        // The distance is half of the hit object, taken as one cell wide, plus half of the new
        // block: 2h for size 1, 3h for size 2.
        p = hitObject.transform().position() + hitNormal * ((nf + 1.0f) * h);
        if (n != 1) {
            // A larger block centred on the hit cell would sit off the grid when its size is even.
            // Shifting by k along two axes of the face lines one of its corner cells up with the
            // hit cell: size 2 shifts by h, size 3 by 2h. A normal that matches no axis gets no
            // shift.
            const float k = (nf - 1.0f) * h;
            if (Same(hitNormal, F)) {
                p = p + (U - R) * k;
            } else if (Same(hitNormal, F * -1.0f)) {
                p = p + (U + R) * k;
            } else if (Same(hitNormal, R)) {
                p = p + (U + F) * k;
            } else if (Same(hitNormal, R * -1.0f)) {
                p = p + (U - F) * k;
            } else if (Same(hitNormal, U) || Same(hitNormal, U * -1.0f)) {
                p = p + (F + R) * k;
            }
        }
    }
    CheckAndSpawn(p, h);
}

void LevelEditorControls::CheckAndSpawn(const Vector3& p, float h) {
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::GameObject* container = registry != nullptr ? registry->BlockContainer.Get() : nullptr;
    engine::GameObject* world = registry != nullptr ? registry->World.Get() : nullptr;
    if (container == nullptr || world == nullptr || m_templateSize < 1) return;
    const int n = m_templateSize;
    // The radius is kept 5% short of the half width, so blocks that merely share a face do not
    // count as overlapping: for size 2 it is 1.9h against 2h.
    if (engine::Physics::CheckSphere(p, static_cast<float>(n) * h * 0.95f)) return;
    if (!FitsTheFloor(container->transform().InverseTransformPoint(p), n)) return;
    const std::string path = ARLevelFile::TemplatePath(ToString(m_templateType), n);
    if (!engine::Resources::Current().HasTemplate(path)) return;
    // The snapshot comes after the overlap, floor and template checks, so a refused placement adds
    // no undo step, and before the new block exists, so undo leads back to the level without it.
    if (Restricted()) {
        if (ARInstaller* installer = ARInstaller::Instance())
            RestrSteps.push_back(installer->SaveARLevel());
    }
    engine::GameObject* block =
        engine::Resources::Current().Instantiate(path, p, world->transform().rotation());
    if (block == nullptr) return;
    // The factor makes the scale ten times the cell width: a cell of 0.1 gives scale 1.
    const float s = h * 20.0f;
    block->transform().SetLocalScale(Vector3(s, s, s));
    block->SetParent(container, true);
    BlocksPlaced.Value(BlocksPlaced.Value() + 1);
    Play(BlockAudioClip);
    if (!Restricted()) Steps.emplace_back(block, true);
}

// Stores the starting level as the bottom entry of the history. It acts only while the history is
// empty, so calling it again cannot put a later state there.
void LevelEditorControls::SetFirstRestrStep() {
    if (!Restricted() || !RestrSteps.empty()) return;
    ARBindingManager* registry = ARBindingManager::Instance();
    if (registry == nullptr || registry->BlockContainer.Get() == nullptr) return;
    RestrSteps.push_back(ARInstaller::BlocksToJSON(*registry->BlockContainer.Get()));
}

void LevelEditorControls::OnUndo() {
    if (m_deletingBlocks) return;
    if (Restricted()) {
        // The first snapshot is the level the scene started with: it is never taken back.
        if (RestrSteps.size() < 2) return;
        ARInstaller* installer = ARInstaller::Instance();
        if (installer == nullptr) return;
        // Copied out because the entry is popped below. With the entries [start, before B], one
        // undo reloads and saves "before B" and leaves [start], where the next undo stops.
        const io::Json snapshot = RestrSteps.back();
        installer->LoadFromJSON(snapshot);
        installer->Save(snapshot);
        RestrSteps.pop_back();
        CountBlocks();
        return;
    }
    // Steps whose block went with a clear are dropped on the way.
    while (!Steps.empty()) {
        const EditStep step = Steps.back();
        const auto first = std::find(Steps.begin(), Steps.end(), step);
        Steps.erase(first);
        engine::GameObject* block = step.Block.Get();
        if (block == nullptr) continue;
        // True marks a step that placed the block, so undo destroys it; false marks a removal, so
        // undo shows the hidden block again.
        if (step.Activate) {
            engine::Object::DestroyImmediate(*block);
        } else {
            block->SetActive(true);
        }
        CountBlocks();
        return;
    }
}

void LevelEditorControls::OnClearBlocks() {
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::GameObject* container = registry != nullptr ? registry->BlockContainer.Get() : nullptr;
    if (container == nullptr || m_deletingBlocks) return;
    // Taken before the first block goes, so that undo in restricted mode can rebuild the whole
    // level.
    RestrSteps.push_back(ARInstaller::BlocksToJSON(*container));
    // Raised before the routine starts, so a second clear, an undo or a touch is turned away from
    // this moment on.
    m_deletingBlocks = true;
    StartRoutine(ClearRoutine());
    // The count drops to 0 at once, although the blocks themselves leave over the following
    // frames.
    BlocksPlaced.SetValueAndForceNotify(0);
}

engine::Routine LevelEditorControls::ClearRoutine() {
    m_deletingBlocks = true;
    for (;;) {
        // Looked up again after each wait, since the registry or container may have gone with its
        // scene; the loop then ends and the flag is still lowered.
        ARBindingManager* registry = ARBindingManager::Instance();
        engine::GameObject* container =
            registry != nullptr ? registry->BlockContainer.Get() : nullptr;
        if (container == nullptr || container->childCount() == 0) break;
        // Removes one block per frame from the end of the list, so a level of 200 takes about 200
        // frames and no single frame bears the whole cost.
        engine::Object::DestroyImmediate(*container->GetChild(container->childCount() - 1));
        co_await engine::WaitForFrames(1);
    }
    m_deletingBlocks = false;
}

}  // namespace delve
