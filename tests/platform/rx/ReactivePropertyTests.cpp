/*
 * Checks how reactive properties hold a value, replay it to new subscribers and decide whether a
 * set is worth publishing. Writable properties are set directly, while read-only ones are either
 * views of a writable property or follow a Subject. Expected lists therefore usually begin with
 * the value replayed at subscription, followed by what later sets or source values caused. Further
 * tests cover nested sets, disposal, the end of the source and how equality is judged for
 * different value types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/RxTestSupport.h"

namespace delve::rx {
namespace {

using testing::Recorder;

// The second recorder attaches after the set, so it is handed the current 6 and never hears of the
// 5.
TEST(ReactivePropertyTests, ReplaysItsValueToEveryNewSubscriber) {
    ReactiveProperty<int> property(5);
    Recorder<int> first;
    first.Attach(property);
    property.SetValue(6);
    Recorder<int> second;
    second.Attach(property);
    EXPECT_EQ(first.values, (std::vector<int>{5, 6}));
    EXPECT_EQ(second.values, std::vector<int>{6});
    EXPECT_EQ(property.Value(), 6);
}

// One call in a scenario; force selects the setter that publishes even when the value is
// unchanged.
struct SetStep {
    int value;
    bool force;
};
struct PublishCase {
    const char* name;
    std::vector<SetStep> steps;
    std::vector<int> published;  // after the replay of the initial 0
};

class ReactivePropertyPublishing : public ::testing::TestWithParam<PublishCase> {};

// In ForcedThenSame the forced 3 is published, the plain 3 equals the current value and stays
// silent, and the second forced 3 goes out again. With the replayed start value the recorder holds
// 0, 3, 3.
TEST_P(ReactivePropertyPublishing, PublishesOnlyChangesUnlessForced) {
    ReactiveProperty<int> property(0);
    Recorder<int> rec;
    rec.Attach(property);
    for (const auto& step : GetParam().steps) {
        if (step.force) {
            property.SetValueAndForceNotify(step.value);
        } else {
            // With an argument Value is a setter that skips equal values; without one it reads.
            property.Value(step.value);
        }
    }
    // The leading 0 is the replay at Attach, which the case tables leave out.
    std::vector<int> expected{0};
    expected.insert(expected.end(), GetParam().published.begin(), GetParam().published.end());
    EXPECT_EQ(rec.values, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReactivePropertyPublishing,
    ::testing::Values(
        PublishCase{"SameValueIsSilent", {{0, false}, {0, false}}, {}},
        PublishCase{"ChangesOnly", {{1, false}, {1, false}, {2, false}, {1, false}}, {1, 2, 1}},
        PublishCase{"ForcedRepeat", {{0, true}, {0, true}}, {0, 0}},
        PublishCase{"ForcedThenSame", {{3, true}, {3, false}, {3, true}}, {3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The view follows the property's later sets and replays like it, so one recorder on the view gets
// both the initial "a" and the new "b".
TEST(ReactivePropertyTests, AReadOnlyViewSharesTheProperty) {
    ReactiveProperty<std::string> property("a");
    ReadOnlyReactiveProperty<std::string> view = property.AsReadOnly();
    Recorder<std::string> rec;
    rec.Attach(view);
    property.SetValue("b");
    EXPECT_EQ(view.Value(), "b");
    EXPECT_EQ(rec.values, (std::vector<std::string>{"a", "b"}));
}

// While the first subscriber handles 1 it sets 2, and that nested publish reaches both subscribers
// before the outer one resumes. The outer publish must then drop its outdated 1 for the second
// subscriber, otherwise b would end on 1 while the property holds 2.
TEST(ReactivePropertyTests, ASubscriberThatSetsANewValueLeavesEveryoneOnTheCurrentOne) {
    ReactiveProperty<int> property(0);
    std::vector<int> a;
    std::vector<int> b;
    property.Subscribe([&](int v) {
        a.push_back(v);
        if (v == 1) property.SetValue(2);
    });
    property.Subscribe([&](int v) { b.push_back(v); });
    property.SetValue(1);
    EXPECT_EQ(property.Value(), 2);
    EXPECT_EQ(a, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(b, (std::vector<int>{0, 2}));  // never handed the older 1 after the 2
}

TEST(ReadOnlyReactivePropertyTests, FromAStreamHasNoValueUntilTheFirstOne) {
    Subject<int> source;
    auto property = source.ToReadOnlyReactiveProperty();
    Recorder<int> rec;
    rec.Attach(property);
    EXPECT_FALSE(property.HasValue());
    // Value() falls back to the type's default here, so only HasValue() can tell this 0 from a
    // real one.
    EXPECT_EQ(property.Value(), 0);
    EXPECT_TRUE(rec.values.empty());
    source.OnNext(4);
    EXPECT_TRUE(property.HasValue());
    // A subscriber arriving after the first value gets it by replay, while the earlier one
    // received it live; both end with a single 4.
    Recorder<int> late;
    late.Attach(property);
    EXPECT_EQ(rec.values, std::vector<int>{4});
    EXPECT_EQ(late.values, std::vector<int>{4});
}

struct ModeCase {
    const char* name;
    PublishMode mode;
    std::vector<int> published;
};

class DerivedPropertyModes : public ::testing::TestWithParam<ModeCase> {};

// The property starts at 1 and the source sends 1, 2, 2, 3. OnChange publishes the replayed 1 and
// then only 2 and 3, whereas EveryValue also passes the repeated 1 and the second 2.
TEST_P(DerivedPropertyModes, PublishChangesOrEveryValue) {
    Subject<int> source;
    auto property = source.ToReadOnlyReactiveProperty(1, GetParam().mode);
    Recorder<int> rec;
    rec.Attach(property);
    for (int v : {1, 2, 2, 3}) source.OnNext(v);
    EXPECT_EQ(rec.values, GetParam().published);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DerivedPropertyModes,
    ::testing::Values(ModeCase{"OnChange", PublishMode::OnChange, {1, 2, 3}},
                      ModeCase{"EveryValue", PublishMode::EveryValue, {1, 1, 2, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving the inner scope destroys the owner and disposes the property added to it. That releases
// the subscription through Select back to the source and completes the property's own subscribers.
// The last value stays readable: 2 from the doubled 1, and not 10 from the later 5.
TEST(ReadOnlyReactivePropertyTests, DisposingStopsFollowingAndEndsSubscriptions) {
    Subject<int> source;
    auto property = source.Select([](int v) { return v * 2; }).ToReadOnlyReactiveProperty(0);
    Recorder<int> rec;
    rec.Attach(property);
    source.OnNext(1);
    EXPECT_EQ(source.ObserverCount(), 1u);
    {
        CompositeDisposable owner;
        property.AddTo(owner);
    }
    EXPECT_TRUE(property.IsDisposed());
    EXPECT_EQ(source.ObserverCount(), 0u);
    source.OnNext(5);
    EXPECT_EQ(property.Value(), 2);
    EXPECT_EQ(rec.values, (std::vector<int>{0, 2}));
    EXPECT_EQ(rec.completed, 1);
}

// A subscriber that arrives after the source has completed still receives the last value, then
// completion. It is not kept as a subscriber, hence the count of 0.
TEST(ReadOnlyReactivePropertyTests, KeepsItsLastValueWhenTheSourceEnds) {
    Subject<int> source;
    auto property = source.ToReadOnlyReactiveProperty(0);
    source.OnNext(3);
    source.OnCompleted();
    Recorder<int> late;
    late.Attach(property);
    EXPECT_EQ(late.values, std::vector<int>{3});
    EXPECT_EQ(late.completed, 1);
    EXPECT_EQ(property.SubscriberCount(), 0u);
}

// Opaque has no operator==, so a set cannot be recognised as a repeat. The count of 2 is the
// replay plus the set of an equal-looking value.
TEST(ReactivePropertyTests, ATypeWithoutEqualityPublishesEverySet) {
    struct Opaque {
        int v;
    };
    ReactiveProperty<Opaque> property(Opaque{1});
    int published = 0;
    property.Subscribe([&] { ++published; });
    property.SetValue(Opaque{1});
    EXPECT_EQ(published, 2);
}

// Setting the same pointer again is silent, but a new allocation is a change even though it also
// points to a 1. The count of 2 is the replay plus that second set.
TEST(ReactivePropertyTests, SharedPointersCompareByIdentity) {
    auto record = std::make_shared<int>(1);
    ReactiveProperty<std::shared_ptr<int>> property(record);
    int published = 0;
    property.Subscribe([&] { ++published; });
    property.SetValue(record);
    property.SetValue(std::make_shared<int>(1));
    EXPECT_EQ(published, 2);
}

}  // namespace
}  // namespace delve::rx
