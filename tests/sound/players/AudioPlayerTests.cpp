// Sound players: the voice pool, stealing, stop and pause by parent object, fades, pause-all and
// taking voices back.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/random/RandomScripted.h"
#include "sound/players/AudioRandomSimpleComponent.h"
#include "tests/sound/SoundTestSupport.h"

namespace delve {
namespace {

using audio::AudioCurve;
using audio::AudioVoiceEvent;
using engine::GameObject;
using State = AudioObject::AUDIOSTATE;

class PlayerTest : public testing::SoundTest {
protected:
    // A player of a 1 s clip named "clip" with `voices` voices, initialised (one frame run).
    AudioComponent& Player(int voices, STEALINGBEHAVIOUR rule,
                           std::function<void(AudioComponent&)> more = {}) {
        GameObject& o = Inactive("Player");
        AudioComponent& p = o.AddComponent<AudioComponent>();
        p.m_audioClip = Clip("clip");
        p.m_maxInstances = voices;
        p.m_stealingBehaviour = rule;
        if (more) more(p);
        Wake(o);
        Step();
        return p;
    }
    static int IndexOf(const AudioComponent& p, const std::shared_ptr<AudioObject>& v) {
        for (std::size_t i = 0; i < p.m_instances.size(); ++i) {
            if (p.m_instances[i] == v) return static_cast<int>(i);
        }
        return -1;
    }
    // The voice last started with that parent object (steals reorder the list, so find it).
    static AudioObject& VoiceOf(const AudioComponent& p, const GameObject* parent) {
        AudioObject* found = nullptr;
        for (const auto& v : p.m_instances) {
            if (v->parentObject.Get() != parent || v->initTime == 0.0) continue;
            if (found == nullptr || v->initTime >= found->initTime) found = v.get();
        }
        if (found == nullptr) throw std::logic_error("no such voice");
        return *found;
    }
    // The voice names of the Started records, in order.
    std::vector<std::string> StartedVoices() {
        std::vector<std::string> out;
        for (const auto& r : heard().Records(AudioVoiceEvent::Started)) {
            out.push_back(r.source.substr(r.source.find('/') + 1));
        }
        return out;
    }
};

TEST_F(PlayerTest, InitialisationMakesInactiveVoicesUnderThePlayer) {
    AudioComponent& p = Player(3, STEALINGBEHAVIOUR::JustFail);
    ASSERT_EQ(p.m_instances.size(), 3u);
    EXPECT_TRUE(p.m_initialised);
    EXPECT_EQ(p.m_nextAudioObjectToPlay, p.m_instances[0]);
    for (int n = 1; n <= 3; ++n) {
        const auto& voice = p.m_instances[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(voice->sceneObject->name(), "[AudioSource " + std::to_string(n) + "] ");
        EXPECT_EQ(voice->sceneObject->parent(), &p.gameObject());
        EXPECT_FALSE(voice->sceneObject->activeSelf());
        EXPECT_EQ(voice->audioState, State::Stopped);  // the first pass took them back
    }
}

TEST_F(PlayerTest, APlayerWithoutVoicesNeverPlays) {
    AudioComponent& p = Player(0, STEALINGBEHAVIOUR::StealOldest);
    p.Play(nullptr);
    Step();
    EXPECT_EQ(Starts("clip"), 0u);
}

TEST_F(PlayerTest, JustFailRefusesWhileTheOnlyUsableVoicePlays) {
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::JustFail);
    p.Play(nullptr);
    Step();
    p.Play(nullptr);  // voice 2 was taken back while voice 1 was next: it is never used
    Step();
    EXPECT_EQ(Starts("clip"), 1u);
    Step(70);  // the 1 s clip ends and its voice becomes the next voice again
    EXPECT_EQ(p.m_nextAudioObjectToPlay, p.m_instances[0]);
    p.Play(nullptr);
    EXPECT_EQ(StartedVoices(), (std::vector<std::string>{"[AudioSource 1] ", "[AudioSource 1] "}));
}

TEST_F(PlayerTest, StealOldestTakesNeverPlayedVoicesFirstThenTheOldest) {
    AudioComponent& p = Player(3, STEALINGBEHAVIOUR::StealOldest);
    for (int i = 0; i < 4; ++i) {
        p.Play(nullptr);
        Step();
    }
    EXPECT_EQ(StartedVoices(), (std::vector<std::string>{"[AudioSource 1] ", "[AudioSource 2] ",
                                                         "[AudioSource 3] ", "[AudioSource 1] "}));
    // The cut voice was stopped at once, without fade.
    ASSERT_EQ(heard().Records(AudioVoiceEvent::Stopped).size(), 1u);
    EXPECT_NE(heard().Records(AudioVoiceEvent::Stopped)[0].source.find("[AudioSource 1] "),
              std::string::npos);
}

TEST_F(PlayerTest, StealNewestCutsTheLatestEvenWithAVoiceSittingStopped) {
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::StealNewest);
    p.Play(nullptr);
    Step();
    p.Play(nullptr);
    Step();
    EXPECT_EQ(StartedVoices(), (std::vector<std::string>{"[AudioSource 1] ", "[AudioSource 1] "}));
    EXPECT_EQ(p.m_instances[1]->audioState, State::Stopped);
}

TEST_F(PlayerTest, JustFailIfQuietestCutsTheFarthestOnlyForANearerSound) {
    GameObject& ear = GameObject::Create("Ear");
    ear.AddComponent<audio::AudioListener>();
    GameObject& mid = GameObject::Create("Mid");
    mid.transform().SetPosition({5.0f, 0.0f, 0.0f});
    GameObject& near = GameObject::Create("Near");
    near.transform().SetPosition({3.0f, 0.0f, 0.0f});
    GameObject& farther = GameObject::Create("Farther");
    farther.transform().SetPosition({20.0f, 0.0f, 0.0f});

    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::JustFailIfQuietest);
    ASSERT_TRUE(p.m_audioListener);
    p.Play(&mid);
    Step();  // the voice moves to its parent object
    // Voice 2 sits at the origin, voice 1 at 5: a sound at 20 is farther than both.
    p.Play(&farther);
    EXPECT_EQ(Starts("clip"), 1u);
    EXPECT_EQ(p.m_instances[0]->listenerDistance, 5.0f);
    p.Play(&near);  // 3 < 5: the voice at 5 is cut
    EXPECT_EQ(Starts("clip"), 2u);
    EXPECT_EQ(p.m_instances[0]->parentObject.Get(), &near);
    p.Play(nullptr);  // no parent object: nothing to compare
    EXPECT_EQ(Starts("clip"), 2u);
}

