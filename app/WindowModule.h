#pragma once
// The desktop window lives in a module of its own beside the executable, loaded only when a run
// opens the window (or renders a screenshot): a headless run then never loads the window's
// libraries (the display, sound and font stacks), whose loading costs more than the game's own
// start-up. The module holds the desktop backend and the window's run; everything else it uses
// is the executable's.

#include <iosfwd>
#include <string>

#include "app/CommandLine.h"

namespace delve::app {

class WindowModule {
public:
    // The module's file name, looked for in the executable's folder.
    static constexpr const char* kFileName = "libdelve_window.so";
    // The entry point the module exports (WindowEntry.cpp).
    static constexpr const char* kEntryName = "delve_run_window";
    using Entry = int (*)(const Options& options, std::ostream& out, std::ostream& err);

    WindowModule() = delete;

    // Loads the module and runs the window's game; 3, with one line on `err`, when the module
    // cannot be loaded.
    static int Run(const Options& options, std::ostream& out, std::ostream& err);
    // Where the module is looked for.
    static std::string Path();
};

}  // namespace delve::app
