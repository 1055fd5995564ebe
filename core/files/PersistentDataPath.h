#pragma once
// Where the app's local files live: every local file name is a text beginning with "/" appended
// to this folder (for example "/saveGame.idl").

#include <string>

namespace delve {

class PersistentDataPath {
public:
    PersistentDataPath() = delete;

    // The app's persistent data folder, taken unchanged from the platform, without a trailing
    // separator.
    static std::string Get();
};

}  // namespace delve