TEST_F(PlayerTest, StopAddressesOnlyTheVoicesOfItsParentObject) {
    GameObject& a = GameObject::Create("A");
    AudioComponent& p = Player(3, STEALINGBEHAVIOUR::StealOldest);
    p.Play(&a);
    p.Play(nullptr);
    Step();
    p.Stop(nullptr);
    Step();
    EXPECT_TRUE(VoiceOf(p, &a).audioSource->isPlaying());
    EXPECT_FALSE(VoiceOf(p, nullptr).audioSource->isPlaying());
    p.Play(nullptr);
    Step();
    p.Stop(&a);
    Step();
    EXPECT_FALSE(VoiceOf(p, &a).audioSource->isPlaying());
    EXPECT_TRUE(VoiceOf(p, nullptr).audioSource->isPlaying());
}

TEST_F(PlayerTest, AVoiceWhoseParentObjectIsGoneCountsAsParentless) {
    GameObject& a = GameObject::Create("A");
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::StealOldest);
    p.Play(&a);
    Step();
    engine::Object::Destroy(a);
    Step();
    p.Stop(nullptr);
    EXPECT_FALSE(p.m_instances[0]->audioSource->isPlaying());
}

TEST_F(PlayerTest, VoicesFollowTheirParentObjectAndStayWhereItWasLast) {
    GameObject& a = GameObject::Create("A");
    a.transform().SetPosition({2.0f, 1.0f, 0.0f});
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::StealOldest);
    p.Play(&a);
    Step();
    const GameObject& voice = *p.m_instances[0]->sceneObject;
    EXPECT_EQ(voice.transform().position(), (engine::Vector3{2.0f, 1.0f, 0.0f}));
    a.transform().SetPosition({4.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(voice.transform().position(), (engine::Vector3{4.0f, 0.0f, 0.0f}));
    engine::Object::Destroy(a);
    Step(2);
    EXPECT_EQ(voice.transform().position(), (engine::Vector3{4.0f, 0.0f, 0.0f}));
}

// A voice that follows an object skips placing itself while nothing that placing depends on has
// changed; after each change it must sit exactly where a fresh placement puts it.
TEST_F(PlayerTest, AFollowingVoiceIsPlacedAfreshAfterEveryChangeItDependsOn) {
    GameObject& rig = GameObject::Create("Rig");
    GameObject& a = GameObject::Create("A");
    a.transform().SetPosition({2.0f, 1.0f, 0.0f});
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::StealOldest,
                               [](AudioComponent& c) { c.m_audioClip = Clip("clip", 100.0f); });
    GameObject& player = p.gameObject();
    player.SetParent(&rig, false);
    p.Play(&a);
    GameObject& voice = *p.m_instances[0]->sceneObject;

    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the followed object moves",
         [&] {
             a.transform().SetPosition({4.0f, -1.5f, 0.25f});
         }},
        {"the player moves",
         [&] {
             player.transform().SetLocalPosition({0.3f, 0.7f, 0.0f});
         }},
        {"the player turns",
         [&] {
             player.transform().SetLocalEulerAngles({0.0f, 0.0f, 33.0f});
         }},
        {"the player is scaled",
         [&] {
             player.transform().SetLocalScale({2.0f, 0.5f, 1.0f});
         }},
        {"the rig above the player moves",
         [&] {
             rig.transform().SetPosition({-7.0f, 3.0f, 1.0f});
         }},
        {"the voice is moved by someone else",
         [&] {
             voice.transform().SetLocalPosition({9.0f, 9.0f, 9.0f});
         }},
        {"the player moves to another rig",
         [&] {
             GameObject& other = GameObject::Create("Other rig");
             other.transform().SetPosition({1.0f, 2.0f, 3.0f});
             player.SetParent(&other, false);
         }},
        {"the followed object moves back",
         [&] {
             a.transform().SetPosition({2.0f, 1.0f, 0.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        Step();
        ASSERT_TRUE(p.m_instances[0]->audioSource->isPlaying());
        const engine::Vector3 local =
            player.transform().InverseTransformPoint(a.transform().position());
        const engine::Vector3 got = voice.transform().localPosition();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.x), std::bit_cast<std::uint32_t>(local.x));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.y), std::bit_cast<std::uint32_t>(local.y));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.z), std::bit_cast<std::uint32_t>(local.z));
        EXPECT_NEAR(
            engine::Vector3::Distance(voice.transform().position(), a.transform().position()), 0.0f,
            1e-4f);
    }
}

