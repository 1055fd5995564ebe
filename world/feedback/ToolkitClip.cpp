/*
 * Play builds the audio event from the name and target on its first call and queues that same
 * event on later ones, so changing either field afterwards does not rebuild it.
 */
#include "world/feedback/ToolkitClip.h"

#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"

namespace delve {

void ToolkitClip::Play() {
    if (!m_audioEvent)
        m_audioEvent = std::make_shared<AudioEvent>(m_audioEventName, AUDIOEVENTACTION::Play,
                                                    m_targetObject.Get());
    AudioController::QueueEvent(m_audioEvent);
}

}  // namespace delve
