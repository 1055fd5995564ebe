#pragma once
// The outcome of a rewarded show on a network that reports the reward and the close as two
// events: from the subscription on, the first close decides. A close that came after a reward
// gives true at once; a close without one gives false one frame later. A reward reported after
// the close does not count. One value, then completion.

#include "platform/rx/Observable.h"

namespace delve {

class CloseAfterReward {
public:
    CloseAfterReward() = delete;

    [[nodiscard]] static rx::Observable<bool> Outcome(rx::Observable<bool> closed,
                                                      rx::Observable<bool> rewarded);
};

}  // namespace delve
