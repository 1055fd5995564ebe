#pragma once
// What the trigger components share: they queue a sound event of their own at a moment of their
// life cycle, so that scenes make sound without code. The event carries the trigger's name and
// action, the value 1.0 and, unless m_ignoreObject is set, the trigger's own object as parent.
// Triggers that fire on disable or destruction stay silent once the app quits or while no
// controller exists.

#include <string>

#include "platform/app/Application.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "sound/events/AudioEventAction.h"

namespace delve {

class AudioEventTriggerBase : public engine::Behaviour {
public:
    ~AudioEventTriggerBase() override;

    // Editor settings.
    std::string m_audioEventName;
    AUDIOEVENTACTION m_audioEventAction = AUDIOEVENTACTION::Play;
    bool m_ignoreObject = false;
    // The object last used as parent (written when the trigger fires).
    engine::Ref<engine::GameObject> m_parentObject;
    // Set when the app quits.
    bool m_applicationQuitting = false;

protected:
    AudioEventTriggerBase();
    AudioEventTriggerBase(const AudioEventTriggerBase& other);

    // Queues the event now.
    void Fire();
    // Fires on a disable or destroy moment: only while the app is not quitting and a controller
    // exists.
    void FireAtTeardown();

private:
    app::Application::ListenerId m_quitListener = 0;
};

}  // namespace delve
