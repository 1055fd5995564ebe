/*
 * Checks helpers for reactive streams and their surroundings: reading enumeration members from
 * text, folding the latest values of several sources into one, searching a sequence with a
 * fallback, and tying a stream to a scene object. The stream tests push values in by hand and look
 * at what reaches the subscriber, so the order of those calls is the scenario itself. The binding
 * tests also destroy the object in mid-stream: the plain binding then logs an error and stays
 * subscribed, while the UntilNull ones end quietly at the next value.
 */
#include "core/helpers/RXExt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "state/enums/BlockType.h"
#include "state/enums/BonusTypeEnum.h"

namespace delve {
namespace {

// Turns a refusal into an empty optional, so that one table can hold texts that are read and texts
// that are refused. Only std::invalid_argument is caught; another type, such as std::out_of_range
// for a number too long to hold, would escape and fail the test.
std::optional<BlockType> TryBlock(const std::string& text) {
    try {
        return RXExt::ToEnum<BlockType>(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

TEST(RXExtTests, ToEnumReadsNamesAndNumbers) {
    struct Case {
        std::string text;
        std::optional<BlockType> expected;
    };
    // Members run from Grass at 0 to NumTypes at 24, and numbers are checked against that range,
    // not against the named members. Blanks are dropped at the ends only, so " 0 " is read and "Go
    // ld" is not.
    const std::vector<Case> cases = {
        {"Gold", BlockType::Gold},
        {"gold", std::nullopt},  // names compare case-sensitively
        {"GOLD", std::nullopt},
        {" Gold ", BlockType::Gold},  // blanks around the text are ignored
        {"\tTNT\r\n", BlockType::TNT},
        {"Go ld", std::nullopt},
        {"NumTypes", BlockType::NumTypes},  // the count member has a name too
        {"5", BlockType::Gold},             // a decimal number is the value of that number
        {"+5", BlockType::Gold},
        {" 0 ", BlockType::Grass},
        {"10", static_cast<BlockType>(10)},  // a reserved value inside the range
        {"24", BlockType::NumTypes},
        {"25", std::nullopt},  // outside the enumeration's values
        {"999", std::nullopt},
        {"-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"5.0", std::nullopt},
        {"0x5", std::nullopt},
        {"5a", std::nullopt},
        {"+-5", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Gold,Dirt", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryBlock(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(RXExtTests, ToEnumAcceptsNegativeMembers) {
    // None has the value -1, so the lower bound is not fixed at 0. CompanionDamage at 26 is the
    // upper bound, which makes -2 and 27 the first values outside.
    EXPECT_EQ(RXExt::ToEnum<BonusTypeEnum>("None"), BonusTypeEnum::None);
    EXPECT_EQ(RXExt::ToEnum<BonusTypeEnum>("-1"), BonusTypeEnum::None);
    EXPECT_THROW(RXExt::ToEnum<BonusTypeEnum>("-2"), std::invalid_argument);
    EXPECT_EQ(RXExt::ToEnum<BonusTypeEnum>("26"), BonusTypeEnum::CompanionDamage);
    EXPECT_THROW(RXExt::ToEnum<BonusTypeEnum>("27"), std::invalid_argument);
}

TEST(RXExtTests, ToEnumErrorNamesTheText) {
    try {
        (void)RXExt::ToEnum<BlockType>("gold");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'gold'"), std::string::npos) << e.what();
    }
}

// ---- CombineLatest ------------------------------------------------------------------------------

std::vector<rx::Observable<bool>> Flags(std::vector<rx::Subject<bool>>& subjects) {
    std::vector<rx::Observable<bool>> out;
    for (auto& s : subjects) out.push_back(s);
    return out;
}

TEST(RXExtCombineLatest, AnyOfThreeFlagsDeliversOnceAllHaveAValue) {
    std::vector<rx::Subject<bool>> flags(3);
    std::vector<bool> seen;
    rx::Disposable sub = RXExt::CombineLatest(Flags(flags), false, [](bool a, bool b) {
                             return a || b;
                         }).Subscribe([&](bool v) { seen.push_back(v); });
    flags[0].OnNext(false);
    flags[1].OnNext(false);
    EXPECT_TRUE(seen.empty());
    flags[2].OnNext(true);
    EXPECT_EQ(seen, std::vector<bool>{true});
    // From here each value delivers a result, even one equal to the last. After flag 2 turns
    // false, flag 0 still holds true, so the third result is true; the fourth is false once both
    // are off.
    flags[0].OnNext(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    flags[2].OnNext(false);
    flags[0].OnNext(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false}));
    sub.Dispose();
    flags[0].OnNext(true);
    EXPECT_EQ(seen.size(), 4u);
}

TEST(RXExtCombineLatest, AllOfSeveralPropertiesWithSeedTrue) {
    rx::ReactiveProperty<bool> a(true), b(false);
    std::vector<bool> seen;
    // The seed takes part in the fold, so it has to be neutral: true for &&, false for ||. Here
    // true && true && false gives false; a seed of false could never give true.
    rx::Disposable sub = RXExt::CombineLatest<bool>({a, b}, true, [](bool x, bool y) {
                             return x && y;
                         }).Subscribe([&](bool v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<bool>{false});  // properties deliver their values at once
    b.Value(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    sub.Dispose();
}

TEST(RXExtCombineLatest, FoldsFromTheSeedInSourceOrder) {
    rx::Subject<std::string> x, y;
    std::vector<std::string> seen;
    rx::Disposable sub =
        RXExt::CombineLatest<std::string>(
            {x, y}, "s", [](const std::string& acc, const std::string& v) { return acc + v; })
            .Subscribe([&](const std::string& v) { seen.push_back(v); });
    // y sends first, but x stands first in the list, so the fold is s, then a, then b. When y
    // sends c, it replaces b and the last value of x is used again: "sac".
    y.OnNext("b");
    x.OnNext("a");
    y.OnNext("c");
    EXPECT_EQ(seen, (std::vector<std::string>{"sab", "sac"}));
    sub.Dispose();
}

TEST(RXExtCombineLatest, NoSourcesDeliverTheSeedAlone) {
    std::vector<bool> seen;
    int completed = 0;
    // With no source to wait for, the seed is delivered during Subscribe and the stream completes
    // once.
    RXExt::CombineLatest<bool>({}, true, [](bool a, bool b) { return a && b; })
        .Subscribe([&](bool v) { seen.push_back(v); }, [](std::exception_ptr) {},
                   [&] { ++completed; });
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(completed, 1);
}

// ---- FirstOr ------------------------------------------------------------------------------------

// A sequence whose walk fails after its first items.
struct FailingSequence {
    struct Iterator {
        int i = 0;
        int operator*() const {
            // Items 0 and 1 can be read; the third read throws. The end lies at 10, so a search
            // without a match by then is bound to reach the failure.
            if (i >= 2) throw std::runtime_error("the sequence broke");
            return i;
        }
        Iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return i != other.i; }
    };
    [[nodiscard]] Iterator begin() const { return {0}; }
    [[nodiscard]] Iterator end() const { return {10}; }
};

TEST(RXExtFirstOr, ReturnsTheFirstMatchOrTheDefault) {
    int defaults = 0;
    auto fallback = [&] {
        // Counts the calls, to show that the default is made only when needed: not for the match,
        // then once for the empty list and once for the list without a match.
        ++defaults;
        return -1;
    };
    const std::vector<int> items = {1, 4, 6, 8};
    EXPECT_EQ(RXExt::FirstOr(
                  items, [](int v) { return v % 2 == 0; }, fallback),
              4);
    EXPECT_EQ(defaults, 0);
    EXPECT_EQ(RXExt::FirstOr(
                  std::vector<int>{}, [](int) { return true; }, fallback),
              -1);
    EXPECT_EQ(RXExt::FirstOr(
                  items, [](int v) { return v > 100; }, fallback),
              -1);
    EXPECT_EQ(defaults, 2);
}

TEST(RXExtFirstOr, AFailingSearchGivesTheDefault) {
    const std::vector<int> items = {1, 2, 3};
    // Refuses 1 and throws at 2, so the search breaks off halfway. The error does not come out of
    // FirstOr; it counts as no match.
    auto throwing = [](int v) -> bool {
        if (v == 2) throw std::logic_error("bad predicate");
        return false;
    };
    EXPECT_EQ(RXExt::FirstOr(items, throwing, [] { return 7; }), 7);
    EXPECT_EQ(RXExt::FirstOr(
                  FailingSequence{}, [](int v) { return v == 5; }, [] { return 9; }),
              9);
    // Item 1 matches before the failing third read, so the search must stop at the first match and
    // not walk on.
    EXPECT_EQ(RXExt::FirstOr(
                  FailingSequence{}, [](int v) { return v == 1; }, [] { return 9; }),
              1);
}

// ---- binding to scene objects -------------------------------------------------------------------

struct TextSink {
    void SetText(const std::string& value) { text = value; }
    std::string text;
};

class TextLabel : public engine::Component {
public:
    void SetText(const std::string& value) { text = value; }
    std::string text;
};

class RXExtBindingTest : public ::testing::Test {
protected:
    // Members are built in this order, so the engine exists before the object is created.
    engine::Engine engine;
    engine::GameObject& object = engine::GameObject::Create("Bound");
};

TEST_F(RXExtBindingTest, SubscribeToActiveFollowsTheStream) {
    rx::Subject<bool> visible;
    rx::Disposable sub = RXExt::SubscribeToActive(visible, object);
    visible.OnNext(false);
    EXPECT_FALSE(object.activeSelf());
    visible.OnNext(true);
    EXPECT_TRUE(object.activeSelf());
    sub.Dispose();
    visible.OnNext(false);
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(RXExtBindingTest, SubscribeToActiveAfterTheObjectIsGoneIsALoggedErrorNotACrash) {
    rx::Subject<bool> visible;
    rx::Disposable sub = RXExt::SubscribeToActive(visible, object);
    engine::Object::DestroyImmediate(object);
    io::LogCapture log;
    // The error must end in the log and not reach the sender of the value.
    visible.OnNext(true);
    EXPECT_FALSE(log.Messages(io::LogLevel::Error).empty());
    EXPECT_EQ(visible.ObserverCount(), 1u);  // no guard: the subscription stays
    sub.Dispose();
}

TEST_F(RXExtBindingTest, SubscribeToActiveUntilNullEndsAtTheFirstValueAfterTheObjectIsGone) {
    rx::Subject<bool> visible;
    rx::Disposable handle = RXExt::SubscribeToActiveUntilNull(visible, object);
    visible.OnNext(false);
    EXPECT_FALSE(object.activeSelf());
    engine::Object::DestroyImmediate(object);
    // Destroying the object does not itself end the subscription; the next value finds the object
    // gone and lets go.
    EXPECT_EQ(visible.ObserverCount(), 1u);
    EXPECT_FALSE(handle.IsDisposed());
    io::LogCapture log;
    visible.OnNext(true);
    EXPECT_EQ(visible.ObserverCount(), 0u);
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(RXExtBindingTest, APropertyAppliesItsValueAtOnceAndLetsGoOnceTheObjectIsGone) {
    rx::ReactiveProperty<bool> visible(false);
    rx::Disposable handle = RXExt::SubscribeToActiveUntilNull(visible, object);
    EXPECT_FALSE(object.activeSelf());
    engine::Object::DestroyImmediate(object);
    visible.Value(true);
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_EQ(visible.SubscriberCount(), 0u);
}

TEST_F(RXExtBindingTest, SubscribeToTextUntilNullWritesTheTextWhileTheObjectLives) {
    rx::Subject<std::string> texts;
    TextSink sink;
    rx::Disposable handle = RXExt::SubscribeToTextUntilNull(texts, object, sink);
    texts.OnNext("12 coins");
    EXPECT_EQ(sink.text, "12 coins");
    engine::Object::DestroyImmediate(object);
    texts.OnNext("13 coins");
    // The sink outlives the object, so the old text shows that the late value was dropped.
    EXPECT_EQ(sink.text, "12 coins");
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_EQ(texts.ObserverCount(), 0u);
}

TEST_F(RXExtBindingTest, SubscribeToTextUntilNullAlsoEndsWhenTheWidgetIsGone) {
    rx::Subject<std::string> texts;
    engine::GameObject& label = object.AddChild("Label");
    TextLabel& widget = label.AddComponent<TextLabel>();
    rx::Disposable handle = RXExt::SubscribeToTextUntilNull(texts, object, widget);
    texts.OnNext("Level 3");
    EXPECT_EQ(widget.text, "Level 3");
    // Only the label with the widget goes; `object` lives on, so the binding has to watch the
    // widget's own life as well.
    engine::Object::DestroyImmediate(label);
    io::LogCapture log;
    texts.OnNext("Level 4");
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_TRUE(log.Records().empty());
}

}  // namespace
}  // namespace delve
