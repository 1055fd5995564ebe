// 2D skeletons: the data table, tracks, events and completions in game time, flips and bones,
// and waiting for an entry in a routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/animation/SkeletonData.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

// Checks how a skeleton table is parsed, how an animation state tells its events, completions and
// ends, and how bones follow their object. The parsing tests call SkeletonData::Parse alone, and
// one test drives a bare AnimationState with Update. The rest step an Engine that holds a single
// creature. Listeners turn notices into strings in a list, which is compared whole, so the order
// of notices counts as much as their presence. With steps of 0.1 s, frame n ends at n tenths of a
// second, and the expected frame numbers follow from that.
constexpr double kDt = 0.1;

// Attack lists Hit before Start although Start comes earlier, so a parser that kept the written
// order would fail the order check. The bones add up to a hand at (0.5, 1.25) from the object:
// body gives y 1.0 and hand adds x 0.5 and y 0.25.
constexpr const char* kCreature = R"({
  "bones": [ {"name": "root"}, {"name": "body", "parent": "root", "y": 1.0},
             {"name": "hand", "parent": "body", "x": 0.5, "y": 0.25} ],
  "skins": ["Common", "Gold"],
  "defaultMix": 0.2,
  "animations": {
    "Idle":   {"duration": 1.0},
    "Attack": {"duration": 0.8, "events": [{"name": "Hit", "time": 0.45}, {"name": "Start", "time": 0}]},
    "Enter":  {"duration": 0.5, "events": [{"name": "Land", "time": 0.5}]}
  }
})";

// EXPECT is used because the ASSERT macros need a function that returns void. A failed parse
// therefore still returns its data, and callers that go on to use it check for null themselves.
std::shared_ptr<const SkeletonData> Creature() {
    SkeletonDataResult r = SkeletonData::Parse(kCreature, "creature");
    EXPECT_EQ(r.error, "");
    return r.data;
}

TEST(SkeletonDataTest, TheTableGivesBonesSkinsAnimationsAndEventsInTimeOrder) {
    const auto data = Creature();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->bones().size(), 3u);
    // A parent is held as an index into bones(), so body at index 1 is the parent of hand at index
    // 2.
    EXPECT_EQ(data->bones()[2].parent, 1);
    EXPECT_FLOAT_EQ(data->defaultMix(), 0.2f);
    EXPECT_TRUE(data->HasSkin("Gold"));
    const SkeletonAnimationData* attack = data->FindAnimation("Attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->events.size(), 2u);
    // Start at time 0 was written second and comes out first, which shows the events sorted by
    // time.
    EXPECT_EQ(attack->events[0].name, "Start");
    EXPECT_FLOAT_EQ(attack->events[1].time, 0.45f);
    EXPECT_EQ(data->FindAnimation("Fly"), nullptr);
}

