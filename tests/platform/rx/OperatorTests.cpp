/*
 * Feeds subjects and properties through the stream operators and compares what a Recorder saw with
 * what was expected. Operators that map one input list to one output list share a table and a
 * single test body; those that need several sources, a check on who is still subscribed, or an
 * error have tests of their own. Values and endings are delivered inside the OnNext, OnCompleted
 * or SetValue call that causes them, so the checks can follow at once with no waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/RxTestSupport.h"

namespace delve::rx {
namespace {

using testing::Failure;
using testing::Recorder;

// The value operators, each fed the same way by a subject: `input`, then completion when
// `complete` is set.
struct OperatorCase {
    const char* name;
    // Builds the operator under test on top of the source, so one test body serves the whole
    // table.
    std::function<Observable<int>(const Observable<int>&)> apply;
    std::vector<int> input;
    // When false the source stays open, and a completion seen in that row can only come from the
    // operator itself.
    bool complete;
    std::vector<int> output;
    // A count and not a flag, so that a second completion would show. Take(2) fed 1, 2, 3 and then
    // completed must report 1, although both the operator and the source ended.
    int completed;
};

class ValueOperators : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(ValueOperators, DeliverTheExpectedValues) {
    const auto& c = GetParam();
    Subject<int> source;
    Recorder<int> rec;
    // Attached before the feed, because a subject does not replay earlier values to a late
    // subscriber.
    rec.Attach(c.apply(source));
    for (int v : c.input) source.OnNext(v);
    if (c.complete) source.OnCompleted();
    EXPECT_EQ(rec.values, c.output);
    EXPECT_EQ(rec.completed, c.completed);
    EXPECT_EQ(rec.errors, 0);
}

// First, fed 7 and 8 with no completion from the source, still expects one: the operator ends the
// stream itself. MergeWithItself subscribes to the source twice, so 1, 2 comes out as 1, 1, 2, 2,
// yet the two endings are passed on as one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueOperators,
    ::testing::Values(
        OperatorCase{"Select",
                     [](auto s) { return s.Select([](int v) { return v * 10; }); },
                     {1, 2},
                     true,
                     {10, 20},
                     1},
        OperatorCase{"Where",
                     [](auto s) { return s.Where([](int v) { return v % 2 == 0; }); },
                     {1, 2, 3, 4},
                     false,
                     {2, 4},
                     0},
        OperatorCase{"Skip", [](auto s) { return s.Skip(2); }, {1, 2, 3, 4}, false, {3, 4}, 0},
        OperatorCase{"SkipNone", [](auto s) { return s.Skip(0); }, {1, 2}, false, {1, 2}, 0},
        OperatorCase{"Take", [](auto s) { return s.Take(2); }, {1, 2, 3}, true, {1, 2}, 1},
        OperatorCase{"TakeMoreThanCome", [](auto s) { return s.Take(5); }, {1, 2}, true, {1, 2}, 1},
        OperatorCase{"TakeNone", [](auto s) { return s.Take(0); }, {1, 2}, false, {}, 1},
        OperatorCase{"First", [](auto s) { return s.First(); }, {7, 8}, false, {7}, 1},
        OperatorCase{"FirstMatching",
                     [](auto s) { return s.First([](int v) { return v > 7; }); },
                     {7, 8, 9},
                     false,
                     {8},
                     1},
        OperatorCase{"StartWith", [](auto s) { return s.StartWith(9); }, {1}, true, {9, 1}, 1},
        OperatorCase{"DistinctUntilChanged",
                     [](auto s) { return s.DistinctUntilChanged(); },
                     {1, 1, 2, 2, 1},
                     false,
                     {1, 2, 1},
                     0},
        OperatorCase{"DistinctWithEquality",
                     [](auto s) {
                         // Integer division groups the values by tens: 1 and 5 give 0, 12 and 19
                         // give 1, and 3 gives 0 again. A value passes when its group differs from
                         // the one before, which leaves 1, 12, 3.
                         return s.DistinctUntilChanged(
                             [](int a, int b) { return a / 10 == b / 10; });
                     },
                     {1, 5, 12, 19, 3},
                     false,
                     {1, 12, 3},
                     0},
        OperatorCase{
            "MergeWithItself", [](auto s) { return s.Merge(s); }, {1, 2}, true, {1, 1, 2, 2}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OperatorTests, TakeAndFirstLeaveTheirSourceOnceDone) {
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.Take(2));
    source.OnNext(1);
    // One of the two values is still owed, so the subscription stays. It is dropped on the second
    // value, without waiting for a third to arrive.
    EXPECT_EQ(source.ObserverCount(), 1u);
    source.OnNext(2);
    EXPECT_EQ(source.ObserverCount(), 0u);

    // A property replays while being subscribed: First ends before its subscription is handed
    // back, and still leaves the property.
    ReactiveProperty<int> property(3);
    Recorder<int> first;
    first.Attach(property.First());
    EXPECT_EQ(first.values, std::vector<int>{3});
    EXPECT_EQ(first.completed, 1);
    EXPECT_EQ(property.SubscriberCount(), 0u);
}

TEST(OperatorTests, FirstOfAStreamThatEndsEmptyIsAnError) {
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.First());
    source.OnCompleted();
    // First owes its subscriber a value, so an empty end turns into an error and no completion
    // follows. Take differs: Take(5) given two values completes normally.
    EXPECT_EQ(rec.errors, 1);
    EXPECT_EQ(rec.completed, 0);
}

TEST(OperatorTests, PairwiseGivesEachValueWithThePreviousOne) {
    Subject<int> source;
    Recorder<Pair<int>> rec;
    rec.Attach(source.Pairwise());
    for (int v : {1, 2, 4}) source.OnNext(v);
    // The first value has no predecessor and yields nothing, so three inputs give two pairs. Each
    // middle value appears twice, first as the newer half and then as the older.
    EXPECT_EQ(rec.values, (std::vector<Pair<int>>{{1, 2}, {2, 4}}));
}

TEST(OperatorTests, AThrowingSelectorIsLoggedAndDropsOnlyThatValue) {
    io::LogCapture capture;
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.Select([](int v) {
        // The exception must neither reach the caller of OnNext nor end the subscription, or the 3
        // that follows would be lost.
        if (v == 2) throw std::runtime_error("no two");
        return v;
    }));
    for (int v : {1, 2, 3}) source.OnNext(v);
    EXPECT_EQ(rec.values, (std::vector<int>{1, 3}));
    EXPECT_TRUE(capture.Contains("no two"));
}

TEST(OperatorTests, ErrorsPassThroughTheChain) {
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.Select([](int v) { return v + 1; }).Where([](int) { return true; }).Skip(1));
    // No value has been sent yet, so Skip(1) still has one to drop. An error is not counted as
    // that value and passes straight through.
    source.OnError(Failure("deep"));
    EXPECT_EQ(rec.errors, 1);
    EXPECT_EQ(rec.lastError, "deep");
}

TEST(OperatorTests, MergeCompletesWhenAllSourcesHaveAndDisposesThemAll) {
    Subject<int> a;
    Subject<int> b;
    Recorder<int> rec;
    Disposable sub = rec.Attach(a.Merge(b));
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    // The end of a must not end the merge while b is open, so this 3 still has to arrive.
    b.OnNext(3);
    EXPECT_EQ(rec.values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rec.completed, 0);
    sub.Dispose();
    EXPECT_EQ(b.ObserverCount(), 0u);

    Subject<int> c;
    Subject<int> d;
    Recorder<int> done;
    done.Attach(Merge(std::vector<Observable<int>>{c, d}));
    c.OnCompleted();
    d.OnCompleted();
    EXPECT_EQ(done.completed, 1);

    Recorder<int> none;
    // With no sources there is nothing to wait for, so the merge completes on subscription.
    none.Attach(Merge(std::vector<Observable<int>>{}));
    EXPECT_EQ(none.completed, 1);
}

TEST(OperatorTests, SwitchFollowsOnlyTheLatestInnerStream) {
    Subject<Observable<int>> outer;
    Subject<int> first;
    Subject<int> second;
    Recorder<int> rec;
    rec.Attach(outer.Switch());
    outer.OnNext(first);
    first.OnNext(1);
    outer.OnNext(second);
    EXPECT_EQ(first.ObserverCount(), 0u);  // the old inner stream is left
    first.OnNext(2);
    second.OnNext(3);
    // Completion needs both the outer stream and the current inner one to have ended. Here the
    // outer ends first, and the completion comes with second.OnCompleted().
    outer.OnCompleted();
    EXPECT_EQ(rec.completed, 0);  // the inner stream still runs
    second.OnNext(4);
    second.OnCompleted();
    EXPECT_EQ(rec.values, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(rec.completed, 1);
}

TEST(OperatorTests, SwitchOverPropertiesPicksUpEachReplay) {
    ReactiveProperty<int> which(0);
    ReactiveProperty<int> a(10);
    ReactiveProperty<int> b(20);
    Recorder<int> rec;
    rec.Attach(which.Select([&](int i) { return i == 0 ? a : b; }).Switch());
    // Nobody follows b yet, so 21 is not recorded here but replayed when the switch moves to b on
    // the next line. In the same way 11, set while a is not followed, shows up only when which
    // goes back to 0.
    b.SetValue(21);
    which.SetValue(1);
    a.SetValue(11);
    which.SetValue(0);
    EXPECT_EQ(rec.values, (std::vector<int>{10, 21, 11}));
    EXPECT_EQ(b.SubscriberCount(), 0u);
}

TEST(OperatorTests, AsUnitAndValuelessHandlers) {
    Subject<std::string> source;
    int count = 0;
    source.AsUnit().Subscribe([&](Unit) { ++count; });
    // A handler without parameters is accepted whatever the type of the values, and is called once
    // for each of them.
    source.Subscribe([&] { ++count; });
    source.OnNext("x");
    EXPECT_EQ(count, 2);
}

TEST(OperatorTests, FactoriesDeliverOnSubscription) {
    Recorder<int> ret;
    ret.Attach(Observable<int>::Return(4));
    EXPECT_EQ(ret.values, std::vector<int>{4});
    EXPECT_EQ(ret.completed, 1);

    Recorder<int> empty;
    empty.Attach(Observable<int>::Empty());
    EXPECT_EQ(empty.completed, 1);

    Recorder<int> never;
    never.Attach(Observable<int>::Never());
    // Adding the three tallies checks in one step that no value, error or completion arrived.
    EXPECT_EQ(never.completed + never.errors + static_cast<int>(never.values.size()), 0);

    Recorder<int> thrown;
    thrown.Attach(Observable<int>::Throw(Failure("t")));
    EXPECT_EQ(thrown.errors, 1);
}

}  // namespace
}  // namespace delve::rx
