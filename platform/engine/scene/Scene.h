#pragma once
// A loaded scene: its name and its top-level objects, in order. The SceneManager owns scenes; the
// engine always has one active scene (an unnamed one before the first load) and the scene of the
// objects kept across loads, "DontDestroyOnLoad".

#include <memory>
#include <string>
#include <vector>

namespace delve::engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] int rootCount() const { return static_cast<int>(m_roots.size()); }
    // The top-level objects in order, as a list that stays valid while the scene changes.
    [[nodiscard]] std::vector<GameObject*> GetRootObjects() const;
    // Appends the top-level objects in order to out.
    void AppendRootObjects(std::vector<GameObject*>& out) const;

private:
    friend class Lifecycle;
    friend class SceneManager;
    friend class GameObject;
    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace delve::engine
