// The five stealing rules on a voice list: which voice is taken and how the list is reordered.
#include "sound/players/VoiceStealing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace delve {
namespace {

struct Voice {
    double initTime;
    float distance;
};

// A row holds the list before the call and both results of it: the stolen voice and the new order.
// Voices are named by their starting position, so an order of {1, 3, 2, 0} means that the second
// voice now stands first and the first one last.
struct StealCase {
    std::string name;
    STEALINGBEHAVIOUR rule;
    std::vector<Voice> voices;  // labelled 0, 1, 2 ... in list order
    bool listenerKnown;
    std::optional<float> newSoundDistance;
    int expected;                 // label of the stolen voice, -1 for none
    std::vector<int> orderAfter;  // labels in list order after the call
};

class StealRuleTest : public ::testing::TestWithParam<StealCase> {};

TEST_P(StealRuleTest, TakesTheVoiceOfTheRule) {
    const StealCase& c = GetParam();
    std::vector<std::shared_ptr<AudioObject>> list;
    // Keeps the starting order while Choose reorders the list. The pointers own nothing; the
    // shared pointers in the list keep the voices alive, so an address still identifies its voice
    // after the call.
    std::vector<AudioObject*> labels;
    for (const Voice& v : c.voices) {
        auto voice = std::make_shared<AudioObject>();
        voice->initTime = v.initTime;
        labels.push_back(voice.get());
        list.push_back(voice);
    }
    VoiceStealing::Context context;
    context.listenerKnown = c.listenerKnown;
    // Finds the distance by address, because positions in the list can change during the call.
    // Both returns are float, which the deduced return type requires.
    context.distanceToListener = [&](const AudioObject& voice) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] == &voice) return c.voices[i].distance;
        }
        return -1.0f;
    };
    context.newSoundDistance = c.newSoundDistance;

    const auto stolen = VoiceStealing::Choose(list, c.rule, context);

    // No label is null, so an empty result searches to the end and gives -1, the value the rows
    // use for no voice.
    auto label = [&](const AudioObject* v) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] == v) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_EQ(label(stolen.get()), c.expected);
    std::vector<int> order;
    for (const auto& v : list) order.push_back(label(v.get()));
    EXPECT_EQ(order, c.orderAfter);
}

using R = STEALINGBEHAVIOUR;

// In the Newest row the start times 1, 4, 0, 4 sort downwards to labels 1, 3, 0, 2: the two voices
// at 4 tie and keep their list order. The distances 2, 9, 5 sort to 9, 5, 2, which is 1, 2, 0. A
// new sound at 4 is nearer than 9, so voice 1 goes; at 12, or at exactly 9, none does. Rows that
// lack the listener or the new sound's distance their rule needs leave the order alone. The row
// names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Rules, StealRuleTest,
    ::testing::Values(
        // Never-played voices (start time 0) go first, in list order.
        StealCase{"OldestPrefersNeverPlayed",
                  R::StealOldest,
                  {{3.0, 0}, {0.0, 0}, {1.0, 0}, {0.0, 0}},
                  false,
                  std::nullopt,
                  1,
                  {1, 3, 2, 0}},
        StealCase{"OldestAmongPlayed",
                  R::StealOldest,
                  {{3.0, 0}, {1.5, 0}, {2.0, 0}},
                  false,
                  std::nullopt,
                  1,
                  {1, 2, 0}},
        StealCase{"NewestTakesTheLastStarted",
                  R::StealNewest,
                  {{1.0, 0}, {4.0, 0}, {0.0, 0}, {4.0, 0}},
                  false,
                  std::nullopt,
                  1,
                  {1, 3, 0, 2}},
        StealCase{"QuietestTakesTheFarthest",
                  R::StealQuietest,
                  {{1, 2.0f}, {2, 9.0f}, {3, 5.0f}},
                  true,
                  std::nullopt,
                  1,
                  {1, 2, 0}},
        StealCase{"QuietestWithoutListenerTakesNothing",
                  R::StealQuietest,
                  {{1, 2.0f}, {2, 9.0f}},
                  false,
                  std::nullopt,
                  -1,
                  {0, 1}},
        StealCase{
            "JustFailTakesNothing", R::JustFail, {{1, 1.0f}, {2, 9.0f}}, true, 0.0f, -1, {0, 1}},
        StealCase{"IfQuietestNearerCutsTheFarthest",
                  R::JustFailIfQuietest,
                  {{1, 2.0f}, {2, 9.0f}, {3, 5.0f}},
                  true,
                  4.0f,
                  1,
                  {1, 2, 0}},
        // Farther than every voice: nothing is taken, but the list keeps the new order.
        StealCase{"IfQuietestFartherTakesNothing",
                  R::JustFailIfQuietest,
                  {{1, 2.0f}, {2, 9.0f}},
                  true,
                  12.0f,
                  -1,
                  {1, 0}},
        StealCase{"IfQuietestAtEqualDistanceTakesNothing",
                  R::JustFailIfQuietest,
                  {{1, 9.0f}},
                  true,
                  9.0f,
                  -1,
                  {0}},
        StealCase{"IfQuietestWithoutParentTakesNothing",
                  R::JustFailIfQuietest,
                  {{1, 2.0f}, {2, 9.0f}},
                  true,
                  std::nullopt,
                  -1,
                  {0, 1}},
        StealCase{"IfQuietestWithoutListenerTakesNothing",
                  R::JustFailIfQuietest,
                  {{1, 2.0f}},
                  false,
                  0.0f,
                  -1,
                  {0}},
        StealCase{"NoVoicesNothingToTake", R::StealOldest, {}, true, std::nullopt, -1, {}}),
    [](const auto& info) { return info.param.name; });

TEST(VoiceStealingTests, DistanceRulesWriteEachVoicesDistance) {
    std::vector<std::shared_ptr<AudioObject>> list = {std::make_shared<AudioObject>(),
                                                      std::make_shared<AudioObject>()};
    VoiceStealing::Context context;
    context.listenerKnown = true;
    float d = 1.0f;
    // Answers 1 for the first question and 2 for the second. If a distance were asked for again
    // while sorting, the stored values would no longer be 1 and 2.
    context.distanceToListener = [&](const AudioObject&) { return d++; };
    VoiceStealing::Choose(list, STEALINGBEHAVIOUR::StealQuietest, context);
    // The voice asked second got 2, is the farther one and so stands first.
    EXPECT_EQ(list[0]->listenerDistance, 2.0f);
    EXPECT_EQ(list[1]->listenerDistance, 1.0f);
}

}  // namespace
}  // namespace delve
