/*
 * Keeps the enabled listeners in one process-wide list, in the order they were enabled, and a
 * pause flag beside it. Main reads the front, so disabling that listener hands over to the next in
 * line.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace delve::audio {
namespace {

bool& Paused() {
    static bool paused = false;
    return paused;
}

}  // namespace

bool AudioListener::pause() {
    return Paused();
}

void AudioListener::SetPause(bool paused) {
    Paused() = paused;
}

std::vector<AudioListener*>& AudioListener::Enabled() {
    static std::vector<AudioListener*> enabled;
    return enabled;
}

AudioListener::~AudioListener() {
    // The list holds raw pointers; a listener destroyed while still in it would leave Main
    // returning a dangling one.
    std::erase(Enabled(), this);
}

AudioListener* AudioListener::Main() {
    auto& enabled = Enabled();
    return enabled.empty() ? nullptr : enabled.front();
}

void AudioListener::OnEnable() {
    auto& enabled = Enabled();
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) enabled.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace delve::audio
