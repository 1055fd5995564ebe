// Audio sources on the audio clock, and what the headless output records of them.
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"

namespace delve::audio {
namespace {
using namespace delve::engine;

using Event = AudioVoiceEvent;

// Steps an engine by hand and checks what audio sources do on the audio clock. Sources join the
// AudioSystem when they are made. A call such as Play or Stop reaches the current output at once,
// while clip ends and gain changes are found as frames are stepped. The built-in recorder is the
// output until SetOutput names another, and SetOutput(nullptr) brings it back. Tests compare its
// records with the source's own state. The listener's pause is static state shared between tests.
class SourceTest : public ::testing::Test {
protected:
    // A power of two is exact in binary, so products such as 8 * kFrame * 1.5 = 0.1875 carry no
    // rounding and the tests can compare times with EXPECT_EQ.
    static constexpr double kFrame = 1.0 / 64.0;
    // The pause is set through a static call and would outlast the fixture, holding the sources of
    // a later test in the same process. This body runs before the members are destroyed, so the
    // engine and the audio system still exist here.
    ~SourceTest() override { AudioListener::SetPause(false); }
    // Each call makes a new top-level object named "Voice"; a test that must tell sources apart by
    // path renames or reparents them. The reference is to a component owned by that object, so it
    // ends with the object.
    AudioSource& Source(const std::string& clip = "clip", float length = 1.0f) {
        GameObject& o = GameObject::Create("Voice");
        auto& s = o.AddComponent<AudioSource>();
        s.SetClip(std::make_shared<const AudioClip>(clip, length));
        return s;
    }
    // At the default length 16 frames are 0.25 s and 64 are one second, which is how the frame
    // counts in the tests follow from the clip lengths.
    void Step(int frames = 1, double dt = kFrame) { engine.StepFrames(frames, dt); }
    // Keeps just the kinds, oldest first, so one comparison checks the order and also that nothing
    // extra was recorded.
    std::vector<Event> Events() const {
        std::vector<Event> out;
        for (const auto& r : audio.recorder().Records()) out.push_back(r.event);
        return out;
    }

