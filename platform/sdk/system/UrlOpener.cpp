/*
 * Chooses between an installed opener and a process-wide local one through a single pointer that
 * starts as null.
 */
#include "platform/sdk/system/UrlOpener.h"

#include <utility>

#include "platform/sdk/system/UrlOpenerLocal.h"

namespace delve::sdk {
namespace {

UrlOpener*& Installed() {
    static UrlOpener* installed = nullptr;
    return installed;
}

}  // namespace

UrlOpener& UrlOpener::Current() {
    if (UrlOpener* installed = Installed()) return *installed;
    static UrlOpenerLocal local;
    return local;
}

UrlOpener* UrlOpener::SetCurrent(UrlOpener* opener) {
    // Returns the old pointer, so a caller can reinstall it later.
    return std::exchange(Installed(), opener);
}

}  // namespace delve::sdk
