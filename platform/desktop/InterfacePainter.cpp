/*
 * Paints the canvases of the loaded scenes with SDL. Draw walks the object tree and collects an
 * item for each visible graphic and caret, with its clip rectangle and sorting order, sorts the
 * items, and only then draws them, since sorting orders can cut across the tree. Pictures come
 * from a material's texture, from a PNG in the sprite folder, or from a described sprite drawn as
 * shapes. Textures are cached between frames, and EndFrame, called once after each Draw, ages the
 * material ones and moves the frame counter on.
 */
#include "platform/desktop/InterfacePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/desktop/ColorBytes.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PngFile.h"
#include "platform/desktop/TextCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/rendering/Sprite.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture2D.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::desktop {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;
// Pictures not drawn for this many frames are let go.
constexpr std::uint64_t kKeepFrames = 120;

Uint8 Channel(float v) {
    return ChannelByte(v);
}

SDL_Color ToSdl(const engine::Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// No value means unclipped, while a rectangle of 0 by 0 means nothing can be seen. The two must
// stay apart: Draw skips items with the empty one but draws those with none.
std::optional<SDL_Rect> Intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a) return b;
    SDL_Rect out;
    if (SDL_IntersectRect(&*a, &b, &out) == SDL_TRUE) return out;
    return SDL_Rect{0, 0, 0, 0};
}

