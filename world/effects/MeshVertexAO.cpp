/*
 * Enlists each mesh with the main scene's runner and removes it again, doing nothing when no
 * runner exists.
 */
#include "world/effects/MeshVertexAO.h"

#include "world/effects/AORunner.h"

namespace delve {

void MeshVertexAO::RegisterWithRunner() {
    if (AORunner* runner = AORunner::Instance()) runner->Register(this);
}

void MeshVertexAO::UnregisterFromRunner() {
    if (AORunner* runner = AORunner::Instance()) runner->Unregister(this);
}

}  // namespace delve
