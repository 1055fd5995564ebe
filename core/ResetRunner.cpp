#include "core/ResetRunner.h"

namespace delve {

void ResetRunner::PostInit() {}

}  // namespace delve