// A sprite path names a picture under the sprite folder: no parent steps, no absolute paths.
bool SafeSpritePath(const std::string& path) {
    // Backslashes are refused outright, since the check below splits at forward slashes only.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // Running while start equals the size lets a trailing slash show up as an empty part. For
    // "ui/" the first part is "ui", start becomes 3, the next part is empty and the path is
    // refused; "ui/icon" passes.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The four corners of an element in renderer coordinates: lower-left, upper-left, upper-right,
// lower-right.
struct Quad {
    std::array<SDL_FPoint, 4> p;

    // The point at fractions (u to the right, v upwards) of the quad.
    [[nodiscard]] SDL_FPoint At(float u, float v) const {
        // Steps along the bottom and left edges from the lower-left corner, so turned elements
        // work too. The upper-right corner is not read; it follows from the other three when the
        // element is a parallelogram.
        const float x = p[0].x + (p[3].x - p[0].x) * u + (p[1].x - p[0].x) * v;
        const float y = p[0].y + (p[3].y - p[0].y) * u + (p[1].y - p[0].y) * v;
        return {x, y};
    }
};

// The outline of a shape inside the rect [u0, u1] x [v0, v1] of an element, as fractions of
// the element (u right, v up); `aspect` is the element's width over its height in pixels, so
// that rounded corners stay round.
std::vector<SDL_FPoint> Outline(engine::Sprite::Shape shape, float u0, float v0, float u1,
                                float v1, float aspect, float heightPixels) {
    std::vector<SDL_FPoint> points;
    const float cu = (u0 + u1) * 0.5f;
    const float cv = (v0 + v1) * 0.5f;
    switch (shape) {
        case engine::Sprite::Shape::Rectangle:
            points = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
            break;
        case engine::Sprite::Shape::Diamond:
            points = {{cu, v1}, {u1, cv}, {cu, v0}, {u0, cv}};
            break;
        case engine::Sprite::Shape::Ellipse: {
            constexpr int kSegments = 48;
            for (int i = 0; i < kSegments; ++i) {
                // The negative angle runs anticlockwise from the top, unlike the other shapes. The
                // fan that fills the outline works in either direction.
                const float a = -2.0f * kPi * static_cast<float>(i) / kSegments;
                points.push_back({cu + (u1 - u0) * 0.5f * std::sin(a),
                                  cv + (v1 - v0) * 0.5f * std::cos(a)});
            }
            break;
        }
        case engine::Sprite::Shape::Rounded: {
            // Corners of a quarter of the shorter side, at most kMaxRadius pixels (a big panel
            // keeps small corners), clockwise from the upper left.
            constexpr float kMaxRadius = 14.0f;
            const float height = v1 - v0;
            const float width = u1 - u0;
            // For 200 by 40 pixels the aspect is 5, so rv is 0.25 of the height, or 10 pixels, and
            // ru is 0.05 of the width, also 10. At 400 by 400 a quarter would be 100 pixels, so
            // the cap of 14 applies.
            const float rv = std::min(std::min(height, width * aspect) * 0.25f,
                                      heightPixels > 0.0f ? kMaxRadius / heightPixels : 1.0f);
            const float ru = rv / aspect;
            // Angles are clockwise from straight up. The upper-left corner starts at 270, pointing
            // left, and turns a quarter to the top, where the next corner takes over.
            const struct {
                float u, v, start;
            } corners[] = {{u0 + ru, v1 - rv, 270.0f},
                           {u1 - ru, v1 - rv, 0.0f},
                           {u1 - ru, v0 + rv, 90.0f},
                           {u0 + ru, v0 + rv, 180.0f}};
            constexpr int kSteps = 6;
            for (const auto& c : corners) {
                // Both ends of each arc are included, so a corner gives 7 points and the outline
                // 28; the straight sides are the gaps between arcs.
                for (int i = 0; i <= kSteps; ++i) {
                    const float a = (c.start + 90.0f * static_cast<float>(i) / kSteps) * kPi / 180.0f;
                    points.push_back({c.u + ru * std::sin(a), c.v + rv * std::cos(a)});
                }
            }
            break;
        }
    }
    return points;
}

// Draws a described picture into the quad of an image, tinted by the image's colour.
void DrawSprite(SDL_Renderer* r, TextCache& texts, const ui::Image& image,
                const engine::Sprite& sprite, const Quad& q) {
    const engine::Color tint = image.drawColor();
    const float width = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    const float height = std::hypot(q.p[1].x - q.p[0].x, q.p[1].y - q.p[0].y);
    // Written as a negation so that a width or height that is not a number is turned away too,
    // before the divisions below.
    if (!(width > 0.0f) || !(height > 0.0f)) return;
    const float aspect = width / height;
    // A shape as a fan of triangles round its middle.
    const auto fill = [&](const std::vector<SDL_FPoint>& outline, const engine::Color& color) {
        if (color.a <= 0.0f || outline.size() < 3) return;
        const SDL_Color c = ToSdl(color);
        std::vector<SDL_Vertex> vertices;
        float cu = 0.0f;
        float cv = 0.0f;
        // The mean of the outline's points serves as the fan's hub. It lies inside each of these
        // shapes, as they are all convex.
        for (const SDL_FPoint& p : outline) {
            cu += p.x;
            cv += p.y;
        }
        cu /= static_cast<float>(outline.size());
        cv /= static_cast<float>(outline.size());
        std::vector<int> indices;
        vertices.push_back(SDL_Vertex{q.At(cu, cv), c, SDL_FPoint{0, 0}});
        for (const SDL_FPoint& p : outline) vertices.push_back(SDL_Vertex{q.At(p.x, p.y), c, {0, 0}});
        const int n = static_cast<int>(outline.size());
        // Vertex 0 is the middle and the outline starts at 1. The remainder closes the ring: with
        // four points the last triangle is 0, 4, 1.
        for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
        // Rectangles and diamonds have 4 points and take the path below; rounded shapes with 28
        // and ellipses with 48 go out in one call.
        if (n > 8) {
            SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
            return;
        }
        // A few big triangles one by one: SDL's software renderer takes two triangles in a row
        // that share an upright and a level edge for a rectangle, which cuts a diamond wrong.
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                               &indices[t], 3);
        }
    };
    const engine::Color edge = sprite.edge * tint;
    if (edge.a > 0.0f && sprite.edgeWidth > 0.0f) {
        // The whole shape is filled in the edge colour first and the smaller one is painted over
        // it; what stays uncovered is the line.
        fill(Outline(sprite.shape, 0.0f, 0.0f, 1.0f, 1.0f, aspect, height), edge);
        // A share of the shorter side, but never more than kMaxEdge pixels: a big panel keeps
        // a line round it, not a frame.
        constexpr float kMaxEdge = 4.0f;
        const float inset =
            std::min(std::min(width, height) * std::min(sprite.edgeWidth, 0.45f), kMaxEdge);
        // The same pixel inset is a different fraction on each axis. At 100 by 40 with an edge
        // width of 0.05 the inset is 2 pixels, so du is 0.02 and dv is 0.05.
        const float du = inset / width;
        const float dv = inset / height;
        fill(Outline(sprite.shape, du, dv, 1.0f - du, 1.0f - dv,
                     (width - 2.0f * inset) / std::max(1.0f, height - 2.0f * inset), height),
             sprite.fill * tint);
    } else {
        fill(Outline(sprite.shape, 0.0f, 0.0f, 1.0f, 1.0f, aspect, height), sprite.fill * tint);
    }
    if (sprite.glyph.empty()) return;
    const engine::Color ink = sprite.ink * tint;
    if (ink.a <= 0.0f) return;
    // The glyph upright in the middle, about two thirds of the shorter side high.
    const int size = std::max(1, static_cast<int>(std::lround(std::min(width, height) * 0.62f)));
    const TextCache::Rendered& rendered = texts.Get(sprite.glyph, size, 0, 1);
    if (rendered.texture == nullptr) return;
    const SDL_Color c = ToSdl(ink);
    // The text cache is asked for no colour, so the tint is set on the texture before each copy; a
    // value left from an earlier draw would show otherwise.
    SDL_SetTextureColorMod(rendered.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(rendered.texture, c.a);
    const SDL_FPoint middle = q.At(0.5f, 0.5f);
    // Only the middle follows the quad; the glyph itself is copied level even on a turned element.
    const SDL_FRect to{middle.x - static_cast<float>(rendered.width) * 0.5f,
                       middle.y - static_cast<float>(rendered.height) * 0.5f,
                       static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
    SDL_RenderCopyF(r, rendered.texture, nullptr, &to);
}

}  // namespace

