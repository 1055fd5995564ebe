/*
 * Registers three template builders with the resource store under fixed paths, then hands the
 * templates to the main registry. Each builder is a callback that adds components to a bare root
 * object. The block and the live cube each share one coloured box mesh among their instances,
 * while the explosion has only particles and a sound. Registration has to run before the registry
 * fields are filled, since they are looked up by the same paths.
 */
#include "scenes/world/TntTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "core/registries/BindingManager.h"
#include "core/ui/components/DisableAfter.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "scenes/audio/SoundNames.h"
#include "scenes/world/BlockTemplates.h"
#include "sound/events/AudioEventTriggerOnEnabled.h"
#include "world/blocks/TntCube.h"

namespace delve::scenes {

namespace {

// The skill's explosion: one burst of particles.
constexpr float kExplosionSeconds = 1.0f;
constexpr int kExplosionParticles = 32;
// The skill's block lands on the corridor's floor, half a cell up.
constexpr float kLandingHeight = 0.5f;
constexpr float kDropSeconds = 0.6f;

// Builds a cube with the given edge and paints it evenly in the TNT block's colour. SetColors
// takes one entry per vertex, so the list is sized from the finished mesh.
std::shared_ptr<engine::Mesh> TntMesh(float edge, const std::string& name) {
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::CreateBox(engine::Vector3(edge, edge, edge));
    mesh->SetColors(std::vector<engine::Color>(static_cast<std::size_t>(mesh->vertexCount()),
                                               BlockColor(BlockType::TNT)));
    mesh->SetName(name);
    return mesh;
}

// Drops the object from where it appears onto the floor under it.
class DropToFloor final : public engine::Behaviour {
public:
    DropToFloor() = default;
    DropToFloor(const DropToFloor& other) = default;

protected:
    // The start point is read at enabling, so the object must already stand at its drop position.
    // Only y changes, and the fall takes 0.6 s from whatever height: from y = 8.5 it covers 8
    // units. InQuad speeds it up towards the floor.
    void OnEnable() override {
        engine::Vector3 floor = transform().position();
        floor.y = kLandingHeight;
        engine::Tweens::Move(transform(), floor, kDropSeconds).SetEase(engine::Ease::InQuad);
    }
};

}  // namespace

void RegisterTntTemplates(engine::Resources& resources) {
    auto block = TntMesh(1.0f, "TntBlock");
    // The callback holds the shared pointer by value, which keeps the mesh alive after this
    // function returns.
    resources.RegisterTemplate(kTntBlockPath, [block](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>(block);
        root.AddComponent<engine::MeshRenderer>();
        root.AddComponent<DropToFloor>();
        // The fuse: the block hides itself as it goes off.
        root.AddComponent<DisableAfter>(kTntFuseSeconds);
    });
    resources.RegisterTemplate(kTntExplosionPath, [](engine::GameObject& root) {
        auto& flash = root.AddComponent<engine::ParticleSystem>();
        flash.duration = kExplosionSeconds;
        flash.startLifetime = kExplosionSeconds;
        // The rate is derived so that the full count comes out over the duration: 32 / 1.0 s = 32
        // per second, equal to the cap below.
        flash.emissionRate = static_cast<float>(kExplosionParticles) / kExplosionSeconds;
        flash.maxParticles = kExplosionParticles;
        auto& sound = root.AddComponent<AudioEventTriggerOnEnabled>();
        sound.m_audioEventName = std::string(sounds::kTntExplosion);
        sound.m_ignoreObject = true;
    });
    auto cube = TntMesh(0.8f, "TntCubeLive");
    resources.RegisterTemplate(kTntCubePath, [cube](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>(cube);
        root.AddComponent<engine::MeshRenderer>();
        // It hangs where its block broke while it burns.
        root.AddComponent<engine::Rigidbody>().useGravity = false;
        // Fuse, reach and sound name go in through the constructor, so the cube needs no further
        // setup after it is made.
        root.AddComponent<TntCube>(kTntCubeFuseSeconds, kTntCubeReach,
                                   std::string(sounds::kTntExplosion));
    });
}

void PlaceTntTemplates(BindingManager& registry) {
    engine::Resources& resources = engine::Resources::Current();
    RegisterTntTemplates(resources);
    registry.TntBlockTemplate = resources.GetTemplate(kTntBlockPath);
    registry.TntExplosionTemplate = resources.GetTemplate(kTntExplosionPath);
    registry.TntCubeBlockTemplate = resources.GetTemplate(kTntCubePath);
}

}  // namespace delve::scenes
