/*
 * Registers the templates a boss fight is made of: the two boss blocks, the two captives, one
 * creature per hero and the dynamite. Each template is a builder function that fills a given root
 * object, while its mesh is made once at registration and captured by the builder, so the copies
 * share it. RegisterBossTemplates sets the order: layers and burst effects come first, because
 * BossBlock fetches the effects by path at the moment it is called.
 */
#include "scenes/boss/BossTemplates.h"

#include <memory>
#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/animation/SkeletonData.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "scenes/feedback/FeedbackTemplates.h"
#include "world/boss/BossBlockController.h"
#include "world/boss/CurrentBossParent.h"
#include "world/boss/SuccessBossParent.h"
#include "world/chunks/ChunkGenerator.h"
#include "world/events/DynamiteRunner.h"
#include "world/events/MiniGameRunner.h"
#include "world/events/ZeVerezController.h"
#include "world/input/WorldLayers.h"

namespace delve::scenes {

namespace {

constexpr const char* kBossHitEffect = "Effects/BossHit";
constexpr const char* kBossBreakEffect = "Effects/BossBreak";

std::shared_ptr<engine::Mesh> ColouredBox(const engine::Vector3& size, const engine::Color& colour,
                                          const std::string& name) {
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::CreateBox(size);
    // One colour per vertex, with the count read from the mesh; Visual adds its renderer without a
    // material, so the vertices carry the colour.
    mesh->SetColors(
        std::vector<engine::Color>(static_cast<std::size_t>(mesh->vertexCount()), colour));
    mesh->SetName(name);
    return mesh;
}

void Visual(engine::GameObject& object, const std::shared_ptr<engine::Mesh>& mesh) {
    object.AddComponent<engine::MeshFilter>(mesh);
    object.AddComponent<engine::MeshRenderer>();
}

// A boss block: the 4-block's collider on the blocks' layer, its animator, its captive holder,
// and the boss controller with its effects and break sound.
void BossBlock(engine::Resources& resources, const char* path, const engine::Color& colour,
               bool villain) {
    // The edge of 4 appears three times, in this mesh, the collider and BlockSize, and has to be
    // changed in all of them together.
    auto mesh = ColouredBox(engine::Vector3(4.0f, 4.0f, 4.0f), colour, "BossBlock");
    const engine::Prefab hit = resources.GetTemplate(kBossHitEffect);
    const engine::Prefab destroy = resources.GetTemplate(kBossBreakEffect);
    std::shared_ptr<const engine::SkeletonData> skeleton;
    // Only the villain loads a skeleton. A failed load logs a warning and leaves the pointer null;
    // his block is still registered and the figure keeps its controllers, just without the
    // SkeletonAnimation.
    if (villain) {
        engine::SkeletonDataResult loaded =
            engine::SkeletonData::Load(resources, kVillainClipsPath);
        if (loaded.data == nullptr) {
            io::Log::Warning("The villain's figure has no skeleton, his block shows none: " +
                             loaded.error);
        }
        skeleton = loaded.data;
    }
    // Captured by value, because the builder is kept by the resources and can run after this
    // function has returned; references to mesh, hit or skeleton would dangle by then.
    resources.RegisterTemplate(path, [=](engine::GameObject& root) {
        root.SetLayer(WorldLayers::kBlocks);
        root.SetTag(DynamiteRunner::kBlockTag);
        root.AddComponent<engine::BoxCollider>(engine::Vector3(4.0f, 4.0f, 4.0f));
        Visual(root, mesh);
        root.AddComponent<engine::Animator>();
        auto& boss = root.AddComponent<BossBlockController>(hit, destroy, kBossDestroySound);
        boss.BlockSize = 4;
        engine::GameObject& captive = root.AddChild("CurrentBossParent");
        captive.transform().SetLocalPosition(engine::Vector3(0.0f, 2.6f, -2.2f));
        captive.AddComponent<CurrentBossParent>();
        if (villain) {
            engine::GameObject& figure = root.AddChild("ZeVerez");
            figure.transform().SetLocalPosition(engine::Vector3(0.0f, 2.0f, -1.0f));
            if (skeleton) figure.AddComponent<engine::SkeletonAnimation>(skeleton, "ZeVerez_Entry");
            figure.AddComponent<ZeVerezController>();
            figure.AddComponent<MiniGameRunner>();
        }
    });
}

// A captive is a mesh alone: no collider, tag or layer is set, unlike on the boss block.
void Captive(engine::Resources& resources, const char* path, const engine::Color& colour) {
    auto mesh = ColouredBox(engine::Vector3(1.2f, 1.2f, 1.2f), colour, "Captive");
    resources.RegisterTemplate(path, [mesh](engine::GameObject& root) { Visual(root, mesh); });
}

void Dynamite(engine::Resources& resources) {
    auto mesh = ColouredBox(engine::Vector3(0.3f, 0.9f, 0.3f), engine::Color(0.85f, 0.15f, 0.1f),
                            "Dynamite");
    resources.RegisterTemplate(kDynamitePath, [mesh](engine::GameObject& root) {
        // The sphere has the blast radius, not the size of the stick, and as a trigger it reports
        // overlaps without blocking movement.
        auto& volume = root.AddComponent<engine::SphereCollider>(kDynamiteBlastRadius);
        volume.isTrigger = true;
        Visual(root, mesh);
        root.AddComponent<DynamiteRunner>(kDynamiteFuseSeconds);
    });
}

}  // namespace

void RegisterBossTemplates(engine::Resources& resources, int heroCount) {
    WorldLayers::Define();
    // Bosses are hit many times a second: their effects go back to their pools once played.
    RegisterBurst(resources, kBossHitEffect, 0.3f, 6);
    RegisterBurst(resources, kBossBreakEffect, 0.8f, 24);
    BossBlock(resources, ChunkGenerator::kBossBlockPath, engine::Color(0.45f, 0.2f, 0.55f), false);
    BossBlock(resources, ChunkGenerator::kVillainBlockPath, engine::Color(0.25f, 0.6f, 0.65f),
              true);
    Captive(resources, CurrentBossParent::kTrappedCoinsPath, engine::Color(0.95f, 0.8f, 0.2f));
    Captive(resources, CurrentBossParent::kTrappedCompanionPath, engine::Color(0.6f, 0.9f, 1.0f));
    // The path ends in the hero's index, counted from 0, so a heroCount of 3 registers the
    // suffixes 0, 1 and 2; a count of 0 or less registers no creatures.
    for (int hero = 0; hero < heroCount; ++hero) {
        auto mesh =
            ColouredBox(engine::Vector3(1.0f, 1.5f, 0.5f), engine::Color(0.55f, 0.85f, 1.0f),
                        "Creature" + std::to_string(hero));
        resources.RegisterTemplate(SuccessBossParent::kCreaturePathPrefix + std::to_string(hero),
                                   [mesh](engine::GameObject& root) { Visual(root, mesh); });
    }
    Dynamite(resources);
}

}  // namespace delve::scenes
