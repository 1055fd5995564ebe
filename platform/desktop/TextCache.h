#pragma once
// The texts of the interface as textures: one font file opened at every pixel size asked for
// (SDL2_ttf), and each text rendered once and reused while it is drawn every frame. Textures not
// used for a few frames are let go, so changing counters do not pile up.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace delve::desktop {

class TextCache {
public:
    // The font of the desktop: DejaVu Sans from fonts-dejavu-core.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // A rendered text: white glyphs on transparent (tinted when drawn), its size in pixels.
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // The cache, or nullptr with the reason in `error` (the font cannot be opened).
    static std::unique_ptr<TextCache> Open(SDL_Renderer* renderer, const std::string& fontPath,
                                           std::string& error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at a pixel size, wrapped at wrapWidth pixels (0: one line), its lines aligned
    // (0 left, 1 centre, 2 right). An empty text or one that cannot be rendered has no texture.
    const Rendered& Get(const std::string& text, int pixelSize, int wrapWidth, int align);
    // The width and height of one line of text at a pixel size.
    void Measure(const std::string& text, int pixelSize, int& width, int& height);

    // Ends a frame: textures unused for kKeepFrames frames are destroyed.
    void EndFrame();
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }

    static constexpr int kKeepFrames = 30;
    // Sizes outside this range are drawn at the nearest end.
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 400;

private:
    TextCache() = default;
    TTF_Font* Font(int pixelSize);

    struct Entry {
        Rendered rendered;
        std::uint64_t lastFrame = 0;
    };
    using Key = std::tuple<std::string, int, int, int>;

    SDL_Renderer* m_renderer = nullptr;
    std::string m_fontPath;
    std::map<int, TTF_Font*> m_fonts;
    std::map<Key, Entry> m_entries;
    std::uint64_t m_frame = 1;
};

}  // namespace delve::desktop
