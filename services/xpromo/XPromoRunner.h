#pragma once
// Which app the main screen promotes now: ChangeApp holds an id of GameSettings::XPromotedApps
// ("FB" stands for the social network's page). The first id is current as soon as the runner is
// made; a routine on the scene's loader steps to the next id, in list order and round again,
// every XPromoDuration seconds (read anew before each wait; 0 or less counts as 60, logged), and
// every press of a promotion button steps it once more without restarting the wait. An empty list
// promotes nothing. A main-scene runner: the rotation ends with the scene and a new load starts
// again from the first id.

#include <memory>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "platform/rx/Disposable.h"
#include "platform/engine/routines/Routine.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class XPromoRunner : public Singleton<XPromoRunner> {
public:
    static constexpr int kDefaultDurationSeconds = 60;

    XPromoRunner();

    // The id promoted now; "" until the first step, and for good with an empty list.
    rx::ReactiveProperty<std::string> ChangeApp{std::string()};

    // Steps to the next id of the list.
    void SetNextApp();
    // The seconds between two steps: XPromoDuration, or 60 when it is 0 or less.
    [[nodiscard]] static int RotationSeconds();

    // Keeps the object active exactly while `appId` is promoted, from now until the object or
    // the scene ends; without a runner (outside "Main") the object is hidden.
    static rx::Disposable ShowWhilePromoted(engine::GameObject& object, const std::string& appId);

private:
    // The rotation holds the runner weakly: it starts in the constructor, before the runner is
    // shared.
    static engine::Routine Rotation(std::weak_ptr<const bool> alive, XPromoRunner* self);

    int m_appIndex = -1;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

}  // namespace delve