TEST_F(PlayerTest, VolumeAndPitchCombineTargetParentAndUserFactors) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::StealOldest, [](AudioComponent& c) {
        c.m_volume = 0.8f;
        c.m_pitch = 2.5f;
    });
    p.m_parentVolume = 0.5f;
    p.SetVolume(0.5f);
    p.SetPitch(1.3f);
    p.Play(nullptr);
    EXPECT_EQ(p.m_instances[0]->audioSource->volume(), 0.2f);  // handed at play
    Step();
    const audio::AudioSource& source = *p.m_instances[0]->audioSource;
    EXPECT_EQ(source.volume(), 0.2f);
    EXPECT_EQ(source.pitch(), 3.0f);  // 2.5 x 1.3 capped
    p.SetPitch(1.0f);
    Step();
    EXPECT_EQ(source.pitch(), 2.5f);
}

TEST_F(PlayerTest, SetVolumeLeavesVoicesThatFollowAParentObject) {
    GameObject& a = GameObject::Create("A");
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::StealOldest);
    p.Play(&a);
    p.Play(nullptr);
    p.SetVolume(0.25f);
    Step();
    EXPECT_EQ(VoiceOf(p, &a).audioSource->volume(), 1.0f);
    EXPECT_EQ(VoiceOf(p, nullptr).audioSource->volume(), 0.25f);
}

