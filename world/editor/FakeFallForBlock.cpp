/*
 * Simulates falling for blocks of the restricted editor without a physics body. Fall runs as a
 * routine that measures the gap below with rays, moves the block down a little each frame and
 * stops when it rests. On its first move it calls ShootFallBeams, which finds the blocks above and
 * starts their own falls, so the movement passes up a stack.
 */
#include "world/editor/FakeFallForBlock.h"

#include <algorithm>
#include <limits>

#include "core/registries/ARBindingManager.h"
#include "world/editor/ARInstaller.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/editor/ARLevelFile.h"
#include "world/editor/LevelEditorControls.h"

namespace delve {

namespace {

using engine::Vector3;

bool Restricted() {
    const ARInstaller* installer = ARInstaller::Instance();
    return installer != nullptr && installer->RestrictedMode;
}

// The centre of cell (i, j) of the layer `layerOffset` away from the block's centre.
Vector3 CellOrigin(const engine::Transform& block, const Vector3& layerOffset, float h, int size,
                   int i, int j, const Vector3& R, const Vector3& F) {
    // Cell centres lie 2h apart and are balanced around the block's centre: for size 2 the factors
    // are -1 and 1, for size 3 they are -2, 0 and 2.
    const float s = static_cast<float>(size);
    return block.position() + layerOffset + R * (h * (2.0f * static_cast<float>(i) + 1.0f - s)) +
           F * (h * (2.0f * static_cast<float>(j) + 1.0f - s));
}

}  // namespace

void FakeFallForBlock::Start() {
    if (!Restricted()) return;
    const auto parts = ARLevelFile::ParseBlockName(gameObject().name());
    // A name that does not parse leaves size 0, and CheckThenFall and ShootFallBeams both do
    // nothing for such a block.
    size = parts ? parts->Size : 0;
    CheckThenFall();
}

void FakeFallForBlock::CheckThenFall() {
    if (falling || size <= 0) return;
    StartRoutine(Fall());
}

engine::Routine FakeFallForBlock::Fall() {
    falling = true;
    const float h = ARInstaller::Scale() / 2.0f;
    // The frame's delay lets a block that was just removed from below disappear before the first
    // ray is cast.
    co_await engine::WaitForFrames(1);
    float closest = std::numeric_limits<float>::max();
    bool moved = false;
    for (;;) {
        ARBindingManager* registry = ARBindingManager::Instance();
        engine::GameObject* world = registry != nullptr ? registry->World.Get() : nullptr;
        if (world == nullptr || h <= 0.0f) break;
        const Vector3 R = world->transform().right();
        const Vector3 F = world->transform().forward();
        engine::Transform& self = transform();
        // Leads from the block's centre to the centre of its bottom layer: nothing for size 1, h
        // for size 2.
        const Vector3 down = Vector3::down() * (h * static_cast<float>(size - 1));
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j) {
                const Vector3 origin = CellOrigin(self, down, h, size, i, j, R, F);
                engine::RaycastHit hit;
                if (engine::Physics::Raycast(origin, Vector3::down(), hit, 20.0f * h)) {
                    // The ray starts at a cell's centre, so h is taken off to get the gap under
                    // its lower face. The smallest gap over all columns decides, since one
                    // supported cell holds the whole block.
                    closest = std::min(closest, hit.distance - h);
                }
            }
        }
        if (closest <= h / 500.0f) break;
        // A gap of 1.2h closes in steps of 0.5h, 0.5h and 0.2h. While no ray has hit anything,
        // closest is still the largest float and the block sinks h/2 each frame.
        self.SetPosition(self.position() + Vector3::down() * std::min(h / 2.0f, closest));
        if (!moved) {
            moved = true;
            ShootFallBeams();
        }
        // Nothing below at all: given up far under the floor, so the level keeps no block there.
        const float floorY = world->transform().position().y;
        // A cell is 2h wide, so the limit is 40h under the world's origin.
        if (self.position().y < floorY - kLostBelowCells * 2.0f * h) {
            if (LevelEditorControls* controls = LevelEditorControls::Instance())
                controls->OnBlockLost();
            engine::Object::Destroy(gameObject());
            break;
        }
        co_await engine::WaitForFrames(1);
    }
    falling = false;
}

void FakeFallForBlock::ShootFallBeams() {
    if (!Restricted() || size <= 0) return;
    ARBindingManager* registry = ARBindingManager::Instance();
    engine::GameObject* world = registry != nullptr ? registry->World.Get() : nullptr;
    engine::GameObject* container = registry != nullptr ? registry->BlockContainer.Get() : nullptr;
    if (world == nullptr || container == nullptr) return;
    const float h = ARInstaller::Scale() / 2.0f;
    const Vector3 R = world->transform().right();
    const Vector3 F = world->transform().forward();
    // The rays start in the top layer and reach 20h, or ten cells, upward.
    const Vector3 up = Vector3::up() * (h * static_cast<float>(size - 1));
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const Vector3 origin = CellOrigin(transform(), up, h, size, i, j, R, F);
            engine::RaycastHit hit;
            if (!engine::Physics::Raycast(origin, Vector3::up(), hit, 20.0f * h)) continue;
            engine::GameObject* object = &hit.collider->gameObject();
            // The collider may sit two levels below its block, so the search climbs to the
            // grandparent, which can be null. Only a direct child of the container counts as a
            // block.
            if (object->parent() != container && object->parent() != nullptr)
                object = object->parent()->parent();
            if (object == nullptr || object->parent() != container) continue;
            if (auto* other = object->GetComponent<FakeFallForBlock>()) other->CheckThenFall();
        }
    }
}

}  // namespace delve
