#include "platform/desktop/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/desktop/ColorBytes.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve::desktop {

using engine::Color;
using engine::Vector3;
using engine::Vector4;

namespace {

// Towards the light: from above, a little from the left and from the viewer's side.
const Vector3 kToLight = [] {
    const Vector3 d{-0.35f, 0.8f, -0.5f};
    const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // At unit length, the dot product with a unit normal is the cosine of the angle to the light,
    // so it stays within -1 to 1.
    return Vector3{d.x / n, d.y / n, d.z / n};
}();

Uint8 Channel(float v) {
    return ChannelByte(v);
}

Vector3 Normalized(const Vector3& v) {
    const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector without length, or with a NaN in it, becomes zero instead of being divided by zero.
    // A face with such a normal gets the ambient light alone.
    if (!(n > 0.0f)) return {0.0f, 0.0f, 0.0f};
    return {v.x / n, v.y / n, v.z / n};
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Whether every corner of a triangle is fully opaque.
bool Opaque(const WorldPainter::Triangle& t) {
    return t.v[0].color.a == 255 && t.v[1].color.a == 255 && t.v[2].color.a == 255;
}

}  // namespace

WorldPainter::WorldPainter(DesktopWindow& window)
    : m_window(window), m_cube(engine::Mesh::CreateBox(Vector3{1.0f, 1.0f, 1.0f})) {}

WorldPainter::~WorldPainter() {
    if (m_texture != nullptr) SDL_DestroyTexture(m_texture);
}

// Lower-cases the name and looks for each word anywhere inside it. The groups are tried in order
// and the first match wins, so "Hit_Die" gives Down, not Strike. A name without any of the words
// stands.
WorldPainter::Pose WorldPainter::PoseOf(std::string_view animation) {
    std::string name(animation);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto has = [&name](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&name](const char* word) {
            return name.find(word) != std::string::npos;
        });
    };
    if (has({"death", "die", "dead", "captured", "defeat", "lose"})) return Pose::Down;
    if (has({"attack", "hit", "strike", "punch", "smash"})) return Pose::Strike;
    if (has({"cheer", "win", "jump", "happy", "success"})) return Pose::Cheer;
    return Pose::Stand;
}

Color WorldPainter::FigureColor(std::string_view name) {
    static constexpr std::array<Color, 8> kPalette = {
        Color{0.86f, 0.36f, 0.30f}, Color{0.30f, 0.55f, 0.86f}, Color{0.93f, 0.70f, 0.25f},
        Color{0.55f, 0.36f, 0.78f}, Color{0.30f, 0.72f, 0.62f}, Color{0.90f, 0.50f, 0.70f},
        Color{0.62f, 0.75f, 0.30f}, Color{0.80f, 0.55f, 0.35f}};
    // An FNV-1a hash of the name picks the colour, so a name keeps its colour between runs. Adding
    // or reordering palette entries recolours existing figures.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return kPalette[hash % kPalette.size()];
}

void WorldPainter::Walk(const engine::GameObject& object) {
    // An inactive object ends the descent, so its whole subtree is skipped.
    if (!object.activeInHierarchy()) return;
    if (const auto* figure = object.GetComponent<engine::SkeletonAnimation>()) {
        // A figure whose object also has a mesh renderer is left to the mesh loop in Draw, so it
        // does not get a box body on top of its mesh.
        if (figure->isActiveAndEnabled() && object.GetComponent<engine::MeshRenderer>() == nullptr)
            m_figures.push_back(figure);
    }
    if (const auto* particles = object.GetComponent<engine::ParticleSystem>()) {
        if (particles->isActiveAndEnabled() && particles->particleCount() > 0)
            m_particles.push_back(particles);
    }
    for (int i = 0; i < object.childCount(); ++i) {
        if (const engine::GameObject* child = object.GetChild(i)) Walk(*child);
    }
}