InterfacePainter::InterfacePainter(DesktopWindow& window, TextCache& texts)
    : m_window(window), m_texts(texts) {}

// The textures belong to the window's renderer, so the painter has to be destroyed while that
// still exists; Desktop's destructor sees to the order. Entries without a texture are remembered
// failures.
InterfacePainter::~InterfacePainter() {
    for (auto& [key, p] : m_materialPictures) {
        if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
    }
    for (auto& [key, p] : m_spritePictures) {
        if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
    }
}

void InterfacePainter::SetSpriteFolder(std::string folder) {
    m_spriteFolder = std::move(folder);
    for (auto& [key, p] : m_spritePictures) {
        if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
    }
    // Names remembered as having no picture are forgotten too, so they are looked up again in the
    // new folder.
    m_spritePictures.clear();
}

void InterfacePainter::Draw() {
    m_items.clear();
    m_clipObjects.clear();
    m_drawn = 0;
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return;
    // One counter runs through all roots, so depth gives a graphic's place in the whole walk, not
    // its level in the tree.
    int depth = 0;
    for (engine::GameObject* root : engine->LoadedRoots()) {
        Walk(*root, false, false, 0, std::nullopt, depth);
    }
    // World canvases come first and so lie beneath the screen's. Then a lower sorting order goes
    // first, whatever the depth: order 0 at depth 5 is drawn before order 1 at depth 2. Carets
    // share one depth, and the stable sort keeps them in walk order.
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.world != b.world) return a.world;
        if (a.order != b.order) return a.order < b.order;
        return a.depth < b.depth;
    });
    SDL_Renderer* r = m_window.renderer();
    for (const Item& item : m_items) {
        if (item.clip) {
            if (item.clip->w <= 0 || item.clip->h <= 0) continue;
            SDL_RenderSetClipRect(r, &*item.clip);
        } else {
            // The clip stays set in the renderer between calls, so an unclipped item has to lift
            // the one left by the item before it.
            SDL_RenderSetClipRect(r, nullptr);
        }
        DrawItem(item);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

// Points of screen canvases are already in screen space and only get their y flipped; world points
// go through the main camera first. On false, `out` is left untouched and the caller drops the
// whole element.
bool InterfacePainter::ToWindow(const Vector3& point, bool world, SDL_FPoint& out) const {
    Vector2 screen{point.x, point.y};
    if (world) {
        const engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr) return false;
        const Vector3 s = camera->WorldToScreenPoint(point);
        // A point at or behind the camera has no usable place on the screen. The negated test also
        // catches a depth that is not a number.
        if (!(s.z > 0.0f) || !std::isfinite(s.x) || !std::isfinite(s.y)) return false;
        screen = {s.x, s.y};
    }
    const Vector2 w = m_window.FromScreen(screen);
    out = {w.x, w.y};
    return true;
}

