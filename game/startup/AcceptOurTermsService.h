#pragma once
// Asks the player to accept the privacy policy and the terms of service: a native yes/no question
// whose "no" button opens the terms page and asks again, and whose "yes" records the accepted
// version in the player record (the next save writes it).

#include <string_view>

namespace delve {

class AcceptOurTermsService {
public:
    static constexpr std::string_view kTitleKey = "System.PrivacyPolicy.Title";
    static constexpr std::string_view kNoticeKey = "System.PrivacyPolicy.Notice";
    static constexpr std::string_view kAgreeKey = "System.PrivacyPolicy.Agree";
    static constexpr std::string_view kTermsKey = "System.PrivacyPolicy.TermsOfService";

    AcceptOurTermsService() = delete;

    // Shows the question. "Yes": PlayerData.AcceptedVersion = GameSettings.MinimumAcceptedVersion.
    // "No": opens GameSettings.TermsOfServicePage and shows the question again.
    static void ShowTOSAndPPPopup();
};

}  // namespace delve
