#include "sound/AudioAssetLoader.h"

#include "platform/engine/scene/Resources.h"
#include "sound/AudioLog.h"

namespace delve {

// A loader on a top-level object keeps that object across scene switches. One deeper in a tree
// leaves it alone: keeping it would carry the whole tree of its scene along.
void AudioAssetLoader::Awake() {
    if (gameObject().parent() == nullptr) engine::Object::DontDestroyOnLoad(gameObject());
}

void AudioAssetLoader::OnEnable() {
    if (m_loadWhenEnabled && !m_loaded) Load();
}

void AudioAssetLoader::OnDisable() {
    Unload();
}

void AudioAssetLoader::LoadAssets() {
    if (!m_loaded) Load();
}

void AudioAssetLoader::UnLoadAssets() {
    Unload();
}

void AudioAssetLoader::Load() {
    if (m_resourcesAsset.empty()) return;
    engine::Resources& resources = engine::Resources::Current();
    if (!resources.HasTemplate(m_resourcesAsset)) {
        AudioLog::LogError(
            "Failed to Instantiate, could not find " + m_resourcesAsset +
            " - Check that naming is correct, and the asset is in a Resources folder");
        return;
    }
    engine::GameObject* copy = resources.Instantiate(m_resourcesAsset, &gameObject());
    if (copy == nullptr) return;
    // The loader's own pose relative to its parent becomes the copy's pose relative to the loader.
    copy->transform().SetLocalPosition(transform().localPosition());
    copy->transform().SetLocalRotation(transform().localRotation());
    m_loadedAssets.emplace_back(copy);
    m_loaded = true;
}

void AudioAssetLoader::Unload() {
    for (const auto& asset : m_loadedAssets) {
        if (engine::GameObject* object = asset.Get()) engine::Object::Destroy(*object);
    }
    m_loadedAssets.clear();
    m_loaded = false;
}

}  // namespace delve
