#pragma once
// One voice of a sound player: a child scene object with an audio source, the parent object it
// follows and is addressed by, its volume and pitch triples (target chosen per play, set by the
// user factor, real as last handed to the source), its fade progress, when it last started and its
// state. A plain record owned by its player.

#include <cstdint>

#include "platform/audio/AudioSource.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class AudioObject {
public:
    enum class AUDIOSTATE : std::int32_t {
        Stopped = 0,
        Paused = 1,
        Playing = 2,
        FadeIn = 3,
        FadeOut = 4,
        Waiting = 5,
    };

    engine::Ref<engine::GameObject> sceneObject;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<audio::AudioSource> audioSource;
    float targetVolume = 1.0f;
    float setVolume = 1.0f;
    float realVolume = 1.0f;
    float curveFadeModifier = 1.0f;
    float targetPitch = 1.0f;
    float setPitch = 1.0f;
    float realPitch = 1.0f;
    float currentTimeFading = 0.0f;
    // The audio clock when the voice last started; 0 until its first play.
    double initTime = 0.0;
    // Set when a pause-all paused the voice, cleared when the pause-all is resumed.
    bool windowFocusPause = false;
    float listenerDistance = 0.0f;
    AUDIOSTATE audioState = AUDIOSTATE::Waiting;

    // The last move of the voice onto its parent object's position: the point, the pose of the
    // voice's own parent transform then (its poseStamp) and the local position that resulted.
    // While all three still hold, placing the voice on the same point again works out the same
    // local position and changes nothing. followHolder is null until the first move.
    const engine::Transform* followHolder = nullptr;
    std::uint64_t followStamp = 0;
    engine::Vector3 followPoint;
    engine::Vector3 followLocal;
};

}  // namespace delve
