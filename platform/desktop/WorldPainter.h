#pragma once
// Draws the world as the game's cameras see it: every enabled mesh renderer on a layer a camera
// shows, projected with that camera's own matrices, filled with SDL's triangle geometry in the
// material's colour times each vertex's colour, lit by one fixed light so that the faces of a
// cube read apart. The triangles are filled into a picture of the window's size with a depth
// buffer, so that a nearer face covers a farther one pixel by pixel however big either is (a
// floor, a wall and the blocks standing on it overlap in depth; sorted whole, their triangles
// would cut one another into wedges). Opaque render queues come first; see-through triangles
// then blend far to near over what is nearer than them. Back faces are left out; cameras draw in
// their depth order, each over the picture of the one before with its own depth. The picture
// then covers the window.
//
// Objects that play a skeleton animation and have no mesh of their own (the figures: creatures,
// bosses, the villain) are drawn as a body and a head in a colour of their own, posed by the
// animation on their first track: standing and breathing, leaning into a strike, jumping for joy
// or lying down. A playing particle system is drawn as small see-through cubes rising around its
// object, one per live particle up to kMaxParticleCubes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"

namespace delve::engine {
class GameObject;
class Mesh;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace delve::engine

namespace delve::desktop {

class DesktopWindow;

class WorldPainter {
public:
    explicit WorldPainter(DesktopWindow& window);
    ~WorldPainter();
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;

    // Draws the world over `background` (the main camera's clear colour).
    void Draw(const engine::Color& background);

    // How a figure stands, from the name of the animation it plays.
    enum class Pose { Stand, Strike, Cheer, Down };
    [[nodiscard]] static Pose PoseOf(std::string_view animation);
    // A figure's body colour, the same for every object of one name.
    [[nodiscard]] static engine::Color FigureColor(std::string_view name);

    static constexpr int kMaxParticleCubes = 16;

    // How many triangles the last Draw filled.
    [[nodiscard]] std::size_t trianglesDrawn() const { return m_drawn; }
    // How many figures and particle systems the last Draw found to draw.
    [[nodiscard]] std::size_t figuresFound() const { return m_figures.size(); }
    [[nodiscard]] std::size_t particleSystemsFound() const { return m_particles.size(); }

    // The share of a face's colour it keeps facing away from the light, and what facing the light
    // adds (the two sum to 1).
    static constexpr float kAmbient = 0.55f;
    static constexpr float kDiffuse = 0.45f;

    // One triangle on its way to the screen: its render queue, its distance, its corners in
    // window pixels with their colours, and 1 / the camera distance of each corner.
    struct Triangle {
        int queue = 0;
        float depth = 0.0f;
        SDL_Vertex v[3];
        float inverseW[3] = {0.0f, 0.0f, 0.0f};
    };

private:
    // What the triangles of one camera are projected with.
    struct View {
        engine::Matrix4x4 viewProjection;
        float nearPlane = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        int cullingMask = 0;
    };

    // Projects, culls and lights the triangles of a mesh placed by `model`.
    void AddMesh(const View& view, const engine::Mesh& mesh, const engine::Matrix4x4& model,
                 const engine::Color& tint, int queue);
    void AddFigure(const View& view, const engine::SkeletonAnimation& figure);
    void AddParticles(const View& view, const engine::ParticleSystem& particles);
    // The figures and particle systems of the loaded scenes, found once per Draw.
    void FindAnimated();
    void Walk(const engine::GameObject& object);
    // Fills a triangle into the picture, tested against the depth buffer; opaque triangles write
    // their depth, see-through ones blend and leave it.
    void Fill(const Triangle& triangle);
    // Puts the picture into the window.
    void Present();

    DesktopWindow& m_window;
    std::shared_ptr<engine::Mesh> m_cube;
    std::vector<const engine::SkeletonAnimation*> m_figures;
    std::vector<const engine::ParticleSystem*> m_particles;
    std::vector<Triangle> m_triangles;
    std::size_t m_drawn = 0;
    // The picture being drawn (RGBA bytes, rows from the top) and the 1 / distance of what each
    // pixel shows (0: nothing yet).
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    std::vector<float> m_depth;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
};

}  // namespace delve::desktop