// The lists hold plain pointers into the scene, so they are rebuilt on every Draw. They are
// cleared before the engine is looked up, so without an engine they end up empty instead of
// keeping pointers from the frame before.
void WorldPainter::FindAnimated() {
    m_figures.clear();
    m_particles.clear();
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return;
    for (const engine::GameObject* root : engine->LoadedRoots()) Walk(*root);
}

// Projects each triangle to pixels, drops those that cannot be seen, lights the corners in world
// space and appends the rest to m_triangles. Indices must lie within the vertices; normals and
// colours may be absent, but where present there is one per vertex.
void WorldPainter::AddMesh(const View& view, const engine::Mesh& mesh,
                           const engine::Matrix4x4& model, const Color& tint, int queue) {
    const engine::Matrix4x4 mvp = view.viewProjection * model;
    const float width = view.width;
    const float height = view.height;
    const float nearPlane = view.nearPlane;
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    const auto& tris = mesh.triangles();
    // Leftover indices that do not make up a full triple are ignored.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        std::array<int, 3> idx{tris[i], tris[i + 1], tris[i + 2]};
        Triangle tri;
        tri.queue = queue;
        bool visible = true;
        float depth = 0.0f;
        for (int k = 0; k < 3 && visible; ++k) {
            const Vector3& p = vertices[static_cast<std::size_t>(idx[k])];
            const Vector4 clip = mvp * Vector4{p.x, p.y, p.z, 1.0f};
            // Behind or too close to the camera: the whole triangle is left out.
            if (!(clip.w >= nearPlane) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) {
                visible = false;
                break;
            }
            // Clip space runs from -1 to 1 with y up, and pixels run from 0 with y down. In a
            // window of 800 by 600, a point at (0.5, 0.5) after the division lands at (600, 150).
            tri.v[k].position = {(clip.x / clip.w * 0.5f + 0.5f) * width,
                                 (0.5f - clip.y / clip.w * 0.5f) * height};
            tri.v[k].tex_coord = {0.0f, 0.0f};
            // Unlike w itself, 1/w changes linearly across the screen, so Fill can blend it
            // between corners for depth and for colours in perspective.
            tri.inverseW[k] = 1.0f / clip.w;
            // The sum over the three corners ranks triangles from far to near in Draw; without the
            // division by three the order is the same.
            depth += clip.w;
        }
        if (!visible) continue;
        const SDL_FPoint& a = tri.v[0].position;
        const SDL_FPoint& b = tri.v[1].position;
        const SDL_FPoint& c = tri.v[2].position;
        // Front faces wind clockwise on the screen (positive area with y pointing down).
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Written as a negated test, this also drops NaN areas along with back faces and those
        // seen edge-on.
        if (!(area > 0.0f)) continue;
        // A triangle goes here if all its corners lie beyond the same side of the window. One that
        // is partly outside is kept, and Fill limits it to the buffer.
        if ((a.x < 0 && b.x < 0 && c.x < 0) || (a.y < 0 && b.y < 0 && c.y < 0) ||
            (a.x > width && b.x > width && c.x > width) ||
            (a.y > height && b.y > height && c.y > height)) {
            continue;
        }
        // The face's own normal where the mesh has none.
        Vector3 faceNormal;
        if (normals.empty()) {
            // The corners are taken to world space first, since the light direction is given
            // there.
            const Vector3 wa = model.MultiplyPoint3x4(vertices[static_cast<std::size_t>(idx[0])]);
            const Vector3 wb = model.MultiplyPoint3x4(vertices[static_cast<std::size_t>(idx[1])]);
            const Vector3 wc = model.MultiplyPoint3x4(vertices[static_cast<std::size_t>(idx[2])]);
            faceNormal = Normalized(Cross(wb - wa, wc - wa));
        }
        for (int k = 0; k < 3; ++k) {
            const std::size_t vi = static_cast<std::size_t>(idx[k]);
            const Vector3 n =
                normals.empty() ? faceNormal : Normalized(model.MultiplyVector(normals[vi]));
            const float light = kAmbient + kDiffuse * std::max(0.0f, Dot(n, kToLight));
            const Color vc = colors.empty() ? Color::white() : colors[vi];
            const Color col = tint * vc;
            // The light scales red, green and blue but not alpha, so shading does not change how
            // transparent a face is.
            tri.v[k].color = {Channel(col.r * light), Channel(col.g * light),
                              Channel(col.b * light), Channel(col.a)};
        }
        tri.depth = depth;
        m_triangles.push_back(tri);
    }
}

