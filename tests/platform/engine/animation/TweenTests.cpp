// Tweens: motion over time with easing, delays, loops, sequences, kills and the call record.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/CallRecord.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

// Checks tweens by stepping an engine in frames of 0.1 s and comparing the values they write with
// ones worked out by hand. Transform tweens are read back from the fixture's object, and value
// tweens write through callbacks into local variables. Tweens are made, counted, killed and
// recorded through the static Tweens functions, so the record is shared and a test that compares
// it clears it first. A new tween first moves when the engine is stepped, unless Complete takes it
// to its end at once.
constexpr double kDt = 0.1;

// The order of the members matters: initialisers run in the order of declaration, so the engine
// has to come before the object created in it, and the object before the reference to its
// transform.
class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject& object = GameObject::Create("rig");
    Transform& t = object.transform();
};

TEST_F(TweenTest, AMoveTravelsItsDistanceInItsTimeAndCallsOnceAtTheEnd) {
    t.SetPosition({0, 0, 5});
    int completions = 0;
    Tween tw =
        Tweens::Move(t, {0, 0, 35}, 1.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // 0.5 s of 1.5 s is a third of the way from z 5 to 35, so 15.
    engine.StepFrames(5, kDt);
    EXPECT_NEAR(t.position().z, 15.0f, 1e-4f);
    EXPECT_TRUE(tw.IsActive());
    engine.StepFrames(10, kDt);
    EXPECT_EQ(t.position(), (Vector3{0, 0, 35}));  // lands exactly
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsActive());
    // Frames past the end must not call the completion again.
    engine.StepFrames(3, kDt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TheCurveShapesTheWayButNotTheEnds) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // The values at half time follow from the curves: 0.5 squared is 0.25 and cubed 0.125, and the
    // Out forms are 1 minus those.
    const Case cases[] = {{Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},
                          {Ease::OutQuad, 0.75f},   {Ease::InCubic, 0.125f},
                          {Ease::OutCubic, 0.875f}, {Ease::InOutQuad, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Lies outside the tween's range, so a callback that is not called cannot pass for a right
        // value.
        float value = -1.0f;
        Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(c.ease);
        engine.StepFrames(5, kDt);
        EXPECT_NEAR(value, c.atHalf, 1e-4f);
        engine.StepFrames(5, kDt);
        EXPECT_FLOAT_EQ(value, 1.0f);
    }
    // Compared exactly, since a tween must land on its end value without a rounding error. An
    // input of 2 is clamped to the end.
    for (Ease e : {Ease::InBack, Ease::OutBack, Ease::OutBounce, Ease::InOutSine}) {
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(e, 2.0f), 1.0f);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(TweenTest, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
    t.SetLocalScale({1, 1, 1});
    Tween tw = Tweens::Scale(t, 2.0f, 0.5f).SetDelay(0.3f).SetEase(Ease::Linear);
    engine.StepFrames(2, kDt);
    t.SetLocalScale({0, 0, 0});  // changed during the delay: the tween starts from here
    // Elapsed leaves the delay out, so it stays at 0 while the tween waits.
    EXPECT_EQ(tw.Elapsed(), 0.0f);
    engine.StepFrames(2, kDt);  // 0.1 s past the delay
    // 0.1 s of 0.5 s is a fifth of the way from 0 to 2. Had the start been read when the tween was
    // made, the result would be 1.2.
    EXPECT_NEAR(t.localScale().x, 0.4f, 1e-4f);
    engine.StepFrames(5, kDt);
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, RelativeMovesLoopsAndYoyos) {
    t.SetLocalPosition({1, 0, 0});
    // With SetRelative the given vector is added to the start, so the move ends at (1, 2, 0) and
    // not at (0, 2, 0).
    Tweens::LocalMove(t, {0, 2, 0}, 1.0f).SetRelative().SetEase(Ease::Linear);
    engine.StepFrames(10, kDt);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(t.localPosition(), {1, 2, 0}));
    float v = 0.0f;
    int done = 0;
    Tweens::Value(0.0f, 10.0f, 1.0f, [&](float x) { v = x; })
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    engine.StepFrames(15, kDt);  // 1.5 s: half way back in the second loop
    EXPECT_NEAR(v, 5.0f, 1e-3f);
    EXPECT_EQ(done, 0);
    engine.StepFrames(16, kDt);
    EXPECT_FLOAT_EQ(v, 10.0f);  // three loops: out, back, out
    EXPECT_EQ(done, 1);
    float forever = 0.0f;
    // A loop count of -1 runs without end. After 1.3 s the third loop is 0.3 s into its 0.5 s, and
    // 0.3 / 0.5 gives 0.6 because this tween starts each loop from 0 again.
    Tween endless = Tweens::Value(0.0f, 1.0f, 0.5f, [&](float x) { forever = x; })
                        .SetEase(Ease::Linear)
                        .SetLoops(-1);
    engine.StepFrames(13, kDt);  // 1.3 s: 0.3 s into the third loop
    EXPECT_NEAR(forever, 0.6f, 1e-3f);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderAndTogether) {
    std::vector<std::string> log;
    Sequence seq = Tweens::NewSequence();
    // Join starts a part together with the one appended before it, and the next Append waits for
    // the longer of the two. The first scale thus runs to 0.2 s and the joined value to 0.4, the
    // second scale from 0.4 to 0.6, and the interval up to 0.9, where the callback runs.
    seq.Append(Tweens::Scale(t, {1.2f, 0.8f, 1.2f}, 0.2f).OnComplete([&] { log.push_back("up"); }))
        .Join(Tweens::Value(0.0f, 1.0f, 0.4f, nullptr).OnComplete([&] { log.push_back("joined"); }))
        .Append(Tweens::Scale(t, {1, 1, 1}, 0.2f).OnComplete([&] { log.push_back("back"); }))
        .AppendInterval(0.3f)
        .AppendCallback([&] { log.push_back("called"); });
    seq.tween().OnComplete([&] { log.push_back("sequence"); });
    EXPECT_FLOAT_EQ(seq.tween().Duration(), 0.9f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the parts run under the sequence
    engine.StepFrames(2, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"up"}));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(t.localScale(), {1.2f, 0.8f, 1.2f}));
    engine.StepFrames(4, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"up", "joined", "back"}));
    EXPECT_EQ(t.localScale(), Vector3::one());
    engine.StepFrames(4, kDt);
    // The callback at the very end of the sequence still comes before the sequence's own
    // completion.
    EXPECT_EQ(log, (std::vector<std::string>{"up", "joined", "back", "called", "sequence"}));
}

