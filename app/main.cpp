// delve: the game. Headless (--headless) it runs the start-up and the game stepped as fast as the
// machine allows; the desktop window is not built yet.

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessGame.h"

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
    if (!options->headless) {
        std::cerr << "delve: the desktop window is not built yet; run with --headless "
                     "(see --help)\n";
        return 3;
    }
    return delve::app::RunHeadless(*options, std::cout, std::cerr);
}