// Stands in for a skeleton with a body box and a head box, posed by the name and the progress of
// the animation on track 0. Without a track, or with an empty one, the figure stands still.
void WorldPainter::AddFigure(const View& view, const engine::SkeletonAnimation& figure) {
    const engine::GameObject& object = figure.gameObject();
    const int layer = object.layer();
    // The range is tested before the shift, because shifting by a negative count or by more than
    // 31 is undefined.
    if (layer < 0 || layer > 31 || (view.cullingMask & (1 << layer)) == 0) return;
    Pose pose = Pose::Stand;
    float phase = 0.0f;  // through the animation, 0 to 1
    if (const auto track = figure.state().GetCurrent(0); track && !track->isEmpty()) {
        pose = PoseOf(track->animationName());
        const float end = track->animationEnd();
        // The phase repeats with the animation: at track time 2.5 with an end of 2, 1.25 wraps to
        // 0.25. An animation without length stays at 0.
        phase = end > 0.0f ? std::fmod(track->trackTime() / end, 1.0f) : 0.0f;
        // Catches negative track times, whose fmod is negative, and NaN.
        if (!(phase >= 0.0f)) phase = 0.0f;
    }
    constexpr float kPi = 3.14159265f;
    // Half a sine wave: 0 at both ends of the animation and 1 in the middle, so a strike or a jump
    // returns to rest. A strike leans 15 degrees at phase 1/6 and 30 at 1/2.
    const float wave = std::sin(kPi * phase);
    Vector3 lift{0.0f, 0.0f, 0.0f};
    engine::Quaternion lean = engine::Quaternion::identity();
    switch (pose) {
        case Pose::Stand:
            // A full sine wave, so the gentle bob joins up with itself when the animation repeats.
            lift.y = 0.04f * std::sin(2.0f * kPi * phase);
            break;
        case Pose::Strike:
            lean = engine::Quaternion::AngleAxis(30.0f * wave, Vector3{1.0f, 0.0f, 0.0f});
            break;
        case Pose::Cheer:
            lift.y = 0.35f * wave;
            break;
        case Pose::Down:
            // The phase plays no part here, so the figure lies flat from the first frame of the
            // animation.
            lean = engine::Quaternion::AngleAxis(90.0f, Vector3{1.0f, 0.0f, 0.0f});
            break;
    }
    const engine::Transform& t = object.transform();
    // The right-hand matrix applies first, so lift and lean happen in the object's own space,
    // around its origin, and then follow its rotation and scale.
    const engine::Matrix4x4 base =
        engine::Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()) *
        engine::Matrix4x4::TRS(lift, lean, Vector3{1.0f, 1.0f, 1.0f});
    const Color body = FigureColor(object.name());
    // The head is the body colour moved 40% of the way to white: a channel of 0.30 becomes 0.58.
    const Color head{body.r + (1.0f - body.r) * 0.4f, body.g + (1.0f - body.g) * 0.4f,
                     body.b + (1.0f - body.b) * 0.4f, 1.0f};
    const engine::Quaternion upright = engine::Quaternion::identity();
    // The body sits at half its own height, 0.45 of 0.9, which puts the feet at the origin for a
    // cube centred on its own. Leaning then tips the figure over its feet.
    AddMesh(view, *m_cube,
            base * engine::Matrix4x4::TRS(Vector3{0.0f, 0.45f, 0.0f}, upright,
                                          Vector3{0.7f, 0.9f, 0.45f}),
            body, engine::Material::kOpaqueQueue);
    AddMesh(view, *m_cube,
            base * engine::Matrix4x4::TRS(Vector3{0.0f, 1.15f, 0.0f}, upright,
                                          Vector3{0.45f, 0.45f, 0.45f}),
            head, engine::Material::kOpaqueQueue);
}

