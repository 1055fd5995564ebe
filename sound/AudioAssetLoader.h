#pragma once
// Loads sound objects on request: instantiates the object template named m_resourcesAsset from the
// resource store as a child of its own object (so its sound components join the sound tree), and
// destroys what it loaded on unload or when disabled.

#include <string>
#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class AudioAssetLoader : public engine::Behaviour {
public:
    AudioAssetLoader() = default;
    AudioAssetLoader(const AudioAssetLoader& other) = default;

    // Loads when nothing is loaded yet.
    void LoadAssets();
    void UnLoadAssets();

    bool m_loaded = false;
    // Editor settings.
    std::string m_resourcesAsset;
    bool m_loadWhenEnabled = false;
    // The objects this loader made.
    std::vector<engine::Ref<engine::GameObject>> m_loadedAssets;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Load();
    void Unload();
};

}  // namespace delve
