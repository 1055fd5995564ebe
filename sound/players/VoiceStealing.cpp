/*
 * Chooses a voice by sorting the player's list so that the wanted one comes first, then returning
 * the front. The distance rules first store each voice's listenerDistance and sort by it, farthest
 * first. The voice is only picked here, not stopped, and nullptr means that none may be taken.
 */
#include "sound/players/VoiceStealing.h"

#include <algorithm>

namespace delve {

void VoiceStealing::OrderByDistance(std::vector<std::shared_ptr<AudioObject>>& voices,
                                    const Context& context) {
    // Distances are stored before the sort, so each is computed once; without a distance function
    // all are 0 and the order stays.
    for (auto& voice : voices) {
        voice->listenerDistance =
            context.distanceToListener ? context.distanceToListener(*voice) : 0.0f;
    }
    std::stable_sort(voices.begin(), voices.end(), [](const auto& a, const auto& b) {
        return a->listenerDistance > b->listenerDistance;
    });
}

std::shared_ptr<AudioObject> VoiceStealing::Choose(
    std::vector<std::shared_ptr<AudioObject>>& voices, STEALINGBEHAVIOUR rule,
    const Context& context) {
    if (voices.empty()) return nullptr;
    switch (rule) {
        case STEALINGBEHAVIOUR::StealOldest:
            std::stable_sort(voices.begin(), voices.end(), [](const auto& a, const auto& b) {
                return a->initTime < b->initTime;
            });
            return voices.front();
        case STEALINGBEHAVIOUR::StealNewest:
            std::stable_sort(voices.begin(), voices.end(), [](const auto& a, const auto& b) {
                return a->initTime > b->initTime;
            });
            return voices.front();
        case STEALINGBEHAVIOUR::StealQuietest:
            if (!context.listenerKnown) return nullptr;
            OrderByDistance(voices, context);
            return voices.front();
        case STEALINGBEHAVIOUR::JustFail:
            return nullptr;
        case STEALINGBEHAVIOUR::JustFailIfQuietest:
            if (!context.listenerKnown || !context.newSoundDistance) return nullptr;
            OrderByDistance(voices, context);
            // Strictly nearer: 5 against a farthest voice at 8 takes it, 8 against 8 does not. The
            // list is reordered either way.
            if (*context.newSoundDistance < voices.front()->listenerDistance) return voices.front();
            return nullptr;
    }
    return nullptr;
}

}  // namespace delve
