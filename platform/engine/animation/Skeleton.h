#pragma once
// The posed side of a 2D skeleton: its bones with their positions in skeleton space (x right,
// y up; mirrored in x while flipped), the skin worn, and the horizontal flip. Bones keep their
// setup offsets: animations here drive time and events, not bone motion.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace delve::engine {

class SkeletonData;

struct Bone {
    std::string name;
    int parent = -1;
    // The offset from the parent, and the position in skeleton space (after the flip).
    float x = 0.0f;
    float y = 0.0f;
    float worldX = 0.0f;
    float worldY = 0.0f;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const std::shared_ptr<const SkeletonData>& data() const { return m_data; }
    [[nodiscard]] const std::vector<Bone>& bones() const { return m_bones; }
    // nullptr when there is no such bone.
    [[nodiscard]] const Bone* FindBone(std::string_view name) const;

    [[nodiscard]] bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip);

    // "" until a skin is set. Unknown skins are refused (false) and keep the current one.
    [[nodiscard]] const std::string& skin() const { return m_skin; }
    bool SetSkin(std::string_view name);
    // Puts every bone and attachment back in its setup pose.
    void SetToSetupPose();

private:
    void UpdateWorld();

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    bool m_flipX = false;
    std::string m_skin;
};

}  // namespace delve::engine
