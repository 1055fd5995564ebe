#pragma once
// The rules by which a sound player with no free voice takes one that is in use:
// - StealOldest: the voice started longest ago (voices that never played, start time 0, first);
// - StealNewest: the voice started last;
// - StealQuietest: the voice farthest from the listener (only with a known listener);
// - JustFail: none;
// - JustFailIfQuietest: the farthest voice, only when the new sound (its parent object) is nearer
//   to the listener than that voice.
// Every rule that orders the voices reorders the player's list itself, stably, so equal keys keep
// their order and the new order carries over to later passes and steals.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sound/players/AudioObject.h"

namespace delve {

enum class STEALINGBEHAVIOUR : std::int32_t {
    StealOldest = 0,
    StealNewest = 1,
    StealQuietest = 2,
    JustFail = 3,
    JustFailIfQuietest = 4,
};

class VoiceStealing {
public:
    struct Context {
        // The player knows an audio listener.
        bool listenerKnown = false;
        // The distance from the listener to a voice's scene object.
        std::function<float(const AudioObject&)> distanceToListener;
        // The distance from the listener to the new sound's parent object; none without one.
        std::optional<float> newSoundDistance;
    };

    // The voice to take, or nullptr; may reorder voices and write their listenerDistance.
    static std::shared_ptr<AudioObject> Choose(std::vector<std::shared_ptr<AudioObject>>& voices,
                                               STEALINGBEHAVIOUR rule, const Context& context);

private:
    static void OrderByDistance(std::vector<std::shared_ptr<AudioObject>>& voices,
                                const Context& context);
};

}  // namespace delve
