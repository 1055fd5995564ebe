// The mixer's groups and exposed parameters, the clip library and the headless recorder.
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioClips.h"
#include "platform/audio/HeadlessAudioOutput.h"

namespace delve::audio {
namespace {

TEST(AudioMixerTests, ExposedParametersAreSetAndReadByName) {
    AudioMixer mixer("m");
    EXPECT_TRUE(mixer.ExposeParameter("Cutoff", 5000.0f));
    EXPECT_FALSE(mixer.ExposeParameter("Cutoff", 1.0f));
    EXPECT_FALSE(mixer.ExposeParameter("", 1.0f));
    EXPECT_EQ(mixer.GetFloat("Cutoff"), 5000.0f);
    EXPECT_TRUE(mixer.SetFloat("Cutoff", 800.0f));
    EXPECT_EQ(mixer.GetFloat("Cutoff"), 800.0f);
    EXPECT_FALSE(mixer.SetFloat("Cutoff", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(mixer.GetFloat("Cutoff"), 800.0f);
    EXPECT_FALSE(mixer.SetFloat("Missing", 1.0f));
    EXPECT_FALSE(mixer.GetFloat("Missing"));
    EXPECT_EQ(mixer.ExposedParameters(), std::vector<std::string>{"Cutoff"});
}

TEST(AudioMixerTests, GroupVolumesMultiplyDownTheTree) {
    AudioMixer mixer("m");
    auto sfx = mixer.CreateGroup("SFX");
    auto ui = mixer.CreateGroup("UI", sfx);
    EXPECT_EQ(mixer.FindGroup("UI"), ui);
    EXPECT_EQ(ui->parent(), sfx);
    EXPECT_EQ(sfx->parent(), mixer.master());
    EXPECT_TRUE(mixer.ExposeGroupVolume("SfxDb", sfx));
    EXPECT_FALSE(
        mixer.ExposeGroupVolume("Foreign", std::make_shared<AudioMixerGroup>("x", nullptr)));
    mixer.SetFloat("SfxDb", -20.0f);
    ui->SetVolumeDb(-20.0f);
    EXPECT_NEAR(ui->effectiveGain(), 0.01f, 1e-7f);
    mixer.SetFloat("SfxDb", -200.0f);  // clamped to silence
    EXPECT_EQ(mixer.GetFloat("SfxDb"), AudioMixerGroup::kMinVolumeDb);
    EXPECT_EQ(ui->effectiveGain(), 0.0f);
}

TEST(AudioClipsTests, ClipsAreRegisteredOnceByName) {
    AudioClips::Clear();
    auto a = AudioClips::Register("a", 1.5f);
    EXPECT_EQ(AudioClips::Register("a", 1.5f), a);
    EXPECT_EQ(AudioClips::Find("a"), a);
    EXPECT_EQ(a->length(), 1.5f);
    auto replaced = AudioClips::Register("a", 2.0f);
    EXPECT_NE(replaced, a);
    EXPECT_EQ(AudioClips::Find("a")->length(), 2.0f);
    EXPECT_EQ(AudioClips::Register("", 1.0f), nullptr);
    EXPECT_EQ(AudioClips::Register("bad", -3.0f)->length(), 0.0f);
    EXPECT_EQ(AudioClips::Find("none"), nullptr);
    EXPECT_EQ(AudioClips::Count(), 2u);
    AudioClips::Clear();
}

TEST(HeadlessAudioOutputTests, KeepsTheLatestRecordsAndWhatIsAudible) {
    HeadlessAudioOutput out(2);
    AudioVoiceState a;
    a.sourceId = 1;
    a.clip = std::make_shared<const AudioClip>("a", 1.0f);
    AudioVoiceState b = a;
    b.sourceId = 2;
    out.OnVoiceEvent(AudioVoiceEvent::Started, a, 0.0, 1);
    out.OnVoiceEvent(AudioVoiceEvent::Started, b, 0.0, 1);
    out.OnVoiceEvent(AudioVoiceEvent::Paused, a, 0.5, 2);
    ASSERT_EQ(out.Records().size(), 2u);
    EXPECT_EQ(out.dropped(), 1u);
    EXPECT_EQ(out.Records().front().sourceId, 2);
    ASSERT_EQ(out.Audible().size(), 1u);
    EXPECT_EQ(out.Audible()[0].sourceId, 2);
    out.OnVoiceEvent(AudioVoiceEvent::Seeked, a, 0.6, 3);  // paused: stays silent
    EXPECT_EQ(out.Audible().size(), 1u);
    EXPECT_TRUE(out.IsAudible("a"));
    out.OnVoiceEvent(AudioVoiceEvent::Ended, b, 1.0, 4);
    EXPECT_FALSE(out.IsAudible("a"));
    out.Clear();
    EXPECT_TRUE(out.Records().empty());
}

}  // namespace
}  // namespace delve::audio