std::optional<SDL_Rect> InterfacePainter::ScreenRect(const engine::GameObject& object,
                                                     bool world) const {
    const auto* rt = object.GetComponent<ui::RectTransform>();
    if (rt == nullptr) return std::nullopt;
    const auto corners = rt->WorldCorners();
    // The bounds start inside out, so the first corner sets all four of them.
    float x0 = std::numeric_limits<float>::max();
    float y0 = x0;
    float x1 = -x0;
    float y1 = -x0;
    for (const Vector3& c : corners) {
        SDL_FPoint p;
        if (!ToWindow(c, world, p)) return std::nullopt;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Far outside any window: not drawn (and no overflow in the conversion).
    constexpr float kLimit = 1.0e6f;
    if (x0 < -kLimit || y0 < -kLimit || x1 > kLimit || y1 > kLimit) return std::nullopt;
    // Rounded outwards so that no partly covered pixel is lost: edges at 10.4 and 20.2 give left
    // 10 and width 11. A turned element gets the upright box around it.
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    return SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) - left,
                    static_cast<int>(std::ceil(y1)) - top};
}

// Visits an object before its children, so children get higher depths and are drawn over it.
// Canvas state, order and clip are passed by value and reach descendants only, never siblings;
// `depth` is a reference and counts on through the whole walk.
void InterfacePainter::Walk(engine::GameObject& object, bool inCanvas, bool world, int order,
                            std::optional<SDL_Rect> clip, int& depth) {
    if (!object.activeInHierarchy()) return;
    for (ui::Canvas* c : object.GetComponents<ui::Canvas>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!inCanvas) {
            // The pose is refreshed before any corners under this canvas are read, here for
            // clipping or later by DrawItem.
            c->RefreshRootPose();
            world = c->renderMode() == ui::Canvas::RenderMode::WorldSpace;
            // Without a camera nothing sees the world.
            if (world && engine::Camera::main() == nullptr) return;
            order = c->sortingOrder();
        } else if (c->overrideSorting()) {
            // A nested canvas can change the order for its own subtree, but whether it is in the
            // world or on the screen is still decided by the outermost one.
            order = c->sortingOrder();
        }
        inCanvas = true;
        break;
    }
    if (inCanvas) {
        // Graphics outside a canvas are not collected, though the walk still goes on to look for
        // canvases further down.
        const ui::InputField* field = object.GetComponent<ui::InputField>();
        for (ui::Graphic* g : object.GetComponents<ui::Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            Item item;
            item.graphic = g;
            item.order = order;
            item.depth = depth++;
            // This is the clip from the ancestors. A scroll view narrows it only further below, so
            // its own background is not cut by itself.
            item.clip = clip;
            item.world = world;
            m_items.push_back(item);
        }
        // The caret goes after the text of a focused field (the text may sit on a child).
        if (field != nullptr && field->isFocused() && field->isActiveAndEnabled()) {
            if (ui::Text* text = field->textComponent.Get()) {
                Item item;
                item.graphic = text;
                item.order = order;
                // The highest depth puts the caret behind every graphic of the same order in the
                // list, so it is drawn over all of them.
                item.depth = std::numeric_limits<int>::max();
                item.clip = clip;
                item.world = world;
                item.caret = text->isActiveAndEnabled();
                if (item.caret) m_items.push_back(item);
            }
        }
        // A scroll view shows its content inside its viewport only.
        for (ui::ScrollRect* s : object.GetComponents<ui::ScrollRect>()) {
            if (!s->isActiveAndEnabled()) continue;
            ui::RectTransform* view = s->viewport.Get();
            // Without a separate viewport the scroll view's own rectangle clips its children from
            // here on. Otherwise the viewport object is noted, and the check below applies the
            // clip when the walk arrives there, leaving scrollbars beside it uncut.
            if (view == nullptr || &view->gameObject() == &object) {
                if (auto own = ScreenRect(object, world)) clip = Intersect(clip, *own);
            } else {
                m_clipObjects.push_back(&view->gameObject());
            }
        }
        if (std::find(m_clipObjects.begin(), m_clipObjects.end(), &object) != m_clipObjects.end()) {
            // Nested scroll views intersect, so inner content shows only where both allow it. If
            // the rectangle cannot be worked out, the clip stays as it was.
            if (auto own = ScreenRect(object, world)) clip = Intersect(clip, *own);
        }
    }
    for (engine::GameObject* child : object.Children()) {
        Walk(*child, inCanvas, world, order, clip, depth);
    }
}

