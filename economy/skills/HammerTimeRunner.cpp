/*
 * Derives the state of a timed boost from two saved values, the elapsed ticks and the activation
 * bonus. The constructor chains the durations into SecondsLeft and Active, and the master ticks
 * push the elapsed time forward. Activation only rewrites the two saved values, and the chain then
 * turns Active on by itself. PostInit connects the ad outcomes, which lead to an activation or
 * back to the entry popup.
 */
#include "economy/skills/HammerTimeRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/helpers/TextUtils.h"
#include "core/localisation/LocalizationService.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/settings/GameSettings.h"
#include "economy/boosters/BoosterTexts.h"
#include "economy/common/AdOffer.h"
#include "services/ads/AdRunner.h"
#include "state/enums/BoosterEnum.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

std::string Text(std::string_view key) {
    return LocalizationService::Instance().Text(key).value_or(std::string());
}

// The bought hammer seconds, cut toward zero (0 when the record has no such cell).
rx::Observable<int> BoosterSeconds() {
    auto& effects = PlayerData::Instance().BoostersEffect;
    const auto booster = static_cast<std::size_t>(BoosterEnum::HammerDuration);
    if (booster >= effects.size()) return rx::Observable<int>::Return(0);
    return effects[booster].Select([](float seconds) {
        // The negated comparison also catches NaN, and the bound keeps the cast within the range
        // of int: 12.9 gives 12, while NaN or 3e9 gives 0.
        if (!(std::fabs(seconds) < 2.0e9f)) return 0;
        return static_cast<int>(seconds);
    });
}

// The sum is made in 64 bits and then clamped, so two large durations cannot overflow int.
int SumSeconds(std::int64_t a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Takes a pointer to the registry member, so both popups share the same null checks; a missing
// registry or popup shows nothing.
void Show(engine::Ref<UIPopupManager> BindingManager::*parent) {
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (UIPopupManager* popup = (registry->*parent).Get()) popup->ShowInfo();
}

}  // namespace

DELVE_PROPERTY_CLASS(HammerTimeRunner, Active, DurationLeft, DurationString, HammerTimeEnded,
                     HammerTimeActive, AdTime, AdAvailable, AdTimeLeft);

HammerTimeRunner::HammerTimeRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    // Registers each derived property for disposal with this runner's subscriptions and hands it
    // on. The properties below are built in the order of their dependencies, so a property has to
    // be assigned before another one reads it.
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };
    PlayerData& data = PlayerData::Instance();
    const int initial = GameSettings::Instance().GoldenHammerInitialDuration;
    BaseDuration = own(BoosterSeconds()
                           .Select([initial](int bought) { return SumSeconds(initial, bought); })
                           .ToReadOnlyReactiveProperty());
    FullDuration =
        own(rx::CombineLatest(BaseDuration, data.HammerTimeBonusDuration,
                              [](int base, std::int32_t bonus) { return SumSeconds(base, bonus); })
                .ToReadOnlyReactiveProperty());
    m_subscriptions.Add(TickerService::MasterTicks().Subscribe([](std::int64_t ticks) {
        auto& elapsed = PlayerData::Instance().HammerTimeElapsedTime;
        // The limit is checked before the addition, so the last step may pass it slightly. A
        // negative tick count adds nothing, which keeps the elapsed time from running backwards.
        if (elapsed.Value() < kIdleTicks) {
            elapsed.Value(elapsed.Value() + std::max<std::int64_t>(0, ticks));
        }
    }));
    SecondsLeft = own(rx::CombineLatest(FullDuration, data.HammerTimeElapsedTime,
                                        [](int full, std::int64_t elapsed) {
                                            // Whole elapsed seconds are subtracted, so a started
                                            // second still counts as left: with a full duration of
                                            // 30 and 95,000,000 elapsed ticks, 30 - 9 leaves 21.
                                            // Active therefore ends when the 30th second is
                                            // complete.
                                            return static_cast<std::int64_t>(full) -
                                                   elapsed / kTicksPerSecond;
                                        })
                          .ToReadOnlyReactiveProperty());
    Active = own(SecondsLeft.Select([](std::int64_t left) { return left > 0; })
                     .ToReadOnlyReactiveProperty());
    // An expired boost shows no time rather than how long ago it ended.
    DurationLeft =
        own(SecondsLeft
                .Select([](std::int64_t left) {
                    return TextUtils::FormatSecondsShort(std::max<std::int64_t>(0, left));
                })
                .ToReadOnlyReactiveProperty());
    // The label is looked up once here; afterwards the text follows BaseDuration only, and so
    // leaves out the activation bonus.
    const std::string label = Text("Attribute.Duration");
    DurationString = own(
        BaseDuration.Select([label](int base) { return label + ": " + FormatBoosterSeconds(base); })
            .ToReadOnlyReactiveProperty());
    // A negative elapsed time (a tampered or broken save) ends the boost instead of lengthening it.
    m_subscriptions.Add(
        rx::CombineLatest(data.HammerTimeElapsedTime.Where([](std::int64_t t) { return t < 0; }),
                          FullDuration,
                          [](std::int64_t, int full) {
                              return static_cast<std::int64_t>(full) * kTicksPerSecond;
                          })
            .Subscribe([](std::int64_t ended) {
                PlayerData::Instance().HammerTimeElapsedTime.Value(ended);
            }));
    // This latch is set here and not cleared by this class. It lets HammerTimeEnded tell a boost
    // that ran out in this scene from one that had already expired when the scene began.
    m_subscriptions.Add(Active.Subscribe([this](bool active) {
        if (active) HammerTimeActive.Value(true);
    }));
    HammerTimeEnded = own(rx::CombineLatest(Active, HammerTimeActive, [](bool active, bool seen) {
                              return !active && seen;
                          }).ToReadOnlyReactiveProperty());
}

void HammerTimeRunner::ActivateHammerTime(int bonus) {
    PlayerData& data = PlayerData::Instance();
    // The bonus goes in before the elapsed time is reset, so the restart already counts with the
    // new full duration. A running boost starts over rather than adding up: with a base of 30, a
    // bonus of 10 and 12 seconds left, the result is 40 and not 52.
    data.HammerTimeBonusDuration.Value(bonus);
    data.HammerTimeElapsedTime.Value(0);
}

void HammerTimeRunner::HammerTimeAdFinished() {
    // The ad gives no extra seconds, and the zero also replaces the bonus of an earlier
    // activation.
    ActivateHammerTime(0);
    Show(&BindingManager::GoldenHammerSuccessParent);
}

void HammerTimeRunner::HammerTimeAdSkipped() {
    Show(&BindingManager::GoldenHammerEntryParent);
}

void HammerTimeRunner::PostInit() {
    AdRunner* ads = AdRunner::Instance();
    // Without an ad runner the three ad properties keep their initial values: no wait, not
    // available and an empty text.
    if (ads == nullptr) return;
    FollowAdOffer(
        *ads, AdPlacement::HammerTime, {AdTime, AdAvailable, AdTimeLeft},
        [this] { HammerTimeAdFinished(); }, [this] { HammerTimeAdSkipped(); }, m_subscriptions);
}

}  // namespace delve