TEST_F(PlayerTest, ARandomPanStaysWhileTheVoiceHasNoParentObject) {
    GameObject& a = GameObject::Create("A");
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::StealOldest, [](AudioComponent& c) {
        c.m_positioning->randomisePanStereo = true;
        c.m_positioning->minRandomPan = -0.5f;
        c.m_positioning->maxRandomPan = -0.5f;
        c.m_positioning->panStereo = 0.25f;
    });
    p.Play(nullptr);
    p.Play(&a);
    Step();
    EXPECT_EQ(VoiceOf(p, nullptr).audioSource->panStereo(), -0.5f);
    EXPECT_EQ(VoiceOf(p, &a).audioSource->panStereo(), 0.25f);
}

TEST_F(PlayerTest, AClipThatEndsGivesItsVoiceBack) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail);
    p.Play(nullptr);
    Step(63);
    EXPECT_EQ(p.m_instances[0]->audioState, State::Playing);
    EXPECT_FALSE(p.m_nextAudioObjectToPlay);
    Step(2);  // 64/64 s: the clip ended in the audio phase, the voice comes back in the next pass
    EXPECT_EQ(heard().Records(AudioVoiceEvent::Ended).size(), 1u);
    EXPECT_EQ(p.m_instances[0]->audioState, State::Stopped);
    EXPECT_FALSE(p.m_instances[0]->sceneObject->activeSelf());
    EXPECT_EQ(p.m_nextAudioObjectToPlay, p.m_instances[0]);
}

TEST_F(PlayerTest, FadeInFollowsItsCurveThenPlays) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) {
        c.m_fadeInTime = 0.25f;
        c.m_fadeInCurve = AudioCurve::Linear(0.0f, 0.0f, 0.25f, 1.0f);
    });
    p.Play(nullptr);
    AudioObject& voice = *p.m_instances[0];
    EXPECT_EQ(voice.audioState, State::FadeIn);
    EXPECT_EQ(voice.audioSource->volume(), 0.0f);
    // Pass k evaluates the curve at (k - 1) / 64 s.
    Step(9);
    EXPECT_EQ(voice.audioSource->volume(), 0.5f);
    EXPECT_EQ(voice.audioState, State::FadeIn);
    Step(8);
    EXPECT_EQ(voice.audioSource->volume(), 1.0f);
    EXPECT_EQ(voice.audioState, State::FadeIn);
    Step();
    EXPECT_EQ(voice.audioState, State::Playing);
    EXPECT_EQ(voice.currentTimeFading, 0.0f);
    // What was heard rose frame by frame.
    float last = -1.0f;
    for (const auto& r : heard().Records(AudioVoiceEvent::Changed)) {
        EXPECT_GE(r.gain, last);
        last = r.gain;
    }
    EXPECT_EQ(last, 1.0f);
}

TEST_F(PlayerTest, AFadeInCurveThatNeverReachesOneKeepsFading) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) {
        c.m_fadeInTime = 1.0f;
        c.m_fadeInCurve = AudioCurve::Linear(0.0f, 0.0f, 0.5f, 0.5f);
        c.m_settings.loop = true;
    });
    p.Play(nullptr);
    Step(200);
    EXPECT_EQ(p.m_instances[0]->audioState, State::FadeIn);
    EXPECT_EQ(p.m_instances[0]->audioSource->volume(), 0.5f);
}

