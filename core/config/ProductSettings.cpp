/*
 * Keeps one settings object for the whole process and fills it from a JSON resource. Instance
 * triggers the first read through Reload, which passes the text to FromText; SetInstance and Reset
 * replace or drop the object instead. References obtained from Instance point into this shared
 * object, so a later Reload, SetInstance or Reset changes what they show.
 */
#include "core/config/ProductSettings.h"

#include <optional>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

// loaded means that a read was settled, not that it succeeded: it is also true after the resource
// was missing or did not parse.
struct Store {
    ProductSettings settings;
    bool loaded = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The range runs from space to tilde, so control characters, DEL (0x7F) and the bytes of
// multi-byte UTF-8 characters are refused.
bool IsPrintableAscii(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E) return false;
    }
    return true;
}

// Reads a text member; logs (by name only) and gives "" when it is missing or not a text.
std::string Text(const io::Json& root, std::string_view name, bool& valid) {
    const io::Json* member = root.Find(name);
    if (member == nullptr || !member->IsString()) {
        io::Log::Error("Product settings: '" + std::string(name) + "' is missing or not a text");
        valid = false;
        return {};
    }
    return member->Text();
}

}  // namespace

const ProductSettings& ProductSettings::Instance() {
    Store& store = TheStore();
    if (!store.loaded) Reload();
    return store.settings;
}

void ProductSettings::Reload() {
    Store& store = TheStore();
    // Cleared first, so the early returns below leave empty values and not those of an earlier
    // read.
    store.settings = ProductSettings();
    engine::Engine* running = engine::Engine::TryCurrent();
    if (running == nullptr) {
        // Resources exist only while an engine runs; try again at the next use.
        store.loaded = false;
        io::Log::Error("Product settings: read before the engine runs");
        return;
    }
    // Set before the load, so a missing resource is logged once and not looked up again at every
    // Instance call; Reload or Reset brings another read.
    store.loaded = true;
    std::optional<std::string> text = running->Resources().LoadText(kResourcePath);
    if (!text) {
        io::Log::Error("Product settings: the resource '" + std::string(kResourcePath) +
                       "' is missing");
        return;
    }
    store.settings = FromText(*text);
}

void ProductSettings::SetInstance(ProductSettings settings) {
    Store& store = TheStore();
    store.settings = std::move(settings);
    // Marks the given settings as loaded, otherwise the next Instance call would overwrite them
    // from the resource.
    store.loaded = true;
}

void ProductSettings::Reset() {
    Store& store = TheStore();
    store.settings = ProductSettings();
    store.loaded = false;
}

ProductSettings ProductSettings::FromText(std::string_view text) {
    ProductSettings product;
    io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok || !parsed.value.IsObject()) {
        io::Log::Error("Product settings: the product file is not a JSON object" +
                       (parsed.ok ? std::string() : " (" + parsed.error + ")"));
        return product;
    }
    const io::Json& root = parsed.value;
    // Text only ever lowers this flag, so one bad member leaves it false while the remaining
    // members are still read.
    bool valid = true;
    product.m_packageId = Text(root, "PackageId", valid);
    product.m_cipherKey = Text(root, "CipherKey", valid);
    product.m_signingKey = Text(root, "SigningKey", valid);
    product.m_timeServerUrl = Text(root, "TimeServerUrl", valid);
    product.m_playFabTitleId = Text(root, "PlayFabTitleId", valid);
    product.m_playFabUrl = Text(root, "PlayFabUrl", valid);
    product.m_playServicesCheckerClass = Text(root, "PlayServicesCheckerClass", valid);
    product.m_attributionDevKey = Text(root, "AttributionDevKey", valid);
    product.m_adMobAppId = Text(root, "AdMobAppId", valid);
    product.m_adColonyAppId = Text(root, "AdColonyAppId", valid);
    product.m_adColonyZoneId = Text(root, "AdColonyZoneId", valid);
    product.m_corvaneGameId = Text(root, "CorvaneGameId", valid);
    product.m_facebookOGObjectId = Text(root, "FacebookOGObjectId", valid);
    // Optional: a product without a social graph plays without the social features.
    if (const io::Json* graph = root.Find("GraphBaseUrl"); graph != nullptr && graph->IsString()) {
        product.m_graphBaseUrl = graph->Text();
    }

    // size counts bytes, which equal characters once the text is known to be ASCII. A key that
    // fails is cleared, so users of it see no key instead of a malformed one.
    if (!product.m_cipherKey.empty() &&
        (product.m_cipherKey.size() != 32 || !IsPrintableAscii(product.m_cipherKey))) {
        io::Log::Error("Product settings: 'CipherKey' must be 32 printable ASCII characters");
        product.m_cipherKey.clear();
        valid = false;
    }
    // An absent member is accepted and keeps the empty object; only a present one of another kind
    // counts as an error.
    if (const io::Json* settings = root.Find("Settings")) {
        if (settings->IsObject()) {
            product.m_settings = *settings;
        } else {
            io::Log::Error("Product settings: 'Settings' is not an object");
            valid = false;
        }
    }
    // A false flag does not discard the members that were read; callers learn of it only through
    // Valid().
    product.m_valid = valid;
    return product;
}

std::string ProductSettings::PlayFabUrl() const {
    static constexpr std::string_view kPlaceholder = "{TitleId}";
    std::string url = m_playFabUrl;
    // The search resumes after the inserted id, so an id that itself contains the placeholder is
    // not expanded again. For "a/{TitleId}/b" and the id "X1" the match at 2 gives "a/X1/b" and
    // the next search starts at 4.
    for (std::size_t at = url.find(kPlaceholder); at != std::string::npos;
         at = url.find(kPlaceholder, at + m_playFabTitleId.size())) {
        url.replace(at, kPlaceholder.size(), m_playFabTitleId);
    }
    return url;
}

// A value of another kind, such as the number 5, gives the same empty text as a missing key, and
// nothing is logged.
std::string ProductSettings::Setting(std::string_view key) const {
    const io::Json* value = m_settings.Find(key);
    return value != nullptr && value->IsString() ? value->Text() : std::string();
}

std::vector<std::string> ProductSettings::SettingList(std::string_view key) const {
    std::vector<std::string> texts;
    const io::Json* value = m_settings.Find(key);
    if (value != nullptr && value->IsObject()) {
        // Only the keys are taken: {"a": 1, "b": 2} yields "a" and "b" whatever the values are. A
        // JSON array yields an empty list.
        for (const auto& member : value->Members()) texts.push_back(member.key);
    }
    return texts;
}

}  // namespace delve