TEST_F(TweenTest, KillingStopsOrCompletesAndEveryCallIsRecorded) {
    // Calls made by an earlier test would otherwise stand in front of the expected ones.
    Tweens::ClearCalls();
    t.SetPosition({0, 0, 0});
    int completions = 0;
    Tween a = Tweens::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    engine.StepFrames(2, kDt);
    const Vector3 midway = t.position();
    // Kill leaves the object where it is and skips OnComplete, while Complete below jumps to the
    // end value and calls it at once, with no step between.
    a.Kill();
    engine.StepFrames(2, kDt);
    EXPECT_EQ(t.position(), midway);
    EXPECT_EQ(completions, 0);
    Tween b = Tweens::Move(t, {0, 5, 0}, 1.0f).OnComplete([&] { ++completions; });
    b.Complete();
    EXPECT_EQ(t.position(), (Vector3{0, 5, 0}));
    EXPECT_EQ(completions, 1);
    Tweens::Scale(t, 3.0f, 1.0f);
    // A value tween has no object, so the count for the rig below is 1 and its record has an empty
    // name. Its id is what the second Kill finds it by.
    Tweens::Value(0.0f, 1.0f, 1.0f, nullptr).SetId("fade");
    EXPECT_EQ(Tweens::ActiveCount(object), 1);
    EXPECT_EQ(Tweens::Kill(object), 1);
    EXPECT_EQ(Tweens::Kill(std::string("fade")), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Kill and Complete are recorded with the duration of the tween they act on and an empty
    // vector. A scale given as one number is recorded as three, and a value's end goes into x.
    EXPECT_EQ(Tweens::calls(), (std::vector<TweenCall>{
                                   {"Move", "rig", {10, 0, 0}, 1.0f},
                                   {"Kill", "rig", {}, 1.0f},
                                   {"Move", "rig", {0, 5, 0}, 1.0f},
                                   {"Complete", "rig", {}, 1.0f},
                                   {"Scale", "rig", {3, 3, 3}, 1.0f},
                                   {"Value", "", {1, 0, 0}, 1.0f},
                                   {"Kill", "rig", {}, 1.0f},
                                   {"Kill", "", {}, 1.0f},
                               }));
}

TEST_F(TweenTest, KillingAnObjectsTweensReachesThoseInsideASequence) {
    GameObject& other = GameObject::Create("other");
    Tween mine = Tweens::Scale(t, 2.0f, 0.5f);
    Tween theirs = Tweens::Scale(other.transform(), 2.0f, 0.5f);
    // The two scales of the rig sit in different steps of the sequence, with the other object's
    // part joined to the first.
    Tweens::NewSequence().Append(mine).Join(theirs).Append(Tweens::Scale(t, 1.0f, 0.5f));
    engine.Step(kDt);  // the parts now run under the sequence only
    // Counts mine and the last scale, which has not started yet. The sequence itself goes on, so
    // theirs still reaches its end.
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_TRUE(theirs.IsActive()) << "another object's part runs on";
    const Vector3 scale = t.localScale();
    engine.StepFrames(12, kDt);
    EXPECT_EQ(t.localScale(), scale);
    EXPECT_EQ(other.transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, ALongSessionKeepsTheLatestCallsInTheirOrder) {
    // The record must hold what a plain list trimmed by AppendCall holds after the same calls.
    constexpr int kLimit = static_cast<int>(kCallRecordLimit);
    struct Case {
        const char* name;
        int before;  // calls before the record is cleared (none: no clearing)
        int after;
    };
    // The counts lie just below, at and just above the limit, and again around one and a half
    // times the limit, since a mistake in trimming or in the order would show at those edges.
    const Case cases[] = {
        {"none", 0, 0},
        {"one", 0, 1},
        {"one short of full", 0, kLimit - 1},
        {"full", 0, kLimit},
        {"one past full", 0, kLimit + 1},
        {"full again after the first drop", 0, kLimit + kLimit / 2},
        {"past the second drop", 0, kLimit + kLimit / 2 + 1},
        {"many drops", 0, 3 * kLimit + 7},
        {"cleared when past full", kLimit + 100, 300},
        {"cleared when past full, then past full", 2 * kLimit + 5, kLimit + 2},
    };
    GameObject& other = GameObject::Create("a rather long object name");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::ClearCalls();
        std::vector<TweenCall> expected;
        // Makes a real call and puts the same entry in the plain list. The kind goes by i % 4:
        // call 5 scales the other object to (5, 5, 5) over 0.5 s. The default branch kills its
        // move at once and so adds two entries, Move and then Kill.
        auto call = [&](int i) {
            const float v = static_cast<float>(i);
            switch (i % 4) {
                case 0:
                    Tweens::Move(t, {v, 0, 0}, 1.0f);
                    AppendCall(expected, TweenCall{"Move", "rig", {v, 0, 0}, 1.0f});
                    break;
                case 1:
                    Tweens::Scale(other.transform(), v, 0.5f);
                    AppendCall(expected,
                               TweenCall{"Scale", "a rather long object name", {v, v, v}, 0.5f});
                    break;
                case 2:
                    Tweens::Value(0.0f, v, 0.25f, nullptr);
                    AppendCall(expected, TweenCall{"Value", "", {v, 0, 0}, 0.25f});
                    break;
                default:
                    Tweens::Move(t, {0, v, 0}, 2.0f).Kill();
                    AppendCall(expected, TweenCall{"Move", "rig", {0, v, 0}, 2.0f});
                    AppendCall(expected, TweenCall{"Kill", "rig", {}, 2.0f});
                    break;
            }
        };
        for (int i = 0; i < c.before; ++i) call(i);
        // Both lists are emptied together, and the calls that follow are numbered from 0 again.
        if (c.before > 0) {
            Tweens::ClearCalls();
            expected.clear();
        }
        for (int i = 0; i < c.after; ++i) {
            call(i);
            // Read now and then along the way too: reading changes nothing.
            if (i % 997 == 0) {
                ASSERT_EQ(Tweens::calls(), expected) << "after call " << i;
            }
        }
        ASSERT_EQ(Tweens::calls(), expected);
        // Drops the tweens left over from this case so they do not run on into the next one.
        // Clearing comes last to remove whatever these steps may have recorded.
        Tweens::KillAll();
        engine.Step(kDt);
        Tweens::ClearCalls();
    }
}

TEST_F(TweenTest, ATweenEndsQuietlyWhenItsObjectIsGone) {
    Tweens::SetLogLevel(TweenLogLevel::ErrorsOnly);
    int completions = 0;
    Tween tw =
        Tweens::Rotate(t, Quaternion::Euler(0, 90, 0), 1.0f).OnComplete([&] { ++completions; });
    engine.Step(kDt);
    // From here on the fixture's object and t must not be used.
    Object::Destroy(object);
    engine.StepFrames(20, kDt);
    // 2 s have passed for a 1 s tween, so one that ran on would be complete by now. A tween that
    // lost its object is neither active nor complete.
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(tw.IsComplete());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACallbackMayReplaceOrClearItsTweensCallbacks) {
    // Every frame's update call, by name; a callback may set its own tween's callbacks anew.
    std::vector<std::string> calls;
    Tween replaced = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
    int n = 0;
    replaced.OnUpdate([&] {
        calls.push_back("old");
        if (++n == 2) {
            // Destroys the running callback's slot contents only after it returns.
            replaced.OnUpdate([&] { calls.push_back("new"); });
            replaced.OnComplete([&] { calls.push_back("done"); });
        }
    });
    Tween cleared = Tweens::Value(0.0f, 1.0f, 0.3f, [](float) {});
    cleared.OnUpdate([&] {
        calls.push_back("once");
        // Setting nullptr removes the update callback, so "once" is logged a single time although
        // the tween runs for three frames.
        cleared.OnUpdate(nullptr);
    });
    cleared.OnComplete([&] { calls.push_back("cleared done"); });
    engine.StepFrames(4, kDt);
    // In a frame the tween made first is called first. Frame 1 gives old and once; frame 2 gives
    // old, which sets the new callback without calling it yet; frame 3 gives new and the end of
    // the 0.3 s tween; frame 4 gives new.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"old", "once", "old", "new", "cleared done", "new"}));
    calls.clear();
    engine.StepFrames(6, kDt);
    // Frames 5 to 10. The last frame ends the tween at 1 s, with the update call before the
    // completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "new", "new", "new", "new", "new", "done"}));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    engine.SetTimeScale(0.0f);
    float scaled = 0.0f, real = 0.0f;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    // With the time scale at 0 this tween still gets the full 0.1 s of each frame and is half way
    // after five.
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUnscaled();
    engine.StepFrames(5, kDt);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    bool called = false;
    engine.SetTimeScale(1.0f);
    // Made after time runs again. Two frames reach 0.2 s, short of 0.25, and the third passes it
    // at 0.3.
    Tweens::DelayedCall(0.25f, [&] { called = true; });
    engine.StepFrames(2, kDt);
    EXPECT_FALSE(called);
    engine.Step(kDt);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace delve::engine
