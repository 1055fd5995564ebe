/*
 * Asks the platform's application object on each call and stores nothing.
 */
#include "core/files/PersistentDataPath.h"

#include "platform/app/Application.h"

namespace delve {

std::string PersistentDataPath::Get() {
    return app::Application::Instance().PersistentDataPath();
}

}  // namespace delve
