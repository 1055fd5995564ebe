/*
 * Turns each tap on a block into a time stamp, a few independent chance rolls and an entry in a
 * ring of recent targets. The rolls pay into the wallet or light dynamite, and raise a
 * notification for the screen or other listeners. Target selection later reads the same ring,
 * favouring the block it returned last, so a target does not flicker between neighbours. A change
 * of the main chunk empties the ring and forgets that target. Wallet, tap boost and screen targets
 * are looked up at each use, and a missing one skips just its own part.
 */
#include "world/drops/BlockSwipeRunner.h"

#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/skills/TapBoostRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"
#include "state/enums/BoosterEnum.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "world/blocks/IBlock.h"
#include "world/drops/BerryColor.h"
#include "world/flyins/SlerpTarget.h"

namespace delve {

namespace {

// Returns -1 both when there are no goals and when the id is not among them. The callers compare
// with step >= index, so -1 opens the drop for a tutorial step of 0 or more.
int TutorialIndex(const std::string& id) {
    const auto& goals = Economies::Instance().TutorialGoals();
    if (!goals) return -1;
    for (std::size_t i = 0; i < goals->size(); ++i)
        if ((*goals)[i].ID == id) return static_cast<int>(i);
    return -1;
}

// A booster without an entry in the table yields 1, which leaves the chance it multiplies
// unchanged.
float BoosterEffect(BoosterEnum booster) {
    const auto& effects = PlayerData::Instance().BoostersEffect;
    const auto index = static_cast<std::size_t>(booster);
    return index < effects.size() ? effects[index].Value() : 1.0f;
}

// A uniform float from 0 to 1, both ends included.
float Roll() {
    return engine::Random::Current().Value();
}

bool TapBoostActive() {
    const TapBoostRunner* tapBoost = TapBoostRunner::Instance();
    return tapBoost != nullptr && tapBoost->Active.Value();
}

}  // namespace

BlockSwipeRunner::BlockSwipeRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    m_subscriptions.Add(
        PlayerData::Instance().MainChunk.Subscribe([this](std::int32_t) { ClearBuffer(); }));
    const GameSettings& settings = GameSettings::Instance();
    // Both positions are looked up once here; the tap path then compares plain integers instead of
    // searching the goals by text.
    keyTutorialIndex = TutorialIndex(settings.TutorialStepReqForKeys);
    berryTutorialIndex = TutorialIndex(settings.TutorialStepReqForBerries);
}

// The cast goes sideways from the block interface to its scene object. A block that is no engine
// object gets an empty owner, and its entry then reads as nullptr from Get.
BlockSwipeRunner::Entry BlockSwipeRunner::EntryOf(IBlock& block) {
    return {&block, engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(&block))};
}

void BlockSwipeRunner::BlockSwipe(IBlock& block) {
    const engine::Vector3 position = block.Position();
    m_timeLastSwipe = engine::Time::realtimeSinceStartup();
    if (FundRunner* wallet = FundRunner::Instance()) wallet->CountBlockTap();
    const std::int32_t step = PlayerData::Instance().TutorialStep.Value();
    if (step >= keyTutorialIndex) KeyRoll(position);
    if (step >= berryTutorialIndex) BerryRoll(position);
    if (TapBoostActive()) DynamiteRoll(position);
    // Every tap enters the ring, whatever the rolls gave.
    m_blockBuffer.Add(EntryOf(block));
}

void BlockSwipeRunner::BossSwipe(IBlock& block) {
    const engine::Vector3 position = block.Position();
    m_timeLastSwipe = engine::Time::realtimeSinceStartup();
    if (TapBoostActive()) DynamiteRoll(position);
    m_blockBuffer.Add(EntryOf(block));
}

void BlockSwipeRunner::KeyRoll(const engine::Vector3& position) {
    const float chance =
        GameSettings::Instance().KeyChanceFromSwipe * BoosterEffect(BoosterEnum::KeyDropChance);
    // The drop happens when the roll is at or below the chance: a base of 0.02 with a booster
    // effect of 1.5 gives 0.03, so 0.03 drops and 0.031 does not. A product of 1 or more drops at
    // every tap.
    if (Roll() > chance) return;
    SwipeFoundKey.SetValueAndForceNotify(true);
    if (FundRunner* wallet = FundRunner::Instance()) wallet->AddKeys(1, "randomDrop");
    if (const BindingManager* binding = BindingManager::Instance()) {
        if (SlerpTarget* target = binding->KeysTargetFromSwipe.Get())
            target->SlerpFromWorld(position);
    }
}

