// Build-time signer of the shipped configuration: every text under the configuration folder is
// written into the build's resource folder as a signed text ("DIZAVUZU", the Base64 HMAC-SHA256
// of the content under the product's signing key, a line feed, the content), so that the game
// refuses a table edited after the build. The key of a text is its path under the folder with
// "/" between folders and without a ".tsv" or ".json" ending; it lands in Config/<key>.txt. The
// product file is copied to Product.txt, and the product's setting defaults (its "Settings"
// object) are written over the shipped "Settings" text so that links follow the product.
//
// Usage: sign_content --config DIR --product FILE --out DIR

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/io/Base64.h"
#include "platform/io/HmacSha256.h"
#include "platform/io/Json.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "DIZAVUZU";

struct Options {
    fs::path config;
    fs::path product;
    fs::path out;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return text.str();
}

// Writes next to the target and renames, so an interrupted build leaves no half-written text.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

std::string Sign(const std::string& key, const std::string& content) {
    std::string out(kTag);
    out += delve::io::Base64::Encode(delve::io::HmacSha256::Compute(key, content));
    out += '\n';
    out += content;
    return out;
}

// The key of a configuration file: its relative path with "/" separators, without ".tsv"/".json".
std::string KeyOf(const fs::path& relative) {
    std::string key = relative.generic_string();
    for (std::string_view ending : {std::string_view(".tsv"), std::string_view(".json")}) {
        if (key.size() > ending.size() &&
            key.compare(key.size() - ending.size(), ending.size(), ending) == 0) {
            key.resize(key.size() - ending.size());
            break;
        }
    }
    return key;
}

// Files to sign, by key; editor leftovers (names starting with ".") are skipped.
std::map<std::string, fs::path> CollectTexts(const fs::path& config) {
    std::map<std::string, fs::path> texts;
    for (const auto& entry : fs::recursive_directory_iterator(config)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), config);
        bool hidden = false;
        for (const auto& part : relative) hidden = hidden || part.string().starts_with(".");
        if (hidden) continue;
        const std::string key = KeyOf(relative);
        if (!texts.emplace(key, entry.path()).second) {
            throw std::runtime_error("two files give the key '" + key +
                                     "': " + texts[key].string() + " and " + entry.path().string());
        }
    }
    return texts;
}

// The shipped settings with the product's own values of its keys written over them.
std::string MergeProductSettings(const std::string& settingsText,
                                 const delve::io::Json& productSettings, const fs::path& source) {
    delve::io::JsonParseResult parsed = delve::io::ParseJson(settingsText);
    if (!parsed.ok || !parsed.value.IsObject()) {
        throw std::runtime_error(source.string() + " is not a JSON object: " + parsed.error);
    }
    for (const auto& duplicate : parsed.duplicates) {
        std::cerr << "sign_content: warning: " << source.string() << " repeats the key '"
                  << duplicate.key << "'\n";
    }
    delve::io::Json settings = std::move(parsed.value);
    for (const auto& member : productSettings.Members()) settings.Set(member.key, member.value);
    return settings.Write();
}

int Run(const Options& options) {
    const std::string productText = ReadFile(options.product);
    delve::io::JsonParseResult product = delve::io::ParseJson(productText);
    if (!product.ok || !product.value.IsObject()) {
        throw std::runtime_error(options.product.string() +
                                 " is not a JSON object: " + product.error);
    }
    const delve::io::Json* signingKey = product.value.Find("SigningKey");
    if (signingKey == nullptr || !signingKey->IsString() || signingKey->Text().empty()) {
        throw std::runtime_error(options.product.string() + " has no \"SigningKey\" text");
    }
    const delve::io::Json* productSettings = product.value.Find("Settings");
    if (productSettings != nullptr && !productSettings->IsObject()) {
        throw std::runtime_error(options.product.string() + ": \"Settings\" is not an object");
    }

    const std::map<std::string, fs::path> texts = CollectTexts(options.config);
    // Texts of files removed from the content must not linger in the build.
    const fs::path configOut = options.out / "Config";
    fs::remove_all(configOut);
    for (const auto& [key, path] : texts) {
        std::string content = ReadFile(path);
        if (key == "Settings" && productSettings != nullptr) {
            content = MergeProductSettings(content, *productSettings, path);
        }
        WriteFile(configOut / (key + ".txt"), Sign(signingKey->Text(), content));
    }
    WriteFile(options.out / "Product.txt", productText);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--config") {
            options.config = args[i + 1];
        } else if (args[i] == "--product") {
            options.product = args[i + 1];
        } else if (args[i] == "--out") {
            options.out = args[i + 1];
        } else {
            options = {};
            break;
        }
    }
    if (options.config.empty() || options.product.empty() || options.out.empty() ||
        args.size() != 6) {
        std::cerr << "usage: sign_content --config DIR --product FILE --out DIR\n";
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::cerr << "sign_content: " << e.what() << "\n";
        return 1;
    }
}