TEST_F(PlayerTest, FadeOutEndsInSilenceThenStopsAndGivesTheVoiceBack) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) {
        c.m_fadeOutTime = 0.25f;
        c.m_fadeOutCurve = AudioCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f);
        c.m_settings.loop = true;
    });
    p.Play(nullptr);
    Step();
    p.Stop(nullptr);
    AudioObject& voice = *p.m_instances[0];
    EXPECT_EQ(voice.audioState, State::FadeOut);
    Step(9);
    EXPECT_EQ(voice.audioSource->volume(), 0.5f);
    EXPECT_TRUE(voice.audioSource->isPlaying());
    Step(8);
    EXPECT_EQ(voice.audioSource->volume(), 0.0f);
    EXPECT_TRUE(voice.audioSource->isPlaying());
    Step();
    EXPECT_FALSE(voice.audioSource->isPlaying());
    EXPECT_EQ(voice.audioState, State::Stopped);
    EXPECT_EQ(p.m_nextAudioObjectToPlay, p.m_instances[0]);
    EXPECT_EQ(heard().Records(AudioVoiceEvent::Stopped).size(), 1u);
}

TEST_F(PlayerTest, APausedVoiceIgnoresStopAndIsNotTakenBack) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail);
    p.Play(nullptr);
    Step();
    p.Pause(nullptr);
    p.Stop(nullptr);
    Step(100);
    EXPECT_EQ(p.m_instances[0]->audioState, State::Paused);
    EXPECT_TRUE(p.m_instances[0]->audioSource->isPaused());
    EXPECT_FALSE(p.m_nextAudioObjectToPlay);
}

TEST_F(PlayerTest, PauseAllWithNothingPlayingChangesNothing) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail);
    p.PauseAll();
    EXPECT_FALSE(p.m_paused);
    p.Play(nullptr);
    Step();
    p.PauseAll();  // this one pauses
    EXPECT_TRUE(p.m_paused);
    EXPECT_EQ(p.m_instances[0]->audioState, State::Paused);
}

TEST_F(PlayerTest, PauseAllPausesThenResumesWhereItWas) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail);
    p.Play(nullptr);
    Step(16);
    p.PauseAll();
    Step(16);
    const double position = p.m_instances[0]->audioSource->timeAsDouble();
    p.PauseAll();
    EXPECT_EQ(p.m_instances[0]->audioState, State::Playing);
    EXPECT_EQ(p.m_instances[0]->audioSource->timeAsDouble(), position);
    EXPECT_EQ(heard().Records(AudioVoiceEvent::Resumed).size(), 1u);
    // The resume ends the pause-all.
    EXPECT_FALSE(p.m_paused);
    EXPECT_FALSE(p.m_instances[0]->windowFocusPause);
}

// Once resumed, a later pause-all pauses again; the voice it paused long ago, which has ended
// since, is not started again.
TEST_F(PlayerTest, APauseAllAfterAResumePausesAndLeavesVoicesThatEndedSince) {
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::StealOldest);
    p.Play(nullptr);
    Step();
    p.PauseAll();
    p.PauseAll();
    Step(70);  // voice 1 ends
    p.Play(nullptr);
    Step();
    const std::size_t starts = Starts("clip");
    p.PauseAll();
    EXPECT_EQ(Starts("clip"), starts);
    EXPECT_TRUE(p.m_paused);
    EXPECT_FALSE(heard().IsAudible("clip"));
}

TEST_F(PlayerTest, AResumeLeavesAPausedVoiceThatANewPlayHasTakenMeanwhile) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::StealOldest);
    p.Play(nullptr);
    Step();
    p.PauseAll();
    p.Play(nullptr);  // steals the paused voice and starts it anew
    Step(8);
    const double position = p.m_instances[0]->audioSource->timeAsDouble();
    p.PauseAll();  // resume: that voice is not restarted
    EXPECT_EQ(Starts("clip"), 2u);
    EXPECT_EQ(p.m_instances[0]->audioSource->timeAsDouble(), position);
}

