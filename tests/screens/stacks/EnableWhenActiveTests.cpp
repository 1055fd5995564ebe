// The requests for the shared parts of the view: the latest active request is in force, and when
// the last one goes the part takes the opposite of its value.
#include "screens/stacks/EnableWhenActive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lifetimes/SingletonManager.h"
#include "core/registries/BindingManager.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "screens/stacks/BlurRunner.h"

namespace delve {
namespace {

using engine::GameObject;

// A component that stands in for the camera's blur effect.
class BlurEffect final : public engine::Behaviour {
public:
    // Declaring the copy constructor below removes the implicit default one, which AddComponent
    // needs to make the effect.
    BlurEffect() = default;
    BlurEffect(const BlurEffect& other) : engine::Behaviour(other) {}
};

// Wires the flags' runner, a tagged main camera and the blur behaviour into one scene. The request
// stacks and the singletons live for the whole process, so they are cleared both before and after
// a test; otherwise a request left by one test would still be in force in the next.
class EnableWhenActiveTest : public ::testing::Test {
protected:
    EnableWhenActiveTest() {
        SingletonManager::ReleaseAll();
        EnableWhenActive::ResetProcessStateForTests();
        flags = &EnableObjectsRunner::Construct();
        BlurRunner::Construct();
        GameObject& view = GameObject::Create("PerspCamera");
        view.SetTag(engine::Camera::kMainCameraTag);
        camera = &view.AddComponent<engine::Camera>();
        auto& registry =
            GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
        blur = &view.AddComponent<BlurEffect>();
        blur->SetEnabled(false);
        registry.Blur = blur;
        io::LogCapture quiet;  // no sound registry in this scene
        BindingManager::Construct();
    }
    // This body runs before the engine member is destroyed, so the scene still exists while the
    // managers are released.
    ~EnableWhenActiveTest() override {
        BindingManager::Release();
        SingletonManager::ReleaseAll();
        EnableWhenActive::ResetProcessStateForTests();
    }
    // A request on an object of its own, inactive until opened.
    GameObject& Request(const char* name, EnableEnum feature, bool enable) {
        GameObject& popup = GameObject::Create(name);
        // Inactive before the component is added, so adding it makes no request yet; a later
        // SetActive(true) does.
        popup.SetActive(false);
        popup.AddComponent<EnableWhenActive>(feature, enable);
        return popup;
    }

    engine::Engine engine;
    EnableObjectsRunner* flags = nullptr;
    engine::Camera* camera = nullptr;
    BlurEffect* blur = nullptr;
};

TEST_F(EnableWhenActiveTest, TheBlurStaysWhileAnyPopupAsksForItAndGoesWithTheLast) {
    GameObject& a = Request("A", EnableEnum::Blur, true);
    GameObject& b = Request("B", EnableEnum::Blur, true);
    struct Step {
        GameObject* popup;
        bool open;
        bool blurred;
    };
    // A and B both ask for the blur. Closing A leaves B's request in force, so the blur stays;
    // closing B empties the stack and applies the opposite of its true, which turns the blur off.
    const Step steps[] = {
        {&a, true, true}, {&b, true, true}, {&a, false, true}, {&b, false, false}};
    for (const Step& s : steps) {
        s.popup->SetActive(s.open);
        EXPECT_EQ(blur->enabled(), s.blurred) << s.popup->name() << (s.open ? " opens" : " closes");
    }
    EXPECT_TRUE(EnableWhenActive::Requests(EnableEnum::Blur).empty());
}

TEST_F(EnableWhenActiveTest, HidingTheGameViewCutsTheCameraAndComesBackWithoutRequests) {
    // The request's value is false, so its end sets true: the far plane goes back to kFarClipShown
    // and the flag is raised again.
    GameObject& map = Request("Map", EnableEnum::GameView, false);
    map.SetActive(true);
    EXPECT_FLOAT_EQ(camera->farClipPlane, EnableWhenActive::kFarClipHidden);
    EXPECT_FALSE(flags->GameView.Value());
    map.SetActive(false);
    EXPECT_FLOAT_EQ(camera->farClipPlane, EnableWhenActive::kFarClipShown);
    EXPECT_TRUE(flags->GameView.Value());
}

TEST_F(EnableWhenActiveTest, TheLatestRequestWinsAndTheEarlierComesBackWhenItGoes) {
    GameObject& on = Request("On", EnableEnum::Popup, true);
    GameObject& off = Request("Off", EnableEnum::Popup, false);
    // The stack grows to On, Off, Third. Taking Off out of the middle leaves On, Third with
    // Third's true in force; then On's true; and with On gone, the opposite of it, false.
    GameObject& third = Request("Third", EnableEnum::Popup, true);
    on.SetActive(true);
    EXPECT_TRUE(flags->Popup.Value());
    off.SetActive(true);
    EXPECT_FALSE(flags->Popup.Value());
    third.SetActive(true);
    EXPECT_TRUE(flags->Popup.Value());
    // Not the last request: the last one is applied again, nothing changes.
    off.SetActive(false);
    EXPECT_TRUE(flags->Popup.Value());
    third.SetActive(false);
    EXPECT_TRUE(flags->Popup.Value());  // "On" is in force again
    on.SetActive(false);
    EXPECT_FALSE(flags->Popup.Value());  // the opposite of the last request
}

TEST_F(EnableWhenActiveTest, ADestroyedRequestLeavesItsStackAndEachFlagHasItsOwnStack) {
    GameObject& header = Request("Header", EnableEnum::SmallCurrencyHeader, true);
    GameObject& close = Request("Close", EnableEnum::MapCloseButton, false);
    header.SetActive(true);
    close.SetActive(true);
    EXPECT_TRUE(flags->SmallCurrencyHeader.Value());
    EXPECT_FALSE(flags->MapCloseButton.Value());
    EXPECT_FALSE(flags->DelayedCurrencyHeader.Value());
    // Destroying an active object ends its request just as hiding it does: the flag falls to the
    // opposite of true within the call, while the close button's stack keeps its one request.
    engine::Object::DestroyImmediate(header);
    EXPECT_TRUE(EnableWhenActive::Requests(EnableEnum::SmallCurrencyHeader).empty());
    EXPECT_FALSE(flags->SmallCurrencyHeader.Value());
    EXPECT_EQ(EnableWhenActive::Requests(EnableEnum::MapCloseButton).size(), 1u);
}

TEST_F(EnableWhenActiveTest, AValueOutsideThePartsAndAMissingRunnerChangeNothing) {
    // 17 names no part, so no flag changes and no stack is filled.
    EnableWhenActive::Set(17, false);
    EXPECT_TRUE(flags->GameView.Value());
    EXPECT_TRUE(EnableWhenActive::Requests(static_cast<EnableEnum>(17)).empty());
    // Drops the flags' runner but leaves the camera object in the scene, so the far plane can
    // still be checked while flags must no longer be read.
    SingletonManager::ReleaseAll();
    // Without the flags' runner only the camera follows.
    EnableWhenActive::Set(EnableEnum::GameView, false);
    EXPECT_FLOAT_EQ(camera->farClipPlane, EnableWhenActive::kFarClipHidden);
}

}  // namespace
}  // namespace delve