    // Must stay above audio: members are built in this order and destroyed in reverse, so the
    // engine is there for the whole life of the system that refers to it.
    Engine engine;
    AudioSystem audio{engine};
};

TEST_F(SourceTest, TheAudioClockAdvancesByTheUnscaledFrameLength) {
    // A clock fed by scaled time would stand still at scale 0; the four frames must still add up
    // to 0.0625 s.
    engine.SetTimeScale(0.0f);
    Step(4);
    EXPECT_EQ(audio.dspTime(), 4 * kFrame);
    EXPECT_EQ(AudioSystem::CurrentDspTime(), 4 * kFrame);
}

TEST_F(SourceTest, PlayPauseResumeStopAreRecordedWithTimeAndState) {
    AudioSource& s = Source();
    s.SetVolume(0.5f);
    s.SetPitch(1.5f);
    Step(2);
    // Two frames have passed, so the start is stamped 2 / 64 = 0.03125 s rather than 0.
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    Step(8);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    Step(8);
    // 8 / 64 s at pitch 1.5 is 0.1875 s of clip; counting the paused frames too would give 0.375.
    EXPECT_EQ(s.timeAsDouble(), 8 * kFrame * 1.5);  // paused time does not count
    // No frame is stepped between these two calls, yet both show up below: the reports come from
    // the calls themselves.
    s.UnPause();
    s.Stop();
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(Events(),
              (std::vector<Event>{Event::Started, Event::Paused, Event::Resumed, Event::Stopped}));
    const auto& started = audio.recorder().Records().front();
    EXPECT_EQ(started.clip, "clip");
    EXPECT_EQ(started.source, "Voice");
    EXPECT_EQ(started.dspTime, 2 * kFrame);
    EXPECT_EQ(started.volume, 0.5f);
    EXPECT_EQ(started.pitch, 1.5f);
    // The pause came after 2 silent and 8 playing frames, so its stamp is frame 10 of the clock,
    // not the position in the clip.
    EXPECT_EQ(audio.recorder().Records()[1].dspTime, 10 * kFrame);
}

TEST_F(SourceTest, TheOutputIsToldTheSourcesPathFromTheTop) {
    struct Case {
        std::vector<std::string> names;  // from the top down to the source's object
        const char* path;
    };
    // Names are joined as they are. An empty one still takes its separator, so "a", "", "b" gives
    // "a//b", and the trailing space of the second case is kept.
    const Case cases[] = {
        {{"Voice"}, "Voice"},
        {{"Audio", "Music", "[AudioSource 1] "}, "Audio/Music/[AudioSource 1] "},
        {{"", "Voice"}, "/Voice"},
        {{"Sound", ""}, "Sound/"},
        {{"a", "", "b"}, "a//b"},
    };
    for (const Case& c : cases) {
        GameObject* parent = nullptr;
        for (const std::string& name : c.names) {
            GameObject& o = GameObject::Create(name);
            if (parent != nullptr) o.SetParent(parent, false);
            // After the loop this is the deepest object, the one that gets the source. It is not
            // null because no case has an empty list of names.
            parent = &o;
        }
        AudioSource& s = parent->AddComponent<AudioSource>();
        EXPECT_EQ(s.VoiceState().sourcePath, c.path);
    }
}

// The path is kept between reports and checked against the names each time: every change to the
// names above the source, or to which objects are above it, shows in the next report.
TEST_F(SourceTest, TheToldPathFollowsRenamesAndMoves) {
    GameObject& top = GameObject::Create("Audio");
    GameObject& mid = GameObject::Create("Music");
    mid.SetParent(&top, false);
    GameObject& own = GameObject::Create("Voice");
    own.SetParent(&mid, false);
    AudioSource& s = own.AddComponent<AudioSource>();
    s.SetClip(std::make_shared<const AudioClip>("clip", 1.0f));
    GameObject& other = GameObject::Create("Other");

    // The cases run in order on one tree, so each path includes the changes made by the cases
    // before it; moving or removing a case alters the paths expected after it.
    struct Case {
        const char* change;
        std::function<void()> apply;
        const char* path;
    };
    // "Sound" to "Noise" keeps the length, so a check by length alone would miss it. The 40-letter
    // name does the opposite and makes the path outgrow what was stored before.
    const Case cases[] = {
        {"nothing", [] {}, "Audio/Music/Voice"},
        {"the top renamed", [&] { top.SetName("Sound"); }, "Sound/Music/Voice"},
        {"the same length", [&] { top.SetName("Noise"); }, "Noise/Music/Voice"},
        {"its own object renamed", [&] { own.SetName("V"); }, "Noise/Music/V"},
        {"a slash moved between names",
         [&] {
             // The joined text of these two names is "Noise/Music/", close to what "Noise" and
             // "Music" gave before. Only the name boundaries and one more slash differ, which a
             // careless comparison against the kept path could take for no change.
             top.SetName("Noise/Music");
             mid.SetName("");
         },
         "Noise/Music//V"},
        {"a name grown past the old path", [&] { own.SetName(std::string(40, 'x')); },
         "Noise/Music//xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"moved under another top", [&] { mid.SetParent(&other, false); },
         "Other//xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"its parent made a top", [&] { mid.SetParent(nullptr, false); },
         "/xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"its own object made a top", [&] { own.SetParent(nullptr, false); },
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // Play on a source that is already playing starts it over, so each case gets a fresh
        // record without a Stop in between.
        s.Play();  // (re)starts: a Started record
        ASSERT_EQ(audio.recorder().Records().back().event, Event::Started);
        EXPECT_EQ(audio.recorder().Records().back().source, c.path);
        // Asking the source directly must give the same path as the report just made.
        EXPECT_EQ(s.VoiceState().sourcePath, c.path);
    }
}

// Reports reuse one state for every source; each must still carry its own path, clip and gain,
// and none may keep a clip alive once its source lets it go.
TEST_F(SourceTest, EachReportCarriesItsOwnSourcesState) {
    GameObject& group = GameObject::Create("Group");
    AudioSource& a = Source("a", 1.0f);
    a.gameObject().SetParent(&group, false);
    AudioSource& b = Source("b", 1.0f);
    b.gameObject().SetName("Second voice with a longer name");
    b.SetVolume(0.5f);
    auto clip = std::make_shared<const AudioClip>("gone", 1.0f);
    // Watches the clip without owning it, so expired() at the end tells whether something still
    // holds a reference.
    std::weak_ptr<const AudioClip> watch = clip;
    a.SetClip(clip);
    // Drops the test's own reference; from here the clip lives through the source.
    clip.reset();
    a.Play();
    b.Play();
    // A volume change on a playing source is not reported by the setter. The next frame compares
    // gains and sends Changed, which makes the third record.
    a.SetVolume(0.25f);
    Step();
    const auto& records = audio.recorder().Records();
    // Two starts and one change: b kept its gain of 0.5, so the step adds nothing for it.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].source, "Group/Voice");
    EXPECT_EQ(records[0].clip, "gone");
    EXPECT_EQ(records[0].gain, 1.0f);
    EXPECT_EQ(records[1].source, "Second voice with a longer name");
    EXPECT_EQ(records[1].clip, "b");
    EXPECT_EQ(records[1].gain, 0.5f);
    EXPECT_EQ(records[2].event, Event::Changed);
    EXPECT_EQ(records[2].source, "Group/Voice");
    EXPECT_EQ(records[2].gain, 0.25f);
    // Replacing the clip must release the last reference. A reused report state that still held
    // the old clip would keep the watch alive.
    a.SetClip(std::make_shared<const AudioClip>("next", 1.0f));
    EXPECT_TRUE(watch.expired());
}

// An output should only listen; one that starts another source while it is told still gets
// both states whole, the outer one unchanged by the inner report.
TEST_F(SourceTest, AnOutputThatReportsWhileToldGetsBothStatesWhole) {
    struct Meddler final : AudioOutput {
        AudioSource* other = nullptr;
        std::vector<std::string> told;
        void OnVoiceEvent(AudioVoiceEvent event, const AudioVoiceState& state, double,
                          int) override {
            // Copied before the inner Play, because state is a reference and a report made
            // meanwhile could overwrite what it refers to.
            const std::string before = state.sourcePath + ":" + state.clip->name();
            if (event == AudioVoiceEvent::Started && other != nullptr) {
                AudioSource* start = other;
                // Cleared before the call: the inner Started event comes back into this method and
                // would otherwise start the same source again without end.
                other = nullptr;
                start->Play();
            }
            // Pushed after the inner report has returned, so the source started second is listed
            // first: "Other:b", then "Voice:a".
            told.push_back(before + (state.sourcePath + ":" + state.clip->name() == before
                                         ? ""
                                         : " (changed)"));
        }
    } meddler;
    AudioSource& a = Source("a", 1.0f);
    AudioSource& b = Source("b", 1.0f);
    b.gameObject().SetName("Other");
    meddler.other = &b;
    audio.SetOutput(&meddler);
    a.Play();
    // The meddler is a local that dies before the fixture's audio system, so the system must let
    // go of it here.
    audio.SetOutput(nullptr);
    EXPECT_EQ(meddler.told, (std::vector<std::string>{"Other:b", "Voice:a"}));
}

TEST_F(SourceTest, AClipStopsByItselfAtItsEnd) {
    AudioSource& s = Source("clip", 0.25f);
    s.Play();
    // The clip lasts 16 frames; after 15 it stands at 0.234375 s and still plays, and one more
    // frame reaches 0.25.
    Step(15);
    EXPECT_TRUE(s.isPlaying());
    Step();
    EXPECT_FALSE(s.isPlaying());
    const auto ended = audio.recorder().Records(Event::Ended);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].dspTime, 0.25);
    // The record holds the position at the end of the clip, although the source itself is already
    // back at 0.
    EXPECT_EQ(ended[0].position, 0.25);
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(SourceTest, UnheardClipsStillEndAndAnOutputThatListensAgainHearsWhatStillPlays) {
    AudioSource& longOne = Source("long", 1.0f);
    longOne.SetVolume(0.5f);
    longOne.Play();
    Step();
    // Removes the long clip's start, so that whatever is recorded from here on comes from after
    // the change of output.
    audio.recorder().Clear();
    SilentAudioOutput silent;
    audio.SetOutput(&silent);
    AudioSource& shortOne = Source("short", 0.25f);
    shortOne.Play();
    // Exactly the short clip's 0.25 s. The long one had a frame's lead and so arrives at 17
    // frames.
    Step(16);
    EXPECT_FALSE(shortOne.isPlaying());
    EXPECT_EQ(shortOne.time(), 0.0f);
    EXPECT_TRUE(longOne.isPlaying());
    EXPECT_EQ(longOne.timeAsDouble(), 17 * kFrame);
    EXPECT_EQ(audio.dspTime(), 17 * kFrame);
    EXPECT_TRUE(audio.recorder().Records().empty());

    // The recorder listens again: the voice still playing is told in the next frame, once.
    audio.SetOutput(nullptr);
    // The first frame tells the recorder of the long clip, the second finds nothing new. The short
    // one ended unheard and is not mentioned.
    Step(2);
    EXPECT_EQ(Events(), std::vector<Event>{Event::Changed});
    EXPECT_EQ(audio.recorder().Records().front().clip, "long");
    EXPECT_EQ(audio.recorder().Records().front().gain, 0.5f);
    EXPECT_TRUE(audio.recorder().IsAudible("long"));
    EXPECT_FALSE(audio.recorder().IsAudible("short"));
}

TEST_F(SourceTest, TheEndTimeFallsInsideTheFrameByPitch) {
    AudioSource& s = Source("clip", 0.1f);
    s.SetPitch(2.0f);
    s.Play();
    // Three frames reach 0.046875 s and four reach 0.0625 s, so the end lies within the fourth.
    // The record must give the moment itself, not the end of that frame.
    Step(4);  // 0.05 s of clock at double speed
    const auto ended = audio.recorder().Records(Event::Ended);
    ASSERT_EQ(ended.size(), 1u);
    // 0.1f has no exact binary value, hence a tolerance here where other tests compare exactly.
    EXPECT_NEAR(ended[0].dspTime, 0.05, 1e-7);
}

TEST_F(SourceTest, ALoopingClipGoesOnPastItsEnd) {
    AudioSource& s = Source("clip", 0.25f);
    s.SetLoop(true);
    s.Play();
    // 20 frames are 0.3125 s; less one length of 0.25 s that leaves 0.0625 s, or 4 frames into the
    // second round.
    Step(20);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.timeAsDouble(), 4 * kFrame);
    EXPECT_TRUE(audio.recorder().Records(Event::Ended).empty());
}

TEST_F(SourceTest, NegativePitchPlaysBackwardsToTheStart) {
    AudioSource& s = Source("clip", 1.0f);
    s.SetTime(0.5f);
    s.SetPitch(-1.0f);
    s.Play();
    // The start at 0.5 s is 32 frames away from zero, so after 31 one frame remains. Played
    // backwards, the clip ends at its beginning.
    Step(31);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.timeAsDouble(), 0.5 - 31 * kFrame);
    Step();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SourceTest, PlayRestartsAPlayingClipAndResumesAPausedOne) {
    AudioSource& s = Source();
    s.Play();
    Step(8);
    // A restart is recorded as a second Started, with no Stopped before it.
    s.Play();
    EXPECT_EQ(s.time(), 0.0f);
    Step(8);
    s.Pause();
    // On a paused source the same call acts like UnPause: the position stays at 8 frames and
    // Resumed is recorded.
    s.Play();
    EXPECT_EQ(s.timeAsDouble(), 8 * kFrame);
    EXPECT_EQ(Events(),
              (std::vector<Event>{Event::Started, Event::Started, Event::Paused, Event::Resumed}));
}

