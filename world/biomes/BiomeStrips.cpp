/*
 * Lays scenery strips around a position and retires the ones left behind. UpdateBiomes finds the z
 * positions that have no queued strip and fills them through CreateBasecamp or CreateBiome, both
 * of which instantiate through Place. Place records what it makes in a second list, so DestroyAll
 * also reaches strips that have left the queue or never entered it.
 */
#include "world/biomes/BiomeStrips.h"

#include <cmath>

#include "core/numbers/PredictableRandom.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/rx/Observable.h"

namespace delve {

BiomeStrips::~BiomeStrips() {
    // Pending delayed destructions are cancelled here, so strips still waiting on a timer are not
    // destroyed by it.
    m_timers.Dispose();
}

engine::GameObject* BiomeStrips::Place(const std::string& path, const engine::Vector3& at) {
    if (path.empty()) return nullptr;
    engine::GameObject* strip =
        engine::Resources::Current().Instantiate(path, at, engine::Quaternion::identity(), nullptr);
    if (strip == nullptr) {
        io::Log::Error("No scenery strip template \"" + path + "\"");
        return nullptr;
    }
    if (m_container != nullptr) strip->SetParent(m_container, true);
    // Strips destroyed by a timer leave empty references behind; dropping them here keeps the list
    // from growing with the distance travelled.
    std::erase_if(m_all, [](const engine::Ref<engine::GameObject>& s) { return !s; });
    m_all.emplace_back(strip);
    return strip;
}

void BiomeStrips::UpdateBiomes(const engine::Vector3& pos, BiomeStart start, int chunkOffset,
                               int currentChunk, int biomeIndex, bool tournamentActive) {
    // Rounding to an integer lets positions be compared exactly with those in the queue. With z 60
    // and chunk 2 (offset 0), the loop covers z 30, 60 and 90 for chunks 1, 2 and 3; a later call
    // at 90 adds only 120, and 30 is retired.
    const auto z0 = static_cast<std::int32_t>(std::nearbyint(pos.z));
    const int first = start == BiomeStart::BaseCamp ? 0 : -1;
    for (int i = first; i <= 1; ++i) {
        const std::int32_t z = z0 + 30 * i;
        bool present = false;
        for (const BiomePos& strip : m_biomeQueue) present = present || strip.Z == z;
        if (present) continue;
        engine::GameObject* made =
            start == BiomeStart::BaseCamp && i == 0
                ? CreateBasecamp()
                : CreateBiome(static_cast<float>(z), chunkOffset + i + currentChunk, biomeIndex,
                              i == 0 && start == BiomeStart::StartNode, tournamentActive);
        // A failed strip is queued too, so its position counts as filled and is not tried again
        // while it stays queued.
        m_biomeQueue.push_back({z, made});
    }
    while (m_biomeQueue.size() > 3) {
        engine::Ref<engine::GameObject> old = m_biomeQueue.front().Biome;
        m_biomeQueue.pop_front();
        rx::Timer(kDestroyDelay)
            .Subscribe([old](std::int64_t) {
                // DestroyAll may have removed the strip during the delay, hence the test.
                if (old) engine::Object::Destroy(old.Get());
            })
            .AddTo(m_timers);
    }
}

engine::GameObject* BiomeStrips::CreateBasecamp() {
    return Place(m_list.Basecamp, engine::Vector3::zero());
}

engine::GameObject* BiomeStrips::CreateBiome(float z, int chunk, int biomeIndex, bool startNode,
                                             bool tournamentActive) {
    return Place(GetBiomeTemplate(chunk, biomeIndex, startNode, tournamentActive),
                 engine::Vector3(0.0f, 0.0f, z));
}

std::string BiomeStrips::GetBiomeTemplate(int chunk, int biomeIndex, bool startNode,
                                          bool tournamentActive) {
    // Reseeding on each call makes the pick independent of earlier draws.
    PredictableRandom::SetSeed(static_cast<std::uint32_t>(chunk), 0);
    if (biomeIndex < 0 || static_cast<std::size_t>(biomeIndex) >= m_list.Biomes.size()) {
        io::Log::Error("No scenery for biome " + std::to_string(biomeIndex));
        return std::string();
    }
    const BiomeVariations& v = m_list.Biomes[static_cast<std::size_t>(biomeIndex)];
    const bool hasTournament = !v.TournamentBiomes.empty() && !v.TournamentBiomes[0].empty();
    const std::vector<std::string>* set = startNode ? &v.StartBiomes : &v.InsertBiomes;
    // Outside start nodes, every third chunk qualifies: 3, 6 and also -3.
    if (tournamentActive && hasTournament && (startNode || chunk % 3 == 0)) {
        set = &v.TournamentBiomes;
        std::vector<int> chunks = TournamentChunk.Value();
        chunks.push_back(chunk);
        TournamentChunk.SetValueAndForceNotify(chunks);
    }
    if (set->empty()) {
        io::Log::Error("Biome " + std::to_string(biomeIndex) + " has no strips of this kind");
        return std::string();
    }
    return (*set)[static_cast<std::size_t>(
        PredictableRandom::GetNextRangeInt(0, static_cast<int>(set->size())))];
}

engine::GameObject* BiomeStrips::CreatePrestigeStrip(int i, const engine::Vector3& pos, int chunk,
                                                     int biomeIndex) {
    const float z0 = std::nearbyint(pos.z);
    // Starts two strips back, as the queue covers one behind. From z 90 and chunk 10, strip 0 is
    // chunk 8 at z 30 and strip 14 is chunk -6 at z -390.
    return CreateBiome(z0 - 60.0f - 30.0f * static_cast<float>(i), chunk - 2 - i, biomeIndex, false,
                       false);
}

void BiomeStrips::DestroyAll() {
    for (auto& strip : m_all)
        if (strip) engine::Object::Destroy(strip.Get());
    m_all.clear();
    // With the queue empty, the next UpdateBiomes fills its positions anew.
    m_biomeQueue.clear();
}

}  // namespace delve
