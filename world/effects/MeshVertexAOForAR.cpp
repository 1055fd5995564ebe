/*
 * Takes the probe distance from the editor's scale, so a scale of 0.5 gives 0.25, and enlists
 * meshes with the editor's runner when one exists.
 */
#include "world/effects/MeshVertexAOForAR.h"

#include "world/editor/ARInstaller.h"
#include "world/effects/AORunnerForAR.h"

namespace delve {

float MeshVertexAOForAR::ProbeDistance() const {
    return ARInstaller::Scale() / 2.0f;
}

void MeshVertexAOForAR::RegisterWithRunner() {
    if (AORunnerForAR* runner = AORunnerForAR::Instance()) runner->Register(this);
}

void MeshVertexAOForAR::UnregisterFromRunner() {
    if (AORunnerForAR* runner = AORunnerForAR::Instance()) runner->Unregister(this);
}

}  // namespace delve
