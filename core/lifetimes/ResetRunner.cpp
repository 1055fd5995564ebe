/*
 * Supplies an empty completion step, so calling it changes nothing.
 */
#include "core/lifetimes/ResetRunner.h"

namespace delve {

void ResetRunner::PostInit() {}

}  // namespace delve
