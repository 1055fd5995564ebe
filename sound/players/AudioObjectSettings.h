#pragma once
// The playback settings of a sound player, handed to each of its voices' sources once, when the
// player makes them.

namespace delve {

struct AudioObjectSettings {
    // Play once, without parent object, when the player initialises.
    bool playOnInit = false;
    bool mute = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool loop = false;
    // Start each play at a random point of the clip.
    bool randomiseStartSeekTime = false;
};

}  // namespace delve
