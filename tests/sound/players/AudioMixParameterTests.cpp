// Mixer parameters following event values, at once or slewed.
#include "sound/players/AudioMixParameter.h"

#include <gtest/gtest.h>

#include "tests/sound/SoundTestSupport.h"

namespace delve {
namespace {

using Mode = AudioMixParameter::AUDIOPARAMMODE;

class MixParameterTest : public testing::SoundTest {
protected:
    MixParameterTest() : mixer(std::make_shared<audio::AudioMixer>("m")) {
        mixer->ExposeParameter("Level", 0.0f);
        mixer->ExposeParameter("Double", 0.0f);
    }
    // All fields are set before Wake. The two curves map the same event value to different ranges,
    // so 1 sets Level to 1 and Double to 2.
    AudioMixParameter& Parameter(Mode mode, float rate, float start = 0.0f) {
        engine::GameObject& o = Inactive("Param");
        auto& p = o.AddComponent<AudioMixParameter>();
        p.audioMixer = mixer;
        p.m_audioEventName = "Intensity";
        p.m_defaultValue = start;
        p.m_interpolationMode = mode;
        p.m_interpolationRate = rate;
        p.audioMixCurves.push_back({audio::AudioCurve::Linear(0, 0, 1, 1), "Level"});
        p.audioMixCurves.push_back({audio::AudioCurve::Linear(0, 0, 1, 2), "Double"});
        Wake(o);
        return p;
    }
    // value() throws if the parameter is not exposed, so a wrong name fails the test instead of
    // reading as 0.
    float Level() const { return mixer->GetFloat("Level").value(); }
    static void Send(float value) {
        // Triggered directly instead of queued, so the value has arrived before the next Step.
        AudioController::TriggerEvent(AudioEvent("Intensity", value, nullptr));
    }

    std::shared_ptr<audio::AudioMixer> mixer;
};

TEST_F(MixParameterTest, SlewReachesItsTargetAtTheSetRate) {
    AudioMixParameter& p = Parameter(Mode::Slew, 2.0f);
    Send(1.0f);
    Step(31);  // 2 per second: 0.5 s, 32 frames of 1/64 s
    EXPECT_LT(Level(), 1.0f);
    // Each frame moves by 2 / 64 = 1 / 32, which floats hold exactly, so the comparison can be
    // exact.
    EXPECT_EQ(Level(), 31.0f / 32.0f);
    Step();
    EXPECT_EQ(Level(), 1.0f);
    EXPECT_EQ(mixer->GetFloat("Double"), 2.0f);
    // A new value turns it around.
    Send(0.25f);
    Step();
    EXPECT_EQ(p.m_currentValue, 1.0f - 1.0f / 32.0f);
    // From 1 to 0.25 takes 24 frames at this rate; the spare ones show that it stays on its
    // target.
    Step(40);
    EXPECT_EQ(Level(), 0.25f);
}

TEST_F(MixParameterTest, WithoutSlewTheValueAppliesAtOnce) {
    AudioMixParameter& p = Parameter(Mode::None, 0.0f, 0.5f);
    Step();
    EXPECT_EQ(Level(), 0.5f);  // from its first frame, starting from the default
    Send(0.75f);
    Step();
    EXPECT_EQ(Level(), 0.75f);
    EXPECT_EQ(p.m_currentValue, 0.5f);  // left alone
}

TEST_F(MixParameterTest, AnEventWithoutValueSetsOne) {
    Parameter(Mode::None, 0.0f);
    // This form of the event carries the value 1, so the curve yields 1.
    AudioController::TriggerEvent(AudioEvent("Intensity", AUDIOEVENTACTION::Play));
    Step();
    EXPECT_EQ(Level(), 1.0f);
}

TEST_F(MixParameterTest, TheParametersAreSetEveryFrame) {
    Parameter(Mode::None, 0.0f, 0.5f);
    Step();
    // A write from elsewhere lasts only until the next frame sets the parameter again from the
    // curve.
    mixer->SetFloat("Level", 0.1f);
    Step();
    EXPECT_EQ(Level(), 0.5f);
}

TEST_F(MixParameterTest, AnUnknownParameterOrModeChangesNothing) {
    AudioMixParameter& p = Parameter(Mode::None, 0.0f, 0.5f);
    p.audioMixCurves.push_back({audio::AudioCurve::Linear(0, 0, 1, 1), "Missing"});
    Step();
    // The unknown name is skipped without being created, and the curves before it still apply.
    EXPECT_FALSE(mixer->GetFloat("Missing"));
    EXPECT_EQ(Level(), 0.5f);
    // With a mode outside the enum nothing is written, so 0.9 never reaches the mixer.
    p.m_interpolationMode = static_cast<Mode>(7);
    Send(0.9f);
    Step();
    EXPECT_EQ(Level(), 0.5f);
}

TEST_F(MixParameterTest, AGroupVolumeParameterShapesWhatIsHeard) {
    auto bus = mixer->CreateGroup("Music");
    mixer->ExposeGroupVolume("MusicDb", bus);
    AudioMixParameter& p = Parameter(Mode::None, 0.0f);
    // Replaces both default curves: 0 gives 0 dB, which is gain 1, and 1 gives -80 dB.
    p.audioMixCurves = {{audio::AudioCurve::Linear(0, 0, 1, -80), "MusicDb"}};
    AudioComponent& player = MakeSound("Song", [&](AudioComponent& c) {
        c.m_output = bus;
        c.m_settings.loop = true;
    });
    Step();
    player.Play(nullptr);
    Step();
    EXPECT_EQ(heard().Audible().at(0).gain, 1.0f);
    Send(1.0f);
    Step();
    // By the usual formula -80 dB would be 0.0001; here it must count as exactly silent.
    EXPECT_EQ(heard().Audible().at(0).gain, 0.0f);
}

}  // namespace
}  // namespace delve