// Shows a system as a fountain of small cubes made from its particle count, its time and the
// object's position. Individual particles are not read, and kMaxParticleCubes caps the work for
// large systems.
void WorldPainter::AddParticles(const View& view, const engine::ParticleSystem& particles) {
    const engine::GameObject& object = particles.gameObject();
    const int layer = object.layer();
    if (layer < 0 || layer > 31 || (view.cullingMask & (1 << layer)) == 0) return;
    const int count = std::min(particles.particleCount(), kMaxParticleCubes);
    const Vector3 at = object.transform().position();
    const float time = particles.time();
    const Color spark{1.0f, 0.85f, 0.3f, 0.85f};
    for (int i = 0; i < count; ++i) {
        // Spread round the object by the golden angle, each rising on its own cycle.
        const float angle = 2.39996f * static_cast<float>(i);
        // The offset of 0.37 per cube spreads the cycles. At time 1, cube 1 has 0.8 + 0.37 = 1.17,
        // which wraps to 0.17: it is 0.47 above the object, at radius 0.385.
        const float rise = std::fmod(time * 0.8f + 0.37f * static_cast<float>(i), 1.0f);
        const float radius = 0.3f + 0.5f * rise;
        const Vector3 p{at.x + std::cos(angle) * radius, at.y + 0.3f + rise,
                        at.z + std::sin(angle) * radius};
        // With an alpha below 1 the cubes are blended, and the transparent queue sorts them after
        // the opaque meshes they must blend over.
        AddMesh(
            view, *m_cube,
            engine::Matrix4x4::TRS(p, engine::Quaternion::identity(), Vector3{0.18f, 0.18f, 0.18f}),
            spark, engine::Material::kTransparentQueue);
    }
}

