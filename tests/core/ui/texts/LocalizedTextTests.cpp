// Texts through the localisation: a fixed key's text with its arguments, and bound texts with the
// value as their argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "core/ui/texts/LocalizedText.h"
#include "core/ui/texts/UIPropertyLocalizedBigDoubleText.h"
#include "core/ui/texts/UIPropertyLocalizedFloatText.h"
#include "core/ui/texts/UIPropertyLocalizedIntText.h"
#include "platform/app/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Text.h"
#include "state/record/PlayerData.h"
#include "tests/core/binding/BindingFixture.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

// Runs localized text components through one engine frame and compares what lands in the ui::Text
// on the same object. The fixture puts a small tab-separated "texts" table into the string cache,
// has the localisation service parse it and adds the shop as root context, so bound elements can
// take their value from its properties. A test sets m_key on an element, or gives key and
// arguments to a LocalizedText, and then steps the engine. The cache, the service and the player
// record are process-wide singletons, so the destructor empties them again for the next test.
class LocalizedTextTest : public testing::BindingTest {
protected:
    LocalizedTextTest() {
        app::Application::Instance().SetPersistentDataPath(data.Path().string());
        engine.Resources().SetRoot(resources.Path());
        StringCache::Instance().Clear();
        // The record outlives a test, so a language left in it is dropped before the table is
        // parsed.
        PlayerData::Instance().Language.reset();
        StringCache::Instance().Cache("texts",
                                      "Key\tEnglish\n"
                                      "Shop.Offers\t{0} offers\n"
                                      "Shop.Price\tFor {0}\n"
                                      "Shop.Two\t{0} and {1}\n");
        // Parsing has to follow the Cache call above, because the service takes its texts from the
        // cached table.
        LocalizationService::Instance().ParseLocalization();
        manager->AddRootContext(shop);
    }
    ~LocalizedTextTest() override {
        StringCache::Instance().Clear();
        io::LogCapture quiet;  // the empty texts of the next test's start are reported
        // The cache is empty by now, so this second parse keeps the Shop keys from staying behind
        // in the service.
        LocalizationService::Instance().ParseLocalization();
        PlayerData::Instance().Language.reset();
    }
    testing::ScopedProduct product;
    testing::TempFolder data;
    testing::TempFolder resources;
};

TEST_F(LocalizedTextTest, TheKeysTextShowsTheValue) {
    auto& offers = Element<UIPropertyLocalizedIntText>("Offers", "ShopTestRunner", "Offers");
    offers.m_key = "Shop.Offers";
    auto& price = Element<UIPropertyLocalizedBigDoubleText>("Price", "ShopTestRunner", "Price");
    price.m_key = "Shop.Price";
    auto& progress =
        Element<UIPropertyLocalizedFloatText>("Progress", "ShopTestRunner", "Progress");
    // The float text shares the price key: 0.25 goes into "For {0}" as it is, while the big number
    // 5000 is shortened to 5.00K.
    progress.m_key = "Shop.Price";
    auto& missing = Element<UIPropertyLocalizedIntText>("Missing", "ShopTestRunner", "Offers");
    missing.m_key = "Shop.Nothing";
    auto& unfit = Element<UIPropertyLocalizedIntText>("Unfit", "ShopTestRunner", "Offers");
    // The text wants {0} and {1}, but a bound element has just its one value to give, so nothing
    // is shown rather than a half-filled text.
    unfit.m_key = "Shop.Two";
    shop.Progress.Value(0.25f);
    engine.Step();
    EXPECT_EQ(offers.GetComponent<ui::Text>()->text(), "2 offers");
    EXPECT_EQ(price.GetComponent<ui::Text>()->text(), "For 5.00K");
    EXPECT_EQ(progress.GetComponent<ui::Text>()->text(), "For 0.25");
    EXPECT_EQ(missing.GetComponent<ui::Text>()->text(), "");
    EXPECT_EQ(unfit.GetComponent<ui::Text>()->text(), "");
    // No engine step follows: once bound, the element rewrites its text as soon as the property
    // changes.
    shop.Offers.Value(7);
    EXPECT_EQ(offers.GetComponent<ui::Text>()->text(), "7 offers");
}

TEST_F(LocalizedTextTest, AFixedKeyShowsOnTheFirstFrameUnlessCodeDrivesIt) {
    struct Case {
        const char* key;
        std::vector<std::string> args;
        bool drivenFromCode;
        const char* shown;
    };
    const Case cases[] = {
        {"Shop.Offers", {"3"}, false, "3 offers"},
        {"Shop.Two", {"a", "b"}, false, "a and b"},
        {"Shop.Two", {"a"}, false, ""},  // the text does not fit its arguments
        {"Shop.Nothing", {}, false, ""},
        {"Shop.Offers", {"3"}, true, "left as it was"},
    };
    std::vector<LocalizedText*> texts;
    for (const Case& c : cases) {
        engine::GameObject& o = engine::GameObject::Create(c.key);
        o.AddComponent<ui::Text>("left as it was");
        auto& text = o.AddComponent<LocalizedText>(c.key, c.args);
        // Setting the flag after AddComponent is early enough, since the fixed text is first
        // written during the step below.
        text.DrivenFromCode = c.drivenFromCode;
        texts.push_back(&text);
    }
    engine.Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(texts[i]->GetComponent<ui::Text>()->text(), cases[i].shown) << cases[i].key;
    }
    // A text driven from code still takes SetText, which shows at once without another frame.
    texts.back()->SetText("Shop.Price", {"9"});
    EXPECT_EQ(texts.back()->GetComponent<ui::Text>()->text(), "For 9");
}

}  // namespace
}  // namespace delve