TEST(SkeletonDataTest, BadTablesAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The reason is a piece of the error text, not the whole of it, so wording around it may
    // change freely. In the second row the parent b does exist but comes after its child, and that
    // alone is refused: parents have to be listed first. The last row is cut-off JSON, where the
    // error must carry the name given to Parse.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}, {\"name\": \"b\"}]}", "listed before"},
        {"{\"bones\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}", "appears twice"},
        {"{\"bones\": [{\"x\": 1}]}", "non-empty \"name\""},
        {"{\"bones\": [{\"name\": \"a\", \"x\": \"far\"}]}", "finite number"},
        {"{\"animations\": {\"Idle\": {\"duration\": 0}}}", "above 0"},
        {"{\"animations\": {\"Idle\": {}}}", "above 0"},
        {"{\"animations\": {\"Hit\": {\"duration\": 1, \"events\": [{\"name\": \"e\", \"time\": "
         "2}]}}}",
         "outside the animation"},
        {"{\"animations\": {\"A\": {\"duration\": 1}, \"A\": {\"duration\": 2}}}", "appears twice"},
        {"{\"skins\": [\"Gold\", \"Gold\"]}", "appears twice"},
        {"{\"defaultMix\": -1}", "negative"},
        {"{\"animations\": ", "skeleton \"t\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const SkeletonDataResult r = SkeletonData::Parse(c.json, "t");
        EXPECT_EQ(r.data, nullptr);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

// Fixture with one creature at (10, 0, 5) that loops Idle on track 0. The engine is a member, so
// it exists before the constructor body creates the object. Both listeners capture this and write
// to the same log, as in "0:Hit@5" for track 0, event Hit, frame 5. They are registered before
// those a test adds.
class SkeletonTest : public ::testing::Test {
protected:
    SkeletonTest() {
        GameObject& o = GameObject::Create("creature");
        o.transform().SetPosition({10, 0, 5});
        // Idle is already the current entry when the constructor returns, so a test that wants
        // another animation on track 0 replaces a running one.
        anim = &o.AddComponent<SkeletonAnimation>(Creature(), "Idle", true);
        anim->state().AddEventListener([this](TrackEntry& e, const std::string& name) {
            log.push_back(std::to_string(e.trackIndex()) + ":" + name + "@" +
                          std::to_string(engine.frameTime().frameCount));
        });
        anim->state().AddCompleteListener([this](TrackEntry& e) {
            log.push_back(std::to_string(e.trackIndex()) + ":" + e.animationName() + " done@" +
                          std::to_string(engine.frameTime().frameCount));
        });
    }
    Engine engine;
    SkeletonAnimation* anim;
    std::vector<std::string> log;
};

// The notices of one track by the plain rules, frame by frame: every loop's events from where
// the frame began to where it ended, and a completion at each loop's end (or once at the end).
std::vector<std::string> PlainNotices(const SkeletonAnimationData& a, bool loop,
                                      const std::vector<float>& frames, float scale) {
    // Summed float steps can stop a hair short of an event or a loop end. The slack counts such a
    // position as having arrived, so the notice falls in that frame and not in the next.
    constexpr float kSlack = 1e-5f;
    std::vector<std::string> out;
    const float d = a.duration;
    float prev = 0.0f;
    // Set until the first frame has been handled. Without it an event at time 0 would be missed,
    // since a frame normally leaves out the point it starts from.
    bool fresh = true;
    // Tells the events after from and up to to, with from itself counted if included is set. An
    // event exactly where one frame ends and the next begins is thus told by the first of them
    // alone.
    auto tell = [&](float from, float to, bool included) {
        for (const SkeletonEventData& e : a.events) {
            const bool after = included ? e.time >= from : e.time > from;
            if (after && e.time <= to + kSlack) out.push_back(e.name);
        }
    };
    for (float dt : frames) {
        const float now = prev + dt * scale;
        if (!loop) {
            // Once a frame has reached the end, later frames tell nothing, which keeps "done" to a
            // single notice for a play that does not loop.
            if (!(prev + kSlack >= d && !fresh)) {
                tell(prev, std::min(now, d), fresh);
                if (now + kSlack >= d) out.push_back("done");
            }
        } else {
            // Numbers the loops the frame starts and ends in. With a duration of 0.8, a first
            // frame of 2.05 s gives before 0 and after 2: loops 0 and 1 are told whole, each
            // followed by "done", and loop 2 is told from 0 to 0.45.
            const auto before = static_cast<long>(std::floor((prev + kSlack) / d));
            const auto after = static_cast<long>(std::floor((now + kSlack) / d));
            for (long k = before; k <= after; ++k) {
                const float base = static_cast<float>(k) * d;
                // The slack may place a position just short of a loop's end in the next loop,
                // which makes the difference from base negative. Clamping to 0 keeps the span
                // inside the loop.
                const float lo = k == before ? std::max(0.0f, prev - base) : 0.0f;
                const float hi = k == after ? std::max(0.0f, now - base) : d;
                // A standing frame has lo equal to hi and is skipped, or the slack could tell an
                // event just ahead of it. Loops entered during the frame include their time 0, so
                // a frame that lands on a loop's end tells "done" and then the next loop's opening
                // events.
                if (k > before || lo < hi || fresh) tell(lo, hi, k == before ? fresh : true);
                if (k < after) out.push_back("done");
            }
        }
        prev = now;
        fresh = false;
    }
    return out;
}

TEST(AnimationStateTest, EventsAndCompletionsFollowThePlainRulesForAnyFrameLengths) {
    // The events sit on the edges: a at the very start, b and c at the same time, e within a
    // hundred-thousandth of the end and f on the end itself, where it must come before "done".
    constexpr const char* kSwing = R"({
      "animations": {
        "Swing": {"duration": 0.8, "events": [{"name": "a", "time": 0}, {"name": "b", "time": 0.2},
                  {"name": "c", "time": 0.2}, {"name": "d", "time": 0.5}, {"name": "e", "time": 0.79999},
                  {"name": "f", "time": 0.8}]}
      }
    })";
    const auto data = SkeletonData::Parse(kSwing, "swing").data;
    ASSERT_NE(data, nullptr);
    // A reference into the table, valid because data is held for the whole test.
    const SkeletonAnimationData& swing = *data->FindAnimation("Swing");
    auto repeat = [](std::vector<float> pattern, int times) {
        std::vector<float> out;
        for (int i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
        return out;
    };
    struct Case {
        const char* name;
        std::vector<float> frames;
        float scale;
    };
    // The third pattern adds up to 0.8, so its steps stop at 0.2, 0.5, 0.79999 and the loop end.
    // In the fifth, 2.05 s passes two loop ends in one frame. The slow scale covers 5 s of frames
    // but just 0.25 s of animation, so it expects no completion.
    const Case cases[] = {
        {"even frames", repeat({1.0f / 60.0f}, 400), 1.0f},
        {"tenths", repeat({0.1f}, 40), 1.0f},
        {"frames that land on the events", repeat({0.2f, 0.3f, 0.29999f, 0.00001f}, 12), 1.0f},
        {"standing frames between moving ones", repeat({0.0f, 1.0f / 30.0f, 0.0f, 0.0f}, 90), 1.0f},
        {"frames that pass whole loops", repeat({2.05f, 0.01f, 0.9f}, 6), 1.0f},
        {"uneven frames", repeat({0.013f, 0.051f, 0.0007f, 0.33f, 0.1f}, 30), 1.0f},
        {"a fast time scale", repeat({1.0f / 60.0f}, 300), 3.7f},
        {"a slow time scale", repeat({1.0f / 60.0f}, 300), 0.05f},
    };
    for (const Case& c : cases) {
        for (bool loop : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (loop ? ", looping" : ", once"));
            // A new state per run starts at time 0 with no listeners from the run before. Events
            // and completions go into one list, so their order among each other is compared as
            // well.
            AnimationState state(data);
            state.timeScale = c.scale;
            std::vector<std::string> told;
            state.AddEventListener([&](TrackEntry&, const std::string& e) { told.push_back(e); });
            state.AddCompleteListener([&](TrackEntry&) { told.push_back("done"); });
            state.SetAnimation(0, "Swing", loop);
            for (float dt : c.frames) state.Update(dt);
            EXPECT_EQ(told, PlainNotices(swing, loop, c.frames, c.scale));
        }
    }
}

