// An interface text by its key: written on its first frame with its arguments, left alone while
// it is driven from code, and rewritten by SetText.
#include "core/localisation/LocalizedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Text.h"
#include "state/record/PlayerData.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

// The component takes its texts from the shared service instance, so the fixture loads a small
// table into that instance and empties it again afterwards.
class KeyedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::Application::Instance().SetPersistentDataPath(data.Path().string());
        engine.Resources().SetRoot(resources.Path());
        StringCache::Instance().Clear();
        // Must be set before the parse below, which picks the column by it.
        PlayerData::Instance().Language = "English";
        StringCache::Instance().Cache("texts",
                                      "Key\tEnglish\n"
                                      "Hello\tHello\n"
                                      "Reward\t{0} coins for {1}\n");
        LocalizationService::Instance().ParseLocalization();
    }
    void TearDown() override {
        StringCache::Instance().Clear();
        io::LogCapture quiet;  // the texts left empty for the next test are reported
        // Clearing the cache does not touch texts already parsed; this second parse is what
        // removes them from the shared service.
        LocalizationService::Instance().ParseLocalization();
        PlayerData::Instance().Language.reset();
    }

    // A text widget showing "before" with the component on it.
    LocalizedText& Label(std::string key, std::vector<std::string> args, bool driven) {
        engine::GameObject& object = engine::GameObject::Create("Label");
        // The widget is added first, so the text component finds it on the same object when it
        // comes to write.
        object.AddComponent<ui::Text>("before");
        auto& text = object.AddComponent<LocalizedText>(std::move(key), std::move(args));
        // Set after the component is added but before any step. That is early enough, because the
        // flag matters only when the first frame runs.
        text.DrivenFromCode = driven;
        return text;
    }
    static std::string Shown(const LocalizedText& text) {
        return text.gameObject().GetComponent<ui::Text>()->text();
    }

    engine::Engine engine;
    testing::ScopedProduct product;
    testing::TempFolder data;
    testing::TempFolder resources;
};

TEST_F(KeyedTextTest, TheFirstFrameWritesTheKeysTextUnlessCodeDrivesIt) {
    // A key without a text replaces "before" with an empty string, while a driven label keeps
    // "before"; the two cases must not be confused.
    const struct {
        const char* name;
        const char* key;
        std::vector<std::string> args;
        bool driven;
        const char* shown;
    } cases[] = {
        {"a plain text", "Hello", {}, false, "Hello"},
        {"with its arguments", "Reward", {"40", "a chest"}, false, "40 coins for a chest"},
        {"a key without a text", "Missing", {}, false, ""},
        {"driven from code", "Hello", {}, true, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalizedText& text = Label(c.key, c.args, c.driven);
        EXPECT_EQ(Shown(text), "before") << "nothing before its first frame";
        // One step is the label's first frame. Labels from earlier rounds remain in the scene, but
        // each check looks only at its own.
        engine.Step();
        EXPECT_EQ(Shown(text), c.shown);
    }
}

TEST_F(KeyedTextTest, SetTextWritesAnotherKeyWithItsArguments) {
    LocalizedText& text = Label("Hello", {}, true);
    // Lets the first frame pass with the label driven from code, so nothing but SetText can have
    // written the text checked below.
    engine.Step();
    text.SetText("Reward", {"7", "a goal"});
    // No step follows SetText: it writes to the widget at once, even on a driven label.
    EXPECT_EQ(Shown(text), "7 coins for a goal");
}

}  // namespace
}  // namespace delve
