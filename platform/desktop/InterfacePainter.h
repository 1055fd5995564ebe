#pragma once
// Draws the interface widgets of the loaded scenes into the desktop window, in the order the
// event system hit-tests them (lower sorting order first, then hierarchy order): images as
// their picture (the material's texture, else a PNG file of the sprite's path under the sprite
// folder, else the sprite's drawn picture registered with the resources: a shape with an edge
// and a glyph) or, without any, as quads of their colour, texts through SDL2_ttf, the check marks, fills and handles of toggles
// and sliders as the images they are, scroll views clipped to their viewport, and the caret of a
// focused input field. Pressed and disabled states show through the tint the widgets set.
// World-space canvases (labels and texts floating in the world) are drawn where the main camera
// sees them, below the screen-space canvases.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class GameObject;
}
namespace delve::ui {
class Graphic;
class Texture2D;
}  // namespace delve::ui

namespace delve::desktop {

class DesktopWindow;
class TextCache;

class InterfacePainter {
public:
    InterfacePainter(DesktopWindow& window, TextCache& texts);
    ~InterfacePainter();
    InterfacePainter(const InterfacePainter&) = delete;
    InterfacePainter& operator=(const InterfacePainter&) = delete;

    // Where sprite pictures are looked for ("UI/Icons/Coin" -> folder/UI/Icons/Coin.png); empty:
    // sprites are drawn as coloured rectangles.
    void SetSpriteFolder(std::string folder);

    // Draws every screen-space canvas of the loaded scenes.
    void Draw();
    // Lets go of pictures not drawn for a while; call once per frame after Draw.
    void EndFrame();

    // How many graphics the last Draw drew.
    [[nodiscard]] std::size_t drawnCount() const { return m_drawn; }

private:
    struct Item {
        ui::Graphic* graphic = nullptr;
        int order = 0;
        int depth = 0;
        std::optional<SDL_Rect> clip;
        bool caret = false;
        // On a world-space canvas: projected through the main camera.
        bool world = false;
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
        std::shared_ptr<ui::Texture2D> keep;  // the texture drawn, for material pictures
    };

    void Walk(engine::GameObject& object, bool inCanvas, bool world, int order,
              std::optional<SDL_Rect> clip, int& depth);
    // A world point of an element in window coordinates; false when it is behind the camera.
    bool ToWindow(const engine::Vector3& point, bool world, SDL_FPoint& out) const;
    void DrawItem(const Item& item);
    void DrawImage(const Item& item);
    void DrawText(const Item& item);
    const Picture* PictureOf(const ui::Graphic& image);
    const Picture* SpritePicture(const std::string& sprite);
    SDL_Texture* MakeTexture(int width, int height, const std::uint8_t* rgba);
    // The window rect around an element (nothing when it has no rect or is behind the camera).
    [[nodiscard]] std::optional<SDL_Rect> ScreenRect(const engine::GameObject& object,
                                                     bool world) const;

    DesktopWindow& m_window;
    TextCache& m_texts;
    std::string m_spriteFolder;
    std::vector<Item> m_items;
    std::vector<engine::GameObject*> m_clipObjects;
    std::map<const ui::Texture2D*, Picture> m_materialPictures;
    std::map<std::string, Picture, std::less<>> m_spritePictures;
    std::uint64_t m_frame = 1;
    std::size_t m_drawn = 0;
};

}  // namespace delve::desktop