TEST_F(SkeletonTest, TheStartAnimationLoopsAndCompletesEachLoop) {
    ASSERT_NE(anim->state().GetCurrent(0), nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "Idle");
    // No mix was asked for, so the entry takes the table's defaultMix.
    EXPECT_FLOAT_EQ(anim->state().GetCurrent(0)->mixDuration, 0.2f);
    // 2.5 s of a 1 s loop: the ends fall in frames 10 and 20, and the half loop left over tells
    // nothing.
    engine.StepFrames(25, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"0:Idle done@10", "0:Idle done@20"}));
}

TEST_F(SkeletonTest, EventsComeAtTheirTimesInGameTime) {
    auto entry = anim->state().SetAnimation(0, "Attack", true);
    entry->timeScale = 0.5f;    // 1.6 s per loop; the hit at 0.9 s
    engine.SetTimeScale(2.0f);  // and game time runs twice as fast: back to 0.8 s per loop
    engine.StepFrames(17, kDt);
    // Each frame moves the entry by 0.1 * 2 * 0.5 = 0.1 s. Hit at 0.45 is passed in frame 5,
    // between 0.4 and 0.5, and again in frame 13 at 1.25 in all. Frames 8 and 16 end a loop and
    // tell Start of the next one in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"0:Start@1", "0:Hit@5", "0:Attack done@8", "0:Start@8",
                                             "0:Hit@13", "0:Attack done@16", "0:Start@16"}));
    EXPECT_EQ(entry->completions(), 2);
}