namespace {

// Whether an edge from a to b (clockwise, y down) is a top or a left edge: pixels on it belong to
// the triangle, pixels on its other edges to the neighbour, so shared edges are filled once.
bool TopLeft(const SDL_FPoint& a, const SDL_FPoint& b) {
    return (a.y == b.y && b.x > a.x) || b.y < a.y;
}

// Twice the signed area of the triangle a, b, (x, y). With clockwise corners and y pointing down
// it is positive on the inner side of the edge, so a point is inside when all three edges agree.
float Edge(const SDL_FPoint& a, const SDL_FPoint& b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

}  // namespace

// Visits the pixels of the triangle's bounding box, tests each centre against the three edges, and
// writes colour where the depth test passes. m_pixels and m_depth must already have the size of
// the window, as Draw prepares them.
void WorldPainter::Fill(const Triangle& t) {
    const SDL_FPoint& a = t.v[0].position;
    const SDL_FPoint& b = t.v[1].position;
    const SDL_FPoint& c = t.v[2].position;
    const float area = Edge(a, b, c.x, c.y);
    if (!(area > 0.0f)) return;
    // Clamping comes before the conversion, since a float too large for an int has no defined
    // result. It also keeps every pixel index within the buffers.
    const auto clampTo = [](float v, int hi) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi)));
    };
    const int x0 = clampTo(std::floor(std::min({a.x, b.x, c.x})), m_width);
    // The upper bounds are exclusive: x from 10.2 to 12.6 visits columns 10, 11 and 12.
    const int x1 = clampTo(std::ceil(std::max({a.x, b.x, c.x})), m_width);
    const int y0 = clampTo(std::floor(std::min({a.y, b.y, c.y})), m_height);
    const int y1 = clampTo(std::ceil(std::max({a.y, b.y, c.y})), m_height);
    if (x0 >= x1 || y0 >= y1) return;
    const bool opaque = Opaque(t);
    // The edge functions change by fixed steps along a row and down a column.
    const SDL_FPoint* corners[3] = {&b, &c, &a};  // edge k is opposite corner k
    const SDL_FPoint* ends[3] = {&c, &a, &b};
    float stepX[3];
    float stepY[3];
    float rowStart[3];
    bool inclusive[3];
    // Pixels are sampled at their centres, hence the half.
    const float px0 = static_cast<float>(x0) + 0.5f;
    const float py0 = static_cast<float>(y0) + 0.5f;
    for (int k = 0; k < 3; ++k) {
        const SDL_FPoint& p = *corners[k];
        const SDL_FPoint& q = *ends[k];
        // These are the changes of Edge when x or y grows by one, so the loops below add instead
        // of evaluating it anew.
        stepX[k] = -(q.y - p.y);
        stepY[k] = q.x - p.x;
        rowStart[k] = Edge(p, q, px0, py0);
        inclusive[k] = TopLeft(p, q);
    }
    const float inverseArea = 1.0f / area;
    float colour[3][4];
    // Colours are multiplied by 1/w here and divided by the blended 1/w per pixel, which makes
    // them follow the perspective. Halfway between 0 at w 1 and 200 at w 4 this gives 25 / 0.625 =
    // 40, not 100.
    for (int k = 0; k < 3; ++k) {
        const SDL_Color& v = t.v[k].color;
        const float w = t.inverseW[k];
        colour[k][0] = static_cast<float>(v.r) * w;
        colour[k][1] = static_cast<float>(v.g) * w;
        colour[k][2] = static_cast<float>(v.b) * w;
        colour[k][3] = static_cast<float>(v.a) * w;
    }
    for (int y = y0; y < y1; ++y) {
        float e[3] = {rowStart[0], rowStart[1], rowStart[2]};
        for (int x = x0; x < x1; ++x) {
            const bool inside = (e[0] > 0.0f || (e[0] == 0.0f && inclusive[0])) &&
                                (e[1] > 0.0f || (e[1] == 0.0f && inclusive[1])) &&
                                (e[2] > 0.0f || (e[2] == 0.0f && inclusive[2]));
            if (inside) {
                // Edge k over the whole area is the weight of corner k, and inside the triangle
                // the three add up to 1 but for rounding.
                const float l0 = e[0] * inverseArea;
                const float l1 = e[1] * inverseArea;
                const float l2 = e[2] * inverseArea;
                const float z = l0 * t.inverseW[0] + l1 * t.inverseW[1] + l2 * t.inverseW[2];
                const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                       static_cast<std::size_t>(x);
                // The buffer holds 1/w, so larger means nearer and the cleared value 0 is
                // infinitely far. At equal depth the triangle painted first stays.
                if (z > m_depth[at]) {
                    float rgba[4];
                    for (int ch = 0; ch < 4; ++ch) {
                        rgba[ch] = std::clamp(
                            (l0 * colour[0][ch] + l1 * colour[1][ch] + l2 * colour[2][ch]) / z,
                            0.0f, 255.0f);
                    }
                    std::uint8_t* px = &m_pixels[at * 4];
                    if (opaque) {
                        for (int ch = 0; ch < 3; ++ch)
                            px[ch] = static_cast<std::uint8_t>(std::lround(rgba[ch]));
                        px[3] = 255;
                        m_depth[at] = z;
                    } else {
                        // A translucent pixel is tested against the depth but does not write it,
                        // so later translucent faces still blend over it. At alpha 0.4, 200 over
                        // 100 gives 80 + 60 = 140.
                        const float alpha = rgba[3] / 255.0f;
                        for (int ch = 0; ch < 3; ++ch) {
                            px[ch] = static_cast<std::uint8_t>(std::lround(
                                rgba[ch] * alpha + static_cast<float>(px[ch]) * (1.0f - alpha)));
                        }
                    }
                }
            }
            // The steps are added for pixels outside the triangle too; skipping one would shift
            // the rest of the row.
            for (int k = 0; k < 3; ++k) e[k] += stepX[k];
        }
        for (int k = 0; k < 3; ++k) rowStart[k] += stepY[k];
    }
}

