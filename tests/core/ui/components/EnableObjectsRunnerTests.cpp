// The shared view flags: their start values, their binding by name, and the game view as the
// world's feedback reads it in a scene with and without the flags.
#include "core/ui/components/EnableObjectsRunner.h"

#include <gtest/gtest.h>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/lifetimes/SingletonManager.h"

namespace delve {
namespace {

TEST(EnableObjectsRunnerTest, TheFlagsStartAsAScreenExpectsThemAndTheGameViewIsShownWithoutThem) {
    SingletonManager::ReleaseAll();
    EXPECT_TRUE(EnableObjectsRunner::GameViewShown()) << "a scene without the flags";
    PropertyManager::Construct();
    EnableObjectsRunner& flags = EnableObjectsRunner::Construct();
    EXPECT_FALSE(flags.SmallCurrencyHeader.Value());
    EXPECT_FALSE(flags.DelayedCurrencyHeader.Value());
    EXPECT_FALSE(flags.Popup.Value());
    EXPECT_TRUE(flags.MapCloseButton.Value());
    EXPECT_TRUE(flags.GameView.Value());
    flags.GameView.Value(false);
    EXPECT_FALSE(EnableObjectsRunner::GameViewShown());

    const PropertyClassInfo* info = PropertyClassRegistry::Instance().Find("EnableObjectsRunner");
    ASSERT_NE(info, nullptr);
    for (const char* field :
         {"SmallCurrencyHeader", "DelayedCurrencyHeader", "Popup", "MapCloseButton", "GameView"})
        EXPECT_NE(info->Field(field), nullptr) << field;
    SingletonManager::ReleaseAll();
    EXPECT_TRUE(EnableObjectsRunner::GameViewShown()) << "the scene is gone";
}

}  // namespace
}  // namespace delve