TEST_F(SkeletonTest, AOncePlayCompletesOnceAndHoldsAndAReplacedEntryEnds) {
    std::vector<std::string> ended;
    anim->state().AddEndListener([&](TrackEntry& e) { ended.push_back(e.animationName()); });
    auto enter = anim->state().SetAnimation(0, "Enter", false);
    // The end notice arrives during the SetAnimation call, before a frame has been stepped.
    EXPECT_EQ(ended, (std::vector<std::string>{"Idle"}));
    // 1 s of frames for a 0.5 s animation. Land lies on the end and is told before the completion
    // in frame 5, and the frames after it add nothing.
    engine.StepFrames(10, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"0:Land@5", "0:Enter done@5"}));
    EXPECT_EQ(enter->completions(), 1);
    EXPECT_FALSE(enter->ended());
    anim->state().SetAnimation(0, "Idle", true);
    // Completing does not end an entry that plays once; it holds its place on the track until
    // another replaces it.
    EXPECT_TRUE(enter->ended());
    const auto idle = anim->state().GetCurrent(0);
    io::LogCapture logged;
    struct Case {
        int track;
        const char* animation;
        bool empty;  // SetEmptyAnimation rather than SetAnimation
    };
    // An unknown animation, track numbers that are too high and negative ones, through both ways
    // of setting an entry.
    const Case refused[] = {
        {0, "Fly", false}, {9, "Idle", false}, {-1, "Idle", false}, {8, "", true}, {-2, "", true},
    };
    ended.clear();
    for (const Case& c : refused) {
        const auto entry = c.empty ? anim->state().SetEmptyAnimation(c.track, 0.2f)
                                   : anim->state().SetAnimation(c.track, c.animation, true);
        // An entry that is already over, so a wait on it ends at once.
        ASSERT_NE(entry, nullptr) << c.track << " " << c.animation;
        EXPECT_TRUE(entry->ended()) << c.track << " " << c.animation;
        EXPECT_EQ(entry->animationName(), "<empty>") << c.track << " " << c.animation;
    }
    EXPECT_EQ(anim->state().GetCurrent(0), idle);  // the refused calls changed nothing
    // Asking for a track outside the range gives null, just like asking for an empty track.
    EXPECT_EQ(anim->state().GetCurrent(9), nullptr);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(logged.Contains("Fly"));
    engine.StepFrames(10, kDt);
    EXPECT_FALSE(idle->ended());
}

