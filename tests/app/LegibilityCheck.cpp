/*
 * Walks the loaded scene, lists the graphics of its screen-space canvases in draw order and
 * returns a sentence for each legibility problem found. The images are first reduced to flat
 * coloured boxes, kept at the same indices as the draw list, so a lower index lies beneath and a
 * higher one on top. Each text is then measured with the real font, cut down to the part still
 * visible, and tested for screen bounds, fit, missing characters and contrast with the boxes
 * beneath. The visible parts are kept for a pairwise overlap test, and button images are examined
 * last. This order matters: sorting must precede the boxes, and the boxes must precede anything
 * that asks what is covered.
 */
#include "tests/app/LegibilityCheck.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/rendering/Sprite.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve::testing {

// The font at every pixel size asked for, with what it measures kept.
struct LegibilityCheck::Font {
    explicit Font(std::string path) : file(std::move(path)) { started = TTF_Init() == 0; }
    ~Font() {
        // Fonts must be closed while the library is still running, so this comes before TTF_Quit,
        // which is only called to match a TTF_Init that succeeded.
        for (auto& [size, font] : fonts) TTF_CloseFont(font);
        if (started) TTF_Quit();
    }

    TTF_Font* At(int size) {
        // Sizes outside 4 to 400 share the font at the nearest bound, so a rect scaled to almost
        // nothing still gets a usable size: a request for 2 opens size 4.
        size = std::clamp(size, 4, 400);
        if (auto it = fonts.find(size); it != fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        // Only fonts that opened are stored, so the destructor never meets a null and a failed
        // size is tried again on the next request.
        if (font != nullptr) fonts.emplace(size, font);
        return font;
    }
    // The size of the text drawn at `size`, wrapped at `wrap` pixels, as the window draws it.
    std::pair<int, int> Wrapped(const std::string& text, int size, int wrap) {
        const auto key = std::tuple{text, size, wrap};
        if (auto it = wrapped.find(key); it != wrapped.end()) return it->second;
        // Stays 0 by 0 when the font or the rendering fails. That result is cached too, and Faults
        // then sees an empty box and passes over the text.
        std::pair<int, int> measured{0, 0};
        if (TTF_Font* font = At(size)) {
            // Renders the text for real rather than estimating, since the surface gives the height
            // after the library has chosen its line breaks. The surface belongs to this call and
            // is freed once its size is read.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(),
                                                                SDL_Color{255, 255, 255, 255},
                                                                static_cast<Uint32>(wrap))) {
                measured = {s->w, s->h};
                SDL_FreeSurface(s);
            }
        }
        return wrapped.emplace(key, measured).first->second;
    }
    // Measures the text as a single unwrapped line, which is how a word wider than its rect is
    // found. Gives 0 when the font cannot be opened.
    int LineWidth(const std::string& text, int size) {
        int w = 0;
        int h = 0;
        if (TTF_Font* font = At(size)) TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return w;
    }
    bool Draws(std::uint32_t codePoint) {
        // Which glyphs exist depends on the font file and not on the pixel size, so one fixed size
        // answers for all of them.
        TTF_Font* font = At(32);
        return font != nullptr && TTF_GlyphIsProvided32(font, codePoint) != 0;
    }

    std::string file;
    bool started = false;
    // Owns the open handles, keyed by the clamped size. Callers of At borrow them and must not
    // close them.
    std::map<int, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, int>, std::pair<int, int>> wrapped;
};

