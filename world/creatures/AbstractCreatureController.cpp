/*
 * Loads a creature's hero settings and works out its place in a formation anchored to the camera
 * rig. InitBase has to run first, since it fills Config and the index within the category that
 * FormationSpot turns into a row and column. Positions are computed afresh on each call, so they
 * follow the rig.
 */
#include "world/creatures/AbstractCreatureController.h"

#include "core/registries/BindingManager.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "state/tables/Economies.h"
#include "world/camera/CameraController.h"

namespace delve {

void AbstractCreatureController::InitBase(int heroIndex) {
    m_animation = GetComponentInChildren<engine::SkeletonAnimation>(true);
    m_heroIndex = heroIndex;
    m_indexInCatetory = 0;
    const auto& list = Economies::Instance().Heroes();
    // With no list, or an index outside it, Config keeps its earlier value and the category index
    // stays 0.
    if (!list) return;
    const std::vector<HeroConfig>& heroes = *list;
    if (heroIndex >= 0 && static_cast<std::size_t>(heroIndex) < heroes.size()) {
        Config = heroes[static_cast<std::size_t>(heroIndex)];
        // Counts only earlier heroes of the same category: for categories A, B, A, A, hero 3 gets
        // index 2.
        for (int h = 0; h < heroIndex; ++h)
            if (heroes[static_cast<std::size_t>(h)].Category == Config.Category)
                ++m_indexInCatetory;
    }
}

engine::Vector3 AbstractCreatureController::CameraRigPosition() {
    if (const BindingManager* binding = BindingManager::Instance())
        if (const CameraController* rig = binding->CameraCtrl.Get())
            return rig->transform().position();
    return engine::Vector3::zero();
}

bool AbstractCreatureController::IsGround() const {
    return Config.Category == HeroCategory::GroundMelee ||
           Config.Category == HeroCategory::GroundRanged;
}

bool AbstractCreatureController::IsRanged() const {
    return Config.Category == HeroCategory::GroundRanged ||
           Config.Category == HeroCategory::AirRanged;
}

engine::Vector3 AbstractCreatureController::FormationSpot(float meleeZ, float rangedZ) const {
    const int i = m_indexInCatetory;
    // Rows hold nine, and odd indices go to the negative side. Index 3 stands at x -1.8 in row 0;
    // index 10 is column 1 of row 1, at x 0.6 and 1.5 further back.
    const int row = i / 9;
    const int col = i - 9 * row;
    const float side = i % 2 == 0 ? 0.6f : -0.6f;
    const float y = IsGround() ? 0.0f : 4.0f;
    const float z = -1.5f * static_cast<float>(row) + (IsRanged() ? rangedZ : meleeZ);
    return CameraRigPosition() + engine::Vector3(side * static_cast<float>(col), y, z);
}

engine::Vector3 AbstractCreatureController::GetEnterPosition() const {
    return FormationSpot(-6.0f, -8.0f);
}

engine::Vector3 AbstractCreatureController::GetBossPosition() const {
    return FormationSpot(-2.0f, -5.0f);
}

bool AbstractCreatureController::Collides(const engine::Vector3& p) {
    // Comparing squares avoids a square root; a point exactly 1 away does not collide.
    return (p - GetWantedPosition()).sqrMagnitude() < 1.0f;
}

}  // namespace delve
