#pragma once
// What the build ships besides code: object templates by resource path ("Blocks/StoneCube_2x2"),
// text assets by path ("Config/biomes") and the drawn pictures of sprite paths ("UI/Icons/Coin").
// One per engine; scenes/ registers the templates and the pictures.
//
// Instantiate makes a new object tree from a template (its builder runs on a fresh root named
// after the template) or copies an existing object tree, and places it under parent keeping its
// local pose (without a parent: a template's root at its built pose, a copy at its original's
// world pose), or at a given world position and rotation. The parameter dictionary is stored on
// the new root before the tree's Awake and OnEnable run, so every component of the tree reads it
// with GetParameters() from Awake on. The hooks run once the whole tree is built and placed.
//
// Text assets come from texts registered in memory first, then from files under the resource root
// folder: LoadText("Config/biomes") reads "<root>/Config/biomes.txt". A path that is empty,
// absolute, holds a ".." part, a backslash or a NUL character is refused (a warning, no result).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/rendering/Sprite.h"
#include "platform/engine/scene/Parameters.h"
#include "platform/engine/scene/Prefab.h"

namespace delve::engine {

class Engine;
class GameObject;

class Resources {
public:
    explicit Resources(Engine& engine);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The resources of the running engine.
    static Resources& Current();

    // Registers (or replaces) the template at path; its instances' roots are named after the last
    // part of the path.
    void RegisterTemplate(std::string path, Prefab::Builder builder);
    // The template at path; an invalid Prefab when there is none.
    [[nodiscard]] Prefab GetTemplate(std::string_view path) const;
    [[nodiscard]] bool HasTemplate(std::string_view path) const;
    // Every registered template's path, in order.
    [[nodiscard]] std::vector<std::string> TemplatePaths() const;

    // Registers (or replaces) the picture of a sprite path.
    void RegisterSprite(std::string path, Sprite sprite);
    // The picture of a sprite path; nullptr when none is registered.
    [[nodiscard]] const Sprite* FindSprite(std::string_view path) const;
    // Every registered sprite path, in order.
    [[nodiscard]] std::vector<std::string> SpritePaths() const;

    void RegisterText(std::string path, std::string text);
    // Where text files are read from; an empty path reads none.
    void SetRoot(std::filesystem::path folder);
    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }
    // The text asset at path, or nothing when it is missing, unreadable or the path is refused.
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view path) const;
    // Whether a resource path is acceptable (see above).
    [[nodiscard]] static bool IsSafePath(std::string_view path);

    // nullptr when the path holds no template (without a log line).
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr,
                            const Parameters& parameters = Parameters::Empty());
    GameObject* Instantiate(std::string_view path, const Vector3& position,
                            const Quaternion& rotation, GameObject* parent = nullptr,
                            const Parameters& parameters = Parameters::Empty());
    // nullptr for an invalid Prefab, or when the builder throws (logged; the partial tree goes).
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr,
                            const Parameters& parameters = Parameters::Empty());
    GameObject* Instantiate(const Prefab& prefab, const Vector3& position,
                            const Quaternion& rotation, GameObject* parent = nullptr,
                            const Parameters& parameters = Parameters::Empty());
    // A copy of original's tree; nullptr (with an error logged) when a component of it cannot
    // be copied.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                            const Parameters& parameters = Parameters::Empty());
    GameObject* Instantiate(const GameObject& original, const Vector3& position,
                            const Quaternion& rotation, GameObject* parent = nullptr,
                            const Parameters& parameters = Parameters::Empty());

private:
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };
    GameObject* Build(const Prefab& prefab, GameObject* parent, const Parameters& parameters,
                      const Placement* placement);
    GameObject* Copy(const GameObject& original, GameObject* parent, const Parameters& parameters,
                     const Placement* placement);
    void Place(GameObject& root, GameObject* parent, const Parameters& parameters,
               const Placement* placement);

    Engine& m_engine;
    std::map<std::string, Prefab, std::less<>> m_templates;
    std::map<std::string, std::string, std::less<>> m_texts;
    std::map<std::string, Sprite, std::less<>> m_sprites;
    std::filesystem::path m_root;
};

}  // namespace delve::engine