// A looping voice stopped without fade comes back to the pool, so a player that may not steal
// plays again.
TEST_F(PlayerTest, ALoopingVoiceStoppedAtOnceComesBack) {
    AudioComponent& p =
        Player(1, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) { c.m_settings.loop = true; });
    p.Play(nullptr);
    Step(200);  // it loops past its length
    EXPECT_TRUE(p.m_instances[0]->audioSource->isPlaying());
    p.StopAll();
    Step();
    EXPECT_EQ(p.m_instances[0]->audioState, State::Stopped);
    EXPECT_EQ(p.m_nextAudioObjectToPlay, p.m_instances[0]);
    p.Play(nullptr);
    EXPECT_EQ(Starts("clip"), 2u);
}

TEST_F(PlayerTest, ALoopingVoiceThatNeverPlayedKeepsWaiting) {
    AudioComponent& p =
        Player(2, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) { c.m_settings.loop = true; });
    EXPECT_EQ(p.m_instances[1]->audioState, State::Waiting);

    GameObject& o = Inactive("Simple");
    auto& simple = o.AddComponent<AudioRandomSimpleComponent>();
    simple.m_audioClip = {Clip("a")};
    simple.m_maxInstances = 2;
    simple.m_settings.loop = true;
    Wake(o);
    Step();
    EXPECT_EQ(simple.m_instances[1]->audioState, State::Stopped);
}

// Waiting voices of a looping player follow what the player hands them, also while it rests.
TEST_F(PlayerTest, WaitingLoopingVoicesFollowPitchAndPanWhileThePlayerRests) {
    AudioComponent& p =
        Player(2, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) { c.m_settings.loop = true; });
    Step(5);
    const audio::AudioSource& waiting = *p.m_instances[1]->audioSource;
    ASSERT_EQ(p.m_instances[1]->audioState, State::Waiting);
    EXPECT_EQ(waiting.pitch(), 1.0f);
    p.m_parentPitch = 0.5f;
    Step();
    EXPECT_EQ(waiting.pitch(), 0.5f);
    p.m_positioning->panStereo = -0.75f;
    Step();
    EXPECT_EQ(waiting.panStereo(), -0.75f);
    p.SetPitch(2.0f);
    Step();
    EXPECT_EQ(waiting.pitch(), 1.0f);
    // The first play starts at the pitch the voice was handed.
    p.Play(nullptr);
    EXPECT_EQ(heard().Records(AudioVoiceEvent::Started).at(0).pitch, 1.0f);
}

// A voice that plays on without a parent object leaves its player resting; each change of what
// the pass would give it, and the end of its sound, still reaches it in the next frame.
TEST_F(PlayerTest, AVoicePlayingOnFollowsEveryChangeWhileThePlayerRests) {
    struct Case {
        const char* what;
        std::function<void(AudioComponent&)> change;
        std::function<void(const AudioObject&)> check;
    };
    const std::vector<Case> cases = {
        {"parent volume", [](AudioComponent& p) { p.m_parentVolume = 0.5f; },
         [](const AudioObject& v) { EXPECT_EQ(v.audioSource->volume(), 0.4f); }},
        {"parent pitch", [](AudioComponent& p) { p.m_parentPitch = 0.5f; },
         [](const AudioObject& v) { EXPECT_EQ(v.audioSource->pitch(), 0.5f); }},
        {"pan", [](AudioComponent& p) { p.m_positioning->panStereo = -0.25f; },
         [](const AudioObject& v) { EXPECT_EQ(v.audioSource->panStereo(), -0.25f); }},
        {"stop all", [](AudioComponent& p) { p.StopAll(); },
         [](const AudioObject& v) { EXPECT_EQ(v.audioState, State::Stopped); }},
        {"voice object off",
         [](AudioComponent& p) { p.m_instances[0]->sceneObject->SetActive(false); },
         [](const AudioObject& v) { EXPECT_EQ(v.audioState, State::Stopped); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& a) {
            a.m_volume = 0.8f;
            a.m_settings.loop = true;
        });
        p.Play(nullptr);
        Step(3);
        const AudioObject& voice = *p.m_instances[0];
        ASSERT_EQ(voice.audioState, State::Playing);
        ASSERT_EQ(voice.audioSource->volume(), 0.8f);
        c.change(p);
        Step();
        c.check(voice);
        if (voice.audioState == State::Stopped) {
            EXPECT_EQ(p.m_nextAudioObjectToPlay.get(), &voice);
        }
        engine::Object::DestroyImmediate(p.gameObject());
    }
}

