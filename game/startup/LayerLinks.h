#pragma once
// What the foundations read of the layers above them, handed in once per process before any
// scene is built: the game clock is measured on the server clock, and the chosen language is kept
// in the player record.

namespace delve {

class LayerLinks {
public:
    LayerLinks() = delete;
    static void Connect();
};

}  // namespace delve
