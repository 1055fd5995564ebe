/*
 * Collects the account ids by walking down from a login answer's data object. Member passes a null
 * parent on and Text turns it into "", so a level absent at any depth needs no check here.
 */
#include "online/backend/PlayFabAccountIds.h"

#include "online/backend/PlayFabAnswer.h"

namespace delve {

PlayFabAccountIds PlayFabAccountIds::FromLoginData(const io::Json& data) {
    using A = PlayFabAnswer;
    const io::Json* info = A::Member(A::Member(&data, "InfoResultPayload"), "AccountInfo");
    PlayFabAccountIds ids;
    ids.PlayFabId = A::Text(info, "PlayFabId");
    ids.FacebookId = A::Text(A::Member(info, "FacebookInfo"), "FacebookId");
    ids.AndroidDeviceId = A::Text(A::Member(info, "AndroidDeviceInfo"), "AndroidDeviceId");
    ids.IosDeviceId = A::Text(A::Member(info, "IosDeviceInfo"), "IosDeviceId");
    ids.CustomId = A::Text(A::Member(info, "CustomIdInfo"), "CustomId");
    return ids;
}

}  // namespace delve
