/*
 * Makes functions that look up a table's text by key, from a folder, from memory or from two
 * sources in turn. Each returned function owns what it captured, so it can outlive the call that
 * made it. Having no text is an empty optional, which only Require turns into an error; a text of
 * length zero still counts as found.
 */
#include "state/tables/loading/ConfigTextSource.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

#include "state/tables/loading/ConfigLoadError.h"

namespace delve {

std::string ConfigTextSources::Require(const ConfigTextSource& source, const std::string& key) {
    // An unset source is treated as having no text, because calling an empty std::function would
    // throw std::bad_function_call instead of the load error.
    std::optional<std::string> text = source ? source(key) : std::nullopt;
    if (!text) throw ConfigLoadError::MissingText(key);
    return std::move(*text);
}

ConfigTextSource ConfigTextSources::FromFolder(std::filesystem::path folder,
                                               std::string extension) {
    return [folder = std::move(folder), extension = std::move(extension)](
               const std::string& key) -> std::optional<std::string> {
        // Keys name tables, never paths outside the folder.
        if (key.empty() || key.find("..") != std::string::npos || key.front() == '/') {
            return std::nullopt;
        }
        // Binary mode keeps the file's line ends as they are on every platform. The extension is
        // added to the whole key, so "Ads/frequencies" with ".tsv" opens frequencies.tsv in the
        // sub-folder Ads.
        std::ifstream file(folder / (key + extension), std::ios::binary);
        if (!file) return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad()) return std::nullopt;
        return text;
    };
}

ConfigTextSource ConfigTextSources::FromMap(std::map<std::string, std::string> texts) {
    // A std::function copies its captures when it is copied; sharing one constant map keeps such
    // copies cheap.
    auto shared = std::make_shared<const std::map<std::string, std::string>>(std::move(texts));
    return [shared](const std::string& key) -> std::optional<std::string> {
        const auto found = shared->find(key);
        if (found == shared->end()) return std::nullopt;
        return found->second;
    };
}

ConfigTextSource ConfigTextSources::Overlay(ConfigTextSource first, ConfigTextSource fallback) {
    return [first = std::move(first),
            fallback = std::move(fallback)](const std::string& key) -> std::optional<std::string> {
        if (first) {
            // The test is whether a text exists, not whether it has content, so an empty text from
            // the first source still hides the fallback's.
            if (auto text = first(key)) return text;
        }
        return fallback ? fallback(key) : std::nullopt;
    };
}

}  // namespace delve
