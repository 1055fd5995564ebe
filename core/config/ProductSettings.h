#pragma once
// The product's own ids, links and keys: the package id, the cipher key of local files, the
// signing key of shipped configuration texts, the backend title, the time server, the ad network
// and attribution ids, and the defaults of the settings that are links. They come from the
// product file shipped as the resource "Product", so no build carries a key in its code; a
// release build ships its own file.

#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"

namespace delve {

class ProductSettings {
public:
    // The resource path of the product file.
    static constexpr std::string_view kResourcePath = "Product";

    // The process's product settings, read from the running engine's resources at first use. A
    // missing or broken file is logged as an error and leaves every value empty (the cipher and
    // the signer then refuse to work rather than work with a wrong key); read before an engine
    // runs, the values are empty and the next use tries again.
    static const ProductSettings& Instance();
    // Reads the resource again, for example after the resource folder was chosen.
    static void Reload();
    // Replaces the process's product settings (tests, tools).
    static void SetInstance(ProductSettings settings);
    // Forgets the process's product settings; the next Instance() reads the resource again.
    static void Reset();

    // Reads a product file text. Problems are logged by member name, never with a value; a
    // member that is missing or invalid stays empty.
    static ProductSettings FromText(std::string_view text);

    ProductSettings() = default;

    [[nodiscard]] bool Valid() const { return m_valid; }

    [[nodiscard]] const std::string& PackageId() const { return m_packageId; }
    // 32 printable ASCII characters: the AES-256 key of the enciphered local files.
    [[nodiscard]] const std::string& CipherKey() const { return m_cipherKey; }
    // A UTF-8 text (the JSON reader accepts nothing else; 38 characters in the shipped product):
    // the HMAC key of the shipped texts.
    [[nodiscard]] const std::string& SigningKey() const { return m_signingKey; }
    [[nodiscard]] const std::string& TimeServerUrl() const { return m_timeServerUrl; }
    [[nodiscard]] const std::string& PlayFabTitleId() const { return m_playFabTitleId; }
    // The backend's client API base, ending in "/Client/"; "{TitleId}" in the product's
    // template is replaced by the title id.
    [[nodiscard]] std::string PlayFabUrl() const;
    // Fully qualified class name of the device's Play-services check.
    [[nodiscard]] const std::string& PlayServicesCheckerClass() const {
        return m_playServicesCheckerClass;
    }
    // Attribution: the developer key; the app id is the package id.
    [[nodiscard]] const std::string& AttributionDevKey() const { return m_attributionDevKey; }
    [[nodiscard]] const std::string& AttributionAppId() const { return m_packageId; }
    [[nodiscard]] const std::string& AdMobAppId() const { return m_adMobAppId; }
    [[nodiscard]] const std::string& AdColonyAppId() const { return m_adColonyAppId; }
    [[nodiscard]] const std::string& AdColonyZoneId() const { return m_adColonyZoneId; }
    [[nodiscard]] const std::string& CorvaneGameId() const { return m_corvaneGameId; }
    // The social network's object id of gift requests.
    [[nodiscard]] const std::string& FacebookOGObjectId() const { return m_facebookOGObjectId; }
    // The social network's graph root ("https://..." without a path); "" when the product gives
    // none (the social client then sends no graph request).
    [[nodiscard]] const std::string& GraphBaseUrl() const { return m_graphBaseUrl; }

    // The product's defaults of settings keys (the "Settings" object of the product file): the
    // text of a key, "" when the product does not give it.
    [[nodiscard]] std::string Setting(std::string_view key) const;
    // A list setting, given like the settings text gives lists: an object whose keys are the texts.
    [[nodiscard]] std::vector<std::string> SettingList(std::string_view key) const;
    // The whole "Settings" object (an empty object when there is none).
    [[nodiscard]] const io::Json& Settings() const { return m_settings; }

private:
    bool m_valid = false;
    std::string m_packageId;
    std::string m_cipherKey;
    std::string m_signingKey;
    std::string m_timeServerUrl;
    std::string m_playFabTitleId;
    std::string m_playFabUrl;
    std::string m_playServicesCheckerClass;
    std::string m_attributionDevKey;
    std::string m_adMobAppId;
    std::string m_adColonyAppId;
    std::string m_adColonyZoneId;
    std::string m_corvaneGameId;
    std::string m_facebookOGObjectId;
    std::string m_graphBaseUrl;
    io::Json m_settings = io::Json::Object();
};

}  // namespace delve
