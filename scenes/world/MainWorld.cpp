/*
 * Hangs the fly-to targets, the biome list and the chapter list on named anchors of an existing
 * object tree and stores them in the BindingManager. BuildMainWorld finds the two parents of those
 * anchors through BlockContainer and UITextsPool, so both must be bound before it is called. An
 * absent parent or anchor does not stop the build: the targets and the biome list log an error,
 * and the remaining bindings are still made.
 */
#include "scenes/world/MainWorld.h"

#include <optional>
#include <string>
#include <utility>

#include "core/helpers/SimplePoolManager.h"
#include "core/registries/BindingManager.h"
#include "core/ui/components/SlerpParticle.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/world/BiomeTemplates.h"
#include "world/biomes/BiomeListManager.h"
#include "world/drops/BerryColor.h"
#include "world/flyins/SlerpTarget.h"

namespace delve::scenes {

namespace {

using engine::GameObject;

void RegisterParticles(engine::Resources& resources) {
    // A small golden token: it flies over the corridor to its counter.
    resources.RegisterTemplate(kRewardParticleTemplate, [](GameObject& root) {
        ui::RectTransform::Of(root).SetSizeDelta({28, 28});
        auto& image = root.AddComponent<ui::Image>("UI/Particles/Reward");
        image.SetColor(engine::Color(0.98f, 0.82f, 0.25f, 1.0f));
        image.SetRaycastTarget(false);
        root.AddComponent<SlerpParticle>();
    });
    // A berry shows one of its colour children, one per companion colour.
    resources.RegisterTemplate(kBerryParticleTemplate, [](GameObject& root) {
        ui::RectTransform::Of(root).SetSizeDelta({48, 48});
        root.AddComponent<SlerpParticle>();
        root.AddComponent<BerryColor>();
        // The child and its sprite path share the index, so "Colour2" shows "UI/Particles/Berry2".
        // All colours are created here, one on top of the other, each filling the root.
        for (int c = 0; c < BerryColor::kColors; ++c) {
            ui::RectTransform& colour =
                ui::RectTransform::Create("Colour" + std::to_string(c), &root);
            colour.StretchToParent();
            colour.gameObject()
                .AddComponent<ui::Image>("UI/Particles/Berry" + std::to_string(c))
                .SetRaycastTarget(false);
        }
    });
}

// The target on the anchor named `name` under parent, with its animator and particle pool.
engine::Ref<SlerpTarget> Target(GameObject* parent, const char* name, const char* particle) {
    // A null parent is treated like a missing anchor, so callers need no check of their own and
    // the log names the anchor in both cases.
    GameObject* anchor = parent != nullptr ? parent->Find(name) : nullptr;
    if (anchor == nullptr) {
        io::Log::Error(std::string("\"Main\" has no fly-to anchor \"") + name + "\"");
        return nullptr;
    }
    auto& animator = anchor->AddComponent<engine::Animator>();
    // Each target gets a pool of its own on a "Particles" child. The particle's template is
    // fetched here, so it must have been registered by now.
    auto& pool =
        anchor->AddChild("Particles")
            .AddComponent<SimplePoolManager>(engine::Resources::Current().GetTemplate(particle));
    // Added last, because the target takes references to the pool and the animator made above.
    return anchor->AddComponent<SlerpTarget>(engine::Ref<SimplePoolManager>(&pool),
                                             engine::Ref<engine::Animator>(&animator));
}

void BuildBiomeList(BindingManager& r, GameObject* world) {
    GameObject* anchor = world != nullptr ? world->Find("BiomeList") : nullptr;
    if (anchor == nullptr) {
        io::Log::Error("\"Main\" has no \"BiomeList\" anchor: the corridor has no scenery");
        return;
    }
    // The component is added before the looks are loaded, so it stays on the anchor even when they
    // are missing or do not read; what tells the two outcomes apart is whether r.BiomeList was
    // set.
    auto& list = anchor->AddComponent<BiomeListManager>();
    engine::Resources& resources = engine::Resources::Current();
    const std::optional<std::string> looks = resources.LoadText(kBiomeLooksPath);
    if (!looks) {
        io::Log::Warning(std::string("No biome looks \"") + kBiomeLooksPath +
                         "\": the corridor has no scenery");
        return;
    }
    // A list that does not fill stays out of the registry: no strips rather than broken ones.
    if (RegisterBiomeTemplates(resources, *looks, list)) r.BiomeList = &list;
}

}  // namespace

void BuildMainWorld(BindingManager& r) {
    // Has to come first: the calls to Target below fetch these two templates for their pools.
    RegisterParticles(engine::Resources::Current());
    // An unbound reference gives a null parent here, which the helpers below accept.
    GameObject* world = r.BlockContainer ? r.BlockContainer->parent() : nullptr;
    GameObject* screens = r.UITextsPool ? r.UITextsPool->gameObject().parent() : nullptr;
    BuildBiomeList(r, world);
    // The world map's chapters: their pictures join with the map screens, which read them here.
    if (GameObject* chapters = world != nullptr ? world->Find("ChapterList") : nullptr)
        r.ChapterList = &chapters->AddComponent<ChapterListManager>();

    // Pairs the address of each binding with the name of its anchor, so a new target in the world
    // needs one more entry here and an anchor of that name under the world's root.
    const std::pair<engine::Ref<SlerpTarget>*, const char*> inWorld[] = {
        {&r.CoinsTarget, "CoinsTarget"}, {&r.KeysTargetFromSwipe, "KeysTargetFromSwipe"},
        {&r.GrassTarget, "GrassTarget"}, {&r.DirtTarget, "DirtTarget"},
        {&r.WoodTarget, "WoodTarget"},   {&r.StoneTarget, "StoneTarget"},
        {&r.MetalTarget, "MetalTarget"}, {&r.GoldTarget, "GoldTarget"},
    };
    // The binding is assigned in any case, so a missing anchor leaves it null rather than keeping
    // an earlier target.
    for (auto [field, name] : inWorld) *field = Target(world, name, kRewardParticleTemplate);
    const std::pair<engine::Ref<SlerpTarget>*, const char*> onScreen[] = {
        {&r.UICoinsTarget, "UICoinsTarget"},   {&r.UICardsTarget, "UICardsTarget"},
        {&r.UIRelicsTarget, "UIRelicsTarget"}, {&r.UIGemsTarget, "UIGemsTarget"},
        {&r.UIKeysTarget, "UIKeysTarget"},     {&r.UIChestsTarget, "UIChestsTarget"},
    };
    for (auto [field, name] : onScreen) *field = Target(screens, name, kRewardParticleTemplate);
    // Kept out of the table above because its pool is made from the berry template instead of the
    // reward token.
    r.UIBerryTarget = Target(screens, "UIBerryTarget", kBerryParticleTemplate);
}

}  // namespace delve::scenes
