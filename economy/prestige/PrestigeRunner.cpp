/*
 * Decides whether the player may prestige and runs the timed sequence that ends the run. The
 * constructor derives requirement, text and permission as live values from the player data; a
 * start request checks the permission and then hands a coroutine to a host. That coroutine
 * announces the start, shows the loading screen, starts the reset as a second coroutine and
 * finally opens the bag screen. SequenceDone stays false from the start until
 * CompletePrestigeSequence is called from outside, not merely until the coroutine ends.
 */
#include "economy/prestige/PrestigeRunner.h"

#include <algorithm>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/localisation/LocalizationService.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/settings/GameSettings.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "services/analytics/GameAnalytics.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"

namespace delve {

DELVE_PROPERTY_CLASS(PrestigeRunner, SequenceDone, PrestigeRequirement, PrestigeRequirementText,
                     CanPrestige);

// The saver is looked up when a save is requested, not when the runner is built.
PrestigeRunner::PrestigeRunner()
    : m_save([](const std::string& reason) { MainSaver::Instance().PleaseSave(reason); }) {
    PlayerData& data = PlayerData::Instance();
    PrestigeRequirement =
        data.LifetimeGears
            .Select([](int gears) {
                const auto& steps = GameSettings::Instance().PrestigeRequirements;
                const int last = static_cast<int>(steps.size()) - 1;
                // Gears index the list directly and the last step holds for all higher counts:
                // with 4 steps, 7 gears read index 3.
                return steps[static_cast<std::size_t>(std::clamp(gears, 0, last))];
            })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(PrestigeRequirement.AsDisposable());
    PrestigeRequirementText =
        PrestigeRequirement
            .Select([](int requirement) {
                return LocalizationService::Instance()
                    .Text("Prestige.ChunkLevelRequirement", {std::to_string(requirement)})
                    .value_or(std::string());
            })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(PrestigeRequirementText.AsDisposable());
    // Recomputed when either side changes, so a gear gained can withdraw the permission at an
    // unchanged chunk.
    CanPrestige =
        rx::CombineLatest(data.MainChunk, PrestigeRequirement, [](int chunk, int requirement) {
            return chunk >= requirement;
        }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(CanPrestige.AsDisposable());
    // The analytics layer reports the phases of this runner until its scene ends.
    m_subscriptions.Add(
        GameAnalytics::Instance().PrestigeTriggered.Attach(PrestigeTriggered.AsObservable()));
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

void PrestigeRunner::StartPrestigeSequence() {
    if (SceneLoader* loader = SceneLoader::Instance()) StartPrestigeSequence(*loader);
}

void PrestigeRunner::StartPrestigeSequence(engine::Behaviour& host) {
    if (!CanPrestige.Value()) return;
    // Tested after the permission, so a request below the requirement returns silently and only a
    // repeated one is logged.
    if (!SequenceDone.Value()) {
        io::Log::Warning("A prestige is asked for while one runs: ignored");
        return;
    }
    SequenceDone.Value(false);
    // The strip and the reset run on the same host as the sequence.
    m_resetHost = &host;
    auto self = std::static_pointer_cast<PrestigeRunner>(shared_from_this());
    host.StartRoutine(Sequence(self));
}

// Static and given a weak pointer, so the waits do not keep the runner alive. Each step locks it
// anew; once it is gone, its own steps are skipped while the loading and bag screens still appear.
engine::Routine PrestigeRunner::Sequence(std::weak_ptr<PrestigeRunner> weak) {
    if (auto self = weak.lock()) {
        self->PrestigeTriggered.OnNext(PrestigeOrder::PrestigeStart);
        self->PrestigeBasecampCameraDelay = 1.0f;
        if (self->m_prestigeStrip && self->m_resetHost != nullptr)
            self->m_prestigeStrip(*self->m_resetHost);
    }
    co_await engine::WaitForSeconds(2.0f);
    if (BindingManager* registry = BindingManager::Instance()) {
        if (UIPopupManager* loading = registry->PrestigeLoadingParent.Get()) loading->ShowInfo();
    }
    co_await engine::WaitForSeconds(1.0f);
    // The bag-opening cards are filled here from the backpack, before the reset empties it.
    if (auto self = weak.lock()) {
        // A separate routine, so the 3 s wait below starts now instead of after the reset. The bag
        // screen therefore opens about 6 s after the start (2 + 1 + 3), and the reset comes just
        // after 3 s.
        if (self->m_resetHost != nullptr) self->m_resetHost->StartRoutine(ResetNextFrame(weak));
    }
    co_await engine::WaitForSeconds(3.0f);
    if (BindingManager* registry = BindingManager::Instance()) {
        if (engine::GameObject* bag = registry->PrestigeBagOpeningParent.Get())
            bag->SetActive(true);
    }
    if (auto self = weak.lock()) self->PrestigeBasecampCameraDelay = 0.0f;
}

engine::Routine PrestigeRunner::ResetNextFrame(std::weak_ptr<PrestigeRunner> weak) {
    co_await engine::WaitForFrames(1);
    if (auto self = weak.lock()) self->Reset();
}

// The order matters: subscribers to both phases still see the old prestige count, and the save is
// requested last, after their work and the raised count. With 4 earlier prestiges the reason reads
// "prestige_5".
void PrestigeRunner::Reset() {
    PrestigeTriggered.OnNext(PrestigeOrder::PrestigeInit);
    PrestigeTriggered.OnNext(PrestigeOrder::PrestigePost);
    PlayerData& data = PlayerData::Instance();
    // Saturating, so a count at the integer maximum stays there instead of overflowing.
    data.LifetimePrestiges.Value(engine::SaturatingAdd(data.LifetimePrestiges.Value(), 1));
    if (m_save) m_save("prestige_" + std::to_string(data.LifetimePrestiges.Value()));
}

}  // namespace delve