// A fade-in whose curve overshoots leaves the voice above its level on the frame it turns to
// playing; the pass after that brings it down, even though nothing changed in between.
TEST_F(PlayerTest, AFadeInThatOvershootsSettlesOnTheLevelOnceItPlays) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) {
        c.m_volume = 0.25f;
        c.m_fadeInTime = 0.25f;
        c.m_fadeInCurve = AudioCurve::Linear(0.0f, 0.0f, 0.25f, 1.5f);
        c.m_settings.loop = true;
    });
    p.Play(nullptr);
    const AudioObject& voice = *p.m_instances[0];
    Step(12);  // the pass at 11/64 s reaches 1.03125 of the level
    EXPECT_GT(voice.audioSource->volume(), 0.25f);
    Step(10);
    EXPECT_EQ(voice.audioState, State::Playing);
    EXPECT_EQ(voice.audioSource->volume(), 0.25f);
}

TEST_F(PlayerTest, PlayOnInitPlaysOnceWithoutParent) {
    Player(1, STEALINGBEHAVIOUR::JustFail,
           [](AudioComponent& c) { c.m_settings.playOnInit = true; });
    EXPECT_EQ(Starts("clip"), 1u);
}

TEST_F(PlayerTest, SettingsReachEveryVoiceSource) {
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) {
        c.m_priority = 7;
        c.m_settings.mute = true;
        c.m_settings.loop = true;
        c.m_positioning->spatialBlend = 0.25f;
        c.m_positioning->maxDistance = 40.0f;
        c.m_positioning->volumeRolloff = AudioObjectPositioning::VOLUMEROLLOFF::LinearRolloff;
    });
    for (const auto& v : p.m_instances) {
        const audio::AudioSource& s = *v->audioSource;
        EXPECT_EQ(s.priority(), 7);
        EXPECT_TRUE(s.mute());
        EXPECT_TRUE(s.loop());
        EXPECT_EQ(s.spatialBlend(), 0.25f);
        EXPECT_EQ(s.maxDistance(), 40.0f);
        EXPECT_EQ(s.rolloffMode(), audio::AudioRolloffMode::Linear);
    }
}

TEST_F(PlayerTest, RandomSimplePicksAClipPerPlay) {
    engine::RandomScripted script;
    engine::RandomScope scope(script);
    GameObject& o = Inactive("Simple");
    auto& simple = o.AddComponent<AudioRandomSimpleComponent>();
    simple.m_audioClip = {Clip("a"), Clip("b"), Clip("c")};
    simple.m_maxInstances = 3;
    simple.m_stealingBehaviour = STEALINGBEHAVIOUR::StealOldest;
    Wake(o);
    Step();
    script.PushInt(2);
    simple.Play(nullptr);
    script.PushInt(0);
    simple.Play(nullptr);
    EXPECT_EQ(Starts("c"), 1u);
    EXPECT_EQ(Starts("a"), 1u);
    ASSERT_EQ(script.IntRanges().size(), 2u);
    EXPECT_EQ(script.IntRanges()[0].maxExclusive, 3);
}

TEST_F(PlayerTest, ADestroyedVoiceObjectMakesNoSoundAndStaysNext) {
    AudioComponent& p = Player(1, STEALINGBEHAVIOUR::JustFail);
    engine::Object::DestroyImmediate(*p.m_instances[0]->sceneObject);
    p.Play(nullptr);
    EXPECT_EQ(Starts("clip"), 0u);
    EXPECT_EQ(p.m_nextAudioObjectToPlay, p.m_instances[0]);
    Step();  // the pass copes with the missing voice
}

