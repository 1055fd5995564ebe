// The sound content of the scenes: every name the game queues is answered, the registry holds the
// top groups, the music plays one track at a time, and the groups act on what is heard.
#include "scenes/audio/SoundBank.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Log.h"
#include "scenes/audio/ClipTable.h"
#include "scenes/audio/SoundNames.h"
#include "sound/AudioBindingManager.h"
#include "sound/players/AudioGroupComponent.h"
#include "sound/players/AudioRandomSimpleComponent.h"
#include "tests/sound/SoundTestSupport.h"

namespace delve {
namespace {

namespace names = scenes::sounds;
using engine::GameObject;

// Builds the complete sound bank, binds its registry and runs one frame before each test, then
// queues sounds by name and checks the recorded output by clip. Volume and pitch are changed
// through the groups and the player that the registry holds, while a duck is sent as an event with
// a value. Fades and volume changes need frames to be heard, so the tests step between a change
// and its check. The static binding is released in the destructor, before the engine goes.
class SoundBankTest : public testing::SoundTest {
protected:
    SoundBankTest() {
        scenes::SoundBank::Build();
        // Construct looks for the object named Audio, so the bank has to be built first. The step
        // after it gives the new components their first frame, in which the ambience starts.
        AudioBindingManager::Construct();
        Step();
    }
    ~SoundBankTest() override { AudioBindingManager::Release(); }