TEST_F(SourceTest, ASeekWhileStoppedIsWhereTheNextPlayStarts) {
    AudioSource& s = Source("clip", 2.0f);
    s.SetTime(5.0f);
    EXPECT_EQ(s.time(), 2.0f);  // clamped to the clip
    s.SetTime(0.75f);
    s.Play();
    // The seek to the clamped 2.0 left no record while the source was stopped, or front() would
    // show that position.
    EXPECT_EQ(audio.recorder().Records().front().position, 0.75);
    // The same setter on a playing source is reported, as Seeked.
    s.SetTime(1.5f);
    EXPECT_EQ(audio.recorder().Records().back().event, Event::Seeked);
}

TEST_F(SourceTest, ADisabledSourceRefusesToPlayAndDisablingStopsIt) {
    AudioSource& s = Source();
    s.gameObject().SetActive(false);
    // Captures from here on, so it has to exist before the refused Play logs its message.
    io::LogCapture capture;
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(capture.Contains("Can not play a disabled audio source"));
    s.gameObject().SetActive(true);
    s.Play();
    // This switches off the component, where the first half switched off its whole object; both
    // count as disabled.
    s.SetEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio.recorder().Records().back().event, Event::Stopped);
}

TEST_F(SourceTest, WithoutAClipNothingPlays) {
    GameObject& o = GameObject::Create("Empty");
    auto& s = o.AddComponent<AudioSource>();
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(audio.recorder().Records().empty());
}

