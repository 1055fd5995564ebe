/*
 * Renders each text to a white texture once and hands the same texture back while it stays in use.
 * Open starts SDL_ttf and checks the font; Get then looks a text up by its content, size, wrap
 * width and alignment, and renders it on a miss with a font that Font opens on demand. EndFrame
 * moves the frame counter that Get stamps on entries and drops the stale ones, so it has to run
 * once per drawn frame.
 */
#include "platform/desktop/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace delve::desktop {

std::unique_ptr<TextCache> TextCache::Open(SDL_Renderer* renderer, const std::string& fontPath,
                                           std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("the text renderer could not start (") + TTF_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<TextCache> cache(new TextCache());
    cache->m_renderer = renderer;
    cache->m_fontPath = fontPath;
    // Opening one size up front tells a missing or broken font file at start.
    if (cache->Font(32) == nullptr) {
        // Returning here destroys the cache, whose destructor calls TTF_Quit and so balances the
        // TTF_Init above. The message is built first, while TTF_GetError still holds the reason.
        error = "no font at " + fontPath + " (" + TTF_GetError() +
                "); install fonts-dejavu-core or pass --font FILE";
        return nullptr;
    }
    return cache;
}

// Textures belong to the renderer, so the cache must be destroyed before it. Fonts are closed
// before TTF_Quit, which ends the library they depend on.
TextCache::~TextCache() {
    for (auto& [key, entry] : m_entries) {
        if (entry.rendered.texture != nullptr) SDL_DestroyTexture(entry.rendered.texture);
    }
    for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_fontPath.c_str(), pixelSize);
    // A failed open is not stored, so the next request for this size tries the file again.
    if (font != nullptr) m_fonts.emplace(pixelSize, font);
    return font;
}

const TextCache::Rendered& TextCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                          int align) {
    static const Rendered kNone;
    if (text.empty()) return kNone;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    wrapWidth = std::max(0, wrapWidth);
    // The key uses the clamped values, so sizes 1 and 4 share one entry, as do all negative wrap
    // widths and 0.
    Key key{text, pixelSize, wrapWidth, align};
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        Entry entry;
        if (TTF_Font* font = Font(pixelSize)) {
            const SDL_Color white{255, 255, 255, 255};
            // The alignment is a setting of the font, which texts of the same size share, so it is
            // set again before each rendering.
            TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                          : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
            SDL_Surface* surface =
                wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                               static_cast<Uint32>(wrapWidth))
                              : TTF_RenderUTF8_Blended(font, text.c_str(), white);
            if (surface != nullptr) {
                entry.rendered.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
                entry.rendered.width = surface->w;
                entry.rendered.height = surface->h;
                SDL_FreeSurface(surface);
                if (entry.rendered.texture != nullptr) {
                    SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
                }
            }
        }
        // A text that failed to render is stored too, without a texture, so it is not tried again
        // every frame.
        it = m_entries.emplace(std::move(key), entry).first;
    }
    // The returned reference points into the map and stays valid until EndFrame erases the entry.
    it->second.lastFrame = m_frame;
    return it->second.rendered;
}

void TextCache::Measure(const std::string& text, int pixelSize, int& width, int& height) {
    width = 0;
    height = 0;
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return;
    if (text.empty()) {
        height = TTF_FontHeight(font);
        return;
    }
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
}

void TextCache::EndFrame() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // A text last drawn in frame 1 is destroyed by the EndFrame of frame 31.
        if (m_frame - it->second.lastFrame >= kKeepFrames) {
            if (it->second.rendered.texture != nullptr)
                SDL_DestroyTexture(it->second.rendered.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    ++m_frame;
}

}  // namespace delve::desktop
