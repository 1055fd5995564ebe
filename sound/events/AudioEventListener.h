#pragma once
// A listener component: registers under its event name while enabled and forwards each event's
// action to the sound components of its own scene object (players, random players, resource
// loaders), and, when it broadcasts, to the sound components of the objects below it. It can
// override the action of every event it gets.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "sound/events/AudioEventAction.h"
#include "sound/events/IEventListener.h"

namespace delve {

class AudioAssetLoader;
class AudioComponent;
class AudioRandomComponent;
class AudioRandomSimpleComponent;

class AudioEventListener : public engine::Behaviour, public IEventListener {
public:
    AudioEventListener() = default;
    explicit AudioEventListener(std::string eventName) : m_audioEventName(std::move(eventName)) {}
    AudioEventListener(const AudioEventListener& other) = default;

    bool HandleEvent(const IEvent& event) override;
    [[nodiscard]] std::string_view ListenerTypeName() const override {
        return "AudioEventListener";
    }

    // The operations a broadcast reaches by name; each acts as an event of that action would.
    void LoadAssets();
    void UnLoadAssets();
    void Play(engine::GameObject* parent);
    void Stop(engine::GameObject* parent);
    void Pause(engine::GameObject* parent);
    void StopAll();
    void PauseAll();

    // Editor settings.
    std::string m_audioEventName;
    bool m_broadcastToChildren = false;
    bool m_overrideAudioEventAction = false;
    AUDIOEVENTACTION m_newAudioEventAction = AUDIOEVENTACTION::Play;

    // The sound components of the listener's own object, gathered each time it is enabled.
    struct Gathered {
        std::vector<engine::Ref<AudioComponent>> audioComponents;
        std::vector<engine::Ref<AudioRandomComponent>> audioRandomComponents;
        std::vector<engine::Ref<AudioRandomSimpleComponent>> audioRandomSimpleComponents;
        std::vector<engine::Ref<AudioAssetLoader>> audioAssetLoaders;
    };
    [[nodiscard]] const Gathered& gathered() const { return *m_gathered; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Act(AUDIOEVENTACTION action, engine::GameObject* parent);
    // The engine's send-by-name to the components of the objects below this one (not to this
    // object's own components, which Act has already reached).
    void Broadcast(AUDIOEVENTACTION action, engine::GameObject* parent);

    // Replaced, never changed, by each gathering: an action holds the lists it began with while
    // a handler disables and re-enables the listener (or destroys it).
    std::shared_ptr<const Gathered> m_gathered = std::make_shared<const Gathered>();
};

}  // namespace delve
