/*
 * Keeps one process-wide pointer to the installed dialogs and falls back to a built-in recorder
 * while that pointer is null.
 */
#include "platform/sdk/system/NativeDialogs.h"

#include "platform/sdk/system/NativeDialogsLocal.h"

namespace delve::sdk {
namespace {

NativeDialogs*& Installed() {
    static NativeDialogs* installed = nullptr;
    return installed;
}

}  // namespace

NativeDialogs& NativeDialogs::Current() {
    if (NativeDialogs* installed = Installed()) return *installed;
    // Built on the first call that finds nothing installed, then kept, so its records survive an
    // install and restore.
    static NativeDialogsLocal builtIn;
    return builtIn;
}

NativeDialogs* NativeDialogs::SetCurrent(NativeDialogs* dialogs) {
    NativeDialogs* previous = Installed();
    Installed() = dialogs;
    return previous;
}

}  // namespace delve::sdk