void BlockSwipeRunner::BerryRoll(const engine::Vector3& position) {
    const float chance =
        GameSettings::Instance().BerryChanceFromSwipe * BoosterEffect(BoosterEnum::BerryDropChance);
    if (Roll() > chance) return;
    // Without the economy helpers the count stays at 1, which leads to hero 1 below.
    int unlocked = 1;
    if (const EconomyHelpers* helpers = EconomyHelpers::Instance())
        unlocked = helpers->GetNumUnlockedHeroes(PlayerData::Instance().LifetimeChunk.Value());
    // Berries feed the companions, heroes 1 and up; with none unlocked yet, hero 1.
    const int hero = unlocked > 1 ? engine::Random::Current().Range(1, unlocked) : 1;
    SwipeFoundBerry.SetValueAndForceNotify(true);
    if (FundRunner* wallet = FundRunner::Instance()) wallet->AddBerry(1, hero, "randomDrop");
    if (const BindingManager* binding = BindingManager::Instance()) {
        if (SlerpTarget* target = binding->UIBerryTarget.Get()) {
            // The flight may yield no particle, so the hero's colour is applied only to one that
            // was returned; the berry has already been credited by then.
            if (engine::GameObject* particle = target->SlerpFromWorldAndReturnParticle(position))
                BerryColor::ShowHero(*particle, hero);
        }
    }
}

void BlockSwipeRunner::DynamiteRoll(const engine::Vector3& position) {
    if (Roll() > GameSettings::Instance().TapBoostDynamiteChance) return;
    if (TapBoostRunner* tapBoost = TapBoostRunner::Instance()) tapBoost->InstantiateDynamite(position);
    DynamiteDropped.OnNext(position);
}

float BlockSwipeRunner::TimeSinceLastSwipe() const {
    return engine::Time::realtimeSinceStartup() - m_timeLastSwipe;
}

// Keeps the last answer as long as it qualifies, even if another block is nearer by now, and
// searches the ring only after that. Both paths apply the same age limit.
IBlock* BlockSwipeRunner::GetClosestBlockInBufferPreferPrev(const engine::Vector3& position,
                                                            float timeSinceSwipe) {
    if (IBlock* prev = m_prevBlock.Get()) {
        // Being recent is not enough: the block must also still be in the ring. Entries compare by
        // their live block, and prev is not null here, so a destroyed entry cannot match it.
        if (prev->TimeSinceLastSwipe() <= timeSinceSwipe && m_blockBuffer.Contains(m_prevBlock))
            return prev;
    }
    m_prevBlock = Entry{};
    const Entry* best = nullptr;
    float bestDistance = 0.0f;
    for (const Entry& entry : m_blockBuffer.Buffer) {
        IBlock* block = entry.Get();
        // A destroyed block stays in the ring as an entry whose Get is nullptr, and is passed over
        // here.
        if (block == nullptr || block->TimeSinceLastSwipe() > timeSinceSwipe) continue;
        // Squared distances order the same way as real ones, so no root is needed: offsets of (3,
        // 4, 0) and (0, 6, 0) compare as 25 and 36.
        const float distance = (block->Position() - position).sqrMagnitude();
        // The strict comparison lets the first of two equally near blocks in buffer order win.
        if (best == nullptr || distance < bestDistance) {
            best = &entry;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return nullptr;
    // Copied out of the ring, because later taps may overwrite the slot that best points to.
    m_prevBlock = *best;
    return m_prevBlock.Get();
}

void BlockSwipeRunner::ClearBuffer() {
    m_blockBuffer.Clear();
    m_prevBlock = Entry{};
}

DELVE_PROPERTY_CLASS(BlockSwipeRunner, SwipeFoundKey, SwipeFoundBerry);

}  // namespace delve