// Uploads the pixel buffer and copies it over the whole render target. The texture is kept between
// frames and made anew when the window size changes.
void WorldPainter::Present() {
    SDL_Renderer* r = m_window.renderer();
    if (m_texture == nullptr || m_textureWidth != m_width || m_textureHeight != m_height) {
        if (m_texture != nullptr) SDL_DestroyTexture(m_texture);
        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which is
        // the order Fill writes them in.
        m_texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      m_width, m_height);
        m_textureWidth = m_width;
        m_textureHeight = m_height;
        // The pointer stays null after a failure, so the next frame tries again.
        if (m_texture == nullptr) return;
        // Without blending the copy replaces what was on the target; the background is already
        // part of the pixels.
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(m_texture, nullptr, m_pixels.data(), m_width * 4);
    SDL_RenderCopy(r, m_texture, nullptr, nullptr);
}

// Renders one frame. Renderers, figures and particle systems are collected once and reused for
// every camera. A window without area returns early with a count of 0.
void WorldPainter::Draw(const Color& background) {
    m_drawn = 0;
    m_width = std::max(0, m_window.width());
    m_height = std::max(0, m_window.height());
    if (m_width == 0 || m_height == 0) return;
    const std::size_t count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    // Cameras with a greater depth paint later and so end up on top. The stable sort keeps cameras
    // of equal depth in their listed order.
    std::stable_sort(
        cameras.begin(), cameras.end(),
        [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    const auto renderers = engine::MeshRenderer::allEnabled();
    FindAnimated();
    bool painted = false;
    for (engine::Camera* camera : cameras) {
        View view;
        view.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        // The lower bound keeps AddMesh from dividing by a w of zero, even if a camera's near
        // plane is 0 or negative.
        view.nearPlane = std::max(1e-4f, camera->nearClipPlane);
        view.width = static_cast<float>(m_width);
        view.height = static_cast<float>(m_height);
        view.cullingMask = camera->cullingMask;
        m_triangles.clear();
        for (engine::MeshRenderer* renderer : renderers) {
            const engine::GameObject& object = renderer->gameObject();
            const int layer = object.layer();
            if (layer < 0 || layer > 31 || (camera->cullingMask & (1 << layer)) == 0) continue;
            const engine::Mesh* mesh = renderer->mesh();
            if (mesh == nullptr || mesh->triangles().empty()) continue;
            const engine::Transform& t = object.transform();
            const engine::Matrix4x4 model =
                engine::Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
            const auto& material = renderer->sharedMaterial();
            const Color tint = material ? material->color() : Color::white();
            const int queue = material ? material->renderQueue() : engine::Material::kOpaqueQueue;
            AddMesh(view, *mesh, model, tint, queue);
        }
        for (const engine::SkeletonAnimation* figure : m_figures) AddFigure(view, *figure);
        for (const engine::ParticleSystem* particles : m_particles) AddParticles(view, *particles);
        if (m_triangles.empty()) continue;
        // Lower queues come first, and within a queue the farthest triangles. Blending needs this
        // order, as each translucent face mixes with what is already painted behind it.
        std::stable_sort(m_triangles.begin(), m_triangles.end(),
                         [](const Triangle& x, const Triangle& y) {
                             if (x.queue != y.queue) return x.queue < y.queue;
                             return x.depth > y.depth;
                         });
        // The background is filled in once, before the first camera that has something to draw.
        // Later cameras paint over the earlier picture instead of wiping it.
        if (!painted) {
            m_pixels.resize(count * 4);
            const std::uint8_t clear[4] = {Channel(background.r), Channel(background.g),
                                           Channel(background.b), 255};
            for (std::size_t i = 0; i < count; ++i) std::copy(clear, clear + 4, &m_pixels[i * 4]);
            painted = true;
        }
        // Each camera sees only its own depths.
        m_depth.assign(count, 0.0f);
        for (const Triangle& triangle : m_triangles) Fill(triangle);
        // Counts the triangles handed to Fill, summed over the cameras, so one seen by two cameras
        // counts twice.
        m_drawn += m_triangles.size();
    }
    // Nothing in view: the window keeps its background.
    if (painted) Present();
}

}  // namespace delve::desktop
