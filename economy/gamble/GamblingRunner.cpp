/*
 * Runs a gamble: the player opens one of four capsules per level, collects rewards in a pot, and
 * pays gems to go on after a fail. The constructor resumes the saved run or begins a new one, and
 * PostInit then starts the scene's animations. GambleForReward settles a click at once by writing
 * card states; the watchers on those states start Reveal, which later offers the way to the next
 * level. ClaimRewards or EmptyGamblingState ends the run through EndRun, and from then on RunEnded
 * turns the player's actions away.
 */
#include "economy/gamble/GamblingRunner.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/numbers/WeightedObjecExt.h"
#include "core/registries/GamblingBindingManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/rewards/RewardFactory.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "services/analytics/AnalyticsService.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"

namespace delve {

DELVE_PROPERTY_CLASS(GamblingRunner, FailCost, FailPaid, FailAmount, ButtonOneState, ButtonTwoState,
                     ButtonThreeState, ButtonFourState, CurrentGamblingLevel, NextJackpotLevel,
                     MaxGamblingLevel, IsJackpotLevel, RunEnded, RewardsClaimed);

namespace {

// Above this many units a pot entry shared out unit by unit would stall the frame: each share
// then gets its even part and only the rest is drawn.
constexpr int kMostDrawnUnits = 10'000;

// Fetched anew at each use and checked for null, so the rules also work where no gamble scene is
// present.
GamblingBindingManager* Registry() {
    return GamblingBindingManager::Instance();
}

// The scene's loader, or the registry where no loader is (the rules without a scene).
engine::Behaviour* LoaderHost() {
    if (SceneLoader* loader = SceneLoader::Instance()) return loader;
    return Registry();
}

// Gives null without a registry or for a card outside 0 to 3; Trigger accepts null, so callers can
// pass the result straight on.
engine::Animator* Capsule(int card) {
    GamblingBindingManager* r = Registry();
    if (r == nullptr) return nullptr;
    switch (card) {
        case 0:
            return r->ButtonOne.Get();
        case 1:
            return r->ButtonTwo.Get();
        case 2:
            return r->ButtonThree.Get();
        case 3:
            return r->ButtonFour.Get();
        default:
            return nullptr;
    }
}

void Trigger(engine::Animator* animator, const char* trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Save(const char* reason) {
    MainSaver::Instance().PleaseSave(reason);
}

// Shares `units` out among `shares` receivers, one uniform draw per unit (the even part first
// when there are too many units to draw one by one).
std::vector<int> ShareOut(int units, int shares) {
    // The counts always add up to `units`. For 25,003 units and 4 shares each share starts with
    // 6,250, and only the remaining 3 are drawn one by one.
    std::vector<int> counts(static_cast<std::size_t>(shares), 0);
    if (shares <= 0 || units <= 0) return counts;
    if (units > kMostDrawnUnits) {
        for (int& count : counts) count = units / shares;
        units %= shares;
    }
    engine::Random& random = engine::Random::Current();
    for (int u = 0; u < units; ++u) ++counts[static_cast<std::size_t>(random.Range(0, shares))];
    return counts;
}

}  // namespace

// Takes up the gamble in the player's record, or makes a fresh one and stores it there, so the run
// is part of the record from the start.
GamblingRunner::GamblingRunner()
    : m_state(PlayerData::Instance().Gambling.Value() ? PlayerData::Instance().Gambling.Value()
                                                      : std::make_shared<GamblingState>()) {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    if (PlayerData::Instance().Gambling.Value() != m_state) {
        PlayerData::Instance().Gambling.Value(m_state);
    }
    GamblingState& s = *m_state;
    // GamblingAvailableRunner reads a level below 0 as no run in progress; raising it to 0 marks
    // this run as begun.
    if (s.CurrentGamblingLevel.Value() < 0) s.CurrentGamblingLevel.Value(0);
    Rewards = s.Rewards;
    FailCost = s.FailCost;
    FailPaid = s.FailPaid;
    FailAmount = s.FailAmount;
    ButtonOneState = s.ButtonOneState;
    ButtonTwoState = s.ButtonTwoState;
    ButtonThreeState = s.ButtonThreeState;
    ButtonFourState = s.ButtonFourState;
    CurrentGamblingLevel = s.CurrentGamblingLevel;
    RewardCards = s.RewardCards;
    // The order must match Capsule, since a card's index picks both its state here and its
    // animator there.
    m_buttonStates = {ButtonOneState, ButtonTwoState, ButtonThreeState, ButtonFourState};

    const EconomyHelpers& helpers = EconomyHelpers::Current();
    MaxGamblingLevel.Value(helpers.GetMaxGamblingLevel());
    // Subscribing delivers the current level at once, so m_gambConf is filled before the first
    // click. This subscription also comes before the one that starts the level animation.
    m_subscriptions.Add(CurrentGamblingLevel.Subscribe(
        [this](int level) { m_gambConf = EconomyHelpers::Current().GetGamblingConfig(level); }));
    // The popup follows FailPaid alone: it appears on a fail, goes away on payment, and is set
    // right at once for a run resumed with an unpaid fail.
    m_subscriptions.Add(FailPaid.Subscribe([](bool paid) {
        if (GamblingBindingManager* r = Registry()) SetActive(r->ZeVerezStealPopup, !paid);
    }));
    for (auto& state : m_buttonStates) {
        // Skip(1) drops the state a card already has, so a resumed run does not start a reveal
        // here; Restore opens its cards instead. Later changes start one as soon as some card's
        // state is above 0.
        m_subscriptions.Add(state.Skip(1).Subscribe([this](int) {
            for (const auto& card : m_buttonStates) {
                if (card.Value() > 0) {
                    StartReveal();
                    return;
                }
            }
        }));
    }
    m_subscriptions.Add(CurrentGamblingLevel.Subscribe([this](int level) {
        // The next jackpot is looked up only once the level has passed the known one. With a
        // jackpot at 5, level 5 keeps it, so IsJackpotLevel becomes true there, and level 6 asks
        // for the following one.
        if (level > NextJackpotLevel.Value()) {
            NextJackpotLevel.SetValueAndForceNotify(
                EconomyHelpers::Current().GetNextGamblingJackpotLevel(level));
        }
    }));
    // The level-start of the first level waits for PostInit, when the scene's objects run.
    m_subscriptions.Add(CurrentGamblingLevel.Skip(1).Subscribe([this](int) { StartLevelStart(); }));
    IsJackpotLevel =
        rx::CombineLatest(CurrentGamblingLevel, NextJackpotLevel, [](int level, int jackpot) {
            return level == jackpot;
        }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(IsJackpotLevel.AsDisposable());
}

// Plays the level's opening and, beside it, restores the cards of a resumed run. The handle of the
// second routine is kept so that Reveal can stop it.
void GamblingRunner::PostInit() {
    StartLevelStart();
    if (GamblingBindingManager* r = Registry()) {
        m_initialOpening = r->StartRoutine(Restore(Weak()));
    }
}

int GamblingRunner::CardState(int card) const {
    if (card < 0 || card >= kCards) return kClosed;
    return m_buttonStates[static_cast<std::size_t>(card)].Value();
}

// Has no range check, unlike CardState: callers pass an index from a loop over the cards or one
// they have checked. Writing a state may start a reveal through the constructor's watchers.
void GamblingRunner::SetCardState(int card, int state) {
    m_buttonStates[static_cast<std::size_t>(card)].Value(state);
}

// Settles one click. It is ignored for a card that is not closed, after the run has ended, while a
// fail is unpaid and during a reveal, so one closed card is decided at a time. The outcome is
// written and saved here at once; the animations only show it.
void GamblingRunner::GambleForReward(int clickedCard) {
    if (clickedCard < 0 || clickedCard >= kCards) return;
    if (RunEnded.Value() || !FailPaid.Value() || RevealRunning()) return;
    if (CardState(clickedCard) != kClosed) return;
    PlayerData& data = PlayerData::Instance();
    const GameSettings& settings = GameSettings::Instance();
    engine::Random& random = engine::Random::Current();
    // On a player's first gamble, a click below level 10 wins whatever the fail draw says.
    const bool firstRun = data.LifetimeGamblings.Value() == 0 && CurrentGamblingLevel.Value() < 10;

    const float variation = settings.GamblingRewardVariation;
    const BigDouble variedLimit(static_cast<double>(1.0f + variation) * kVariedAmountLimit);
    const std::vector<WeightedObject<RewardData>> rewards = OfferableRewards();
    GamblingState::Cards cards;
    bool failHappened = false;
    // Every card that has not failed gets its own draw, not only the clicked one, because the
    // others are shown after a win. The draws are independent, so two cards may hold the same
    // reward.
    for (int c = 0; c < kCards; ++c) {
        auto& card = cards[static_cast<std::size_t>(c)];
        if (CardState(c) == kFail) {
            card = RewardData{RewardEnum::Invalid, BigDouble::ZERO};
            failHappened = true;
            continue;
        }
        card = WeightedObjecExt::AllotObject(rewards);
        // Amounts below the limit are scaled by a factor from 1 to 1 + variation and cut to a
        // whole number: 10 with a factor of 1.25 becomes 12. Amounts from the limit upwards stay
        // as configured.
        if (card.Amount < variedLimit) {
            const std::int32_t drawn = card.Amount.ToInt();
            const float r = random.Range(1.0f, 1.0f + variation);
            card.Amount = BigDouble(static_cast<double>(
                engine::TruncateSaturated<std::int32_t>(r * static_cast<float>(drawn))));
        }
    }

    // A chance of 0 never fails and one of 1 always does (the draw includes both ends).
    const float chance = m_gambConf.FailChance;
    // A card that already failed on this level makes the next click a sure win, so a level costs
    // at most one fail.
    bool win = failHappened;
    if (!failHappened) {
        const float u = random.Value();
        win = !(chance > 0.0f && u <= chance);
    }
    const auto clicked = static_cast<std::size_t>(clickedCard);
    if (win || firstRun) {
        AddReward(cards[clicked]);
        if (chance > 0.0f && !failHappened) {
            // The villain hides behind one of the other three.
            int other = random.Range(0, kCards - 1);
            if (other >= clickedCard) ++other;
            cards[static_cast<std::size_t>(other)] =
                RewardData{RewardEnum::Invalid, BigDouble::ZERO};
        }
        // The clicked card is set to won last, when the other cards already have their final state
        // for the reveal. A failed card keeps its state.
        for (int c = 0; c < kCards; ++c) {
            if (c != clickedCard && CardState(c) != kFail) SetCardState(c, kRevealed);
        }
        SetCardState(clickedCard, kWon);
        Trigger(Capsule(clickedCard), "Capsule_OpenSlow");
    } else {
        // While FailPaid is false, further clicks and ClaimRewards are refused until PayForFail
        // succeeds; the run can still be given up through EmptyGamblingState.
        FailPaid.Value(false);
        FailAmount.Value(engine::SaturatingAdd(FailAmount.Value(), 1));
        cards[clicked] = RewardData{RewardEnum::Invalid, BigDouble::ZERO};
        SetCardState(clickedCard, kFail);
        Trigger(Capsule(clickedCard), "Capsule_OpenSlow");
        // Must follow the change to kFail, because LockCards spares only failed cards and would
        // otherwise lock the clicked one too.
        LockCards();
    }
    // Published only now, after the villain or the blank has replaced a drawn reward, so listeners
    // receive the final cards.
    RewardCards.SetValueAndForceNotify(cards);
    Save("gambling_clicked");
}

// Keeps rewards out of the capsules that would have no receiver. Berries need a second unlocked
// hero because ClaimRewards shares specific berries among heroes from index 1 on; a random skill
// needs at least one unlocked skill.
bool GamblingRunner::CanBeGranted(RewardEnum kind) {
    switch (kind) {
        case RewardEnum::AddToSkillAutoMine:
        case RewardEnum::AddToSkillGoldfinger:
        case RewardEnum::AddToSkillTapBoost:
        case RewardEnum::AddToSkillTeamBoost:
        case RewardEnum::AddToSkillTNT:
        case RewardEnum::AddToRelics:
        case RewardEnum::AddToGems:
        case RewardEnum::AddToKeys:
        case RewardEnum::AddChestBronze:
        case RewardEnum::AddChestSilver:
        case RewardEnum::AddChestGold:
        case RewardEnum::AddToMedals:
            return true;
        case RewardEnum::AddToSkillRandomUnlocked:
            return !EconomyHelpers::Current().GetUnlockedSkills().empty();
        case RewardEnum::AddToBerries:
        case RewardEnum::AddToSpecificBerries:
            return EconomyHelpers::Current().GetNumUnlockedHeroes(
                       PlayerData::Instance().LifetimeChunk.Value()) > 1;
        default:
            return false;
    }
}

std::vector<WeightedObject<RewardData>> GamblingRunner::OfferableRewards() const {
    std::vector<WeightedObject<RewardData>> offered;
    for (const auto& entry : m_gambConf.Rewards) {
        if (CanBeGranted(entry.Value.Type)) offered.push_back(entry);
    }
    if (offered.empty()) {
        io::Log::Warning("No reward of gamble level " + std::to_string(m_gambConf.Level) +
                         " can be granted now: its capsules draw from all of them");
        // An empty list would leave the draw nothing to pick from, so the unfiltered rewards of
        // the level are used.
        return m_gambConf.Rewards;
    }
    return offered;
}

// Moves on only after a win and below the highest level. Writing the level makes the constructor's
// subscriptions load the new fail chance and rewards, update the jackpot and start the opening
// animation.
void GamblingRunner::ContinueToNextLevel() {
    if (RunEnded.Value()) return;
    const bool won = std::any_of(m_buttonStates.begin(), m_buttonStates.end(),
                                 [](const auto& s) { return s.Value() == kWon; });
    if (!won || CurrentGamblingLevel.Value() >= MaxGamblingLevel.Value()) return;
    CurrentGamblingLevel.Value(CurrentGamblingLevel.Value() + 1);
    if (GamblingBindingManager* r = Registry()) SetActive(r->CardButtons, false);
    // Won cards are closed before the rest because the watchers check all cards on each change,
    // and a card still marked won could start a reveal for the new level.
    for (int c = 0; c < kCards; ++c) {
        if (CardState(c) == kWon) SetCardState(c, kClosed);
    }
    for (int c = 0; c < kCards; ++c) SetCardState(c, kClosed);
}

// Nothing changes unless the wallet accepts the payment: on a shortfall or a refusal the fail
// stays unpaid and the cards stay locked.
void GamblingRunner::PayForFail() {
    if (RunEnded.Value() || FailPaid.Value()) return;  // nothing to pay for
    PlayerData& data = PlayerData::Instance();
    const int cost = FailCost.Value();
    if (data.Gems.Value() < cost) {
        NotEnoughGemsForBooster();
        if (GamblingBindingManager* r = Registry()) SetActive(r->NotEnoughGemsOverlay, true);
        return;
    }
    FundRunner* wallet = FundRunner::Instance();
    if (wallet == nullptr || !wallet->PayGems(cost, "gambling", "fail")) return;
    const GameSettings& settings = GameSettings::Instance();
    // The next fail costs more, up to the configured maximum, with fractions cut off. A cost of 20
    // and a multiplier of 1.5 give 30, or 25 if the maximum is 25.
    const float raised = std::min(settings.GamblingFailCostMultiplier * static_cast<float>(cost),
                                  static_cast<float>(settings.MaximumGamblingFailCost));
    FailCost.Value(engine::TruncateSaturated<std::int32_t>(raised));
    FailPaid.Value(true);
    // The failed card stays failed, which is how the next GambleForReward knows that this level
    // has had its fail.
    OpenLockedCards();
    Save("gambling_fail_paid");
}

// Pays out the pot and ends the run; refused while a fail is unpaid. m_claimedRewards must be set
// before EndRun, which reports it to analytics.
void GamblingRunner::ClaimRewards() {
    if (RunEnded.Value() || !FailPaid.Value()) return;
    m_claimedRewards = true;
    RewardsClaimed.Value(true);
    // The run ends before anything is granted, so no path can grant this pot again.
    const GamblingState::RewardPot pot = Rewards.Value();
    EndRun();
    const int n = EconomyHelpers::Current().GetNumUnlockedHeroes(
        PlayerData::Instance().LifetimeChunk.Value());
    // The index in the pot is the reward kind itself, as AddReward stored it. Kinds with nothing
    // collected are skipped.
    for (int k = 0; k < GamblingState::kRewardKinds; ++k) {
        const BigDouble& amount = pot[static_cast<std::size_t>(k)];
        if (!(amount > BigDouble::ZERO)) continue;
        const auto kind = static_cast<RewardEnum>(k);
        // The pot holds only a total for random skills; which skills receive it is drawn here,
        // among those unlocked at the time of the claim.
        if (kind == RewardEnum::AddToSkillRandomUnlocked) {
            const std::vector<RewardEnum> skills = EconomyHelpers::Current().GetUnlockedSkills();
            if (skills.empty()) continue;
            const std::vector<int> counts =
                ShareOut(amount.ToInt(), static_cast<int>(skills.size()));
            for (std::size_t s = 0; s < skills.size(); ++s) Grant(skills[s], counts[s], -1, n);
        } else if (kind == RewardEnum::AddToSpecificBerries) {
            if (n <= 1) continue;
            const std::vector<int> counts = ShareOut(amount.ToInt(), n - 1);
            // Hero 0 gets no share, so there are n - 1 receivers and counts[0] belongs to hero 1.
            // With 4 unlocked heroes, heroes 1 to 3 share the berries.
            for (int h = 1; h < n; ++h) {
                const int count = counts[static_cast<std::size_t>(h - 1)];
                if (count > 0) Grant(kind, count, h, n);
            }
        } else {
            auto action = RewardFactory::ToRewardAction({kind, amount}, RarityEnum::Common, n,
                                                        std::nullopt, -1);
            if (action) action->GiveReward();
        }
    }
}

void GamblingRunner::Grant(RewardEnum kind, int amount, int heroIndex, int unlockedHeroes) {
    const RewardData reward{kind, BigDouble(static_cast<double>(amount))};
    auto action = RewardFactory::ToRewardAction(reward, RarityEnum::Common, unlockedHeroes,
                                                std::nullopt, heroIndex);
    if (action) action->GiveReward();
}

// Clears the pot without granting it; the run itself goes on.
void GamblingRunner::EmptyRewards() {
    if (RunEnded.Value()) return;
    Rewards.SetValueAndForceNotify(GamblingState::EmptyPot());
}

void GamblingRunner::EmptyGamblingState() {
    if (RunEnded.Value()) return;  // already ended by a claim
    EndRun();
}

// RunEnded is raised first, so a listener that calls back into the runner during the later steps
// is turned away. A fresh record then replaces the run in PlayerData, while m_state still holds
// the ended one.
void GamblingRunner::EndRun() {
    RunEnded.Value(true);
    AnalyticsService::Instance().FortunePodsResult.OnNext(
        FortunePodResult(m_claimedRewards, FailAmount.Value(), CurrentGamblingLevel.Value()));
    PlayerData& data = PlayerData::Instance();
    data.LifetimeGamblings.Value(engine::SaturatingAdd(data.LifetimeGamblings.Value(), 1));
    data.Gambling.Value(std::make_shared<GamblingState>());
}

// Adds to the amount already collected of that kind. A kind outside the pot's range, which has no
// slot, is dropped.
void GamblingRunner::AddReward(const RewardData& reward) {
    const int kind = static_cast<int>(reward.Type);
    if (kind < 0 || kind >= GamblingState::kRewardKinds) return;
    GamblingState::RewardPot pot = Rewards.Value();
    pot[static_cast<std::size_t>(kind)] = pot[static_cast<std::size_t>(kind)] + reward.Amount;
    Rewards.SetValueAndForceNotify(pot);
}

void GamblingRunner::LockCards() {
    for (int c = 0; c < kCards; ++c) {
        if (CardState(c) != kFail) SetCardState(c, kLocked);
    }
}

void GamblingRunner::OpenLockedCards() {
    for (int c = 0; c < kCards; ++c) {
        if (CardState(c) != kFail) SetCardState(c, kClosed);
    }
}

void GamblingRunner::NotEnoughGemsForBooster() {
    if (FundRunner* wallet = FundRunner::Instance()) wallet->ReportGemShortfall(FailCost.Value());
}

// The routine runs on the scene's loader if there is one, otherwise on the registry. With neither,
// the win still counts but nothing is animated.
void GamblingRunner::StartReveal() {
    engine::Behaviour* host = LoaderHost();
    if (host == nullptr) return;
    m_reveal = host->StartRoutine(Reveal(Weak()));
}

void GamblingRunner::StartLevelStart() {
    if (engine::Behaviour* host = LoaderHost()) host->StartRoutine(LevelStart(Weak()));
}

// Dropping m_alive first makes the weak handles of waiting routines fail to lock, so they leave
// the runner alone when they wake.
void GamblingRunner::Release() {
    m_alive.reset();
    m_subscriptions.Dispose();
    Singleton<GamblingRunner>::Release();
}

// Shuts the cards away, opens the machine after 1 s and brings the cards back 2 s later. The
// registry is fetched again after each wait, as the scene may have changed meanwhile.
engine::Routine GamblingRunner::LevelStart(Self) {
    if (GamblingBindingManager* r = Registry()) {
        Trigger(r->CardDim.Get(), "CardDimExit");
        if (r->CardButtons) Trigger(r->CardButtons->GetComponent<engine::Animator>(), "HideCards");
    }
    co_await engine::WaitForSeconds(1.0f);
    if (GamblingBindingManager* r = Registry()) {
        Trigger(r->Machine.Get(), "MachineOpen");
        SetActive(r->CardButtons, false);
    }
    co_await engine::WaitForSeconds(2.0f);
    if (GamblingBindingManager* r = Registry()) {
        Trigger(r->CardDim.Get(), "CardDimEnter");
        SetActive(r->CardButtons, true);
    }
}

// Opens the remaining cards 2.5 s after a win and offers the next step 1.5 s later: the continue
// button, or the last-level popup at the highest level.
engine::Routine GamblingRunner::Reveal(Self weak) {
    if (auto self = weak.lock()) {
        GamblingBindingManager* r = Registry();
        if (r != nullptr && self->m_initialOpening.IsRunning()) {
            // Without this, Restore could still be opening capsules while the reveal does the
            // same. It is stopped on the registry because PostInit started it there.
            r->StopRoutine(self->m_initialOpening);
        }
    }
    co_await engine::WaitForSeconds(2.5f);
    if (auto self = weak.lock()) {
        for (int c = 0; c < kCards; ++c) {
            if (self->CardState(c) == kRevealed) Trigger(Capsule(c), "Capsule_OpenFast");
            AudioController::QueueEvent(AudioEvent("OpenCardFast", AUDIOEVENTACTION::Play));
        }
    }
    co_await engine::WaitForSeconds(1.5f);
    if (auto self = weak.lock()) {
        if (GamblingBindingManager* r = Registry()) {
            if (self->CurrentGamblingLevel.Value() < self->MaxGamblingLevel.Value()) {
                SetActive(r->ContinueButton, true);
            } else {
                SetActive(r->LastLevelReachedPopup, true);
            }
        }
    }
}

engine::Routine GamblingRunner::Restore(Self weak) {
    co_await engine::WaitForSeconds(2.5f);
    bool mayContinue = false;
    for (int c = 0; c < kCards; ++c) {
        // Locked again on each pass because the wait below may outlast the runner. After that wait
        // only the card index and the copied state are used.
        GamblingRunner* self = weak.lock();
        if (self == nullptr) co_return;
        const int state = self->CardState(c);
        if (state != kWon && state != kFail) continue;
        engine::Animator* capsule = Capsule(c);
        // A capsule that is not active yet gets 2 s more to appear, and its animator is then
        // looked up again before the trigger.
        if (capsule != nullptr && !capsule->gameObject().activeInHierarchy()) {
            co_await engine::WaitForSeconds(2.0f);
            capsule = Capsule(c);
        }
        Trigger(capsule, "Capsule_OpenSlow");
        if (state == kWon) mayContinue = true;
    }
    co_await engine::WaitForSeconds(2.5f);
    if (auto self = weak.lock()) {
        int shown = 0;
        for (int c = 0; c < kCards; ++c) {
            const int state = self->CardState(c);
            if (state == kRevealed) Trigger(Capsule(c), "Capsule_OpenFast");
            if (state == kRevealed || state == kFail) ++shown;
        }
        // Three cards revealed or failed mean that the fourth has been chosen, so the level is
        // settled and may be left.
        if (shown == 3) mayContinue = true;
    }
    co_await engine::WaitForSeconds(1.5f);
    if (auto self = weak.lock()) {
        // A run resumed at the highest level gets no continue button, since ContinueToNextLevel
        // would refuse it.
        if (mayContinue && self->CurrentGamblingLevel.Value() < self->MaxGamblingLevel.Value()) {
            if (GamblingBindingManager* r = Registry()) SetActive(r->ContinueButton, true);
        }
    }
}

}  // namespace delve
