#pragma once
// Shows the update pop-up once after the app version has risen, then remembers the version in
// the player record (saved with the next save).

#include <string>

#include "core/lifetimes/Singleton.h"

namespace delve {

class NewUpdateRunner : public Singleton<NewUpdateRunner> {
public:
    NewUpdateRunner();

    [[nodiscard]] static bool IsNewUpdate();
    // major x 65536 + minor of "major.minor[.more]"; 0 without a point, a part that is no
    // number counts as 0.
    [[nodiscard]] static int ParseVersionToHash(const std::string& version);
};

}  // namespace delve
