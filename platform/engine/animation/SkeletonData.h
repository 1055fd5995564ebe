#pragma once
// The data of a 2D skeleton: its bones (each an offset from its parent, in skeleton units, y up),
// its skins, and its animations, each with a length in seconds and named events at times inside
// it. Read from a JSON text:
//
//   {
//     "bones": [ {"name": "root"}, {"name": "hand", "parent": "root", "x": 0.4, "y": 1.1} ],
//     "skins": ["Common", "Gold"],
//     "defaultMix": 0.1,
//     "animations": {
//       "Idle":   {"duration": 1.2},
//       "Attack": {"duration": 0.8, "events": [{"name": "Attack", "time": 0.45}]}
//     }
//   }
//
// A bone's parent must come before it. Lengths must be above 0 and event times from 0 to the
// length; names must be non-empty and unique. Keys other than these are ignored.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace delve::engine {

class Resources;

struct SkeletonBoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for a root
    float x = 0.0f;
    float y = 0.0f;
};

struct SkeletonEventData {
    std::string name;
    float time = 0.0f;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;
    // In time order (equal times keep the text's order).
    std::vector<SkeletonEventData> events;
};

class SkeletonData;

struct SkeletonDataResult {
    std::shared_ptr<const SkeletonData> data;  // nullptr on an error
    std::string error;
};

class SkeletonData {
public:
    static SkeletonDataResult Parse(std::string_view json, std::string name = "skeleton");
    // The text asset at path; an error when it is missing or invalid.
    static SkeletonDataResult Load(const Resources& resources, std::string_view path);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::vector<SkeletonBoneData>& bones() const { return m_bones; }
    [[nodiscard]] const std::vector<SkeletonAnimationData>& animations() const {
        return m_animations;
    }
    [[nodiscard]] const std::vector<std::string>& skins() const { return m_skins; }
    [[nodiscard]] float defaultMix() const { return m_defaultMix; }

    [[nodiscard]] const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    // -1 when there is no such bone.
    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] bool HasSkin(std::string_view name) const;

private:
    std::string m_name;
    std::vector<SkeletonBoneData> m_bones;
    std::vector<SkeletonAnimationData> m_animations;
    std::vector<std::string> m_skins;
    float m_defaultMix = 0.0f;
};

}  // namespace delve::engine
