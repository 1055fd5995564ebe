#pragma once
// The base of every creature on the playfield, the main hero's and the companions': binds the
// creature to its row of the heroes table and computes its spots in the entry and boss
// formations, which stand relative to the camera rig.

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "state/tables/world/HeroConfig.h"
#include "world/creatures/CreatureStateEnum.h"

namespace delve::engine {
class SkeletonAnimation;
}

namespace delve {

class IBlockFinder;

class AbstractCreatureController : public engine::Behaviour {
public:
    // Creatures are made from their templates, never copied.
    static constexpr bool kCloneable = false;

    virtual void Init(int heroIndex, CreatureStateEnum defaultState) = 0;
    [[nodiscard]] virtual engine::Vector3 GetWantedPosition() = 0;
    [[nodiscard]] virtual IBlockFinder* GetBlockFinder() = 0;
    virtual void Freeze() = 0;
    virtual void UnFreeze() = 0;

    [[nodiscard]] engine::Vector3 GetEnterPosition() const;
    [[nodiscard]] engine::Vector3 GetBossPosition() const;
    // Whether p lies less than one unit from where this creature wants to stand.
    [[nodiscard]] bool Collides(const engine::Vector3& p);

    [[nodiscard]] int HeroIndex() const { return m_heroIndex; }
    [[nodiscard]] int IndexInCategory() const { return m_indexInCatetory; }
    [[nodiscard]] engine::SkeletonAnimation* Animation() const { return m_animation; }

    float MinAnimSpeed = 0.9f;
    float MaxAnimSpeed = 1.1f;
    HeroConfig Config;

protected:
    // The shared part of every Init: the skeleton, the hero row and the place in its category.
    void InitBase(int heroIndex);
    [[nodiscard]] static engine::Vector3 CameraRigPosition();
    [[nodiscard]] bool IsGround() const;
    [[nodiscard]] bool IsRanged() const;

    engine::SkeletonAnimation* m_animation = nullptr;
    int m_heroIndex = 0;
    int m_indexInCatetory = 0;

private:
    // The formation spot: row and side from the place in the category, depth from meleeZ.
    [[nodiscard]] engine::Vector3 FormationSpot(float meleeZ, float rangedZ) const;
};

}  // namespace delve
