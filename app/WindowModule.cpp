/*
 * Finds the window's shared library beside the running executable, loads it and hands the run to
 * its entry point, whose exit status becomes the result.
 */
#include "app/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <ostream>
#include <system_error>

namespace delve::app {

std::string WindowModule::Path() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the current directory is searched instead.
    const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
    return (folder / kFileName).string();
}

int WindowModule::Run(const Options& options, std::ostream& out, std::ostream& err) {
    // RTLD_NOW resolves the module's functions here, so a missing one fails the load instead of
    // stopping a run midway.
    const std::string path = Path();
    // Kept loaded for the rest of the process: the window's objects live until exit.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = ::dlerror();
        err << "delve: the desktop window cannot be loaded from " << path << ": "
            << (reason != nullptr ? reason : "unknown error") << '\n';
        return 3;
    }
    // The cast checks nothing: the exported function's signature must match Entry.
    auto entry = reinterpret_cast<Entry>(::dlsym(module, kEntryName));
    if (entry == nullptr) {
        err << "delve: " << path << " has no window entry point\n";
        return 3;
    }
    return entry(options, out, err);
}

}  // namespace delve::app
