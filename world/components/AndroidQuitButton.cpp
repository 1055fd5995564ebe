/*
 * Holds no quit logic itself: the call goes straight to the MainSaver singleton.
 */
#include "world/components/AndroidQuitButton.h"

#include "state/save/MainSaver.h"

namespace delve {

void AndroidQuitButton::QuitApplicationFromAndroidQuitMenu() {
    MainSaver::Instance().QuitApplicationFromAndroidQuitMenu();
}

}  // namespace delve
