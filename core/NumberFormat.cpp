#include "core/NumberFormat.h"

namespace delve {}  // namespace delve