    bool Play(std::string_view name, GameObject* parent = nullptr) {
        return Queue(std::string(name), AUDIOEVENTACTION::Play, parent);
    }
    bool Stop(std::string_view name, GameObject* parent = nullptr) {
        return Queue(std::string(name), AUDIOEVENTACTION::Stop, parent);
    }
    // The clips heard now.
    std::vector<std::string> Audible() {
        std::vector<std::string> out;
        for (const auto& r : heard().Audible()) out.push_back(r.clip);
        std::sort(out.begin(), out.end());
        return out;
    }
    float GainOf(const std::string& clip) {
        for (const auto& r : heard().Audible()) {
            if (r.clip == clip) return r.gain;
        }
        // A negative result marks a clip with no audible voice and keeps it apart from a voice
        // that still runs at gain 0. The volume test relies on this difference.
        return -1.0f;
    }
    AudioBindingManager& Registry() { return *AudioBindingManager::Instance(); }
};

// Every event name of the bank: one sound object each.
std::vector<std::string_view> AllNames() {
    // The list has to match the bank one to one, because its size is compared with the number of
    // players built. A sound added to the bank must be added here too.
    std::vector<std::string_view> all = {
        names::kTypeSound,        names::kChunkMove,           names::kBossblockHit,
        names::kCraftingItemDone, names::kTournamentRankUpOne, names::kTournamentRankUpMultiple,
        names::kOpenCardFast,     names::kBossSequenceFailed,  names::kTournamentCheer,
        names::kUpgradeBought,    names::kMusicBasecamp,       names::kBossDestroy,
        names::kJellyTrapHit,     names::kJellyTrapDestroy,    names::kCreatureEnter,
        names::kCreatureAttack,   names::kCreatureCheer,       names::kCreatureCaptured,
        names::kHeroEnter,        names::kHeroStartAttack,     names::kHeroAttack,
        names::kHeroCheer,        names::kEditorBlockPlace,    names::kEditorBlockRemove,
        names::kToggleOn,         names::kToggleOff,           names::kButtonClick,
        names::kPopupOpen,        names::kPopupClose,          names::kToolkitPlant,
        names::kToolkitTree,      names::kTntExplosion,        names::kAmbienceCave};
    for (auto n : names::kBiomeMusic) all.push_back(n);
    for (auto n : names::kBlockHit) all.push_back(n);
    for (auto n : names::kBlockDestroy) all.push_back(n);
    return all;
}

TEST_F(SoundBankTest, EveryNameTheGameQueuesIsAnsweredAndHeard) {
    io::LogCapture capture;
    for (std::string_view name : AllNames()) {
        // Starts are counted over all clips, since the clip that a random player picks is not
        // known beforehand.
        const std::size_t before = heard().Records(audio::AudioVoiceEvent::Started).size();
        EXPECT_TRUE(Play(name)) << name;
        // Handles the queue directly instead of stepping a frame, so no time passes and a new
        // start can be credited to this name.
        AudioController::ProcessAudioEventQueue();
        // The ambience plays already (since the first frame) on its only voice.
        if (name == names::kAmbienceCave) continue;
        EXPECT_GT(heard().Records(audio::AudioVoiceEvent::Started).size(), before) << name;
    }
    // A name without a listener leaves a log record when it is queued, so an empty capture
    // confirms that no name was dropped.
    EXPECT_TRUE(capture.Records().empty());
}

TEST_F(SoundBankTest, EveryNameHasOnePlayerWithItsClipsFromTheTable) {
    GameObject* audio = engine.FindObject("Audio");
    ASSERT_NE(audio, nullptr);
    auto singles = audio->GetComponentsInChildren<AudioComponent>();
    auto simples = audio->GetComponentsInChildren<AudioRandomSimpleComponent>();
    EXPECT_EQ(singles.size() + simples.size(), AllNames().size());
    for (auto* p : singles) EXPECT_TRUE(p->m_audioClip) << p->gameObject().name();
    for (auto* p : simples) {
        // A random player needs at least two clips to have a choice.
        EXPECT_GE(p->m_audioClip.size(), 2u) << p->gameObject().name();
        for (const auto& clip : p->m_audioClip) EXPECT_TRUE(clip);
    }
    for (const auto& entry : scenes::ClipTable::Entries()) EXPECT_GT(entry.length, 0.0f);
}

TEST_F(SoundBankTest, TheRegistryHoldsTheTopGroupsAndTheUpgradeSound) {
    AudioBindingManager& r = Registry();
    EXPECT_EQ(r.MasterVolume->gameObject().name(), "Master");
    EXPECT_EQ(r.MusicVolume->gameObject().name(), "Music");
    EXPECT_EQ(r.SFXVolume->gameObject().name(), "SFX");
    EXPECT_EQ(r.UIVolume->gameObject().name(), "UI");
    EXPECT_EQ(r.AmbientVolume->gameObject().name(), "Ambient");
    EXPECT_EQ(r.EnvironmentVolume->gameObject().name(), "Environment");
    EXPECT_EQ(r.CharacterSoundsVolume->gameObject().name(), "Characters");
    EXPECT_EQ(r.UpgradeBoughtSound->gameObject().name(), names::kUpgradeBought);
}

TEST_F(SoundBankTest, TheAmbienceStartsWithTheTree) {
    Step();
    // Nothing was queued: the one start comes from the fixture's first frame, and the further step
    // must not add another.
    EXPECT_EQ(Starts("amb_cave_loop"), 1u);
}

TEST_F(SoundBankTest, OneMusicTrackAtATime) {
    Play(names::kMusicBasecamp);
    // 120 frames of 1/64 s make 1.875 s, longer than the fade.
    Step(120);
    Play(names::BiomeMusic(0));
    Step(120);  // the fades of 1.5 s are over
    EXPECT_TRUE(heard().IsAudible("music_biome_0"));
    EXPECT_FALSE(heard().IsAudible("music_basecamp"));
    Play(names::BiomeMusic(0));  // again: restarted, not doubled
    Step(120);
    // IsAudible would also be true for two voices of the same track, so the voices are counted.
    std::size_t voices = 0;
    for (const auto& r : heard().Audible()) voices += r.clip == "music_biome_0" ? 1 : 0;
    EXPECT_EQ(voices, 1u);
    // Indexes beyond the tracks are valid and reuse one: 6 gives the same name as 1.
    EXPECT_EQ(names::BiomeMusic(6), names::BiomeMusic(1));
}

TEST_F(SoundBankTest, TheTournamentCheerPlaysAndStopsAgainAndAgain) {
    for (int round = 0; round < 3; ++round) {
        Play(names::kTournamentCheer);
        Step(60);
        EXPECT_TRUE(heard().IsAudible("crowd_cheer_loop")) << round;
        Stop(names::kTournamentCheer);
        // 90 frames are about 1.4 s, which gives the stopped loop time to fall silent before the
        // check and before the next round starts it again.
        Step(90);
        EXPECT_FALSE(heard().IsAudible("crowd_cheer_loop")) << round;
    }
    EXPECT_EQ(Starts("crowd_cheer_loop"), 3u);
}

TEST_F(SoundBankTest, TheSettingsGroupsScaleWhatIsHeard) {
    Play(names::kMusicBasecamp);
    Play(names::kCreatureCheer);
    Step(120);
    // Read once the fade in has ended, because this value is the baseline for the exact
    // comparisons below.
    const float music = GainOf("music_basecamp");
    ASSERT_GT(music, 0.0f);
    ASSERT_GT(GainOf("creature_cheer_loop"), 0.0f);
    Registry().SFXVolume->SetVolume(0.0f);
    Step(4);
    // Both the cheer and the ambience sit below the SFX group and fall to 0 with it, though their
    // voices keep running. The music lies outside it and keeps its exact gain.
    EXPECT_EQ(GainOf("creature_cheer_loop"), 0.0f);
    EXPECT_EQ(GainOf("amb_cave_loop"), 0.0f);
    EXPECT_EQ(GainOf("music_basecamp"), music);
    // SFX goes back to full first, so the silence of the cheer can come only from the character
    // group, while the ambience is heard again.
    Registry().SFXVolume->SetVolume(1.0f);
    Registry().CharacterSoundsVolume->SetVolume(0.0f);
    Step(4);
    EXPECT_EQ(GainOf("creature_cheer_loop"), 0.0f);
    EXPECT_GT(GainOf("amb_cave_loop"), 0.0f);
    Registry().MasterVolume->SetVolume(0.5f);
    Step(4);
    // Group volumes multiply, so a master volume of 0.5 halves the music. Multiplying by 0.5 is
    // exact in binary floating point here, which allows a comparison without a tolerance.
    EXPECT_EQ(GainOf("music_basecamp"), music * 0.5f);
}

TEST_F(SoundBankTest, CharacterSoundsFollowAndStopByTheirCharacter) {
    GameObject& a = GameObject::Create("CreatureA");
    GameObject& b = GameObject::Create("CreatureB");
    Play(names::kCreatureCheer, &a);
    Play(names::kCreatureCheer, &b);
    Step(10);
    // The parent sent with the Stop selects which cheer ends. After 60 frames, about 0.94 s, one
    // of the two voices is left.
    Stop(names::kCreatureCheer, &a);
    Step(60);
    std::size_t cheering = 0;
    for (const auto& r : heard().Audible()) cheering += r.clip == "creature_cheer_loop" ? 1 : 0;
    EXPECT_EQ(cheering, 1u);
}

TEST_F(SoundBankTest, HoldingTheUpgradeButtonRaisesItsPitch) {
    Registry().UpgradeBoughtSound->SetPitch(1.3f);
    Play(names::kUpgradeBought);
    Step();
    for (const auto& r : heard().Audible()) {
        if (r.clip == "ui_upgrade") {
            EXPECT_EQ(r.pitch, 1.3f);
        }
    }
    // Without this check the loop above would pass even if no voice of the clip were playing.
    EXPECT_TRUE(heard().IsAudible("ui_upgrade"));
}

TEST_F(SoundBankTest, TheMusicDuckLowersTheMusic) {
    Play(names::kMusicBasecamp);
    Step(120);
    const float full = GainOf("music_basecamp");
    AudioController::QueueEvent(AudioEvent(std::string(names::kMusicDuck), 1.0f, nullptr));
    // Going from 0 to 1 at 2 per second takes 0.5 s, or 32 frames of 1/64 s, so after 40 frames
    // the parameter has reached its end value.
    Step(40);  // slewed at 2 per second
    EXPECT_EQ(scenes::SoundBank::Mixer()->GetFloat(std::string(names::kMusicDuckParameter)),
              -12.0f);
    // The factor is -12 dB as a linear gain: 10 to the power of -12/20 is about 0.2511886. The
    // tolerance allows for rounding in that conversion.
    EXPECT_NEAR(GainOf("music_basecamp"), full * 0.2511886f, 1e-5f);
}

TEST_F(SoundBankTest, ANewBuildKeepsTheOneController) {
    // The fixture has already built one bank, so this builder runs Build a second time while the
    // first controller still exists.
    engine.Scenes().Register("Main", [](engine::Scene&) { scenes::SoundBank::Build(); });
    engine.Scenes().LoadScene("Main");
    Step(2);
    EXPECT_EQ(engine.FindObjectsOfType<AudioController>().size(), 1u);
    EXPECT_NE(engine.FindObject("Audio"), nullptr);
}

// Leaves the bank unbuilt, so that the first Build happens inside a scene builder and not in the
// fixture's constructor.
class SoundBankSceneTest : public testing::SoundTest {};

TEST_F(SoundBankSceneTest, BuiltByASceneBuilderItKeepsOneControllerAcrossLoads) {
    engine.Scenes().Register("Main", [](engine::Scene&) { scenes::SoundBank::Build(); });
    // The first load creates the controller; the second has to get along with the one kept from
    // the first.
    for (int load = 0; load < 2; ++load) {
        engine.Scenes().LoadScene("Main");
        Step(2);
        const auto controllers = engine.FindObjectsOfType<AudioController>();
        ASSERT_EQ(controllers.size(), 1u) << load;
        EXPECT_EQ(&controllers[0]->gameObject().scene(), &engine.Scenes().dontDestroyOnLoadScene());
        EXPECT_EQ(engine.Scenes().activeScene().rootCount(), 1);  // "Audio" of this load only
        // The recorder keeps its records over both loads, so the click is measured as a rise of
        // one and not as a fixed total.
        const std::size_t before = Starts("ui_click");
        ASSERT_TRUE(Queue(std::string(names::kButtonClick)));
        Step();
        EXPECT_EQ(Starts("ui_click"), before + 1) << load;
    }
}

}  // namespace
}  // namespace delve
