/*
 * Keeps one process-wide bridge pointer in a function-local static: SetCurrent swaps it and hands
 * back the old one, and Current falls back to a local bridge built on first need.
 */
#include "platform/sdk/system/AndroidBridge.h"

#include <utility>

#include "platform/sdk/system/AndroidBridgeLocal.h"

namespace delve::sdk {
namespace {

AndroidBridge*& Installed() {
    static AndroidBridge* installed = nullptr;
    return installed;
}

}  // namespace

AndroidBridge& AndroidBridge::Current() {
    if (AndroidBridge* installed = Installed()) return *installed;
    static AndroidBridgeLocal local;
    return local;
}

AndroidBridge* AndroidBridge::SetCurrent(AndroidBridge* bridge) {
    return std::exchange(Installed(), bridge);
}

}  // namespace delve::sdk