namespace {

using engine::Color;

// A box on the screen in pixels, y up.
struct Box {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    [[nodiscard]] bool Holds(float x, float y) const {
        return x >= x0 && x <= x1 && y >= y0 && y <= y1;
    }
    // Positive slack lets b stick out by that many pixels on each side, which absorbs rounding to
    // whole pixels.
    [[nodiscard]] bool HoldsBox(const Box& b, float slack) const {
        return b.x0 >= x0 - slack && b.x1 <= x1 + slack && b.y0 >= y0 - slack &&
               b.y1 <= y1 + slack;
    }
    // The shared area must be more than slack wide and more than slack high, so with slack 0 boxes
    // that merely touch along an edge do not overlap.
    [[nodiscard]] bool Overlaps(const Box& b, float slack) const {
        return std::min(x1, b.x1) - std::max(x0, b.x0) > slack &&
               std::min(y1, b.y1) - std::max(y0, b.y0) > slack;
    }
    // Boxes that do not meet give an inverted result, such as x 0..10 cut by 20..30 giving 20..10.
    // Empty reports that as empty, so callers test Empty before using the box.
    [[nodiscard]] Box Cut(const std::optional<Box>& clip) const {
        if (!clip) return *this;
        return {std::max(x0, clip->x0), std::max(y0, clip->y0), std::min(x1, clip->x1),
                std::min(y1, clip->y1)};
    }
    [[nodiscard]] bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Box BoxOf(const ui::RectTransform& rt) {
    const ui::Rect r = rt.WorldRect();
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

struct Drawn {
    ui::Graphic* graphic = nullptr;
    int order = 0;
    int depth = 0;
    std::optional<Box> clip;
};

// The graphics of the screen-space canvases in the order the window draws them.
class DrawOrder {
public:
    std::vector<Drawn> items;

    // Visits parents before children and earlier siblings before later ones, numbering each
    // graphic as it goes. Order and clip are passed by value, so a change made for one object
    // reaches its descendants but not its siblings.
    void Walk(engine::GameObject& object, bool inCanvas, int order, std::optional<Box> clip) {
        if (!object.activeInHierarchy()) return;
        // Only the first enabled canvas on an object counts. An outermost canvas sets the sorting
        // order, while a nested one inherits it unless it overrides sorting.
        for (ui::Canvas* c : object.GetComponents<ui::Canvas>()) {
            if (!c->isActiveAndEnabled()) continue;
            if (!inCanvas) {
                c->RefreshRootPose();
                // Leaves the whole subtree out, nested canvases included, because its rects are
                // not in screen pixels.
                if (c->renderMode() == ui::Canvas::RenderMode::WorldSpace) return;
                order = c->sortingOrder();
            } else if (c->overrideSorting()) {
                order = c->sortingOrder();
            }
            inCanvas = true;
            break;
        }
        if (inCanvas) {
            for (ui::Graphic* g : object.GetComponents<ui::Graphic>()) {
                // Queued before the clip is narrowed below, so a scroll area's own background
                // keeps the outer clip and only its descendants get the tighter one.
                if (g->isActiveAndEnabled()) items.push_back({g, order, m_depth++, clip});
            }
            for (ui::ScrollRect* s : object.GetComponents<ui::ScrollRect>()) {
                if (!s->isActiveAndEnabled()) continue;
                ui::RectTransform* view = s->viewport.Get();
                if (view == nullptr || &view->gameObject() == &object) {
                    if (auto* own = object.GetComponent<ui::RectTransform>())
                        clip = BoxOf(*own).Cut(clip);
                } else {
                    // The viewport is another object, so it is remembered here and the clip is
                    // narrowed when the walk reaches it. This relies on the scroll rect being
                    // visited before its viewport, as a parent is before its child.
                    m_viewports.push_back(&view->gameObject());
                }
            }
            if (std::find(m_viewports.begin(), m_viewports.end(), &object) != m_viewports.end()) {
                if (auto* own = object.GetComponent<ui::RectTransform>())
                    clip = BoxOf(*own).Cut(clip);
            }
        }
        for (engine::GameObject* child : object.Children()) Walk(*child, inCanvas, order, clip);
    }

    void Sort() {
        // Sorting order decides first and walk position second. A graphic in a canvas of order 5
        // therefore lies above one of order 0 even if it was walked earlier.
        std::stable_sort(items.begin(), items.end(), [](const Drawn& a, const Drawn& b) {
            if (a.order != b.order) return a.order < b.order;
            return a.depth < b.depth;
        });
    }

private:
    int m_depth = 0;
    std::vector<engine::GameObject*> m_viewports;
};

// Undoes the sRGB curve, since luminance has to be summed from linear light. The short straight
// segment handles the darkest values.
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const float c[3]) {
    return 0.2126f * Linear(c[0]) + 0.7152f * Linear(c[1]) + 0.0722f * Linear(c[2]);
}

// The code points of a UTF-8 text (a broken sequence reads as U+FFFD).
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow. A stray continuation byte gives -1, and a
        // sequence running past the end of the text is caught by the length test below; both yield
        // U+FFFD and advance one byte.
        int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte, then each following byte adds six. For
        // C3 A9, C3 & 1F is 3, and 3 << 6 | 29 gives E9.
        std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Splits at spaces and newlines, with runs of them giving no empty words. Working on bytes is fine
// for UTF-8, as bytes of multi-byte characters never equal either separator.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// A text as it is seen: its element, its words and the box its lines take.
struct SeenText {
    const ui::Text* text = nullptr;
    std::size_t drawn = 0;  // its place in the draw order
    // The visible part only, after clipping and after the pictures on top have taken their share.
    Box box;
    std::optional<Box> clip;
};

std::string Describe(const engine::GameObject& object) {
    return SceneObjectExtensions::GetPath(object);
}

// Turns line breaks into spaces so that a fault stays on one line.
std::string Quoted(const std::string& text) {
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    return "\"" + line + "\"";
}

}  // namespace

LegibilityCheck::LegibilityCheck(const std::string& fontPath)
    : m_font(std::make_unique<Font>(fontPath)) {}

// Defined here because the unique_ptr needs the complete Font type to delete it, and that type is
// only complete in this file.
LegibilityCheck::~LegibilityCheck() = default;

// Worth asking before Faults: without a usable font every text measures 0 by 0 and is skipped, so
// an empty list would say nothing about the texts.
bool LegibilityCheck::ready() const {
    return m_font->started && m_font->At(32) != nullptr;
}

// The WCAG contrast formula, the same whichever colour comes first. It runs from 1 for equal
// luminance to 21 for black on white, which is 1.05 / 0.05.
float LegibilityCheck::ContrastRatio(const float a[3], const float b[3]) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<std::string> LegibilityCheck::Faults(const engine::Resources& resources,
                                                 const std::string& where,
                                                 bool buttonSizes) const {
    std::vector<std::string> faults;
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return faults;
    DrawOrder order;
    for (engine::GameObject* root : engine->LoadedRoots()) order.Walk(*root, false, 0, std::nullopt);
    order.Sort();
    const auto fault = [&](const std::string& what) { faults.push_back(what + " (" + where + ")"); };

    // What each image paints: its box (the filled part of a fill), colour and opacity.
    struct Paint {
        Box box;
        Color color;
        bool known = true;  // a texture's colours are not known here
    };
    // One slot per drawn item, so indices match order.items. A slot stays empty for texts and for
    // images that paint nothing, and the loops below skip it.
    std::vector<std::optional<Paint>> paints(order.items.size());
    for (std::size_t i = 0; i < order.items.size(); ++i) {
        const auto* image = dynamic_cast<const ui::Image*>(order.items[i].graphic);
        const ui::RectTransform* rt = image != nullptr ? image->rectTransform() : nullptr;
        if (rt == nullptr) continue;
        Paint p;
        p.box = BoxOf(*rt).Cut(order.items[i].clip);
        const Color tint = image->drawColor();
        if (image->mainTexture() != nullptr) {
            // The texture's pixels are not read. The tint is still kept because its alpha decides
            // whether the picture hides what lies under it.
            p.known = false;
            p.color = tint;
        } else if (const engine::Sprite* sprite = resources.FindSprite(image->activeSprite())) {
            p.color = sprite->fill * tint;
        } else {
            p.color = tint;
        }
        if (image->type() == ui::Image::Type::Filled) {
            const float fill = image->fillAmount();
            if (fill <= 0.0f) continue;
            if (image->fillMethod() == ui::Image::FillMethod::Horizontal) {
                // The filled share is measured from the left edge, or from the bottom for a
                // vertical fill: x 100..300 at 0.25 becomes 100..150. Other fill methods keep the
                // whole box.
                p.box.x1 = p.box.x0 + (p.box.x1 - p.box.x0) * fill;
            } else if (image->fillMethod() == ui::Image::FillMethod::Vertical) {
                p.box.y1 = p.box.y0 + (p.box.y1 - p.box.y0) * fill;
            }
        }
        if (p.color.a <= 0.0f || p.box.Empty()) continue;
        paints[i] = p;
    }
    // What is left seen of a box under the pictures drawn after item `at` (a popup's panel over
    // the screen): a picture over a whole side cuts the box down to the rest; one over all of
    // it leaves nothing.
    const auto seenPart = [&](std::size_t at, Box box) {
        for (std::size_t j = at + 1; j < paints.size() && !box.Empty(); ++j) {
            // Pictures with an alpha under 0.6 are taken to let the text behind them show through,
            // so they hide nothing.
            if (!paints[j] || paints[j]->color.a < 0.6f) continue;
            const Box& over = paints[j]->box;
            if (!over.Overlaps(box, 0.0f)) continue;
            if (over.HoldsBox(box, 1.0f)) return Box{};
            const bool acrossHeight = over.y0 <= box.y0 + 1.0f && over.y1 >= box.y1 - 1.0f;
            const bool acrossWidth = over.x0 <= box.x0 + 1.0f && over.x1 >= box.x1 - 1.0f;
            // A side is cut only when the picture spans the box in the other direction, so that
            // what remains is still a rectangle. With a box at x 0..100, a full-height picture at
            // 40..200 leaves 0..40. A picture in the middle, or over just a corner, changes
            // nothing.
            if (acrossHeight && over.x0 <= box.x0 + 1.0f) box.x0 = std::max(box.x0, over.x1);
            else if (acrossHeight && over.x1 >= box.x1 - 1.0f) box.x1 = std::min(box.x1, over.x0);
            else if (acrossWidth && over.y0 <= box.y0 + 1.0f) box.y0 = std::max(box.y0, over.y1);
            else if (acrossWidth && over.y1 >= box.y1 - 1.0f) box.y1 = std::min(box.y1, over.y0);
        }
        return box;
    };
    const auto covered = [&](std::size_t at, const Box& box) { return seenPart(at, box).Empty(); };

    const Box screen{0.0f, 0.0f, static_cast<float>(ui::Screen::width()),
                     static_cast<float>(ui::Screen::height())};
    std::vector<SeenText> seen;
    for (std::size_t i = 0; i < order.items.size(); ++i) {
        const auto* text = dynamic_cast<const ui::Text*>(order.items[i].graphic);
        if (text == nullptr || text->text().empty() || text->drawColor().a <= 0.0f) continue;
        const ui::RectTransform* rt = text->rectTransform();
        if (rt == nullptr) continue;
        const std::string name = Describe(text->gameObject()) + " " + Quoted(text->text());
        const Box rect = BoxOf(*rt);
        // The rect is widened to whole pixels, left edge down and right edge up, so that wrapping
        // and the fit tests work on the same pixel width.
        const float left = std::floor(rect.x0);
        const float width = std::ceil(rect.x1) - left;
        const float height = std::ceil(rect.y1) - std::floor(rect.y0);
        const ui::Rect local = rt->rect();
        // Font sizes are in the rect's local units, so they are scaled by drawn height over local
        // height. A rect 40 units high drawn 60 px high gives 1.5, and font size 20 is measured at
        // 30. A flat rect falls back to 1.
        const float scale = local.height > 0.0f ? height / local.height : 1.0f;
        const int size =
            static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale));
        const int wrap = std::max(1, static_cast<int>(width));
        const auto [tw, th] = m_font->Wrapped(text->text(), size, wrap);
        const float hf = ui::HorizontalFraction(text->alignment());
        const float vf = ui::VerticalFraction(text->alignment());
        Box box;
        // Shares out the room left over by the alignment fractions. In y the count goes down from
        // the top edge, as y points up: with height 60, text height 20 and fraction 0.5, the text
        // starts 20 px below the top. Text larger than its rect makes the difference negative and
        // spills out.
        box.x0 = left + (width - static_cast<float>(tw)) * hf;
        box.x1 = box.x0 + static_cast<float>(tw);
        box.y1 = std::ceil(rect.y1) - (height - static_cast<float>(th)) * vf;
        box.y0 = box.y1 - static_cast<float>(th);
        const Box shown = seenPart(i, box.Cut(order.items[i].clip));
        // A text that is clipped away or hidden under a popup is not judged at all, and does not
        // take part in the overlap test either.
        if (shown.Empty()) continue;
        // On the screen, not cut by its edge.
        if (!screen.HoldsBox(shown, 1.0f)) fault(name + " runs off the screen");
        // It fits its rect: the lines within its height, no word broken over two lines, every
        // character in the font.
        if (static_cast<float>(th) > height + 1.0f) {
            std::ostringstream what;
            what << name << " needs " << th << " px of height, its rect has " << height;
            fault(what.str());
        }
        for (const std::string& word : Words(text->text())) {
            if (static_cast<float>(m_font->LineWidth(word, size)) > width + 1.0f) {
                fault(name + " breaks the word " + Quoted(word) + " (its rect is " +
                      std::to_string(static_cast<int>(width)) + " px wide)");
                // One broken word is enough to report the text, so the rest are not listed. The
                // character test below stops at its first find in the same way.
                break;
            }
        }
        for (std::uint32_t cp : CodePoints(text->text())) {
            if (cp != '\n' && !m_font->Draws(cp)) {
                std::ostringstream what;
                what << name << " has a character the font does not draw: U+" << std::hex << cp;
                fault(what.str());
                break;
            }
        }
        // Its colour against what lies beneath it, at its middle and towards its corners.
        const Color ink = text->drawColor();
        // Keeps the lowest ratio over all points and both backdrops. If no point can be judged it
        // stays infinite, which is never below the limit, so no fault is raised.
        float worst = std::numeric_limits<float>::infinity();
        for (const auto& [fx, fy] : {std::pair{0.5f, 0.5f}, std::pair{0.25f, 0.25f},
                                     std::pair{0.75f, 0.25f}, std::pair{0.25f, 0.75f},
                                     std::pair{0.75f, 0.75f}}) {
            const float px = shown.x0 + (shown.x1 - shown.x0) * fx;
            const float py = shown.y0 + (shown.y1 - shown.y0) * fy;
            // Over the world, which may show black or white there.
            for (const float base : {0.0f, 1.0f}) {
                float under[3] = {base, base, base};
                bool known = true;
                // Blends the pictures beneath from back to front, which is why the draw list has
                // to be sorted. Each one covers the result so far by its alpha.
                for (std::size_t j = 0; j < i; ++j) {
                    if (!paints[j] || !paints[j]->box.Holds(px, py)) continue;
                    if (!paints[j]->known) {
                        // A textured picture at this point leaves the colour unknown, so the point
                        // is dropped instead of guessed.
                        known = false;
                        break;
                    }
                    const Color& c = paints[j]->color;
                    const float a = std::min(1.0f, c.a);
                    under[0] = c.r * a + under[0] * (1.0f - a);
                    under[1] = c.g * a + under[1] * (1.0f - a);
                    under[2] = c.b * a + under[2] * (1.0f - a);
                }
                if (!known) continue;
                const float a = std::min(1.0f, ink.a);
                // Translucent ink is mixed with its background before the comparison, since the
                // mixed colour is what the eye sees.
                const float over[3] = {ink.r * a + under[0] * (1.0f - a),
                                       ink.g * a + under[1] * (1.0f - a),
                                       ink.b * a + under[2] * (1.0f - a)};
                worst = std::min(worst, ContrastRatio(over, under));
            }
        }
        if (worst < kMinContrast) {
            std::ostringstream what;
            what.precision(2);
            what << std::fixed << name << " has a contrast of " << worst << ":1 with what lies "
                 << "beneath it";
            fault(what.str());
        }
        seen.push_back({text, i, shown, order.items[i].clip});
    }
    // No two texts of different elements overlap.
    for (std::size_t a = 0; a < seen.size(); ++a) {
        // Starting at a + 1 tests each pair once and never a text against itself.
        for (std::size_t b = a + 1; b < seen.size(); ++b) {
            // Texts on the same object are allowed to lie on top of each other.
            if (&seen[a].text->gameObject() == &seen[b].text->gameObject()) continue;
            if (!seen[a].box.Overlaps(seen[b].box, 1.0f)) continue;
            fault(Describe(seen[a].text->gameObject()) + " " + Quoted(seen[a].text->text()) +
                  " overlaps " + Describe(seen[b].text->gameObject()) + " " +
                  Quoted(seen[b].text->text()));
        }
    }
    // Buttons a finger can find.
    if (buttonSizes) {
        for (std::size_t i = 0; i < order.items.size(); ++i) {
            const ui::Graphic* g = order.items[i].graphic;
            // Looks for the button on the graphic's own object and accepts only images, so a label
            // on a child object is not taken for the button.
            const auto* button = g->GetComponent<ui::Button>();
            if (button == nullptr || !button->isActiveAndEnabled() ||
                dynamic_cast<const ui::Image*>(g) == nullptr) {
                continue;
            }
            const ui::RectTransform* rt = g->rectTransform();
            if (rt == nullptr) continue;
            const Box box = BoxOf(*rt).Cut(order.items[i].clip);
            // Buttons scrolled out of view or lying under a popup cannot be pressed at the moment,
            // so they are not judged.
            if (box.Empty() || covered(i, box)) continue;
            if (!screen.HoldsBox(box, 1.0f)) {
                fault(Describe(g->gameObject()) + " is a button off the screen's edge");
            }
            // Takes the height of the whole rect and not of the clipped box, so a button half
            // scrolled out of view is not reported as too small. The half pixel added below
            // forgives rounding.
            const float height = BoxOf(*rt).y1 - BoxOf(*rt).y0;
            if (height + 0.5f < kMinButtonPixels) {
                std::ostringstream what;
                what.precision(1);
                what << std::fixed << Describe(g->gameObject()) << " is a button " << height
                     << " px high";
                fault(what.str());
            }
        }
    }
    return faults;
}

}  // namespace delve::testing
