#pragma once
// An inner node of the sound tree (a group or a random player): it gathers the sound components of
// its child objects as they register, lends them its mixer output and positioning record unless
// they override them, and every frame combines its own volume and pitch with its parent's and the
// user factor and writes the result down to its children (clamped: volume 0..1, pitch -3..3)
// when it differs from what it wrote last, or children joined since. A change therefore reaches a
// child n levels down within n frames.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "sound/players/AudioTreeNode.h"

namespace delve {

class AudioGroupComponent;
class IPlayableAudioComponent;

class AudioNodeComponent : public engine::Behaviour, public AudioTreeNode {
public:
    // Registrations belong to one object tree; copying a tree with a node is refused.
    static constexpr bool kCloneable = false;

    struct Child {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Behaviour> component;
        AudioTreeNode* node = nullptr;                // valid while component is alive
        IPlayableAudioComponent* playable = nullptr;  // players and random players
    };

    // Registers the first acceptable sound component of the child object; false when it has
    // none or the object is registered already.
    virtual bool RegisterComponent(engine::GameObject& child) = 0;
    // False when the object is not registered.
    bool UnRegisterComponent(engine::GameObject& child);
    // The user factors, stored unclamped; the frame pass clamps the product.
    void SetVolume(float volume) { m_setVolume = volume; }
    void SetPitch(float pitch) { m_setPitch = pitch; }

    [[nodiscard]] std::size_t ChildCount() const { return m_hashKeys.size(); }
    // The registered component of a child object, or nullptr.
    [[nodiscard]] engine::Behaviour* ChildComponent(const engine::GameObject& child) const;

    float m_volume = 1.0f;
    float m_setVolume = 1.0f;
    float m_realVolume = 1.0f;
    float m_pitch = 1.0f;
    float m_setPitch = 1.0f;
    float m_realPitch = 1.0f;
    // Children by their object's instance id, and those ids in registration order.
    std::unordered_map<std::int64_t, Child> m_childComponents;
    std::vector<std::int64_t> m_hashKeys;
    engine::Ref<AudioGroupComponent> m_parentGroupComponent;
    bool m_initialised = false;
    bool m_registeredWithParent = false;

protected:
    AudioNodeComponent() = default;

    // Adds a found child component, lending output and positioning.
    bool Adopt(engine::GameObject& child, engine::Behaviour& component, AudioTreeNode& node,
               IPlayableAudioComponent* playable);
    // The frame pass.
    void Update() override;

private:
    // Children registered since the last frame pass, which have not been written to yet.
    bool m_childrenJoined = false;
};

}  // namespace delve
