#pragma once
// The material hints of "Main": the profiles shown when a material is found for the first time
// and when a run approaches a material found in an earlier one.

namespace delve::scenes {

void RegisterMaterialHintProfiles();

}  // namespace delve::scenes