TEST_F(SourceTest, AnotherClipStopsAndRewinds) {
    AudioSource& s = Source();
    s.Play();
    Step(4);
    // The new clip is as long as the old one, so the 4 frames already played would still be a
    // valid position; it is reset all the same.
    s.SetClip(std::make_shared<const AudioClip>("other", 1.0f));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(SourceTest, SettersClampAndIgnoreNonFiniteValues) {
    AudioSource& s = Source();
    s.SetVolume(2.0f);
    s.SetPitch(-9.0f);
    s.SetPanStereo(3.0f);
    s.SetPriority(999);
    // NaN compares false with both limits and can slip through a clamp, so it has to be ignored:
    // the blend keeps its default of 0.
    s.SetSpatialBlend(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s.volume(), 1.0f);
    EXPECT_EQ(s.pitch(), -3.0f);
    EXPECT_EQ(s.panStereo(), 1.0f);
    EXPECT_EQ(s.priority(), 256);
    EXPECT_EQ(s.spatialBlend(), 0.0f);
}

TEST_F(SourceTest, WhatIsHeardCombinesVolumeMuteMixerAndListenerVolume) {
    AudioMixer mixer("m");
    auto bus = mixer.CreateGroup("Bus");
    mixer.ExposeGroupVolume("BusDb", bus);
    AudioSource& s = Source();
    s.SetOutputAudioMixerGroup(bus);
    s.SetVolume(0.5f);
    s.Play();
    EXPECT_EQ(audio.recorder().Records().back().gain, 0.5f);
    // A plain conversion of -80 dB gives a factor of 0.0001; the exact 0 expected below means this
    // level counts as silence.
    mixer.SetFloat("BusDb", -80.0f);
    Step();
    EXPECT_EQ(audio.recorder().Records().back().event, Event::Changed);
    EXPECT_EQ(audio.recorder().Records().back().gain, 0.0f);
    mixer.SetFloat("BusDb", 0.0f);
    audio.SetListenerVolume(0.5f);
    Step();
    // The bus at 0 dB has factor 1, so the gain is 0.5 of the source times 0.5 of the listener.
    EXPECT_EQ(audio.recorder().Audible().at(0).gain, 0.25f);
    s.SetIgnoreListenerVolume(true);
    // Ignoring the listener's volume alone would bring the gain back to 0.5; mute takes it to 0.
    // The voice stays in Audible() with that gain, which is why at(0) still finds it.
    s.SetMute(true);
    Step();
    EXPECT_EQ(audio.recorder().Audible().at(0).gain, 0.0f);
    const std::size_t records = audio.recorder().Records().size();
    Step(3);  // nothing changed: nothing more is reported
    EXPECT_EQ(audio.recorder().Records().size(), records);
}

TEST_F(SourceTest, TheListenersPauseHoldsAndSilencesEverySourceThatDoesNotIgnoreIt) {
    AudioSource& held = Source("held", 10.0f);
    AudioSource& free = Source("free", 10.0f);
    free.SetIgnoreListenerPause(true);
    held.Play();
    free.Play();
    Step(4);
    AudioListener::SetPause(true);
    Step(8);
    EXPECT_EQ(held.timeAsDouble(), 4 * kFrame) << "held where it was";
    EXPECT_EQ(free.timeAsDouble(), 12 * kFrame);
    EXPECT_TRUE(held.isPlaying()) << "a pause of the listener is not the source's own pause";
    // Gives -1 for a clip that is not listed, which keeps a missing voice apart from one that is
    // listed at gain 0, as the held one is.
    const auto gainOf = [this](const std::string& clip) {
        for (const auto& voice : audio.recorder().Audible())
            if (voice.clip == clip) return voice.gain;
        return -1.0f;
    };
    EXPECT_EQ(gainOf("held"), 0.0f);
    EXPECT_EQ(gainOf("free"), 1.0f);
    AudioListener::SetPause(false);
    Step(2);
    // 4 frames before the pause and 2 after it; the 8 in between are not caught up.
    EXPECT_EQ(held.timeAsDouble(), 6 * kFrame);
    EXPECT_EQ(gainOf("held"), 1.0f);
}

TEST_F(SourceTest, ThreeDimensionalSourcesFadeWithDistanceToTheListener) {
    GameObject::Create("Ear").AddComponent<AudioListener>();
    AudioSource& s = Source();
    s.SetSpatialBlend(1.0f);
    s.SetRolloffMode(AudioRolloffMode::Linear);
    s.SetMinDistance(2.0f);
    s.SetMaxDistance(10.0f);
    s.transform().SetPosition({6.0f, 0.0f, 0.0f});
    // Distance 6 is halfway between 2 and 10: 1 - (6 - 2) / (10 - 2) = 0.5. GainOf works from the
    // current positions, so no frame is needed.
    EXPECT_EQ(audio.GainOf(s), 0.5f);
    s.transform().SetPosition({12.0f, 0.0f, 0.0f});
    EXPECT_EQ(audio.GainOf(s), 0.0f);
    s.SetSpatialBlend(0.5f);
    // Still beyond the maximum distance, where the spatial part is 0: half of that and half of the
    // flat gain 1 make 0.5.
    EXPECT_EQ(audio.GainOf(s), 0.5f);
    s.SetRolloffMode(AudioRolloffMode::Logarithmic);
    s.SetSpatialBlend(1.0f);
    s.transform().SetPosition({8.0f, 0.0f, 0.0f});
    // The logarithmic curve is minimum distance over distance, 2 / 8.
    EXPECT_EQ(audio.GainOf(s), 0.25f);
}

TEST_F(SourceTest, ACopiedSourceKeepsItsSettingsAndStartsStopped) {
    AudioSource& s = Source();
    s.SetVolume(0.3f);
    s.SetLoop(true);
    s.Play();
    // Copied while the original plays: volume and loop come along, the playing state does not, and
    // the copy joins the system as a second source.
    GameObject* copy = engine.Resources().Instantiate(s.gameObject());
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<AudioSource>();
    EXPECT_EQ(c->volume(), 0.3f);
    EXPECT_TRUE(c->loop());
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(audio.sourceCount(), 2u);
}

// Uses no fixture, since SourceTest would already have made an AudioSystem before the source.
TEST(AudioSystemTests, SourcesMadeBeforeTheSystemJoinIt) {
    Engine engine;
    GameObject& o = GameObject::Create("Early");
    auto& s = o.AddComponent<AudioSource>();
    s.SetClip(std::make_shared<const AudioClip>("c", 1.0f));
    s.Play();  // no system yet: plays without a clock
    {
        // The inner scope sets the system's lifetime: it takes in the waiting source when built,
        // advances it by 0.5 s, and is gone before the next step.
        AudioSystem audio(engine);
        EXPECT_EQ(audio.sourceCount(), 1u);
        engine.Step(0.5);
        EXPECT_EQ(s.timeAsDouble(), 0.5);
    }
    engine.Step(0.5);  // the system is gone: the source stays where it was
    EXPECT_EQ(s.timeAsDouble(), 0.5);
    // One engine takes one system at a time. The earlier one has been destroyed, so a can be built
    // and b, made while a lives, is refused.
    EXPECT_THROW(
        {
            AudioSystem a(engine);
            AudioSystem b(engine);
        },
        std::logic_error);
}

TEST_F(SourceTest, PlayingSourcesAreHeardInTheOrderTheyJoinedWhateverOrderTheyStarted) {
    AudioSource& a = Source("a", 0.25f);
    AudioSource& b = Source("b", 0.25f);
    AudioSource& c = Source("c", 0.25f);
    // Also clears the recorder, so a call returns the ends since the previous call; anything else
    // needed from the records must be read first.
    auto endedClips = [this] {
        std::vector<std::string> out;
        for (const auto& r : audio.recorder().Records(Event::Ended)) out.push_back(r.clip);
        audio.recorder().Clear();
        return out;
    };
    c.Play();
    b.Play();
    a.Play();
    // The three clips end in this same 16th frame, so the order of their records comes from the
    // order of joining, not from c, b, a as started.
    Step(16);
    EXPECT_EQ(endedClips(), (std::vector<std::string>{"a", "b", "c"}));

    c.Play();
    a.Play();
    Step(4);
    b.Play();
    b.Stop();  // stopped and started again within one frame: it keeps its place
    b.Play();
    a.Stop();
    a.Play();  // restarted: from the start of its clip
    // Brings the clock to frame 32. c has played its 16 frames since frame 16, while a and b,
    // started at frame 20, have had 12 and end at frame 36.
    Step(12);
    EXPECT_EQ(endedClips(), (std::vector<std::string>{"c"}));
    Step(4);
    // A copy, taken before endedClips() empties the recorder.
    const auto last = audio.recorder().Records(Event::Ended);
    EXPECT_EQ(endedClips(), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].dspTime, 36 * kFrame);

    // A source that goes while it plays is no longer advanced.
    b.Play();
    // The reference b is invalid after this line.
    Object::DestroyImmediate(b.gameObject());
    // More than the 16 frames the clip lasts, so a source still being advanced would have recorded
    // its end.
    Step(20);
    EXPECT_EQ(endedClips(), std::vector<std::string>{});
    EXPECT_EQ(audio.sourceCount(), 2u);
}

}  // namespace
}  // namespace delve::audio