TEST_F(SkeletonTest, AnOverlayTrackAndAnEmptyAnimationThatClearsIt) {
    anim->state().SetAnimation(1, "Attack", false);
    engine.StepFrames(8, kDt);
    // Idle runs on beneath on track 0, but its first loop would end in frame 10, so after 8 frames
    // the log holds notices of track 1 alone.
    EXPECT_EQ(log, (std::vector<std::string>{"1:Start@1", "1:Hit@5", "1:Attack done@8"}));
    // The empty entry lasts as long as its mix of 0.25 s: still there after 2 frames at 0.2 s,
    // gone in the third at 0.3 s. It leaves the track null and ends without counting a completion.
    auto empty = anim->state().SetEmptyAnimation(1, 0.25f);
    EXPECT_TRUE(empty->isEmpty());
    engine.StepFrames(2, kDt);
    EXPECT_EQ(anim->state().GetCurrent(1), empty);
    engine.Step(kDt);
    EXPECT_EQ(anim->state().GetCurrent(1), nullptr);
    EXPECT_TRUE(empty->ended());
    EXPECT_EQ(empty->completions(), 0);
    EXPECT_EQ(anim->state().GetCurrent(0)->animationName(), "Idle");
}

TEST_F(SkeletonTest, ANoticeMaySwitchTheAnimationItIsAbout) {
    // A state machine switching on completion: the old entry says nothing more.
    anim->state().SetAnimation(0, "Attack", false);
    // Added after the fixture's logging listener, so "Attack done" is logged before the switch.
    // Enter is set during frame 8 and first advances in frame 9, which puts its end at 0.5 s in
    // frame 13.
    anim->state().AddCompleteListener([this](TrackEntry& e) {
        if (e.animationName() == "Attack") anim->state().SetAnimation(0, "Enter", false);
    });
    engine.StepFrames(14, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"0:Start@1", "0:Hit@5", "0:Attack done@8", "0:Land@13",
                                             "0:Enter done@13"}));
}

TEST_F(SkeletonTest, ListenersChangedByANoticeHearFromTheNextNoticeOn) {
    // Each notice tells the listeners listed when it began: one removed meanwhile still hears it,
    // one added meanwhile does not, and a notice set off inside another starts from the list as
    // it is then.
    AnimationState& state = anim->state();
    std::vector<std::string> heard;
    // Declared ahead of the listener that captures them by reference. They get their values
    // further down, before the first step, so the listener reads the real ids when it runs.
    AnimationState::ListenerId late = 0;
    AnimationState::ListenerId ender = 0;
    // Builds a named listener. who is copied into it because the parameter is gone once hear
    // returns, while heard outlives the listener calls made here.
    const auto hear = [&](const char* who) {
        return [&heard, who](TrackEntry& e) {
            heard.push_back(std::string(who) + " " + e.animationName());
        };
    };
    state.AddCompleteListener([&](TrackEntry& e) {
        heard.push_back("first " + e.animationName());
        if (e.animationName() != "Idle") return;
        if (e.completions() == 1) {
            // late is removed while its own notice is still to come and hears this completion all
            // the same; "added" waits for the second one.
            state.RemoveListener(late);
            state.AddCompleteListener(hear("added"));
        } else if (e.completions() == 3) {
            // The removal comes before the switch, so the end notice that SetAnimation sets off
            // starts from a list without ender and reaches "end" alone.
            state.RemoveListener(ender);
            state.SetAnimation(0, "Enter", false);  // ends Idle: an end notice inside this one
        }
    });
    late = state.AddCompleteListener(hear("late"));
    ender = state.AddEndListener(hear("ender"));
    state.AddEndListener(hear("end"));

    engine.StepFrames(10, kDt);
    EXPECT_EQ(heard, (std::vector<std::string>{"first Idle", "late Idle"}));
    heard.clear();
    engine.StepFrames(10, kDt);
    EXPECT_EQ(heard, (std::vector<std::string>{"first Idle", "added Idle"}));
    heard.clear();
    engine.StepFrames(10, kDt);
    // "added" comes after the switch: the ended entry no longer tells it.
    EXPECT_EQ(heard, (std::vector<std::string>{"first Idle", "end Idle"}));
    heard.clear();
    // Enter began in frame 30 and completes in frame 35. It holds after that, so no end notice
    // follows.
    engine.StepFrames(10, kDt);
    EXPECT_EQ(heard, (std::vector<std::string>{"first Enter", "added Enter"}));
}

