/*
 * Turns each hero's clip table into a spawnable creature and registers one projectile template
 * beside them. RegisterCreatureTemplates loads the skeleton data first and hands it to a builder
 * that captures it, so building a creature reads no files. The builder then goes to MainHero for
 * hero 0 and to Companion for the rest, which add the skeleton, the controller with its sound
 * names and, for companions, a hidden jelly cube. A hero whose data fails to load is skipped
 * without stopping the others.
 */
#include "scenes/creatures/CreatureTemplates.h"

#include <memory>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/animation/SkeletonData.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "scenes/audio/SoundNames.h"
#include "scenes/feedback/FeedbackTemplates.h"
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/creatures/CreatureController.h"
#include "world/creatures/JellyTrapController.h"
#include "world/creatures/ProjectileController.h"
#include "world/hero/MainHeroController.h"
#include "world/input/WorldLayers.h"

namespace delve::scenes {

namespace {

constexpr float kJellyEdge = 1.6f;

std::string Name(std::string_view name) {
    return std::string(name);
}

void MainHero(engine::GameObject& root, const std::shared_ptr<const engine::SkeletonData>& data) {
    root.AddComponent<engine::SkeletonAnimation>(data);
    auto& hero = root.AddComponent<MainHeroController>();
    hero.m_audioEventEnter = Name(sounds::kHeroEnter);
    hero.m_audioEventStartAttack = Name(sounds::kHeroStartAttack);
    hero.m_audioEventAttack = Name(sounds::kHeroAttack);
    hero.m_audioEventCheer = Name(sounds::kHeroCheer);
}

void Companion(engine::GameObject& root, int hero,
               const std::shared_ptr<const engine::SkeletonData>& data) {
    root.AddComponent<engine::SkeletonAnimation>(data);
    auto& creature = root.AddComponent<CreatureController>();
    creature.m_audioEventEnter = Name(sounds::kCreatureEnter);
    creature.m_audioEventAttack = Name(sounds::kCreatureAttack);
    creature.m_audioEventCheer = Name(sounds::kCreatureCheer);
    creature.m_audioEventCaptured = Name(sounds::kCreatureCaptured);
    // The jelly stands around the companion's body, hidden until it is captured.
    engine::GameObject& cube = root.AddChild("JellyCube");
    cube.SetLayer(WorldLayers::kSwipeable);
    cube.transform().SetLocalPosition({0.0f, kJellyEdge * 0.5f, 0.0f});
    cube.AddComponent<engine::BoxCollider>(engine::Vector3(kJellyEdge, kJellyEdge, kJellyEdge));
    cube.AddComponent<engine::Animator>();
    // The hero index ties the trap to its companion. The two particle paths must be registered as
    // templates by RegisterFeedbackTemplates.
    cube.AddComponent<JellyTrapController>(hero, Name(sounds::kJellyTrapDestroy),
                                           Name(sounds::kJellyTrapHit), kJellyHitParticle,
                                           kJellyBreakParticle);
    cube.SetActive(false);
    // The controller keeps the cube because it starts inactive and has to be switched on from
    // outside itself.
    creature.m_trappedCube = cube;
}

}  // namespace

std::string CreatureClipPath(int hero) {
    return "CreatureClips/Creature" + std::to_string(hero);
}

int RegisterCreatureTemplates(engine::Resources& resources, int heroes) {
    // The layers come first because Companion puts its cube on one of them.
    WorldLayers::Define();
    int registered = 0;
    for (int hero = 0; hero < heroes; ++hero) {
        engine::SkeletonDataResult clips =
            engine::SkeletonData::Load(resources, CreatureClipPath(hero));
        // The skipped index leaves a gap and later heroes keep their own numbers: if hero 2 fails,
        // hero 3 is still registered under 3.
        if (!clips.data) {
            io::Log::Warning("Creature " + std::to_string(hero) + ": " + clips.error +
                             "; the hero has no creature");
            continue;
        }
        // The builder copies the index and the shared pointer, so it outlives this loop and all
        // instances of a hero share one skeleton.
        resources.RegisterTemplate(CreatureCollectionRunner::kResourcePrefix + std::to_string(hero),
                                   [hero, data = clips.data](engine::GameObject& root) {
                                       if (hero == 0)
                                           MainHero(root, data);
                                       else
                                           Companion(root, hero, data);
                                   });
        ++registered;
    }
    // Registered whatever became of the creatures, and not counted in the result.
    resources.RegisterTemplate(kProjectileTemplate, [](engine::GameObject& root) {
        engine::GameObject& spawn = root.AddChild("Spawn");
        engine::GameObject& moving = root.AddChild("Moving");
        engine::GameObject& death = root.AddChild("Death");
        death.SetActive(false);
        root.AddComponent<engine::Animator>();
        root.AddComponent<ProjectileController>(&spawn, &moving, &death);
    });
    return registered;
}

}  // namespace delve::scenes
