// delve: the game. In the desktop window by default; headless (--headless) it runs the start-up
// and the game stepped as fast as the machine allows.

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessGame.h"
#include "app/WindowModule.h"
#include "platform/io/Log.h"

namespace {

int Run(const delve::app::Options& options) {
    if (!options.headless) {
#ifdef DELVE_WINDOW_MODULE
        return delve::app::WindowModule::Run(options, std::cout, std::cerr);
#else
        std::cerr << "delve: this build has no desktop window; run with --headless "
                     "(see --help)\n";
        return 3;
#endif
    }
    return delve::app::RunHeadless(options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = delve::app::ParseCommandLine(args, error);
    if (!options) {
        std::cerr << "delve: " << error << "\n\n" << delve::app::HelpText();
        return 2;
    }
    if (options->help) {
        std::cout << delve::app::HelpText();
        return 0;
    }
    const int status = Run(*options);
    // The warnings that came again and again, with their counts.
    delve::io::Log::Flush();
    return status;
}