TEST_F(SkeletonTest, FlippedBonesMirrorInXAndFollowTheObject) {
    const Bone* hand = anim->skeleton().FindBone("hand");
    ASSERT_NE(hand, nullptr);
    // The object's (10, 0, 5) plus the hand's summed offset of (0.5, 1.25).
    EXPECT_EQ(anim->BoneWorldPosition(*hand), (Vector3{10.5f, 1.25f, 5}));
    anim->skeleton().SetFlipX(true);
    // The flip turns the hand's x offset from 0.5 to -0.5 and leaves the object where it is, hence
    // 10 - 0.5.
    EXPECT_EQ(anim->BoneWorldPosition("hand"), (Vector3{9.5f, 1.25f, 5}));
    anim->transform().SetLocalScale({2, 2, 2});
    // Scale doubles the flipped offset to (-1, 2.5) but not the object's own position. A bone that
    // does not exist, such as "tail" below, gives the object's position.
    EXPECT_EQ(anim->BoneWorldPosition("hand"), (Vector3{9.0f, 2.5f, 5}));
    EXPECT_EQ(anim->BoneWorldPosition("tail"), (Vector3{10, 0, 5}));
    EXPECT_TRUE(anim->skeleton().SetSkin("Gold"));
    // A refused skin leaves the one set before in place.
    EXPECT_FALSE(anim->skeleton().SetSkin("Silver"));
    EXPECT_EQ(anim->skeleton().skin(), "Gold");
}

TEST_F(SkeletonTest, ARoutineWaitsForAnEntryToComplete) {
    class Waiter : public Behaviour {
    public:
        // A coroutine keeps these raw pointers in its frame, so the component and the list must
        // outlive it. Here it has run to its end by frame 6, while both are still alive.
        Routine Run(SkeletonAnimation* a, std::vector<std::string>* out) {
            auto e = a->state().SetAnimation(0, "Enter", false);
            co_await WaitForTrackEntry(e);
            out->push_back("entered@" + std::to_string(Time::frameCount()));
            e = a->state().SetAnimation(0, "Attack", false);
            a->state().SetAnimation(0, "Idle", true);  // replaced before it completes
            // The entry was ended by the Idle call above, so this wait does not cost a frame, nor
            // does the one on the refused entry. That is why the three lines carry the same frame
            // number.
            co_await WaitForTrackEntry(e);
            out->push_back("replaced@" + std::to_string(Time::frameCount()));
            e = a->state().SetAnimation(0, "Fly", false);  // no such animation: nothing to wait for
            co_await WaitForTrackEntry(e);
            out->push_back("refused@" + std::to_string(Time::frameCount()));
        }
    };
    std::vector<std::string> out;
    io::LogCapture logged;
    Waiter& w = anim->gameObject().AddComponent<Waiter>();
    w.StartRoutine(w.Run(anim, &out));
    engine.StepFrames(8, kDt);
    // Completed in frame 5's animation phase; the routine goes on in frame 6.
    EXPECT_EQ(out, (std::vector<std::string>{"entered@6", "replaced@6", "refused@6"}));
}

TEST_F(SkeletonTest, ACopyStartsAfreshWithoutListeners) {
    anim->skeleton().SetFlipX(true);
    // The flip was set on the live skeleton, not in the table, and the copy must carry it over.
    GameObject* copy = engine.Resources().Instantiate(anim->gameObject());
    ASSERT_NE(copy, nullptr);
    SkeletonAnimation* c = copy->GetComponent<SkeletonAnimation>();
    EXPECT_TRUE(c->skeleton().flipX());
    ASSERT_NE(c->state().GetCurrent(0), nullptr);  // the start animation began when it woke
    log.clear();
    engine.StepFrames(10, kDt);
    // The copy's Idle reaches its loop end in frame 10 too, so listeners carried over with it
    // would have added a second line.
    EXPECT_EQ(log, (std::vector<std::string>{"0:Idle done@10"}));  // only the original's
}

}  // namespace
}  // namespace delve::engine
