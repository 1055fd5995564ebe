#include "platform/desktop/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/desktop/ColorBytes.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Matrix4x4.h"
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
    return Vector3{d.x / n, d.y / n, d.z / n};
}();

Uint8 Channel(float v) {
    return ChannelByte(v);
}

Vector3 Normalized(const Vector3& v) {
    const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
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

void WorldPainter::Draw() {
    m_drawn = 0;
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    std::stable_sort(
        cameras.begin(), cameras.end(),
        [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    const auto renderers = engine::MeshRenderer::allEnabled();
    const float width = static_cast<float>(m_window.width());
    const float height = static_cast<float>(m_window.height());
    for (engine::Camera* camera : cameras) {
        const engine::Matrix4x4 viewProjection =
            camera->projectionMatrix() * camera->worldToCameraMatrix();
        const float nearPlane = std::max(1e-4f, camera->nearClipPlane);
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
            const engine::Matrix4x4 mvp = viewProjection * model;
            const auto& material = renderer->sharedMaterial();
            const Color tint = material ? material->color() : Color::white();
            const int queue = material ? material->renderQueue() : engine::Material::kOpaqueQueue;
            const auto& vertices = mesh->vertices();
            const auto& normals = mesh->normals();
            const auto& colors = mesh->colors();
            const auto& tris = mesh->triangles();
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
                    if (!(clip.w >= nearPlane) || !std::isfinite(clip.x) ||
                        !std::isfinite(clip.y)) {
                        visible = false;
                        break;
                    }
                    tri.v[k].position = {(clip.x / clip.w * 0.5f + 0.5f) * width,
                                         (0.5f - clip.y / clip.w * 0.5f) * height};
                    tri.v[k].tex_coord = {0.0f, 0.0f};
                    depth += clip.w;
                }
                if (!visible) continue;
                const SDL_FPoint& a = tri.v[0].position;
                const SDL_FPoint& b = tri.v[1].position;
                const SDL_FPoint& c = tri.v[2].position;
                // Front faces wind clockwise on the screen (positive area with y pointing down).
                const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
                if (!(area > 0.0f)) continue;
                if ((a.x < 0 && b.x < 0 && c.x < 0) || (a.y < 0 && b.y < 0 && c.y < 0) ||
                    (a.x > width && b.x > width && c.x > width) ||
                    (a.y > height && b.y > height && c.y > height)) {
                    continue;
                }
                // The face's own normal where the mesh has none.
                Vector3 faceNormal;
                if (normals.empty()) {
                    const Vector3 wa =
                        model.MultiplyPoint3x4(vertices[static_cast<std::size_t>(idx[0])]);
                    const Vector3 wb =
                        model.MultiplyPoint3x4(vertices[static_cast<std::size_t>(idx[1])]);
                    const Vector3 wc =
                        model.MultiplyPoint3x4(vertices[static_cast<std::size_t>(idx[2])]);
                    faceNormal = Normalized(Cross(wb - wa, wc - wa));
                }
                for (int k = 0; k < 3; ++k) {
                    const std::size_t vi = static_cast<std::size_t>(idx[k]);
                    const Vector3 n = normals.empty()
                                          ? faceNormal
                                          : Normalized(model.MultiplyVector(normals[vi]));
                    const float light = kAmbient + kDiffuse * std::max(0.0f, Dot(n, kToLight));
                    const Color vc = colors.empty() ? Color::white() : colors[vi];
                    const Color c = tint * vc;
                    tri.v[k].color = {Channel(c.r * light), Channel(c.g * light),
                                      Channel(c.b * light), Channel(c.a)};
                }
                tri.depth = depth;
                m_triangles.push_back(tri);
            }
        }
        std::stable_sort(m_triangles.begin(), m_triangles.end(),
                         [](const Triangle& x, const Triangle& y) {
                             if (x.queue != y.queue) return x.queue < y.queue;
                             return x.depth > y.depth;
                         });
        // Runs of opaque triangles are filled without blending (much cheaper in software); the
        // rest blend over what lies behind them.
        std::size_t start = 0;
        while (start < m_triangles.size()) {
            const bool opaque = Opaque(m_triangles[start]);
            std::size_t end = start;
            m_vertices.clear();
            while (end < m_triangles.size() && Opaque(m_triangles[end]) == opaque) {
                const Triangle& tri = m_triangles[end++];
                m_vertices.insert(m_vertices.end(), std::begin(tri.v), std::end(tri.v));
            }
            SDL_SetRenderDrawBlendMode(m_window.renderer(),
                                       opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(m_window.renderer(), nullptr, m_vertices.data(),
                               static_cast<int>(m_vertices.size()), nullptr, 0);
            start = end;
        }
        SDL_SetRenderDrawBlendMode(m_window.renderer(), SDL_BLENDMODE_BLEND);
        m_drawn += m_triangles.size();
    }
}

}  // namespace delve::desktop