void InterfacePainter::DrawItem(const Item& item) {
    if (item.caret) {
        // A bar at the end of the field's text.
        auto* text = static_cast<ui::Text*>(item.graphic);
        const auto rect = ScreenRect(text->gameObject(), item.world);
        if (!rect) return;
        // Compares the box's height in pixels with its height in layout units: a box 40 high that
        // covers 80 pixels doubles a font size of 20 to 40. DrawText scales the same way, so the
        // caret fits the letters.
        const ui::RectTransform* rt = text->rectTransform();
        const float scale = rt != nullptr && rt->rect().height > 0.0f
                                ? static_cast<float>(rect->h) / rt->rect().height
                                : 1.0f;
        const int size =
            static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale));
        int w = 0;
        int h = 0;
        m_texts.Measure(text->text(), size, w, h);
        const float hf = ui::HorizontalFraction(text->alignment());
        const float vf = ui::VerticalFraction(text->alignment());
        // Text wider than its box counts as just as wide as the box, which holds the caret at the
        // right edge.
        const int lineWidth = std::min(w, rect->w);
        // In a box at x 100 and 200 wide, centred text 80 wide starts 60 in, so the caret stands
        // at 100 + 60 + 80 + 1 = 241.
        const SDL_Rect caret{rect->x +
                                 static_cast<int>(static_cast<float>(rect->w - lineWidth) * hf) +
                                 lineWidth + 1,
                             rect->y + static_cast<int>(static_cast<float>(rect->h - h) * vf),
                             std::max(2, size / 12), h};
        // Full opacity, so the caret can be seen even when the text's own colour is faint.
        const SDL_Color c = ToSdl(text->drawColor().WithAlpha(1.0f));
        SDL_SetRenderDrawColor(m_window.renderer(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(m_window.renderer(), &caret);
        return;
    }
    if (dynamic_cast<ui::Image*>(item.graphic) != nullptr) {
        DrawImage(item);
    } else if (dynamic_cast<ui::Text*>(item.graphic) != nullptr) {
        DrawText(item);
    }
    // Other graphics are invisible touch areas.
}

