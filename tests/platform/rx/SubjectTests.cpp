/*
 * Pins down the delivery rules of Subject: order of subscribers, changes to the subscriber list
 * during a publish, exceptions, nested publishes and the ways a stream ends. Tests subscribe
 * lambdas, recorders or a hand-written observer, push values through the subject and compare what
 * was logged. Where failures are expected, a LogCapture is created first so that the subject's
 * error messages can be counted or searched. The last tests deal with lifetime, where either the
 * subject or a subscription goes away before the other.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/RxTestSupport.h"

namespace delve::rx {
namespace {

using testing::Failure;
using testing::Recorder;

TEST(SubjectTests, SubscribersRunInSubscriptionOrder) {
    Subject<int> subject;
    std::string log;
    for (char name : std::string("abcde")) {
        // The letter is captured by value because the loop variable is gone by the time the
        // subject publishes.
        subject.Subscribe([&log, name](int v) { log += name + std::to_string(v) + " "; });
    }
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, "a1 b1 c1 d1 e1 a2 b2 c2 d2 e2 ");
}

// Three subscribers a, b, c; while handling the first value, `actor` disposes the subscriptions
// of `targets`. No later subscriber may be skipped or run twice.
struct UnsubscribeCase {
    const char* name;
    int actor;
    std::vector<int> targets;
    // Letters logged by the subscribers that ran for the first value, and below for the second.
    std::string first;
    std::string second;
};

class UnsubscribeDuringPublish : public ::testing::TestWithParam<UnsubscribeCase> {};

// Take SelfAndLater: a logs itself, then disposes a and b, so b is passed over at once and c still
// runs, giving "ac". The second value reaches only c. Disposal thus takes effect within the
// publish already under way, and not just from the next one.
TEST_P(UnsubscribeDuringPublish, IsSafeAndSkipsNoOne) {
    const auto& c = GetParam();
    Subject<int> subject;
    std::array<Disposable, 3> subs;
    std::string log;
    bool acted = false;
    for (int i = 0; i < 3; ++i) {
        // The handler reads subs by reference, which works because all three slots are filled
        // before the first OnNext.
        subs[static_cast<std::size_t>(i)] = subject.Subscribe([&, i](int) {
            log += static_cast<char>('a' + i);
            if (i == c.actor && !acted) {
                // Limits the disposals to the first value, since an actor that did not dispose
                // itself runs again for the second.
                acted = true;
                for (int t : c.targets) subs[static_cast<std::size_t>(t)].Dispose();
            }
        });
    }
    subject.OnNext(1);
    EXPECT_EQ(log, c.first);
    log.clear();
    subject.OnNext(2);
    EXPECT_EQ(log, c.second);
    EXPECT_EQ(subject.ObserverCount(), 3 - c.targets.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsubscribeDuringPublish,
                         ::testing::Values(UnsubscribeCase{"Self", 1, {1}, "abc", "ac"},
                                           UnsubscribeCase{"Earlier", 1, {0}, "abc", "bc"},
                                           UnsubscribeCase{"Later", 1, {2}, "ab", "ab"},
                                           UnsubscribeCase{"SelfAndLater", 0, {0, 1}, "ac", "c"},
                                           UnsubscribeCase{"Everyone", 2, {0, 1, 2}, "abc", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SubjectTests, ASubscriberAddedDuringAPublishGetsOnlyLaterValues) {
    Subject<int> subject;
    std::vector<int> late;
    bool added = false;
    subject.Subscribe([&](int) {
        if (added) return;
        // Set before subscribing so that the second value does not add another subscriber. The new
        // one misses the 1 that was being published when it joined and starts with 2.
        added = true;
        subject.Subscribe([&](int v) { late.push_back(v); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

// The thrower sits between two ordinary subscribers, so the test shows that neither those before
// nor those after it lose a value.
TEST(SubjectTests, AThrowingSubscriberIsLoggedAndTheOthersGoOn) {
    io::LogCapture capture;
    Subject<int> subject;
    std::vector<int> before;
    std::vector<int> after;
    int thrower = 0;
    subject.Subscribe([&](int v) { before.push_back(v); });
    subject.Subscribe([&](int) {
        ++thrower;
        throw std::runtime_error("boom");
    });
    subject.Subscribe([&](int v) { after.push_back(v); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(before, (std::vector<int>{1, 2}));
    EXPECT_EQ(after, (std::vector<int>{1, 2}));
    EXPECT_EQ(thrower, 2);  // it stays subscribed
    auto errors = capture.Messages(io::LogLevel::Error);
    // One message for each of the two throws.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

// An observer that does not guard itself (operators and hand-written observers do not) is still
// contained by the subject.
TEST(SubjectTests, AThrowingHandWrittenObserverIsContainedToo) {
    // Implements Observer directly, so its exceptions go straight to the subject with no wrapper
    // of a lambda subscription in between.
    struct Throwing final : Observer<int> {
        void OnNext(const int&) override { throw std::logic_error("raw"); }
        void OnError(std::exception_ptr) override {}
        void OnCompleted() override { throw std::logic_error("raw end"); }
    };
    io::LogCapture capture;
    Subject<int> subject;
    Recorder<int> rec;
    subject.Subscribe(std::make_shared<Throwing>());
    rec.Attach(subject);
    subject.OnNext(5);
    subject.OnCompleted();
    EXPECT_EQ(rec.values, std::vector<int>{5});
    EXPECT_EQ(rec.completed, 1);
    // One message comes from OnNext and one from OnCompleted; the recorder behind the thrower gets
    // the value and the completion all the same.
    EXPECT_EQ(capture.Messages(io::LogLevel::Error).size(), 2u);
}

// The first ending wins: after OnCompleted neither the 2 nor the error gets through. A late
// subscriber is told only how the stream ended, so it sees the completion without the earlier 1. A
// failed subject likewise keeps its error and hands it to those who subscribe later.
TEST(SubjectTests, EndsOnceAndTellsLateSubscribersTheEnd) {
    Subject<int> completed;
    Recorder<int> early;
    early.Attach(completed);
    completed.OnNext(1);
    completed.OnCompleted();
    completed.OnNext(2);
    completed.OnError(Failure("ignored"));
    Recorder<int> late;
    late.Attach(completed);
    EXPECT_EQ(early.values, std::vector<int>{1});
    EXPECT_EQ(early.completed, 1);
    EXPECT_EQ(early.errors, 0);
    EXPECT_EQ(late.completed, 1);
    EXPECT_FALSE(completed.HasObservers());

    Subject<int> failed;
    failed.OnError(Failure("bad"));
    Recorder<int> afterError;
    afterError.Attach(failed);
    EXPECT_EQ(afterError.errors, 1);
    EXPECT_EQ(afterError.lastError, "bad");
}

TEST(SubjectTests, AnErrorNobodyHandlesIsLogged) {
    io::LogCapture capture;
    Subject<int> subject;
    // Only a value handler is given, so the error has nowhere to go but the log.
    subject.Subscribe([](int) {});
    subject.OnError(Failure("lost"));
    EXPECT_TRUE(capture.Contains("lost"));
}

// Delivery is depth-first: the nested 2 reaches both subscribers before the outer publish resumes
// and hands b its 1. Later subscribers can therefore see values in reversed order; unlike a
// ReactiveProperty, a Subject does not drop the older one.
TEST(SubjectTests, APublishFromInsideASubscriberIsDeliveredAtOnce) {
    Subject<int> subject;
    std::string log;
    subject.Subscribe([&](int v) {
        log += "a" + std::to_string(v) + " ";
        if (v == 1) subject.OnNext(2);
    });
    subject.Subscribe([&](int v) { log += "b" + std::to_string(v) + " "; });
    subject.OnNext(1);
    EXPECT_EQ(log, "a1 a2 b2 b1 ");
}

TEST(SubjectTests, ASubscriberMayDestroyTheSubjectItListensTo) {
    auto owner = std::make_unique<Subject<int>>();
    std::vector<int> seen;
    // Destroys the subject in the middle of its own OnNext. The publish must keep what it iterates
    // over alive by itself, because the second subscriber still has to receive the 7.
    owner->Subscribe([&](int) { owner.reset(); });
    owner->Subscribe([&](int v) { seen.push_back(v); });
    owner->OnNext(7);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(seen, std::vector<int>{7});
}

TEST(SubjectTests, UnitStreamsPublishWithoutAValue) {
    Subject<Unit> subject;
    int count = 0;
    subject.Subscribe([&] { ++count; });
    subject.OnNext();
    subject.OnNext(Unit{});
    EXPECT_EQ(count, 2);
}

// Unlike OnCompleted, Dispose sends no ending: existing subscribers hear nothing more, and late
// ones receive neither a value, an error nor a completion.
TEST(SubjectTests, DisposeLetsSubscribersGoSilently) {
    Subject<int> subject;
    Recorder<int> rec;
    rec.Attach(subject);
    subject.Dispose();
    subject.OnNext(1);
    Recorder<int> late;
    late.Attach(subject);
    EXPECT_TRUE(rec.values.empty());
    EXPECT_EQ(rec.completed, 0);
    EXPECT_EQ(late.completed + late.errors + static_cast<int>(late.values.size()), 0);
}

TEST(SubjectTests, SubscriptionsOutliveTheirSubjectSafely) {
    Disposable sub;
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch = sentinel;
    {
        Subject<int> subject;
        sub = subject.Subscribe([sentinel](int) {});
        // Drops the test's own reference, leaving the copy inside the lambda as the one that keeps
        // the object alive. The weak pointer then shows exactly when the subscriber is released.
        sentinel.reset();
        EXPECT_FALSE(watch.expired());  // the subject holds its subscriber
    }
    EXPECT_TRUE(watch.expired());  // and lets it go with itself
    // The subject no longer exists here, so the handle must cope with having nothing left to
    // unsubscribe from.
    sub.Dispose();
}

}  // namespace
}  // namespace delve::rx
