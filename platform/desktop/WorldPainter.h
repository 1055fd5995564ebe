#pragma once
// Draws the world as the game's cameras see it: every enabled mesh renderer on a layer a camera
// shows, projected with that camera's own matrices, filled with SDL's triangle geometry in the
// material's colour times each vertex's colour, lit by one fixed light so that the faces of a
// cube read apart. Triangles are sorted far to near (opaque render queues before transparent
// ones) and back faces are left out. Cameras draw in their depth order.

#include <cstddef>
#include <vector>

#include <SDL.h>

namespace delve::desktop {

class DesktopWindow;

class WorldPainter {
public:
    explicit WorldPainter(DesktopWindow& window) : m_window(window) {}

    void Draw();

    // How many triangles the last Draw filled.
    [[nodiscard]] std::size_t trianglesDrawn() const { return m_drawn; }

    // The share of a face's colour it keeps facing away from the light, and what facing the light
    // adds (the two sum to 1).
    static constexpr float kAmbient = 0.55f;
    static constexpr float kDiffuse = 0.45f;

    // One triangle on its way to the screen: its render queue, its distance, its corners.
    struct Triangle {
        int queue = 0;
        float depth = 0.0f;
        SDL_Vertex v[3];
    };

private:
    DesktopWindow& m_window;
    std::vector<Triangle> m_triangles;
    std::vector<SDL_Vertex> m_vertices;
    std::size_t m_drawn = 0;
};

}  // namespace delve::desktop
