/*
 * Makes, keeps and replaces the creatures, and answers their questions about each other and about
 * the player's taps. The place in m_controllers is the hero index, so slots are filled in order
 * and a creature that could not be made still takes up its slot. Bind copies outside streams into
 * this object's own properties, which creatures subscribe to when they are initialised. The
 * collision check may itself create creatures, because it asks every found hero it reaches for a
 * wanted spot.
 */
#include "world/creatures/CreatureCollectionRunner.h"

#include <algorithm>
#include <string>

#include "core/binding/PropertyManager.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "state/tables/Economies.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/ChunkRunner.h"
#include "world/creatures/AbstractCreatureController.h"

namespace delve {

namespace {

int NumHeroRows() {
    const auto& heroes = Economies::Instance().Heroes();
    // Without a loaded table there are no rows, and so no index for which a creature would be
    // made.
    return heroes ? static_cast<int>(heroes->size()) : 0;
}

}  // namespace

CreatureCollectionRunner::~CreatureCollectionRunner() {
    m_subscriptions.Dispose();
}

void CreatureCollectionRunner::Bind(const Inputs& inputs) {
    m_inputs = inputs;
    m_subscriptions.Add(
        inputs.BossBattleActive.Subscribe([this](bool v) { BossBattleActive.Value(v); }));
    m_subscriptions.Add(inputs.BossBattleResult.Subscribe([this](bool won) {
        // Stored before it is published, since BossBattleResult does not replay: a creature made
        // after the fight reads the stored value in its Subscribe.
        m_lastBossBattleResult = won;
        BossBattleResult.OnNext(won);
    }));
    m_subscriptions.Add(inputs.ZeVerezBattle.Subscribe([this](bool v) { ZeVerezBattle.Value(v); }));
    m_subscriptions.Add(inputs.MapSequence.Subscribe([this](bool v) { MapSequence.Value(v); }));
}

void CreatureCollectionRunner::PostInit() {
    GetOrCreateCreature(0);
    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        m_subscriptions.Add(prestige->PrestigeTriggered.Subscribe([this](PrestigeOrder phase) {
            // Other phases of the prestige pass by; the creatures are replaced only at
            // PrestigePost.
            if (phase == PrestigeOrder::PrestigePost) ResetCreatures();
        }));
    }
}

AbstractCreatureController* CreatureCollectionRunner::GetOrCreateCreature(int heroIndex) {
    // A saved list or a gift may name a hero the table no longer has: no creature for it.
    if (heroIndex < 0 || heroIndex >= NumHeroRows()) return nullptr;
    // With two creatures present and index 4 asked for, this makes 2, 3 and 4. A failed creation
    // adds an empty reference, which keeps later indices in step and is not tried again until
    // ResetCreatures.
    while (static_cast<int>(m_controllers.size()) <= heroIndex)
        m_controllers.emplace_back(CreateCreature(static_cast<int>(m_controllers.size())));
    return m_controllers[static_cast<std::size_t>(heroIndex)].Get();
}

// Does not enter the creature into m_controllers; GetOrCreateCreature does that with the result.
// Every failure gives nullptr, all but a bad index with a log entry.
AbstractCreatureController* CreatureCollectionRunner::CreateCreature(int heroIndex) {
    const int rows = NumHeroRows();
    if (heroIndex < 0 || heroIndex >= rows) return nullptr;
    const std::string path = kResourcePrefix + std::to_string(heroIndex);
    engine::GameObject* object = nullptr;
    try {
        if (PropertyManager* properties = PropertyManager::Instance()) {
            object = &properties->InstantiateFromResources(path, engine::Vector3::zero(),
                                                           engine::Quaternion::identity(), nullptr);
        } else {
            object = engine::Resources::Current().Instantiate(path);
        }
    } catch (const std::exception& e) {
        // A missing template costs this one creature and does not stop the caller.
        io::Log::Error("No creature template \"" + path + "\": " + e.what());
        return nullptr;
    }
    if (object == nullptr) {
        io::Log::Error("No creature template \"" + path + "\"");
        return nullptr;
    }
    auto* controller = object->GetComponentInChildren<AbstractCreatureController>(true);
    if (controller == nullptr) {
        io::Log::Error("The creature \"" + path + "\" has no creature controller");
        return nullptr;
    }
    // The first state is only requested here; it is entered at the creature's first Update.
    controller->Init(heroIndex, CreatureStateEnum::Enter);
    return controller;
}

void CreatureCollectionRunner::ResetCreatures() {
    // The old objects are destroyed at once, before the new main hero is made. Companions come
    // back when they are next asked for.
    for (const engine::Ref<AbstractCreatureController>& controller : m_controllers)
        if (AbstractCreatureController* c = controller.Get())
            engine::Object::DestroyImmediate(c->gameObject());
    m_controllers.clear();
    GetOrCreateCreature(0);
}

