// The routing of world state to sound: the biome and base camp music on each change, the
// character sounds silenced on the world map, the tournament cheer in tournament chunks with the
// passed ones pruned, and the volume hack that silences music and effects in its first frame.
#include "world/music/AudioRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/Subject.h"
#include "sound/events/IEvent.h"
#include "sound/events/IEventListener.h"
#include "sound/players/AudioGroupComponent.h"
#include "world/music/AudioVolumeHack.h"
#include "state/tables/world/BiomeConfig.h"
#include "tests/sound/SoundTestSupport.h"
#include "world/biomes/BiomeListManager.h"

namespace delve {
namespace {

// Hears every event of the names it is given, as "<name> <action>".
class Recorder final : public IEventListener {
public:
    explicit Recorder(std::vector<std::string> names) {
        for (const std::string& name : names) AudioController::RegisterListener(this, name);
    }
    bool HandleEvent(const IEvent& event) override {
        heard.push_back(event.GetName() + " " + event.GetAudioEventActionString());
        return true;
    }
    [[nodiscard]] std::string_view ListenerTypeName() const override { return "Recorder"; }
    std::vector<std::string> heard;
};

class AudioRunnerTest : public testing::SoundTest {
protected:
    AudioRunnerTest() {
        rows[0].BiomeIndex = 0;
        rows[1].BiomeIndex = 1;
        rows[2].BiomeIndex = 7;  // a biome without scenery data
        list.BasecampAudio = "Music.Camp";
        list.Biomes.resize(2);
        list.Biomes[0].BiomeAudio = "Music.Meadow";
        list.Biomes[1].BiomeAudio = "Music.Caves";
        group = &engine::GameObject::Create("Characters").AddComponent<AudioGroupComponent>();
    }
    ~AudioRunnerTest() override { SingletonManager::ReleaseAll(); }

    AudioRunner::Inputs Inputs() {
        AudioRunner::Inputs inputs;
        inputs.CurrentChunk = chunk;
        // Chunks 0 to 9 in the first biome, 10 to 19 in the second, then one with no scenery.
        inputs.BiomeOf = [this](int c) { return &rows[c < 10 ? 0 : c < 20 ? 1 : 2]; };
        inputs.MapSequence = map;
        inputs.TournamentChunk = &tournament;
        inputs.BiomeList = &list;
        inputs.CharacterSounds = group;
        return inputs;
    }
    // What the controller hands out in its next pass.
    std::vector<std::string> Heard() {
        AudioController::ProcessAudioEventQueue();
        std::vector<std::string> out = std::move(recorder.heard);
        recorder.heard.clear();
        return out;
    }
    void Enter(int c) { chunk.Value(ChunkStruct{c, false}); }

    BiomeConfig rows[3];
    BiomeListManager list;
    AudioGroupComponent* group = nullptr;
    rx::ReactiveProperty<ChunkStruct> chunk;
    rx::Subject<bool> map;
    rx::ReactiveProperty<std::vector<int>> tournament;
    Recorder recorder{{"Music.Camp", "Music.Meadow", "Music.Caves", "TournamentCheer"}};
};

TEST_F(AudioRunnerTest, TheMusicFollowsTheBaseCampAndTheBiomeOncePerChange) {
    AudioRunner runner(Inputs());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Music.Camp Play", "TournamentCheer Stop"}));
    struct Case {
        int chunk;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {1, {"Music.Meadow Play"}},  // out of the camp into the first biome
        {2, {}},                     // the same biome again
        {9, {}},
        {10, {"Music.Caves Play"}},  // the next biome row
        {0, {"Music.Camp Play"}},    // back at the camp (after a prestige)
        {25, {}},                    // a biome without scenery data queues nothing
    };
    for (const Case& c : cases) {
        Enter(c.chunk);
        EXPECT_EQ(Heard(), c.heard) << "chunk " << c.chunk;
    }
}

TEST_F(AudioRunnerTest, TheWorldMapSilencesTheCharacterSounds) {
    AudioRunner runner(Inputs());
    map.OnNext(true);
    EXPECT_EQ(group->m_setVolume, 0.0f);
    map.OnNext(false);
    EXPECT_EQ(group->m_setVolume, 1.0f);
}

TEST_F(AudioRunnerTest, TheCheerPlaysInTournamentChunksAndPassedOnesArePruned) {
    tournament.Value({4, 7});
    Enter(3);
    AudioRunner runner(Inputs());
    Heard();
    struct Case {
        int chunk;
        std::vector<int> left;
        bool cheer;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {4, {4, 7}, true, {"TournamentCheer Play"}},
        {5, {7}, false, {"TournamentCheer Stop"}},
        {7, {7}, true, {"TournamentCheer Play"}},
        {8, {}, false, {"TournamentCheer Stop"}},
    };
    for (const Case& c : cases) {
        Enter(c.chunk);
        EXPECT_EQ(tournament.Value(), c.left) << "chunk " << c.chunk;
        EXPECT_EQ(runner.ShouldPlayTournamentCheer.Value(), c.cheer) << "chunk " << c.chunk;
        EXPECT_EQ(Heard(), c.heard) << "chunk " << c.chunk;
    }
    // A tournament strip recorded for the chunk the player stands in turns the cheer on at once.
    tournament.SetValueAndForceNotify({8});
    EXPECT_TRUE(runner.ShouldPlayTournamentCheer.Value());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"TournamentCheer Play"}));
}

TEST_F(AudioRunnerTest, WithoutScenesSourcesTheRunnerQueuesOnlyTheCheersStop) {
    AudioRunner::Inputs inputs;  // nothing of the world exists
    AudioRunner runner(inputs);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"TournamentCheer Stop"}));
}

TEST_F(AudioRunnerTest, TheVolumeHackSilencesMusicAndEffectsInItsFirstFrame) {
    auto& music = engine::GameObject::Create("Music").AddComponent<AudioGroupComponent>();
    auto& sfx = engine::GameObject::Create("SFX").AddComponent<AudioGroupComponent>();
    engine::GameObject::Create("hack").AddComponent<AudioVolumeHack>(&music, nullptr);
    engine::GameObject::Create("hack").AddComponent<AudioVolumeHack>(nullptr, &sfx);
    EXPECT_EQ(music.m_setVolume, 1.0f);
    Step();
    EXPECT_EQ(music.m_setVolume, 0.0f);
    EXPECT_EQ(sfx.m_setVolume, 0.0f);
    music.SetVolume(0.8f);  // the settings volumes win afterwards
    Step();
    EXPECT_EQ(music.m_setVolume, 0.8f);
}

}  // namespace
}  // namespace delve