// Once every voice is back the player has nothing to do each frame; each request wakes it.
TEST_F(PlayerTest, APlayerWhoseVoicesAreAllBackWakesForTheNextRequest) {
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::JustFail, [](AudioComponent& c) {
        c.m_fadeInTime = 0.25f;
        c.m_fadeInCurve = AudioCurve::Linear(0.0f, 0.0f, 0.25f, 1.0f);
        c.m_fadeOutTime = 0.25f;
        c.m_fadeOutCurve = AudioCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f);
    });
    for (const auto& v : p.m_instances) ASSERT_EQ(v->audioState, State::Stopped);
    Step(10);

    // A play fades in frame by frame.
    p.m_parentPitch = 1.5f;
    p.Play(nullptr);
    AudioObject& voice = *p.m_instances[0];
    Step(9);
    EXPECT_EQ(voice.audioSource->volume(), 0.5f);
    EXPECT_EQ(voice.audioSource->pitch(), 1.5f);
    Step(9);
    EXPECT_EQ(voice.audioState, State::Playing);

    // A stop fades out and gives the voice back.
    p.Stop(nullptr);
    Step(20);
    EXPECT_EQ(voice.audioState, State::Stopped);
    EXPECT_FALSE(voice.sceneObject->activeSelf());
    EXPECT_EQ(p.m_nextAudioObjectToPlay.get(), &voice);
    EXPECT_EQ(Starts("clip"), 1u);

    // And it plays again.
    p.Play(nullptr);
    Step();
    EXPECT_EQ(Starts("clip"), 2u);
    EXPECT_EQ(voice.audioState, State::FadeIn);
}

// With every voice back the player leaves the engine's Update pass; a play brings it back, and
// once that sound has ended and its voice is back it leaves again.
TEST_F(PlayerTest, APlayerWithEveryVoiceBackSitsOutTheUpdatePassUntilARequest) {
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::JustFail);
    EXPECT_TRUE(p.updatePaused());
    p.Play(nullptr);
    EXPECT_FALSE(p.updatePaused());
    Step(66);
    EXPECT_EQ(p.m_instances[0]->audioState, State::Stopped);
    EXPECT_TRUE(p.updatePaused());
    p.SetPitch(2.0f);
    p.Play(nullptr);
    Step();
    EXPECT_FALSE(p.updatePaused());
    EXPECT_EQ(p.m_instances[0]->audioSource->pitch(), 2.0f);
}

// Something on a voice's object that plays the player again when the voice is taken back: the
// play steals (and so reorders the voice list) in the middle of the frame pass.
class ReplayOnDisable : public engine::Behaviour {
public:
    explicit ReplayOnDisable(AudioComponent* player) : m_player(player) {}
    int replays = 0;

protected:
    void OnDisable() override {
        if (replays++ == 0) m_player->Play(nullptr);
    }

private:
    AudioComponent* m_player;
};

TEST_F(PlayerTest, APlayStartedByAVoiceTakenBackDuringThePassIsSafe) {
    AudioComponent& p = Player(2, STEALINGBEHAVIOUR::StealOldest);
    p.Play(nullptr);
    p.Play(nullptr);
    ASSERT_EQ(Starts("clip"), 2u);
    GameObject& first = *VoiceOf(p, nullptr).sceneObject;
    auto& hook = first.AddComponent<ReplayOnDisable>(&p);
    Step(66);  // both clips end; the first voice taken back plays again at once
    EXPECT_EQ(hook.replays, 1);
    EXPECT_EQ(Starts("clip"), 3u);
    int playing = 0;
    for (const auto& v : p.m_instances) {
        playing += v->audioState == State::Playing ? 1 : 0;
        EXPECT_EQ(v->sceneObject->activeSelf(), v->audioState != State::Stopped);
    }
    EXPECT_EQ(playing, 1);
}

}  // namespace
}  // namespace delve
