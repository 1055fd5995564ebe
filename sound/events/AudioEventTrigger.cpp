/*
 * Each life-cycle callback compares the setting with its own moment, so one setting matches one
 * callback; the two teardown moments go through FireAtTeardown, which may stay silent, the rest
 * straight through Fire.
 */
#include "sound/events/AudioEventTrigger.h"

namespace delve {

void AudioEventTrigger::Awake() {
    if (m_audioEventTrigger == AUDIOEVENTTRIGGER::OnCreated) Fire();
}

void AudioEventTrigger::Start() {
    if (m_audioEventTrigger == AUDIOEVENTTRIGGER::OnFirstFrame) Fire();
}

void AudioEventTrigger::OnEnable() {
    if (m_audioEventTrigger == AUDIOEVENTTRIGGER::OnEnabled) Fire();
}

void AudioEventTrigger::OnDisable() {
    if (m_audioEventTrigger == AUDIOEVENTTRIGGER::OnDisabled) FireAtTeardown();
}

void AudioEventTrigger::OnDestroy() {
    if (m_audioEventTrigger == AUDIOEVENTTRIGGER::OnDestruction) FireAtTeardown();
}

}  // namespace delve
