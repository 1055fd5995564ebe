// Scene detail shown at high graphics quality only, following the quality for as long as the
// component lives.
#include "world/effects/HighDetailSetActive.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "services/QualitySettings.h"

namespace delve {
namespace {

TEST(HighDetailSetActiveTest, TheDetailFollowsTheQualityFromItsStartOn) {
    engine::Engine engine;
    QualitySettings::SetQualityLevel(QualitySettings::kLowQuality);
    engine::GameObject& detail = engine::GameObject::Create("Details");
    detail.AddComponent<HighDetailSetActive>();
    engine.Step();
    EXPECT_FALSE(detail.activeSelf()) << "low quality at its start";
    QualitySettings::SetQualityLevel(QualitySettings::kHighQuality);
    EXPECT_TRUE(detail.activeSelf()) << "shown again while hidden";
    QualitySettings::SetQualityLevel(QualitySettings::kLowQuality);
    EXPECT_FALSE(detail.activeSelf());
    engine::Object::DestroyImmediate(detail);
    QualitySettings::SetQualityLevel(QualitySettings::kHighQuality);  // nothing follows it now
    QualitySettings::ResetForTests();
}

}  // namespace
}  // namespace delve
