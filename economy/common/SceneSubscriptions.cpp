/*
 * Files each subscription with its owner and, if a loader exists, with that scene's disposables
 * too.
 */
#include "economy/common/SceneSubscriptions.h"

#include "core/sceneflow/SceneLoader.h"

namespace delve {

void SceneSubscriptions::Add(const rx::Disposable& subscription) {
    m_own.Add(subscription);
    if (SceneLoader* loader = SceneLoader::Instance()) loader->Disposables().Add(subscription);
}

}  // namespace delve
