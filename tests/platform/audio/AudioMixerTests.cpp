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
    // A name can be exposed once; the refused call leaves the value at 5000.
    EXPECT_FALSE(mixer.ExposeParameter("Cutoff", 1.0f));
    EXPECT_FALSE(mixer.ExposeParameter("", 1.0f));
    EXPECT_EQ(mixer.GetFloat("Cutoff"), 5000.0f);
    EXPECT_TRUE(mixer.SetFloat("Cutoff", 800.0f));
    EXPECT_EQ(mixer.GetFloat("Cutoff"), 800.0f);
    // Values that are not finite are refused and the earlier one stays.
    EXPECT_FALSE(mixer.SetFloat("Cutoff", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(mixer.GetFloat("Cutoff"), 800.0f);
    EXPECT_FALSE(mixer.SetFloat("Missing", 1.0f));
    // The result is empty for an unknown name, so a missing parameter differs from one set to
    // zero.
    EXPECT_FALSE(mixer.GetFloat("Missing"));
    EXPECT_EQ(mixer.ExposedParameters(), std::vector<std::string>{"Cutoff"});
}

TEST(AudioMixerTests, GroupVolumesMultiplyDownTheTree) {
    AudioMixer mixer("m");
    auto sfx = mixer.CreateGroup("SFX");
    auto ui = mixer.CreateGroup("UI", sfx);
    EXPECT_EQ(mixer.FindGroup("UI"), ui);
    EXPECT_EQ(ui->parent(), sfx);
    // A group created without a parent hangs below the master group.
    EXPECT_EQ(sfx->parent(), mixer.master());
    EXPECT_TRUE(mixer.ExposeGroupVolume("SfxDb", sfx));
    // This group was not created by the mixer, so the mixer refuses to expose its volume.
    EXPECT_FALSE(
        mixer.ExposeGroupVolume("Foreign", std::make_shared<AudioMixerGroup>("x", nullptr)));
    mixer.SetFloat("SfxDb", -20.0f);
    ui->SetVolumeDb(-20.0f);
    // -20 dB is a gain of 10^(-20/20) = 0.1, and two such groups in line give 0.1 * 0.1 = 0.01.
    EXPECT_NEAR(ui->effectiveGain(), 0.01f, 1e-7f);
    mixer.SetFloat("SfxDb", -200.0f);  // clamped to silence
    // The parameter reads back the clamped volume of the group, not the -200 that was passed in.
    EXPECT_EQ(mixer.GetFloat("SfxDb"), AudioMixerGroup::kMinVolumeDb);
    EXPECT_EQ(ui->effectiveGain(), 0.0f);
}

// A group's gain is kept from its volume: after every setting it is the gain of the clamped
// volume, to the bit, alone and through the groups above it.
TEST(AudioMixerTests, AGroupsGainFollowsEveryVolumeSetting) {
    AudioMixer mixer("m");
    auto bus = mixer.CreateGroup("Bus");
    auto leaf = mixer.CreateGroup("Leaf", bus);
    // Computes in double and rounds to float once at the end. The checks below compare exactly, so
    // a group has to do its arithmetic the same way. At the minimum volume the gain is a true zero
    // instead of a tiny remainder.
    const auto formula = [](float db) {
        return db <= AudioMixerGroup::kMinVolumeDb
                   ? 0.0f
                   : static_cast<float>(std::pow(10.0, static_cast<double>(db) / 20.0));
    };
    EXPECT_EQ(bus->gain(), 1.0f);  // a new group is at 0 dB
    struct Case {
        float set;
        float volumeDb;  // what the group holds after it
    };
    // The order of the rows matters: the two ignored values expect the -20 dB that the row before
    // them set.
    const Case cases[] = {
        {-6.0f, -6.0f},
        {-20.0f, -20.0f},
        {std::numeric_limits<float>::quiet_NaN(), -20.0f},  // ignored
        {std::numeric_limits<float>::infinity(), -20.0f},   // ignored
        {-80.0f, -80.0f},
        {3.5f, 3.5f},
        {-200.0f, AudioMixerGroup::kMinVolumeDb},
        {35.0f, AudioMixerGroup::kMaxVolumeDb},
        {0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bus->SetVolumeDb(c.set);
        // Half the value sets the leaf apart from the bus, so mixing up their gains would show.
        leaf->SetVolumeDb(c.set / 2.0f);
        EXPECT_EQ(bus->volumeDb(), c.volumeDb);
        EXPECT_EQ(bus->gain(), formula(c.volumeDb));
        // Uses the volume the leaf reports rather than c.set / 2, which may have been ignored or
        // clamped.
        EXPECT_EQ(leaf->gain(), formula(leaf->volumeDb()));
        EXPECT_EQ(leaf->effectiveGain(), 1.0f * leaf->gain() * bus->gain() * 1.0f);
    }
    EXPECT_TRUE(mixer.ExposeGroupVolume("BusDb", bus));
    // Setting the volume through the exposed parameter must refresh the kept gain just as
    // SetVolumeDb does.
    mixer.SetFloat("BusDb", -40.0f);
    EXPECT_EQ(bus->gain(), formula(-40.0f));
}

TEST(AudioClipsTests, ClipsAreRegisteredOnceByName) {
    // The library is static and shared by the tests of this process, so it is emptied before and
    // after.
    AudioClips::Clear();
    auto a = AudioClips::Register("a", 1.5f);
    // The same name with the same length gives back the existing clip object.
    EXPECT_EQ(AudioClips::Register("a", 1.5f), a);
    EXPECT_EQ(AudioClips::Find("a"), a);
    EXPECT_EQ(a->length(), 1.5f);
    // Another length makes a new clip under the name; the old object lives on while a holds it.
    auto replaced = AudioClips::Register("a", 2.0f);
    EXPECT_NE(replaced, a);
    EXPECT_EQ(AudioClips::Find("a")->length(), 2.0f);
    EXPECT_EQ(AudioClips::Register("", 1.0f), nullptr);
    // A negative length is stored as zero, and the clip is still registered, so the count below is
    // two: "a" and "bad".
    EXPECT_EQ(AudioClips::Register("bad", -3.0f)->length(), 0.0f);
    EXPECT_EQ(AudioClips::Find("none"), nullptr);
    EXPECT_EQ(AudioClips::Count(), 2u);
    AudioClips::Clear();
}

TEST(HeadlessAudioOutputTests, KeepsTheLatestRecordsAndWhatIsAudible) {
    // Room for two records; the third event below pushes out the oldest.
    HeadlessAudioOutput out(2);
    AudioVoiceState a;
    a.sourceId = 1;
    a.clip = std::make_shared<const AudioClip>("a", 1.0f);
    // The copy shares the clip "a", so both voices play the same clip under different source ids.
    AudioVoiceState b = a;
    b.sourceId = 2;
    out.OnVoiceEvent(AudioVoiceEvent::Started, a, 0.0, 1);
    out.OnVoiceEvent(AudioVoiceEvent::Started, b, 0.0, 1);
    out.OnVoiceEvent(AudioVoiceEvent::Paused, a, 0.5, 2);
    ASSERT_EQ(out.Records().size(), 2u);
    EXPECT_EQ(out.dropped(), 1u);
    // The record of source 1 starting was dropped, so the list now begins with source 2.
    EXPECT_EQ(out.Records().front().sourceId, 2);
    ASSERT_EQ(out.Audible().size(), 1u);
    EXPECT_EQ(out.Audible()[0].sourceId, 2);
    out.OnVoiceEvent(AudioVoiceEvent::Seeked, a, 0.6, 3);  // paused: stays silent
    EXPECT_EQ(out.Audible().size(), 1u);
    // True because of source 2; source 1 has the same clip but is paused.
    EXPECT_TRUE(out.IsAudible("a"));
    out.OnVoiceEvent(AudioVoiceEvent::Ended, b, 1.0, 4);
    EXPECT_FALSE(out.IsAudible("a"));
    out.Clear();
    EXPECT_TRUE(out.Records().empty());
}

// A full record list takes over the oldest record's storage for the newest: what each record
// and the audible voices hold is still exactly what they were told, longer or shorter.
TEST(HeadlessAudioOutputTests, RecordsPastTheCapacityHoldWhatTheyWereTold) {
    HeadlessAudioOutput out(2);
    // One event to send, and what its record should hold afterwards.
    struct Told {
        AudioVoiceEvent event;
        std::int64_t id;
        const char* source;
        const char* clip;  // nullptr: no clip
    };
    // With room for two, the record of row n takes the place of row n - 2, so "C" lands on a long
    // name, the second long name lands on "C", and the empty texts land on "A". Leftover
    // characters or a clip name kept from before would show.
    const Told told[] = {
        {AudioVoiceEvent::Started, 1, "Audio/Effects/A rather long voice name", "a long clip name"},
        {AudioVoiceEvent::Started, 2, "B", "b"},
        {AudioVoiceEvent::Changed, 3, "C", nullptr},
        {AudioVoiceEvent::Changed, 1, "A", "a"},
        {AudioVoiceEvent::Stopped, 2, "Audio/Effects/Another long name", "another long clip"},
        {AudioVoiceEvent::Started, 4, "", ""},
    };
    std::vector<AudioRecord> expected;
    int frame = 0;
    for (const Told& t : told) {
        AudioVoiceState state;
        state.sourceId = t.id;
        // The state is new in each round and leaves clip null where the row has none; the record
        // must then hold an empty clip name.
        state.sourcePath = t.source;
        if (t.clip != nullptr) state.clip = std::make_shared<const AudioClip>(t.clip, 1.0f);
        state.gain = 0.5f;
        out.OnVoiceEvent(t.event, state, frame * 0.25, frame);
        AudioRecord r;
        r.event = t.event;
        r.sourceId = t.id;
        r.source = t.source;
        r.clip = t.clip != nullptr ? t.clip : "";
        r.frame = frame;
        expected.push_back(r);
        ++frame;
        ASSERT_LE(out.Records().size(), 2u);
        // Index of the oldest record still held: after the fourth event 4 - 2 = 2, so the two
        // records are compared with expected[2] and expected[3].
        const std::size_t first = expected.size() - out.Records().size();
        for (std::size_t i = 0; i < out.Records().size(); ++i) {
            const AudioRecord& got = out.Records()[i];
            const AudioRecord& want = expected[first + i];
            EXPECT_EQ(got.event, want.event);
            EXPECT_EQ(got.sourceId, want.sourceId);
            EXPECT_EQ(got.source, want.source);
            EXPECT_EQ(got.clip, want.clip);
            EXPECT_EQ(got.frame, want.frame);
            EXPECT_EQ(got.gain, 0.5f);
        }
        // Kept and dropped records together must equal the events sent.
        EXPECT_EQ(out.dropped(), expected.size() - out.Records().size());
    }
    const std::vector<AudioRecord> audible = out.Audible();
    // Source 3 had no Started event, yet its Changed event is enough to count it as audible.
    ASSERT_EQ(audible.size(), 3u);  // 1 (changed to "A"), 3 and 4; 2 stopped
    EXPECT_EQ(audible[0].source, "A");
    EXPECT_EQ(audible[0].clip, "a");
    EXPECT_EQ(audible[1].source, "C");
    EXPECT_EQ(audible[1].clip, "");
    EXPECT_EQ(audible[2].sourceId, 4);  // in the entry source 2 left
    EXPECT_EQ(audible[2].source, "");
    EXPECT_EQ(audible[2].clip, "");
    // Frames count from zero, so the sixth event has frame 5.
    EXPECT_EQ(audible[2].frame, 5);
    // Source 2 began with clip "b" but its Stopped event named another clip, so the voice has to
    // be found by its source id.
    EXPECT_FALSE(out.IsAudible("b"));
}

}  // namespace
}  // namespace delve::audio
