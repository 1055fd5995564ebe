/*
 * Holds the current host as a plain pointer, null until one is set.
 */
#include "world/blocks/BlockHost.h"

namespace delve {

BlockHost* BlockHost::sm_current = nullptr;

BlockHost* BlockHost::SetCurrent(BlockHost* host) {
    BlockHost* previous = sm_current;
    sm_current = host;
    return previous;
}

}  // namespace delve