void InterfacePainter::DrawImage(const Item& item) {
    auto& image = static_cast<ui::Image&>(*item.graphic);
    const engine::Color color = image.drawColor();
    if (color.a <= 0.0f) return;
    const ui::RectTransform* rt = image.rectTransform();
    if (rt == nullptr) return;
    const auto corners = rt->WorldCorners();
    Quad q;
    // Copies the corners one to one, so WorldCorners has to give them in Quad's order. One corner
    // that cannot be projected drops the whole image.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ToWindow(corners[i], item.world, q.p[i])) return;
    }
    // A real picture wins over a described sprite, which is looked up only when there is none.
    const Picture* picture = PictureOf(image);
    const engine::Sprite* drawn = nullptr;
    if (picture == nullptr) {
        if (engine::Engine* engine = engine::Engine::TryCurrent())
            drawn = engine->Resources().FindSprite(image.activeSprite());
    }
    // Described shapes are drawn whole. A filled image has to be cut to its amount, so it goes on
    // below as a plain area and takes just the sprite's fill colour.
    if (drawn != nullptr && image.type() != ui::Image::Type::Filled) {
        DrawSprite(m_window.renderer(), m_texts, image, *drawn, q);
        ++m_drawn;
        return;
    }
    // The part of the picture shown, as fractions of the element (u right, v up).
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    // Fits the picture inside the element and centres it. A square picture in a 200 by 100 element
    // wants 1 and has 2, so w is 0.5 and the picture covers u from 0.25 to 0.75; a taller element
    // gets its margins above and below.
    if (picture != nullptr && image.preserveAspect() && picture->width > 0 && picture->height > 0) {
        const ui::Rect local = rt->rect();
        if (local.width > 0.0f && local.height > 0.0f) {
            const float want =
                static_cast<float>(picture->width) / static_cast<float>(picture->height);
            const float have = local.width / local.height;
            if (have > want) {
                const float w = want / have;
                u0 = (1.0f - w) * 0.5f;
                u1 = u0 + w;
            } else {
                const float h = have / want;
                v0 = (1.0f - h) * 0.5f;
                v1 = v0 + h;
            }
        }
    }
    const SDL_Color c = ToSdl(drawn != nullptr ? drawn->fill * color : color);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto vertex = [&](float u, float v) {
        // Position within the shown part, texture coordinates from the top.
        const float fu = (u - u0) / (u1 - u0);
        const float fv = (v - v0) / (v1 - v0);
        vertices.push_back(SDL_Vertex{q.At(u, v), c, SDL_FPoint{fu, 1.0f - fv}});
        return static_cast<int>(vertices.size()) - 1;
    };
    const float fill = image.fillAmount();
    // Nothing to show, and the pie below would have no area.
    if (image.type() == ui::Image::Type::Filled && fill <= 0.0f) return;
    if (image.type() == ui::Image::Type::Filled &&
        (image.fillMethod() == ui::Image::FillMethod::Radial90 ||
         image.fillMethod() == ui::Image::FillMethod::Radial180 ||
         image.fillMethod() == ui::Image::FillMethod::Radial360)) {
        // A pie from the top, clockwise, cut at the element's edges.
        const int centre = vertex((u0 + u1) * 0.5f, (v0 + v1) * 0.5f);
        // A full circle gets 64 segments and a quarter 16; at least 2 are kept for very small
        // amounts.
        const int segments = std::max(2, static_cast<int>(std::ceil(fill * 64.0f)));
        int previous = -1;
        for (int i = 0; i <= segments; ++i) {
            const float angle =
                2.0f * kPi * fill * static_cast<float>(i) / static_cast<float>(segments);
            const float dx = std::sin(angle);
            const float dy = std::cos(angle);
            // Stretches the direction until its longer part is 0.5, which lands on the edge of the
            // unit square. At 45 degrees both parts are about 0.707, so t is about 0.707 and the
            // point is the corner.
            const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            const float u = u0 + (u1 - u0) * (0.5f + dx * t);
            const float v = v0 + (v1 - v0) * (0.5f + dy * t);
            const int at = vertex(u, v);
            // The first point has no predecessor, so triangles start with the second; each shares
            // an edge with the one before.
            if (previous >= 0) indices.insert(indices.end(), {centre, previous, at});
            previous = at;
        }
    } else {
        float a0 = u0;
        float a1 = u1;
        float b0 = v0;
        float b1 = v1;
        if (image.type() == ui::Image::Type::Filled) {
            const bool horizontal = image.fillMethod() == ui::Image::FillMethod::Horizontal;
            const bool fromEnd = image.fillOrigin() == 1;
            // The references let one piece of code move either pair of edges. A horizontal fill of
            // 0.3 from the far end sets a0 to 1 - 0.3 = 0.7 and leaves a1 at 1.
            float& lo = horizontal ? a0 : b0;
            float& hi = horizontal ? a1 : b1;
            const float span = hi - lo;
            if (fromEnd) {
                lo = hi - span * fill;
            } else {
                hi = lo + span * fill;
            }
        }
        // Clockwise from the upper left: SDL's software renderer draws a textured rectangle in
        // this order as the picture it is (from the lower left it smears the first texel).
        const int ul = vertex(a0, b1);
        const int ur = vertex(a1, b1);
        const int lr = vertex(a1, b0);
        const int ll = vertex(a0, b0);
        indices = {ul, ur, lr, ul, lr, ll};
    }
    // A solid colour covers what lies beneath without blending (much cheaper in software).
    const bool solid = picture == nullptr && c.a == 255;
    // Geometry without a texture uses the renderer's own blend mode. It has to be put back
    // afterwards, as translucent shapes and later fills count on blending.
    if (solid) SDL_SetRenderDrawBlendMode(m_window.renderer(), SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(m_window.renderer(), picture != nullptr ? picture->texture : nullptr,
                       vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (solid) SDL_SetRenderDrawBlendMode(m_window.renderer(), SDL_BLENDMODE_BLEND);
    ++m_drawn;
}

// Draws the text as one cached picture, made at the size it has on the screen so that the copy is
// not scaled. It is placed by the upright box of the element, so text is level even when the
// element is turned.
void InterfacePainter::DrawText(const Item& item) {
    auto& text = static_cast<ui::Text&>(*item.graphic);
    const engine::Color color = text.drawColor();
    if (color.a <= 0.0f || text.text().empty()) return;
    const ui::RectTransform* rt = text.rectTransform();
    if (rt == nullptr) return;
    const auto rect = ScreenRect(text.gameObject(), item.world);
    if (!rect) return;
    const ui::Rect local = rt->rect();
    const float scale = local.height > 0.0f ? static_cast<float>(rect->h) / local.height : 1.0f;
    const int size = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale));
    const float hf = ui::HorizontalFraction(text.alignment());
    const float vf = ui::VerticalFraction(text.alignment());
    // Turns the horizontal fraction into the cache's line alignment: 0 stays 0, anything between 0
    // and 1 becomes 1, and 1 becomes 2.
    const int align = hf == 0.0f ? 0 : (hf < 1.0f ? 1 : 2);
    const TextCache::Rendered& rendered =
        m_texts.Get(text.text(), size, std::max(1, rect->w), align);
    if (rendered.texture == nullptr) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(rendered.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(rendered.texture, c.a);
    // The fraction shares out the free space: text 80 wide in a box of 200 at 0.5 is moved in by
    // 60. Text 240 wide gives -20 and hangs over equally on both sides, unless the item's clip
    // cuts it.
    const SDL_FRect to{
        static_cast<float>(rect->x) + static_cast<float>(rect->w - rendered.width) * hf,
        static_cast<float>(rect->y) + static_cast<float>(rect->h - rendered.height) * vf,
        static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
    SDL_RenderCopyF(m_window.renderer(), rendered.texture, nullptr, &to);
    ++m_drawn;
}

// The caller owns the result and destroys it. `rgba` has to hold width times height times 4 bytes
// in rows without padding, as the pitch passed to SDL is width * 4.
SDL_Texture* InterfacePainter::MakeTexture(int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(m_window.renderer(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STATIC, width, height);
    if (t == nullptr) return nullptr;
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Expects an image, as the cast is unchecked; DrawImage is reached only after DrawItem has tested
// the type. A texture of the material goes before the sprite's file.
const InterfacePainter::Picture* InterfacePainter::PictureOf(const ui::Graphic& graphic) {
    const auto& image = static_cast<const ui::Image&>(graphic);
    if (std::shared_ptr<ui::Texture2D> texture = image.mainTexture()) {
        auto it = m_materialPictures.find(texture.get());
        if (it == m_materialPictures.end()) {
            Picture p;
            p.texture = MakeTexture(texture->width(), texture->height(), texture->rgba().data());
            p.width = texture->width();
            p.height = texture->height();
            // The map's key is a bare address, so the entry stores the texture along with it.
            p.keep = texture;
            it = m_materialPictures.emplace(texture.get(), std::move(p)).first;
        }
        // Marks the picture as used in this frame, which is what EndFrame measures its age by. A
        // texture that could not be made stays cached as well and is not retried on every draw.
        it->second.lastFrame = m_frame;
        return it->second.texture != nullptr ? &it->second : nullptr;
    }
    return SpritePicture(image.activeSprite());
}

const InterfacePainter::Picture* InterfacePainter::SpritePicture(const std::string& sprite) {
    if (m_spriteFolder.empty() || sprite.empty()) return nullptr;
    auto it = m_spritePictures.find(sprite);
    if (it == m_spritePictures.end()) {
        // Looked up once: a sprite without a picture stays a coloured rectangle.
        Picture p;
        // A refused path is stored like a missing file, so it too falls back without a message.
        if (SafeSpritePath(sprite)) {
            std::string error;
            const std::string path = m_spriteFolder + "/" + sprite + ".png";
            if (auto picture = PngFile::Read(path, error)) {
                p.texture = MakeTexture(picture->width, picture->height, picture->rgba.data());
                p.width = picture->width;
                p.height = picture->height;
            } else if (!error.empty()) {
                // Logged once per name, because the failure is cached right after this.
                io::Log::Warning("The picture of sprite " + sprite + " is not drawn: " + error);
            }
        }
        // Sprite pictures are not aged by EndFrame; they stay until the folder changes or the
        // painter is destroyed.
        it = m_spritePictures.emplace(sprite, p).first;
    }
    return it->second.texture != nullptr ? &it->second : nullptr;
}

void InterfacePainter::EndFrame() {
    for (auto it = m_materialPictures.begin(); it != m_materialPictures.end();) {
        // A picture last drawn in frame 10 is let go at the end of frame 130. One drawn in the
        // current frame has age 0, because the counter moves on only after this loop.
        if (m_frame - it->second.lastFrame >= kKeepFrames) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = m_materialPictures.erase(it);
        } else {
            ++it;
        }
    }
    m_texts.EndFrame();
    ++m_frame;
}

}  // namespace delve::desktop
