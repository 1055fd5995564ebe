/*
 * Poses a skeleton by copying the bone offsets out of the shared data and summing them from parent
 * to child. Both a pose reset and a change of flip end in the same world pass, which keeps the
 * stored positions in step with the offsets and the flip.
 */
#include "platform/engine/animation/Skeleton.h"

#include "platform/engine/animation/SkeletonData.h"

namespace delve::engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    SetToSetupPose();
}

// Flip and skin are kept. The bone list is rebuilt, so pointers from FindBone must not be held
// across this call.
void Skeleton::SetToSetupPose() {
    m_bones.clear();
    if (!m_data) return;
    for (const SkeletonBoneData& b : m_data->bones()) {
        m_bones.push_back(Bone{b.name, b.parent, b.x, b.y, 0.0f, 0.0f});
    }
    UpdateWorld();
}

void Skeleton::UpdateWorld() {
    // Parents come before their children, so one pass places every bone.
    const float sign = m_flipX ? -1.0f : 1.0f;
    for (Bone& b : m_bones) {
        float px = 0.0f, py = 0.0f;
        if (b.parent >= 0) {
            const Bone& p = m_bones[static_cast<std::size_t>(b.parent)];
            px = p.worldX;
            py = p.worldY;
        }
        // Only the bone's own offset takes the sign, as px is already mirrored: offsets 2 and 3 in
        // a chain give -2 and then -5 when flipped.
        b.worldX = px + sign * b.x;
        b.worldY = py + b.y;
    }
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    for (const Bone& b : m_bones) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

void Skeleton::SetFlipX(bool flip) {
    if (flip == m_flipX) return;
    m_flipX = flip;
    UpdateWorld();
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!m_data || !m_data->HasSkin(name)) return false;
    m_skin = std::string(name);
    return true;
}

}  // namespace delve::engine
