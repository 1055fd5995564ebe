#pragma once
// A shock from something that broke or exploded: where it started and how strong it is. The
// camera shakes and the scenery's springs and trees swing with it.

#include "platform/engine/math/Vector3.h"

namespace delve {

struct BlastWave {
    engine::Vector3 Pos;
    float Weight = 0.0f;
};

}  // namespace delve
