#include "world/blocks/BlockController.h"

#include <cmath>
#include <stdexcept>

#include "core/helpers/EntityPoolManager.h"
#include "core/settings/GameSettings.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "world/blocks/BlockHelper.h"
#include "world/blocks/BlockHost.h"
#include "world/feedback/BlockFeedback.h"

namespace delve {

namespace {

// A pooled block by path; nullptr (logged) when the path holds no template.
engine::GameObject* PooledBlock(const std::string& path) {
    EntityPoolManager* pools = EntityPoolManager::Instance();
    if (pools == nullptr) return nullptr;
    try {
        return &pools->GetOrCreateObject(path);
    } catch (const std::invalid_argument&) {
        io::Log::Error("No block template \"" + path + "\"");
        return nullptr;
    }
}

void PlaceUnderContainer(engine::GameObject& object, const engine::Vector3& position) {
    object.transform().SetPositionAndRotation(position, engine::Quaternion::identity());
    if (object.transform().parent() == nullptr)
        if (BlockHost* host = BlockHost::Current())
            if (engine::GameObject* container = host->BlockContainer())
                object.SetParent(container, true);
}

}  // namespace

BigDouble BlockController::GetFullHP(BlockType type) {
    const BlockHost* host = BlockHost::Current();
    const BigDouble base = host != nullptr ? host->BiomeBlockHP() : BigDouble(1.0);
    return BigDouble(static_cast<double>(BlockHelper::GetBlockHpMultiplier(type))) * base;
}

void BlockController::Awake() {
    m_rigidbody = GetComponent<engine::Rigidbody>();
    if (const auto* box = GetComponent<engine::BoxCollider>())
        m_approximateSize = static_cast<std::int32_t>(std::lround(box->size.x));
    m_feedback = GetComponent<BlockFeedback>();
    if (m_feedback != nullptr) m_feedback->SetUp(m_approximateSize);
    m_hitPointsWatch = HitPoints.Pairwise().Subscribe([this](const rx::Pair<BigDouble>& change) {
        if (m_restarting) return;
        if (change.Current < change.Previous && BigDouble::ZERO < change.Previous)
            if (BlockHost* host = BlockHost::Current())
                host->RemoveChunkHealth(change.Previous -
                                        BigDouble::Max(BigDouble::ZERO, change.Current));
    });
}

void BlockController::OnDestroy() {
    m_hitPointsWatch.Dispose();
}

void BlockController::OnEnable() {
    m_timeLastSwipe = 0.0f;
    if (BlockHost* host = BlockHost::Current()) host->RegisterBlock(*this);
}

void BlockController::OnDisable() {
    if (BlockHost* host = BlockHost::Current()) host->UnregisterBlock(*this);
}

void BlockController::Init(BlockType type) {
    Type = type;
    // A reused block may still hold hit points from a block that was dissolved; starting it
    // afresh is not damage, and the chunk's health must not lose anything for it.
    m_restarting = true;
    HitPoints.Value(GetFullHP());
    m_restarting = false;
    // The block itself and every block it will split into.
    m_blockCount = m_approximateSize >= 4                               ? 73
                   : (m_approximateSize == 2 && type != BlockType::TNT) ? 9
                                                                        : 1;
    AllBlocksHitPoints = HitPoints.Value() * BigDouble(static_cast<double>(m_blockCount));
    if (m_feedback != nullptr) m_feedback->ResetMesh();
    m_isInited = true;
}

void BlockController::OnSwipe() {
    if (!m_isInited) return;
    m_timeLastSwipe = engine::Time::realtimeSinceStartup();
    BlockHost* host = BlockHost::Current();
    if (host == nullptr) return;
    const TapDamage tap = host->OnBlockTapped(*this);
    if (tap.Critical && m_feedback != nullptr) m_feedback->CriticalFeedback();
    if (host->GoldFingerActive() && Type != BlockType::Gold && Type != BlockType::Diamond &&
        Type != BlockType::TNT) {
        // Without a gold template of this shape the block stays as it is.
        if (ReplaceWithGold()) DisolveBlock();
    }
    if (host->LifetimePrestiges() <= 0) {
        CauseDamage(tap.Damage);
    } else {
        host->BeginOverflow();
        CauseDamageAndOverflowExcess(tap.Damage, GameSettings::Instance().OverflowDamageTickAmount);
    }
}

void BlockController::CauseDamage(const BigDouble& damage) {
    if (!m_isInited) return;
    BlockHost* host = BlockHost::Current();
    if (host != nullptr && !host->CanBeHurt()) return;
    if (damage < BigDouble::ZERO)
        HitPoints.Value(BigDouble::ZERO);
    else
        HitPoints.Value(HitPoints.Value() - damage);
    if (BigDouble::ZERO < HitPoints.Value()) {
        if (host != nullptr) host->TryToPlayHitAudioClipForBlock(HitAudioClip);
        if (m_feedback != nullptr) {
            m_feedback->DamageFeedback();
            m_feedback->CrackUpdate();
        }
        return;
    }
    if (host != nullptr &&
        (m_approximateSize >= 2 || engine::Random::Current().Range(0.0f, 1.0f) < 0.05f))
        host->CauseBlastWave(Position(), static_cast<float>(m_approximateSize));
    Break();
}

void BlockController::CauseDamageAndOverflowExcess(const BigDouble& damage, int ticksLeft) {
    // A block just turned to gold is no longer initialised, yet what its tap had beyond its hit
    // points still travels on (possibly to the new gold block). While blocks cannot be hurt
    // nothing travels: the block keeps its hit points, so there is no excess.
    if (ticksLeft > 0 && HitPoints.Value() < damage) {
        if (BlockHost* host = BlockHost::Current(); host != nullptr && host->CanBeHurt())
            host->StaggerOverFlowDamage(damage - HitPoints.Value(), Position(), ticksLeft);
        CauseDamage(HitPoints.Value());
        return;
    }
    CauseDamage(damage);
}

void BlockController::Break() {
    m_isInited = false;
    if (m_feedback != nullptr) m_feedback->BreakParticle();
    BlockHost* host = BlockHost::Current();
    if (host != nullptr) {
        host->TryToPlayDestroyAudioClipForBlock(DestroyAudioClip);
        host->PayBlockReward(Type, Position());
    }
    if (!m_upperChildTemplate.empty()) Split();
    const engine::Vector3 position = Position();
    gameObject().SetActive(false);
    if (host != nullptr) {
        if (Type == BlockType::TNT) host->SpawnTntCube(position);
        host->NotifyBlockDestroyed();
    }
}

void BlockController::Split() {
    const float o = m_childOffset;
    const engine::Vector3 centre = Position();
    for (int layer = 0; layer < 2; ++layer) {
        const std::string& path = layer == 0 ? m_upperChildTemplate : m_lowerChildTemplate;
        const float y = layer == 0 ? o : -o;
        if (path.empty()) continue;
        for (int i : {-1, 1}) {
            for (int j : {-1, 1}) {
                engine::GameObject* child = PooledBlock(path);
                if (child == nullptr) continue;
                child->transform().SetPositionAndRotation(
                    centre +
                        engine::Vector3(static_cast<float>(i) * o, y, static_cast<float>(j) * o),
                    engine::Quaternion::identity());
                if (BlockHost* host = BlockHost::Current())
                    if (engine::GameObject* container = host->BlockContainer())
                        child->SetParent(container, true);
                if (auto* block = child->GetComponent<BlockController>()) block->Init(Type);
                if (auto* body = child->GetComponent<engine::Rigidbody>())
                    body->velocity =
                        engine::Vector3::up() * engine::Random::Current().Range(2.0f, 6.0f);
            }
        }
    }
}

std::string BlockController::ShapeSuffix() const {
    std::string name = gameObject().name();
    constexpr std::string_view kCopy = "(Clone)";
    if (name.size() >= kCopy.size() &&
        name.compare(name.size() - kCopy.size(), kCopy.size(), kCopy) == 0)
        name.resize(name.size() - kCopy.size());
    const std::size_t first = name.find('_');
    return first == std::string::npos ? std::string() : name.substr(first);
}

bool BlockController::ReplaceWithGold() {
    engine::GameObject* gold = PooledBlock(kGoldPathPrefix + ShapeSuffix());
    if (gold == nullptr) return false;
    if (auto* block = gold->GetComponent<BlockController>()) block->Init(BlockType::Gold);
    PlaceUnderContainer(*gold, Position());
    // The chunk's health keeps matching what its blocks have left: what the old block still had
    // (its own remaining hit points and its unborn children's full ones) leaves it, the gold
    // block's and its children's come in. A block already damaged thus takes no more than it
    // has left, and the health never counts hit points no block holds.
    if (BlockHost* host = BlockHost::Current()) {
        const BigDouble n(static_cast<double>(m_blockCount));
        const BigDouble oldLeft =
            HitPoints.Value() + BigDouble(static_cast<double>(m_blockCount - 1)) * GetFullHP();
        host->RemoveChunkHealth(oldLeft - n * GetFullHP(BlockType::Gold));
    }
    return true;
}

void BlockController::DisolveBlock() {
    m_isInited = false;
    gameObject().SetActive(false);
}

engine::Vector3 BlockController::Position() const {
    return transform().position();
}

bool BlockController::IsActive() const {
    return gameObject().activeSelf();
}

float BlockController::TimeSinceLastSwipe() const {
    return engine::Time::realtimeSinceStartup() - m_timeLastSwipe;
}

}  // namespace delve
