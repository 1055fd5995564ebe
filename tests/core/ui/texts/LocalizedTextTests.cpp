// Bound texts through the localisation: the key's text with the value as its argument.
#include <gtest/gtest.h>

#include <string>

#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "core/ui/texts/UIPropertyLocalizedBigDoubleText.h"
#include "core/ui/texts/UIPropertyLocalizedFloatText.h"
#include "core/ui/texts/UIPropertyLocalizedIntText.h"
#include "platform/app/Application.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "tests/core/binding/BindingFixture.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

class LocalizedTextTest : public testing::BindingTest {
protected:
    LocalizedTextTest() {
        app::Application::Instance().SetPersistentDataPath(data.Path().string());
        engine.Resources().SetRoot(resources.Path());
        StringCache::Instance().Clear();
        PlayerData::Instance().Language.reset();
        StringCache::Instance().Cache("texts",
                                      "Key\tEnglish\n"
                                      "Shop.Offers\t{0} offers\n"
                                      "Shop.Price\tFor {0}\n"
                                      "Shop.Two\t{0} and {1}\n");
        LocalizationService::Instance().ParseLocalization();
        manager->AddRootContext(shop);
    }
    ~LocalizedTextTest() override {
        StringCache::Instance().Clear();
        io::LogCapture quiet;  // the empty texts of the next test's start are reported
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
    progress.m_key = "Shop.Price";
    auto& missing = Element<UIPropertyLocalizedIntText>("Missing", "ShopTestRunner", "Offers");
    missing.m_key = "Shop.Nothing";
    auto& unfit = Element<UIPropertyLocalizedIntText>("Unfit", "ShopTestRunner", "Offers");
    unfit.m_key = "Shop.Two";
    shop.Progress.Value(0.25f);
    engine.Step();
    EXPECT_EQ(offers.GetComponent<ui::Text>()->text(), "2 offers");
    EXPECT_EQ(price.GetComponent<ui::Text>()->text(), "For 5.00K");
    EXPECT_EQ(progress.GetComponent<ui::Text>()->text(), "For 0.25");
    EXPECT_EQ(missing.GetComponent<ui::Text>()->text(), "");
    EXPECT_EQ(unfit.GetComponent<ui::Text>()->text(), "");
    shop.Offers.Value(7);
    EXPECT_EQ(offers.GetComponent<ui::Text>()->text(), "7 offers");
}

}  // namespace
}  // namespace delve
