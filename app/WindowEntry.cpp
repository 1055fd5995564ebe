// The entry point of the desktop window's module (see WindowModule.h): the window's run, called
// by the executable once it has loaded the module.

#include <ostream>

#include "app/CommandLine.h"
#include "app/DesktopGame.h"

extern "C" __attribute__((visibility("default"))) int delve_run_window(
    const delve::app::Options& options, std::ostream& out, std::ostream& err) {
    return delve::app::RunDesktop(options, out, err);
}