bool CreatureCollectionRunner::CollidesAnyAliveExcept(const engine::Vector3& position,
                                                      int heroIndex) {
    // A fresh OtherSpots for each call, so the wanted spots are asked for anew and nothing is kept
    // between checks.
    return OtherSpots(*this, heroIndex).Taken(position);
}

namespace {

// As AbstractCreatureController::Collides decides it.
bool Near(const engine::Vector3& position, const engine::Vector3& wanted) {
    // Compares squares and so needs no root. An offset of (0.5, 0, 0.5) gives 0.5 and is near; (1,
    // 0, 0) gives exactly 1 and is not.
    return (position - wanted).sqrMagnitude() < 1.0f;
}

}  // namespace

bool CreatureCollectionRunner::OtherSpots::Taken(const engine::Vector3& position) {
    // Spots gathered by earlier calls come first; only if none of them is near does the loop below
    // go on from m_next to further heroes.
    for (const engine::Vector3& spot : m_spots)
        if (Near(position, spot)) return true;
    if (m_ended) return false;
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    const int rows = NumHeroRows();
    // Room for every spot at once: one search reaches most heroes.
    if (m_spots.empty() && rows > 0) m_spots.reserve(static_cast<std::size_t>(rows));
    for (; m_next < rows; ++m_next) {
        const int h = m_next;
        // Skipped before the Found test, so the asking hero never ends the search, even if it is
        // not found itself.
        if (h == m_heroIndex) continue;
        const HeroRunner* hero = team != nullptr ? team->GetOrCreateHeroRunner(h) : nullptr;
        // Heroes count only up to the first gap: with 0 and 1 found, 2 not found and 3 found, hero
        // 3 is left out. Without a team runner the search ends here as well.
        if (hero == nullptr || !hero->Found.Value()) {
            m_ended = true;
            return false;
        }
        AbstractCreatureController* creature = m_creatures.GetOrCreateCreature(h);
        if (creature == nullptr) continue;
        m_spots.push_back(creature->GetWantedPosition());
        if (Near(position, m_spots.back())) {
            // The return bypasses the loop's own increment. Without this step the next call would
            // ask the same creature again and store its spot twice.
            ++m_next;
            return true;
        }
    }
    m_ended = true;
    return false;
}

float CreatureCollectionRunner::TimeSinceLastSwipe() const {
    if (m_inputs.TimeSinceLastSwipe) return m_inputs.TimeSinceLastSwipe();
    // Without the tap ring: the most recent tap on a block of the chunk or on the boss.
    float since = engine::Time::realtimeSinceStartup();
    if (const ChunkRunner* chunks = ChunkRunner::Instance()) {
        for (const BlockController* block : chunks->Blocks())
            since = std::min(since, block->TimeSinceLastSwipe());
        if (const IBlock* boss = chunks->BossBlock.Value())
            since = std::min(since, boss->TimeSinceLastSwipe());
    }
    return since;
}

IBlock* CreatureCollectionRunner::ClosestTappedBlock(const engine::Vector3& pos, IBlock* previous,
                                                     float within) const {
    if (m_inputs.ClosestTappedBlock) return m_inputs.ClosestTappedBlock(pos, previous, within);
    const ChunkRunner* chunks = ChunkRunner::Instance();
    if (chunks == nullptr) return nullptr;
    const auto recent = [within](const IBlock* b) {
        // The limit is inclusive: a tap exactly `within` seconds old still counts.
        return b != nullptr && b->IsActive() && b->TimeSinceLastSwipe() <= within;
    };
    IBlock* boss = chunks->BossBlock.Value();
    // The previous target is only looked at while it is still a live block of the chunk.
    if (previous != nullptr) {
        bool live = previous == boss;
        for (const BlockController* block : chunks->Blocks()) live = live || block == previous;
        // A previous target that was tapped recently wins even when another tapped block is
        // closer, so a follower does not jump between blocks.
        if (live && recent(previous)) return previous;
    }
    IBlock* best = nullptr;
    float bestDistance = 0.0f;
    const auto consider = [&](IBlock* b) {
        if (!recent(b)) return;
        const float d = (b->Position() - pos).sqrMagnitude();
        // On equal distances the earlier candidate stays. The boss is considered last and
        // therefore loses a tie.
        if (best == nullptr || d < bestDistance) {
            best = b;
            bestDistance = d;
        }
    };
    for (BlockController* block : chunks->Blocks()) consider(block);
    consider(boss);
    return best;
}

}  // namespace delve
