// "Main" built headless through the scene flow, as after start-up: its registries and runners in
// order, the phases of its installer and the clock, the heads-up display bound to the player
// record, templates and popups through the screen binding, guarded buttons, and a switch away.
#include "scenes/main/MainScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/binding/ParameterRunnerContext.h"
#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/clock/TickerService.h"
#include "core/helpers/EntityPoolManager.h"
#include "core/lifetimes/ResetRunner.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/GamblingBindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "game/installers/MainInstaller.h"
#include "core/settings/GameSettings.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/components/OneAtATimeButton.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/chests/ChestRunner.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearSetCollectionRunner.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/upgrades/UpgradeRunner.h"
#include "economy/wallet/FakeFundRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"
#include "scenes/world/BiomeTemplates.h"
#include "services/ads/cachers/AdNetworkCachers.h"
#include "scenes/world/ChunkTemplates.h"
#include "sound/AudioBindingManager.h"
#include "sound/players/AudioGroupComponent.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "world/biomes/BiomeStrips.h"
#include "world/blocks/BlockController.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossBlockController.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/chunks/ChunkRunner.h"
#include "world/events/DrillRunner.h"
#include "world/progress/TimedFeatureClock.h"
#include "world/progress/WorldRunner.h"

namespace delve {
namespace {

using engine::GameObject;

// Drives the whole "Main" scene frame by frame and reads the outcome from the canvas, the runners
// and the player record. A test first sets the tables and the record, calls EnterMain to run
// start-up until the scene stands, then presses buttons or changes values and steps the engine.
// The derived fixtures add a clock the test can move, the shipped tables with touch input, and a
// choice of screen size. Tables, record and button guard are shared by the whole process, so
// values changed here reach later tests unless they are put back.
class MainSceneTest : public testing::SceneFlowTest {
protected:
    MainSceneTest() {
        PlayerData::Instance().Coins.Value(BigDouble::ZERO);
        // The skill runners of the scene need their rows.
        Economies::Instance().LoadTable("skills",
                                        "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\n"
                                        "AutoMine\t30\t600\t1\nTeamBoost\t30\t900\t30\n"
                                        "TapBoost\t30\t900\t60\nGoldfinger\t20\t1200\t100\n"
                                        "TNT\t1\t1800\t150\n");
    }
    ~MainSceneTest() override {
        subscriptions.Dispose();
        // The record and the button guard outlive the fixture. Without these two lines the next
        // test could begin with this one's coins, or with a press already taken.
        PlayerData::Instance().Coins.Value(BigDouble::ZERO);
        OneAtATimeButton::pressed = false;
    }

    // Start-up ends in "Main", which is then built and started.
    void EnterMain() {
        // A failed ASSERT returns from the function it stands in, without a value. That is why
        // this helper is void, and why such a failure ends the helper and not the test that called
        // it.
        StartIn("Initialize");
        ASSERT_TRUE(FinishStartUp());
        ASSERT_EQ(Active(), "Main");
        engine.StepFrames(2);  // first frame (installer start), then the scene-started frame
    }
    std::string TextAt(const char* path) {
        GameObject* o = engine.FindObject(path);
        // A missing object gives a text no label shows, so the comparison in the test fails with a
        // readable message where a null pointer would stop the run.
        return o != nullptr ? o->GetComponent<ui::Text>()->text() : "<none>";
    }

    rx::CompositeDisposable subscriptions;
};

TEST_F(MainSceneTest, RegistriesAndTheRunnersAreMadeInTheirOrder) {
    io::LogCapture capture;
    EnterMain();
    ASSERT_NE(BindingManager::Instance(), nullptr);
    ASSERT_NE(AudioBindingManager::Instance(), nullptr);
    // The sound references were copied into the main registry.
    EXPECT_EQ(BindingManager::Instance()->MusicVolume.Get(),
              AudioBindingManager::Instance()->MusicVolume.Get());
    // Two empty references would also be equal, so the check above proves a copy only together
    // with this one.
    EXPECT_TRUE(BindingManager::Instance()->MusicVolume);

    const auto entries = SingletonManager::Entries();
    // The expected order is the binding first, then the installer's slots in their listed order,
    // leaving out those that are not built. A runner added to the installer's list is thus covered
    // here without a change to the test, as long as it registers itself in the same place.
    std::vector<const std::type_info*> expected{&typeid(PropertyManager)};
    for (const InstallerSlot& slot : MainInstaller::Runners()) {
        if (slot.built()) expected.push_back(slot.type);
    }
    // The sizes must match before the loop, since it reads both lists by the same index.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = *entries[i];
        // Applied to a reference, typeid gives the class of the object itself and not that of the
        // reference's declared type, so this compares the concrete runners.
        EXPECT_EQ(typeid(entry), *expected[i]) << i;
    }
    EXPECT_NE(EntityPoolManager::Instance(), nullptr);
    EXPECT_NE(ResetRunner::Instance(), nullptr);
    // The message after the check is evaluated only when the check fails. The list then has at
    // least one entry, so reading its first element is valid.
    EXPECT_TRUE(capture.Messages(io::LogLevel::Error).empty())
        << capture.Messages(io::LogLevel::Error)[0];
}

TEST_F(MainSceneTest, ClockStartsOneFrameAfterTheInstallerStartAndNoTickComesBefore) {
    // The installer's phases, as the scene flow drives them, with the frame each ran in.
    const SceneInstallerHooks::Hooks real = SceneInstallerHooks::Get("Main");
    static int startFrame;
    static int startedFrame;
    static int ticksBeforeStartEnded;
    static std::vector<int>* tickFrames;
    std::vector<int> frames;
    // The hook lambdas capture nothing and reach their results through function-local statics.
    // Statics keep their values when the test runs again in the same process, so they are set anew
    // here. -1 stands for "never ran", which the later check for a frame above 0 would catch.
    startFrame = startedFrame = ticksBeforeStartEnded = -1;
    tickFrames = &frames;
    static SceneInstallerHooks::Hooks inner;
    // The wrappers call the real hooks through this copy. Without that call the installer's phases
    // would not run and "Main" would not be started.
    inner = real;
    SceneInstallerHooks::Set("Main", {.LoaderCreated = real.LoaderCreated,
                                      .LoaderStarted =
                                          [] {
                                              startFrame = engine::Time::frameCount();
                                              inner.LoaderStarted();
                                              // Read straight after the real start has returned
                                              // and still inside the hook, so a tick sent during
                                              // the start would already be counted here.
                                              ticksBeforeStartEnded =
                                                  static_cast<int>(tickFrames->size());
                                          },
                                      .SceneStarted =
                                          [] {
                                              startedFrame = engine::Time::frameCount();
                                              inner.SceneStarted();
                                          }});
    // Subscribed before the scene is entered, so that a tick coming too early is recorded and not
    // missed.
    TickerService::MasterTicksFast()
        .Subscribe([&frames](std::int64_t) { frames.push_back(engine::Time::frameCount()); })
        .AddTo(subscriptions);
    EnterMain();
    engine.StepFrames(3);
    ASSERT_GT(startFrame, 0);
    // The two phases must fall in neighbouring frames: with the start in frame n, the
    // scene-started phase runs in n + 1. The first tick is then only required to come later than
    // n.
    EXPECT_EQ(startedFrame, startFrame + 1);
    EXPECT_EQ(ticksBeforeStartEnded, 0);
    ASSERT_FALSE(frames.empty());
    EXPECT_GT(frames.front(), startFrame);
}

// The scene's start sets the tween library's log to errors only: a tween whose object goes
// ends quietly.
TEST_F(MainSceneTest, ATweenWhoseObjectGoesEndsQuietlyInTheScene) {
    EnterMain();
    GameObject& object = GameObject::Create("Tweened");
    engine::Tweens::Scale(object.transform(), 2.0f, 1.0f);
    engine.Step();
    io::LogCapture log;
    // The tween has had a single frame when its object goes. The three steps that follow give the
    // library the chance to come upon the missing target, while the log is being captured.
    engine::Object::Destroy(object);
    engine.StepFrames(3);
    EXPECT_FALSE(log.Contains("A tween ("));
}

TEST_F(MainSceneTest, HudShowsThePlayerRecordInTheSameFrame) {
    PlayerData::Instance().Gems.Value(12);
    EnterMain();
    EXPECT_EQ(TextAt("Canvas/Hud/Gems/Value"), "12");
    PlayerData::Instance().Gems.Value(15);
    EXPECT_EQ(TextAt("Canvas/Hud/Gems/Value"), "15");  // no frame stepped
    // The fixture's destructor resets the coins but not the gems, so the test clears them itself.
    PlayerData::Instance().Gems.Value(0);
}

TEST_F(MainSceneTest, HudCoinsRollUpToTheWalletsBalance) {
    EnterMain();
    FundRunner* wallet = FundRunner::Instance();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(TextAt("Canvas/Hud/Coins/Value"), "0");
    // Two rises in one frame reach the record together with the next flush, as 1500. The label
    // trails behind: it still reads "0" after that frame and has rolled to "1.50K" 120 frames
    // later. A removal takes the short way, and 1500 - 1000 reads "500" before another frame is
    // stepped.
    wallet->AddCoins(BigDouble(1000.0));
    wallet->AddCoins(BigDouble(500.0));
    engine.Step();  // the wallet's flush
    EXPECT_EQ(PlayerData::Instance().Coins.Value(), BigDouble(1000.0) + BigDouble(500.0));
    EXPECT_EQ(TextAt("Canvas/Hud/Coins/Value"), "0");  // a rise waits, then rolls
    engine.StepFrames(120);
    EXPECT_EQ(TextAt("Canvas/Hud/Coins/Value"), "1.50K");
    wallet->RemoveCoins(BigDouble(1000.0));  // a fall is shown at once
    EXPECT_EQ(TextAt("Canvas/Hud/Coins/Value"), "500");
}

// The tables of the hero list's tests: `rows` of heroes under the heroes' header, one rank, tier
// and milestone; and no hero state, at chunk 0.
void LoadHeroTables(const std::string& rows) {
    Economies& tables = Economies::Instance();
    tables.LoadTable("heros",
                     "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
                     "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n" +
                         rows);
    tables.LoadTable("ranks", "Tier\tRank\n0\tNormal\n");
    tables.LoadTable("perk_milestones", "Levels\t500\n0\tNoneX0\n1\tNoneX0\n");
    tables.LoadTable("hero_mini_milestones", "Bonus\nTapDamageX1\n");
    tables.LoadTable("companion_mini_milestones", "Bonus\nCompanionDamageX1\n");
    tables.LoadTable("tiers", "Tier\tBerryReq\tDamageMult\n1\t10\t1\n");
    // Hero levels are kept in the player record and not in the tables. Without the clearing,
    // levels bought in an earlier test would carry over to the new rows.
    PlayerData::Instance().HeroStates.clear();
    PlayerData::Instance().MainChunk.Value(0);
}

TEST_F(MainSceneTest, TheHeroListShowsEachHeroAndItsButtonBuysLevels) {
    // Hero 0 is open from chunk 0, costs 5 and deals 3; hero 1 opens at chunk 40, which a run at
    // chunk 0 has not reached. The 6 coins pay for one level and leave 1. That level raises the
    // damage to 6 and the next price to 10, so the button must then be off.
    LoadHeroTables("0\tGroundMelee\t0\t5\t2\t1\t2\t3\n1\tGroundMelee\t40\t100\t2\t1\t2\t10\n");
    PlayerData::Instance().Coins.Value(BigDouble(6.0));
    LoadShippedTexts();
    io::LogCapture log;
    EnterMain();
    EXPECT_TRUE(log.Messages(io::LogLevel::Error).empty()) << log.Messages(io::LogLevel::Error)[0];
    EXPECT_EQ(TextAt("Canvas/Heroes/Hero0/Info/Name"), Said("Companion.Name.0"));
    EXPECT_EQ(TextAt("Canvas/Heroes/Hero0/Info/Stats/Level"), "1");  // unlocked at chunk 0
    EXPECT_EQ(TextAt("Canvas/Heroes/Hero0/Info/Stats/Damage"), Said("Hud.Hero.Damage", {"3"}));
    EXPECT_EQ(TextAt("Canvas/Heroes/Hero0/Upgrade/Cost"), Said("Hud.Hero.Cost", {"5"}));
    EXPECT_EQ(TextAt("Canvas/Heroes/Hero1/Info/Name"), Said("Companion.Name.1"));
    EXPECT_EQ(TextAt("Canvas/Heroes/Hero1/Info/Stats/Level"), "0");  // ahead of the run
    ui::Button* upgrade =
        engine.FindObject("Canvas/Heroes/Hero0/Upgrade")->GetComponent<ui::Button>();
    ui::Button* locked =
        engine.FindObject("Canvas/Heroes/Hero1/Upgrade")->GetComponent<ui::Button>();
    EXPECT_FALSE(locked->interactable());
    ASSERT_TRUE(upgrade->Press());
    EXPECT_EQ(TextAt("Canvas/Heroes/Hero0/Info/Stats/Level"), "2");
    EXPECT_EQ(TextAt("Canvas/Heroes/Hero0/Info/Stats/Damage"), Said("Hud.Hero.Damage", {"6"}));
    EXPECT_EQ(PlayerData::Instance().Coins.Value(), BigDouble(6.0) - BigDouble(5.0));
    EXPECT_FALSE(upgrade->interactable());  // 10 coins for the next level, 1 held

    // Evolve shows once the hero's berries reach its next tier, and feeds them.
    HeroRunner& hero = *HeroTeamRunner::Instance()->GetOrCreateHeroRunner(0);
    // The tiers table asks 10 berries for tier 1, so 9 and 10 stand on the two sides of the limit.
    // The button counts as not shown when its path finds nothing, which is why its absence is
    // tested as a null pointer.
    hero.UnusedBerries.Value(9);
    engine.Step();
    EXPECT_EQ(engine.FindObject("Canvas/Heroes/Hero0/Evolve"), nullptr) << "9 of 10 berries";
    hero.UnusedBerries.Value(10);
    engine.Step();
    GameObject* evolve = engine.FindObject("Canvas/Heroes/Hero0/Evolve");
    ASSERT_NE(evolve, nullptr);
    ASSERT_TRUE(evolve->GetComponent<ui::Button>()->Press());
    EXPECT_GT(hero.Tier.Value(), 0);
    engine.Step();
    EXPECT_EQ(engine.FindObject("Canvas/Heroes/Hero0/Evolve"), nullptr) << "the berries are fed";

    LoadHeroTables("");  // no heroes for the tests after this one
}

// The upgrade step buttons under the hero list: each chooses its step, marks itself alone, and
// the list's costs are read for that many levels.
TEST_F(MainSceneTest, TheStepButtonsUnderTheHeroListChooseHowManyLevelsAButtonBuys) {
    LoadHeroTables("0\tGroundMelee\t0\t5\t2\t1\t2\t3\n");
    LoadShippedTexts();
    EnterMain();
    UpgradeRunner* upgrades = UpgradeRunner::Instance();
    ASSERT_NE(upgrades, nullptr);
    EXPECT_EQ(upgrades->UpgradeStep.Value(), UpgradeEnum::One);
    // Kept for the end of the test, where the price for ten levels has to differ from it.
    const std::string one = TextAt("Canvas/Heroes/Hero0/Upgrade/Cost");
    const struct {
        const char* button;
        UpgradeEnum step;
    } cases[] = {{"Ten", UpgradeEnum::Ten}, {"Max", UpgradeEnum::Max}, {"One", UpgradeEnum::One}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        GameObject* button = engine.FindObject(std::string("Canvas/UpgradeStep/") + c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetComponent<ui::Button>()->Press());
        engine.Step();
        EXPECT_EQ(upgrades->UpgradeStep.Value(), c.step);
        // All three marks are looked at after each press, so a mark left behind on the button
        // chosen before fails the test as surely as one missing on the new button.
        for (const char* other : {"One", "Ten", "Max"}) {
            GameObject* mark =
                engine.FindObject(std::string("Canvas/UpgradeStep/") + other + "/Selected");
            EXPECT_EQ(mark != nullptr, std::string(other) == c.button) << other;
        }
    }
    // Ten levels cost more than one: the list follows the step.
    ASSERT_TRUE(engine.FindObject("Canvas/UpgradeStep/Ten")->GetComponent<ui::Button>()->Press());
    engine.Step();
    EXPECT_NE(TextAt("Canvas/Heroes/Hero0/Upgrade/Cost"), one);
    LoadHeroTables("");
}

TEST_F(MainSceneTest, TheHeroListShowsTheLatestFoundHeroesAndTheNextOneAsTheyChange) {
    std::string heroes;
    // Nine heroes, of which only hero 0 is open at chunk 0. The others stay unfound until the test
    // gives them a level.
    for (int h = 0; h < 9; ++h) {
        heroes +=
            std::to_string(h) + "\tGroundMelee\t" + (h == 0 ? "0" : "40") + "\t5\t2\t1\t2\t3\n";
    }
    LoadHeroTables(heroes);
    EnterMain();
    GameObject* list = engine.FindObject("Canvas/Heroes");
    ASSERT_NE(list, nullptr);
    // The companions' cards come one per frame.
    engine.StepFrames(9);
    ASSERT_EQ(list->childCount(), 9);
    const auto shown = [&] {
        std::string rows;
        for (GameObject* row : list->Children()) {
            // Cuts "Hero" from the row's name, so "Hero3" adds "3". With rows 0 to 8 each number
            // is one digit, and the joined text can be read without separators.
            if (row->activeSelf()) rows += row->name().substr(4);
        }
        return rows;
    };
    const auto setLevel = [](int hero, int level) {
        // Writing the level directly makes a hero found or lost again without coins or chunks.
        HeroTeamRunner::Instance()->GetOrCreateHeroRunner(hero)->Level.Value(level);
    };
    EXPECT_EQ(shown(), "01") << "the found hero and the next one";

    // Each step changes what is found; the frame after it shows the rows for it.
    struct Step {
        const char* what;
        std::vector<std::pair<int, int>> levels;  // hero, level
        const char* rows;
    };
    // With n heroes found, the rows run from n - 5, but not below 0, up to n. Two found give 0 to
    // 2, and eight give 3 to 8. Losing hero 3 leaves seven, hence 2 to 7: the window follows the
    // number found, so row 3 stays in it although its hero is back at level 0.
    const std::vector<Step> steps{
        {"the next hero is found", {{1, 1}}, "012"},
        {"more found than fit: the latest ones",
         {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}},
         "345678"},
        {"a found hero is lost again", {{3, 0}}, "234567"},
        {"nothing changed", {}, "234567"},
    };
    for (const Step& step : steps) {
        for (const auto& [hero, level] : step.levels) setLevel(hero, level);
        engine.Step();
        EXPECT_EQ(shown(), step.rows) << step.what;
    }

    // Rows turned on or off from outside are put back as the heroes say.
    engine.FindObject("Canvas/Heroes/Hero4")->SetActive(false);
    // Row 8 is hidden at this point and is therefore reached through the list's children. Row 4
    // was on and row 8 off, so the two changes cover both directions.
    list->Children()[8]->SetActive(true);
    engine.Step();
    EXPECT_EQ(shown(), "234567");

    LoadHeroTables("");  // no heroes for the tests after this one
}

TEST_F(MainSceneTest, TheHealthBarFillsWithTheHealthLeftOfTheChunk) {
    EnterMain();
    ChunkRunner* chunks = ChunkRunner::Instance();
    ASSERT_NE(chunks, nullptr);
    GameObject* fill = engine.FindObject("Canvas/ChunkHealthBar/Fill");
    ASSERT_NE(fill, nullptr);
    ui::Image* image = fill->GetComponent<ui::Image>();
    // The shares are chosen to be exact in binary: 50 / 200 = 0.25, 150 / 200 = 0.75 and 150 / 300
    // = 0.5. That allows an exact comparison of floats. Health and maximum are changed one at a
    // time, so each is shown to move the bar by itself.
    chunks->ChunkMaxHealth.Value(BigDouble(200.0));
    chunks->CurrentChunkHealth.Value(BigDouble(50.0));
    engine.Step();
    EXPECT_EQ(image->fillAmount(), 0.25f);
    chunks->CurrentChunkHealth.Value(BigDouble(150.0));
    engine.Step();
    EXPECT_EQ(image->fillAmount(), 0.75f);
    chunks->ChunkMaxHealth.Value(BigDouble(300.0));
    engine.Step();
    EXPECT_EQ(image->fillAmount(), 0.5f) << "a new maximum with the same health";
    // Neither health nor maximum changes here, so a bar that acted only on their changes would
    // keep the 0.9.
    image->SetFillAmount(0.9f);
    engine.Step();
    EXPECT_EQ(image->fillAmount(), 0.5f) << "a fill set from outside is put back";
}

TEST_F(MainSceneTest, ASkillCardShowsItsStateAndItsButtonsActivateAndBuy) {
    PlayerData::Instance().SkillStates.clear();
    PlayerData::Instance().HeroStates.clear();
    // The fixture's table asks level 1 for AutoMine and 30 for TeamBoost. Level 1 of hero 0
    // therefore gives one skill that is ready and one that is locked. It is set before the scene
    // is entered, so the cards are first shown with it.
    HeroStateFactory::GetOrCreateHeroState(0).LifetimeLevel.Value(1);  // AutoMine unlocked
    PlayerData::Instance().Gems.Value(0);
    LoadShippedTexts();
    io::LogCapture log;
    EnterMain();
    EXPECT_TRUE(log.Messages(io::LogLevel::Error).empty()) << log.Messages(io::LogLevel::Error)[0];
    auto shown = [this](const char* path) {
        GameObject* o = engine.FindObject(path);
        return o != nullptr && o->activeSelf();
    };
    auto button = [this](const char* path) {
        return engine.FindObject(path)->GetComponent<ui::Button>();
    };
    EXPECT_TRUE(shown("Canvas/Skills/AutoMine/Actions/Ready"));
    EXPECT_FALSE(shown("Canvas/Skills/AutoMine/Actions/Active"));
    EXPECT_TRUE(shown("Canvas/Skills/TeamBoost/Actions/Locked"));
    EXPECT_EQ(TextAt("Canvas/Skills/AutoMine/Counts/Name"), Said("Skill.Name.AutoMine"));
    EXPECT_EQ(TextAt("Canvas/Skills/AutoMine/Counts/Amount"), Said("Hud.Skill.Amount", {"3"}));
    EXPECT_FALSE(button("Canvas/Skills/TeamBoost/Actions/Activate")->interactable());

    ASSERT_TRUE(button("Canvas/Skills/AutoMine/Actions/Activate")->Press());
    EXPECT_TRUE(shown("Canvas/Skills/AutoMine/Actions/Active"));
    EXPECT_FALSE(shown("Canvas/Skills/AutoMine/Actions/Ready"));
    engine.Step();  // the badge shown binds in its first frame
    EXPECT_EQ(TextAt("Canvas/Skills/AutoMine/Actions/Active"), Said("Hud.Skill.Active", {"30"}));
    EXPECT_FALSE(button("Canvas/Skills/AutoMine/Actions/Activate")->interactable());

    // A tick carries the time passed in units of 100 ns, so 10'000'000 is one second. Thirty of
    // them use up AutoMine's 30 s exactly, and the cooldown must then show its full 600. The ticks
    // are sent by hand, without stepping the 30 s as frames.
    for (int i = 0; i < 30; ++i) TickerService::MasterTicks().OnNext(10'000'000);
    EXPECT_TRUE(shown("Canvas/Skills/AutoMine/Actions/Cooldown"));
    EXPECT_FALSE(shown("Canvas/Skills/AutoMine/Actions/Active"));
    engine.Step();
    EXPECT_EQ(TextAt("Canvas/Skills/AutoMine/Actions/Cooldown"),
              Said("Hud.Skill.Cooldown", {"600"}));
    // Off because there are no gems. The 10 given next are exactly the price, so the purchase
    // leaves 0, and it makes the skill ready at once although none of the 600 s have passed.
    EXPECT_FALSE(button("Canvas/Skills/AutoMine/Actions/BuyMore")->interactable());

    PlayerData::Instance().Gems.Value(10);
    engine.Step();  // one guarded click per frame
    ASSERT_TRUE(button("Canvas/Skills/AutoMine/Actions/BuyMore")->Press());
    EXPECT_EQ(PlayerData::Instance().Gems.Value(), 0);
    EXPECT_EQ(TextAt("Canvas/Skills/AutoMine/Counts/Amount"), Said("Hud.Skill.Amount", {"4"}));
    EXPECT_TRUE(shown("Canvas/Skills/AutoMine/Actions/Ready"));
    PlayerData::Instance().SkillStates.clear();
    PlayerData::Instance().HeroStates.clear();
}

TEST_F(MainSceneTest, TheChestButtonOpensTheStockedChestsInTurn) {
    PlayerData& data = PlayerData::Instance();
    data.NormalChests.Value(0);
    data.SilverChests.Value(1);
    data.GoldChests.Value(0);
    EnterMain();
    // With a single row in the table, whatever card is drawn is this one, and the payment can be
    // worked out without knowing the draw. The silver chest hands over 6 cards of 2 medals, 12 in
    // all.
    Economies::Instance().LoadTable(
        "chests", "Reward\tRarity\tKey\tBronze\tSilver\tGold\nAddToMedalsX2\tCommon\t1\t1\t1\t1\n");
    ASSERT_NE(ChestRunner::Instance(), nullptr);
    std::vector<std::size_t> handedOver;
    subscriptions.Add(ChestRunner::Instance()->ChestOpened.Subscribe(
        [&](const ChestRunner::Actions& actions) { handedOver.push_back(actions.size()); }));
    ui::Button* button = engine.FindObject("Canvas/Hud/ChestButton")->GetComponent<ui::Button>();
    const int medals = data.Medals.Value();
    ASSERT_TRUE(button->interactable());
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(data.SilverChests.Value(), 0);
    EXPECT_EQ(data.Medals.Value(), medals + 6 * 2);
    EXPECT_EQ(handedOver, std::vector<std::size_t>{6});
    // That was the only chest in stock, so the button must be off again.
    EXPECT_FALSE(button->interactable());
}

TEST_F(MainSceneTest, TheChestRevealTurnsTheCardsAndEndsTheSequence) {
    PlayerData& data = PlayerData::Instance();
    data.NormalChests.Value(1);
    LoadShippedTexts();
    EnterMain();
    // Again a single row, so the cards are known: the normal chest gives three, 3 x 5 = 15 gems.
    // The second table below makes it 3 x 2 = 6 keys.
    Economies::Instance().LoadTable(
        "chests", "Reward\tRarity\tKey\tBronze\tSilver\tGold\nAddToGemsX5\tRare\t1\t1\t1\t1\n");
    ChestRunner* chests = ChestRunner::Instance();
    ASSERT_NE(chests, nullptr);
    const int gems = data.Gems.Value();
    ASSERT_TRUE(engine.FindObject("Canvas/Hud/ChestButton")->GetComponent<ui::Button>()->Press());
    engine.Step();
    GameObject* reveal = engine.FindObject("Canvas/Screens/ChestOpeningParent");
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->activeSelf());
    EXPECT_FALSE(chests->SequenceDone.Value());
    EXPECT_EQ(data.Gems.Value(), gems + 15);                    // granted at once
    // Two balances are compared in this test. The player record has the reward as soon as the
    // chest is opened, while FakeFundRunner keeps the old amount for the display until the cards
    // are collected.
    EXPECT_EQ(FakeFundRunner::Instance()->Gems.Value(), gems);  // the display waits for the cards
    const std::string cards = TextAt("Canvas/Screens/ChestOpeningParent/Reveal/Cards");
    const std::string gemsCard =
        Said("Hud.Chest.Card", {Said("Reward.AddToGems", {"5"}), Said("Rarity.Rare")});
    EXPECT_NE(cards.find(gemsCard), std::string::npos) << cards;

    // A second chest opened while the first is shown: the reveal lists the new cards.
    data.NormalChests.Value(1);
    // The table is exchanged between the two chests so that their cards read differently. Finding
    // the key card and no longer the gem card shows that the open reveal has been filled again.
    Economies::Instance().LoadTable(
        "chests", "Reward\tRarity\tKey\tBronze\tSilver\tGold\nAddToKeysX2\tEpic\t1\t1\t1\t1\n");
    const int keys = data.Keys.Value();
    engine.Step();  // one guarded click per frame
    ASSERT_TRUE(engine.FindObject("Canvas/Hud/ChestButton")->GetComponent<ui::Button>()->Press());
    engine.Step();
    const std::string again = TextAt("Canvas/Screens/ChestOpeningParent/Reveal/Cards");
    EXPECT_NE(again.find(Said("Hud.Chest.Card", {Said("Reward.AddToKeys", {"2"}),
                                                 Said("Rarity.Epic")})),
              std::string::npos)
        << again;
    EXPECT_EQ(again.find(gemsCard), std::string::npos) << again;
    EXPECT_EQ(FakeFundRunner::Instance()->Keys.Value(), keys);
    // One press settles both chests: the display catches up by 15 gems and by 6 keys, although the
    // reveal listed only the keys at the end.
    ASSERT_TRUE(engine.FindObject("Canvas/Screens/ChestOpeningParent/Reveal/Collect")
                    ->GetComponent<ui::Button>()
                    ->Press());
    EXPECT_TRUE(chests->SequenceDone.Value());
    EXPECT_EQ(FakeFundRunner::Instance()->Gems.Value(), gems + 15);
    EXPECT_EQ(FakeFundRunner::Instance()->Keys.Value(), keys + 6);
    EXPECT_FALSE(reveal->activeSelf());
}

TEST_F(MainSceneTest, TemplateParametersReachTheGenericHolder) {
    EnterMain();
    engine.Resources().RegisterTemplate("UI/Tests/Generic", [](GameObject& root) {
        root.AddComponent<ParameterRunnerContext>();
        GameObject& number = root.AddChild("Number");
        // The labels begin with a text of their own, so a check further down can pass only if the
        // binding has written over it.
        number.AddComponent<ui::Text>("editor");
        number.AddComponent<UIPropertyIntText>("ParameterRunner", "IntValue");
        GameObject& flag = root.AddChild("Flag");
        flag.AddComponent<UIPropertySetActive>("ParameterRunner", "BoolValue");
        GameObject& label = root.AddChild("Label");
        label.AddComponent<ui::Text>("editor");
        label.AddComponent<UIPropertyText>("ParameterRunner", "StringValue");
    });
    // Only IntValue is passed. The flag and the label are bound to parameters that are left out
    // and must show the holder's values for those: the flag switched off, and the label without
    // its first text.
    const PropertyParameters parameters{{"IntValue", 3}};
    GameObject* o = PropertyManager::Instance()->Instantiate(
        engine.Resources().GetTemplate("UI/Tests/Generic"), &parameters);
    engine.Step();
    EXPECT_EQ(o->Find("Number")->GetComponent<ui::Text>()->text(), "3");
    EXPECT_FALSE(o->Find("Flag")->activeSelf());
    EXPECT_EQ(o->Find("Label")->GetComponent<ui::Text>()->text(), "");
}

TEST_F(MainSceneTest, PopupIsMadeOnceShownAgainAndMadeAnewAfterItWasDestroyed) {
    EnterMain();
    int made = 0;
    // The counter rises each time the template is built, which tells a popup shown again from one
    // made anew.
    engine.Resources().RegisterTemplate("UI/Tests/HeroInfo", [&made](GameObject& root) {
        ++made;
        ui::RectTransform::Of(root);
        root.AddComponent<ui::Image>();
    });
    UIPopupManager& holder = *BindingManager::Instance()->HeroInfoManager;
    holder.m_popupTemplate = engine.Resources().GetTemplate("UI/Tests/HeroInfo");
    holder.ShowInfo();
    const engine::Ref<GameObject> first = holder.m_popup;
    holder.HideInfo();
    holder.ShowInfo();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(holder.m_popup, first);
    EXPECT_TRUE(first->activeInHierarchy());
    // The step lets the destruction take effect. The holder's reference no longer leads to a popup
    // then, so the next ShowInfo has to build a second one, again under the holder's own object.
    engine::Object::Destroy(*first);
    engine.Step();
    holder.ShowInfo();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(holder.m_popup);
    EXPECT_EQ(holder.m_popup->parent(), &holder.gameObject());
}

TEST_F(MainSceneTest, OneGuardedClickPerFrameAcrossTheButtonsOfTheScreen) {
    EnterMain();
    GameObject* screens = engine.FindObject("Canvas/Screens");
    ASSERT_NE(screens, nullptr);
    std::vector<std::string> clicks;
    std::vector<engine::Vector2> centres;
    for (const char* name : {"Left", "Right"}) {
        ui::RectTransform& rt = ui::RectTransform::Create(name, screens);
        // Anchors and pivot are both at the lower left corner, so the position is the distance of
        // that corner from the parent's. 0 and 500 set the two buttons side by side.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({std::string(name) == "Left" ? 0.0f : 500.0f, 0.0f});
        rt.gameObject().AddComponent<ui::Image>();
        rt.gameObject().AddComponent<ui::Button>();
        // The name is captured by value because the loop variable is gone by the time a click
        // arrives. The list is captured by reference, so both listeners write to the same one and
        // the order of the clicks is kept.
        rt.gameObject().AddComponent<OneAtATimeButton>().OnClick.AddListener(
            [&clicks, name] { clicks.push_back(name); });
        centres.push_back(rt.WorldRect().center());
    }
    ui::EventSystem* events = ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // The first click uses up the frame, so the one on the right button right after it is dropped.
    // After the step the same click is accepted. Three clicks thus leave two entries; without a
    // guard shared by both buttons there would be "Left", "Right", "Right".
    events->Click(centres[0]);
    events->Click(centres[1]);
    engine.Step();
    events->Click(centres[1]);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(MainSceneTest, AfterASwitchAwayEveryMainInstanceIsEmpty) {
    EnterMain();
    PropertyManager* mainBinding = PropertyManager::Instance();
    ASSERT_NE(mainBinding, nullptr);
    io::LogCapture capture;
    SceneLoadHelper::LoadGamblingScene();
    // The wait must take at least one frame. What follows is checked only once the other scene is
    // the active one.
    ASSERT_GT(StepUntil("TimeMachine"), 0);
    EXPECT_EQ(BindingManager::Instance(), nullptr);
    EXPECT_EQ(AudioBindingManager::Instance(), nullptr);
    EXPECT_EQ(EntityPoolManager::Instance(), nullptr);
    EXPECT_EQ(ResetRunner::Instance(), nullptr);
    ASSERT_NE(PropertyManager::Instance(), nullptr);  // the gamble scene's own
    // Its own binding, balance formulas, ad preloading, wallet, view flags, gem shortfall and the
    // pod's rules.
    EXPECT_EQ(SingletonManager::Count(), 7u);
    EXPECT_NE(AdNetworkCachers::Instance(), nullptr);
    // The way back is walked too: the gambling scene's registry must be gone in its turn, and
    // "Main" gets its registry again although it was empty in between.
    SceneLoadHelper::LoadMainScene();
    ASSERT_GT(StepUntil("Main"), 0);
    EXPECT_EQ(GamblingBindingManager::Instance(), nullptr);
    EXPECT_NE(BindingManager::Instance(), nullptr);  // built anew
}

// The timed rewards on a clock the test synchronises and moves: the welcome-back offer and the
// drill at the foot of the screen, each paying once through its buttons.
class MainSceneTimedRewardTest : public MainSceneTest {
protected:
    MainSceneTimedRewardTest() {
        // SetSource hands back the source it replaces, which is kept for the destructor. The
        // lambdas read the members at each call, so a test moves time simply by writing to now.
        previousClock = TimedFeatureClock::SetSource(
            {[this] { return synced.AsObservable(); }, [this] { return now; }});
    }
    // The source set by the constructor points into this fixture. It has to be replaced before the
    // fixture is gone, or a later reading of the clock would reach a dead object.
    ~MainSceneTimedRewardTest() override { TimedFeatureClock::SetSource(previousClock); }

    ui::Button* ButtonAt(const char* path) {
        GameObject* o = engine.FindObject(path);
        return o != nullptr ? o->GetComponent<ui::Button>() : nullptr;
    }

    rx::ReactiveProperty<bool> synced{true};
    std::int64_t now = 638'000'000'000'000'000;

private:
    TimedFeatureClock::Source previousClock;
};

TEST_F(MainSceneTimedRewardTest, TheWelcomeBackOfferPaysItsCoinsOnce) {
    EnterMain();
    GameObject* canvas = engine.FindObject("Canvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* offer = canvas->Find("WelcomeBack");  // hidden: found through its parent
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->activeSelf()) << "nothing pending";
    PlayerData::Instance().WelcomebackCoins.Value(BigDouble(1000.0));
    engine.Step();
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(TextAt("Canvas/WelcomeBack/Value"), "1.00K");
    ui::Button* collect = offer->Find("Collect")->GetComponent<ui::Button>();
    ASSERT_NE(collect, nullptr);
    // Both presses come before the next frame. A balance of 1000 and not 2000 shows that one of
    // them paid, and the pending amount must be back at zero.
    EXPECT_TRUE(collect->Press());
    EXPECT_FALSE(collect->Press()) << "a double tap finds the offer closed";
    engine.Step();
    EXPECT_EQ(PlayerData::Instance().Coins.Value(), BigDouble(1000.0));
    EXPECT_EQ(PlayerData::Instance().WelcomebackCoins.Value(), BigDouble::ZERO);
    EXPECT_FALSE(offer->activeSelf());
    // The popup after a plain collection shows what was paid.
    GameObject* done = engine.FindObject("Canvas/Screens/WelcomeBackDoneParent");
    ASSERT_NE(done, nullptr);
    GameObject* popup = done->GetComponent<UIPopupManager>()->m_popup.Get();
    ASSERT_NE(popup, nullptr);
    GameObject* paid = popup->Find("Value");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->GetComponent<ui::Text>()->text(), "1.00K");
}

TEST_F(MainSceneTimedRewardTest, TheDrillButtonCollectsARunOutDrillOnce) {
    PlayerData::Instance().DrillLevel.Value(1);
    // The stamp is the moment the drill is done, in units of 100 ns. With one second to go the
    // button must refuse, and the label reads "1s ".
    PlayerData::Instance().DrillTimeStamp.Value(now + 10'000'000);  // one second left
    EnterMain();
    ui::Button* collect = ButtonAt("Canvas/Drill/Collect");
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->Press()) << "still drilling";
    EXPECT_EQ(TextAt("Canvas/Drill/Value"), "1s ");
    now += 10'000'000;
    // Moving the clock announces nothing by itself. The timer is told by hand, and forcing the
    // notification gets it through even when the value is true already.
    DrillRunner::Instance()->UpdateTimer.SetValueAndForceNotify(true);
    engine.Step();
    EXPECT_EQ(TextAt("Canvas/Drill/Value"), "0s ");
    EXPECT_TRUE(collect->Press());
    EXPECT_FALSE(collect->Press());
    // Collecting clears both the level and the stamp, the state of a player without a running
    // drill.
    EXPECT_EQ(PlayerData::Instance().DrillLevel.Value(), 0);
    EXPECT_EQ(PlayerData::Instance().DrillTimeStamp.Value(), 0);
}

// "Main" from a new game over the shipped tables and hand-made chunks, tapped through the
// engine's touch input at the screen positions the main camera shows the blocks at.
class MainSceneTapTest : public MainSceneTest {
protected:
    MainSceneTapTest() {
        // The base fixture's constructor has already run and loaded its small skills table. The
        // shipped tables are loaded after it and before the scene is entered.
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
        for (int c = scenes::kFirstHandmadeChunk; c <= scenes::kLastHandmadeChunk; ++c)
            engine.Resources().RegisterText(scenes::ChunkLayoutPath(c), ShippedLayout(c));
        engine.Resources().RegisterText(scenes::kBiomeLooksPath, Shipped("biomes/biomes.json"));
    }
    // The tables are shared by the process. Clearing them keeps the shipped rows away from tests
    // that load a few rows of their own.
    ~MainSceneTapTest() override { Economies::Instance().Clear(); }

    static std::string Shipped(const std::string& path) {
        std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/" + path);
        // A file that cannot be opened leaves the stream empty, so the caller gets an empty text
        // and no exception.
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string ShippedLayout(int chunk) {
        return Shipped("chunks/Chunk" + std::to_string(chunk) + ".json");
    }

    // Enters "Main" with the hero list folded away: its rows run down the whole screen and
    // their upgrade buttons would take the taps meant for the blocks behind them.
    void EnterMainWithTheFieldInView() {
        EnterMain();
        PutAwayTheOpeningMap();
        GameObject* heroes = engine.FindObject("Canvas/Heroes");
        ASSERT_NE(heroes, nullptr);
        heroes->SetActive(false);
    }

    // One tap of finger 0 where the main camera shows `at`: down in one frame, up in the next.
    void TapAt(const engine::Vector3& at) {
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        // z is the depth in front of the camera. A point behind it can also come out with x and y
        // inside the screen, so the depth is checked before the position.
        ASSERT_GT(screen.z, 0.0f) << "the block is behind the camera";
        const engine::PixelSize size = engine::Camera::screenSize();
        ASSERT_TRUE(screen.x >= 0.0f && screen.x <= static_cast<float>(size.width) &&
                    screen.y >= 0.0f && screen.y <= static_cast<float>(size.height))
            << "the block is off the screen at " << screen.x << ", " << screen.y;
        engine::Input::TouchDown(0, {screen.x, screen.y});
        engine.Step();
        engine::Input::TouchUp(0, {screen.x, screen.y});
        engine.Step();
    }

    // Buys main-hero levels while the coins earned so far pay for them, as a player would.
    void LevelTheMainHeroWithTheCoinsEarned() {
        HeroTeamRunner* team = HeroTeamRunner::Instance();
        UpgradeRunner* upgrades = UpgradeRunner::Instance();
        ASSERT_NE(team, nullptr);
        ASSERT_NE(upgrades, nullptr);
        const HeroCostRunner* cost = team->GetOrCreateHeroCostRunner(0);
        ASSERT_NE(cost, nullptr);
        // Ends when the next level can no longer be paid; the 200 is a cap that keeps a test from
        // running on without end. The frame after each purchase comes before the price is looked
        // at again.
        for (int i = 0; i < 200 && cost->UpgradeAvailable.Value(); ++i) {
            upgrades->UpgradeHero(0);
            engine.Step();
        }
    }

    // Taps the first live block until the chunk clears; the health falls with every tap that
    // leaves the chunk in place. False when the chunk never clears.
    bool ClearByTaps(ChunkRunner& chunks, int chunk) {
        ClosePopups();
        for (int tap = 0; tap < 3000; ++tap) {
            // A cleared chunk shows itself in one of two ways: the run's chunk number has moved
            // on, or a boss stands on the field. No blocks with neither of these is a failure.
            if (PlayerData::Instance().MainChunk.Value() != chunk) return true;
            if (chunks.BossBlock.Value() != nullptr) return true;  // its boss arena follows
            if (chunks.Blocks().empty()) return false;
            // The first block that no piece of the interface covers, as a player taps.
            std::optional<engine::Vector3> at;
            for (const BlockController* block : chunks.Blocks()) {
                const engine::Collider* collider =
                    block->GetComponentInChildren<engine::Collider>();
                const engine::Vector3 centre =
                    collider != nullptr ? collider->bounds().center : block->transform().position();
                const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(centre);
                if (!ui::EventSystem::IsPointOverInterface({screen.x, screen.y})) {
                    at = centre;
                    break;
                }
            }
            if (!at) {
                ADD_FAILURE() << "every block of chunk " << chunk << " is under the interface";
                return false;
            }
            // The health is compared only while the same chunk stands. The tap that clears it
            // brings in another chunk or a boss arena, whose health says nothing about this tap.
            const BigDouble health = chunks.CurrentChunkHealth.Value();
            TapAt(*at);
            if (PlayerData::Instance().MainChunk.Value() == chunk &&
                chunks.BossBlock.Value() == nullptr &&
                !(chunks.CurrentChunkHealth.Value() < health)) {
                ADD_FAILURE() << "a tap on chunk " << chunk << " did not hurt it";
                return false;
            }
        }
        return false;
    }

    // After a node's last boss the world map opens over the next node's first chunk: the
    // player travels on once that chunk stands. False when the map never opens or stays.
    bool TravelOnFromTheMap() {
        const GameObject* map = BindingManager::Instance()->MapPanel.Get();
        for (int frame = 0; frame < 300; ++frame) {
            // Waits at most 300 frames for two things: the map must be open and the next chunk's
            // blocks must stand. An open map alone is not enough to travel on.
            if (map->activeInHierarchy() && !ChunkRunner::Instance()->Blocks().empty()) break;
            engine.Step();
        }
        // Looked up only after the wait, since the button's path can be found only while the map
        // is showing.
        GameObject* travel = engine.FindObject("Canvas/Screens/MapPanel/CloseMap");
        if (!map->activeInHierarchy() || travel == nullptr) return false;
        travel->GetComponent<ui::Button>()->Press();
        engine.StepFrames(60);
        // The map counts as closed when its panel is hidden and the world runner has also ended
        // its map sequence. The 60 frames before give both the time for it.
        return !map->activeInHierarchy() && !WorldRunner::Instance()->MapSequence.Value();
    }

    // Taps the arena's blocks, then the boss, then collects the reward; false when it fails.
    bool BeatBossByTaps(ChunkRunner& chunks) {
        for (int tap = 0; tap < 3000 && chunks.BossBlock.Value() != nullptr; ++tap) {
            // The blocks of the arena are tapped before the boss, one at a time from the front of
            // the list. The boss is held by a type that is not an engine component, so the cast
            // finds the component side of the same object, which has the collider and the
            // position.
            const engine::Component* target =
                chunks.Blocks().empty()
                    ? dynamic_cast<const engine::Component*>(chunks.BossBlock.Value())
                    : chunks.Blocks().front();
            const engine::Collider* collider = target->GetComponentInChildren<engine::Collider>();
            TapAt(collider != nullptr ? collider->bounds().center : target->transform().position());
        }
        // The loop ends when the taps run out or when no boss is left. The second can mean a
        // victory or a fight lost on time, so the battle's result is asked before a reward is
        // looked for.
        if (chunks.BossBlock.Value() != nullptr) return false;
        if (!BossBattleRunner::Instance()->BossBattleResult.Value()) {
            ADD_FAILURE() << "the boss outlasted its time";
            return false;
        }
        GameObject* collect = engine.FindObject("Canvas/BossSuccess/BossRewardPanel/Collect");
        // A victory shows one of two panels, the reward or the freed companion, and the press that
        // closes the fight is on whichever is found.
        if (collect == nullptr)
            collect = engine.FindObject("Canvas/BossSuccess/FreedCompanionPanel/AddToTeam");
        return collect != nullptr && collect->GetComponent<ui::Button>()->Press();
    }
};

TEST_F(MainSceneTapTest, TheGearSetPopupNamesTheGearsOfTheLatestSetShown) {
    PlayerData& data = PlayerData::Instance();
    data.LifetimeChunk.Value(10);
    LoadShippedTexts();
    EnterMain();
    GameObject* popup = engine::Resources::Current().Instantiate("UI/Popups/GearSetUnlocked",
                                                                 engine.FindObject("Canvas"));
    ASSERT_NE(popup, nullptr);
    ui::Text* gears = popup->Find("Gears")->GetComponent<ui::Text>();
    engine.Step();
    EXPECT_EQ(gears->text(), "") << "no set shown yet";
    // Builds the expected line: the set's name, then its three gears. Set 1 begins with gear 3 and
    // lists 3, 4 and 5; set 2 begins with 6. The middle name is passed as a text because the test
    // replaces it later.
    const auto set = [](int index, int first, const std::string& second) {
        return Said("GearSet.Name." + std::to_string(index)) + ": " +
               Said("Gear.Name." + std::to_string(first)) + ", " + second + ", " +
               Said("Gear.Name." + std::to_string(first + 2));
    };
    // The popup was made at chunk 10, where no set is shown. Chunk 15 brings set 1 and chunk 35
    // set 2, each read after one frame on the same popup.
    data.LifetimeChunk.Value(15);
    engine.Step();
    EXPECT_EQ(gears->text(), set(1, 3, Said("Gear.Name.4")));
    data.LifetimeChunk.Value(35);
    engine.Step();
    EXPECT_EQ(gears->text(), set(2, 6, Said("Gear.Name.7"))) << "the next set's gears";
    // A plain assignment, followed by one frame, must be enough to change the line. The text
    // written over the label below must be replaced in the same way, although no set and no name
    // has changed.
    GearCollectionRunner::Instance()->GetOrCreateGearViewRunner(7).LocalizedName = "Anvil";
    engine.Step();
    EXPECT_EQ(gears->text(), set(2, 6, "Anvil")) << "a name given later";
    gears->SetText("written elsewhere");
    engine.Step();
    EXPECT_EQ(gears->text(), set(2, 6, "Anvil"));
    data.LifetimeChunk.Value(0);
}

TEST_F(MainSceneTapTest, TapsThroughTheCameraClearTheTutorialAndTheCameraFollowsEachChunk) {
    EnterMainWithTheFieldInView();
    ChunkRunner* chunks = ChunkRunner::Instance();
    ASSERT_NE(chunks, nullptr);
    ASSERT_NE(CameraMoveRunner::Instance(), nullptr);
    const CameraController* rig = BindingManager::Instance()->CameraCtrl.Get();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(engine::Camera::main(),
              BindingManager::Instance()->PerspCamera->GetComponent<engine::Camera>());
    ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), 0);
    const float startZ = rig->transform().position().z;

    // From the base camp through the nineteen hand-made chunks into generated ones.
    constexpr int kLastChunk = scenes::kLastHandmadeChunk + 3;
    chunks->StartAdventure();
    const auto settle = [&](int depth) {
        // The rig takes its move time to arrive, then stands on the chunk's whole unit.
        engine.StepFrames(static_cast<int>(CameraMoveRunner::MoveDuration * 60.0f) + 10);
        EXPECT_FALSE(CameraMoveRunner::Instance()->IsCameraMoving.Value());
        // Depth counts the stretches of 30 units the camera has moved since the start of its run.
        // Chunk 1 is at startZ + 30, and each boss arena on the way takes a stretch of its own,
        // which is why the callers add the arenas to the chunk number.
        EXPECT_EQ(rig->transform().position().z, startZ + 30.0f * static_cast<float>(depth));
        EXPECT_EQ(chunks->ChunkOrigin().z, rig->transform().position().z);
        // The scenery: the strip behind, the chunk's own and the one ahead.
        ASSERT_NE(chunks->Biomes(), nullptr);
        const auto& strips = chunks->Biomes()->Queue();
        const auto here = static_cast<std::int32_t>(chunks->ChunkOrigin().z);
        ASSERT_EQ(strips.size(), 3u);
        EXPECT_EQ(strips.back().Z, here + 30);
        // The strip behind is checked only from depth 2 on. At the beginning of a node the test
        // says nothing about where the first strip lies.
        if (depth > 1) {
            EXPECT_EQ(strips.front().Z, here - 30);
        }
    };
    int arenas = 0;
    bool afterMap = false;
    for (int chunk = 1; chunk <= kLastChunk; ++chunk) {
        ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), chunk);
        settle(chunk + arenas);
        EXPECT_GT(chunks->CurrentChunkHealth.Value(), BigDouble()) << "chunk " << chunk;
        // Untouched until the player taps, but for the chunk the companions already attack while
        // the map is closed.
        if (!afterMap) {
            EXPECT_EQ(chunks->CurrentChunkHealth.Value(), chunks->ChunkMaxHealth.Value());
        }
        afterMap = false;
        LevelTheMainHeroWithTheCoinsEarned();
        ASSERT_TRUE(ClearByTaps(*chunks, chunk)) << "chunk " << chunk << " never clears";
        if (chunks->BossBlock.Value() == nullptr) continue;
        // The boss arena: its blocks, then the boss, then the reward panel's collect button. A
        // boss needs the levels a player buys on the way (without companions on the field).
        settle(chunk + ++arenas);
        LevelTheMainHeroWithTheCoinsEarned();
        ASSERT_TRUE(BeatBossByTaps(*chunks)) << "the boss of chunk " << chunk << " never falls";
        if (chunk % ChunkRunner::ChunksPerNode != 9) continue;
        // The node's end: the next chunk is laid out where the camera starts again.
        ASSERT_TRUE(TravelOnFromTheMap()) << "the map after chunk " << chunk;
        // Makes the next chunk's depth 0, as the camera is back where it started. After chunk 9
        // the count is -10, so chunk 10 gives 10 - 10 = 0 and chunk 11 gives 1.
        arenas = -(chunk + 1);
        afterMap = true;
    }
    // Clearing the last chunk has moved the run one further. No prestige was taken, so the
    // lifetime chunk is the same number.
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), kLastChunk + 1);
    EXPECT_EQ(PlayerData::Instance().LifetimeChunk.Value(), kLastChunk + 1);
    // Every effect of the bosses' hits has played out and gone back to its pool.
    engine.StepFrames(120);
    int running = 0;
    for (const engine::ParticleSystem* effect : engine.FindObjectsOfType<engine::ParticleSystem>())
        if (effect->gameObject().name().starts_with("BossHit")) ++running;
    EXPECT_EQ(running, 0);
}

// A prestige taken while a boss arena stands (a player may take it there, after a lost fight):
// the arena and its boss leave the playfield, the base camp shows, and the adventure starts anew.
TEST_F(MainSceneTapTest, APrestigeInABossArenaEmptiesThePlayfieldAndTheAdventureStartsAgain) {
    // The prestige offered from the first boss arena on.
    GameSettings& settings = GameSettings::Instance();
    // A copy of the whole list, since the settings are shared by the process. It is written back
    // at the end, after the requirement has been lowered to 4 throughout.
    const auto requirement = settings.PrestigeRequirements;
    settings.PrestigeRequirements.fill(4);
    EnterMainWithTheFieldInView();
    ChunkRunner* chunks = ChunkRunner::Instance();
    ASSERT_NE(chunks, nullptr);
    chunks->StartAdventure();
    engine.StepFrames(static_cast<int>(CameraMoveRunner::MoveDuration * 60.0f) + 10);
    // Clears chunk after chunk until one of them brings a boss. The limit of 10 keeps the search
    // short, and the check after the loop tells a boss found from a limit reached.
    for (int chunk = 1; chunks->BossBlock.Value() == nullptr && chunk < 10; ++chunk) {
        LevelTheMainHeroWithTheCoinsEarned();
        ASSERT_TRUE(ClearByTaps(*chunks, chunk)) << "chunk " << chunk << " never clears";
        engine.StepFrames(static_cast<int>(CameraMoveRunner::MoveDuration * 60.0f) + 10);
    }
    ASSERT_NE(chunks->BossBlock.Value(), nullptr) << "no boss arena on the way";
    // The arena must have blocks before the prestige; otherwise finding none afterwards would
    // prove nothing.
    ASSERT_FALSE(chunks->Blocks().empty());

    PrestigeRunner::Instance()->StartPrestigeSequence();
    // 8 s at 60 frames a second for the sequence to reset the run. Chunk 0 and the empty field are
    // checked before the sequence is completed and the adventure started, because that start lays
    // out chunk 1 with new blocks.
    engine.StepFrames(60 * 8);
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 0);
    EXPECT_TRUE(chunks->Blocks().empty()) << "the arena's blocks stayed";
    EXPECT_EQ(chunks->BossBlock.Value(), nullptr) << "the boss stayed";
    PrestigeRunner::Instance()->CompletePrestigeSequence();
    chunks->StartAdventure();
    engine.StepFrames(static_cast<int>(CameraMoveRunner::MoveDuration * 60.0f) + 10);
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 1);
    EXPECT_FALSE(chunks->Blocks().empty());
    settings.PrestigeRequirements = requirement;
}

TEST_F(MainSceneTapTest, ATapOnEmptyFloorHurtsNoBlock) {
    EnterMainWithTheFieldInView();
    ChunkRunner* chunks = ChunkRunner::Instance();
    ASSERT_NE(chunks, nullptr);
    chunks->StartAdventure();
    engine.StepFrames(100);
    const BigDouble health = chunks->CurrentChunkHealth.Value();
    // On the floor in front of the chunk's first row, where no block stands.
    TapAt(chunks->ChunkOrigin() + engine::Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(chunks->CurrentChunkHealth.Value(), health);
    // Checked together with the health, because a cleared chunk would have been followed by the
    // next one with a health of its own.
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 1);
}

// The screens a person plays on: the corridor's blocks stand in the middle of each, on the
// screen and clear of every panel of the heads-up display, so a tap on one reaches the world.
class MainSceneScreenTest : public MainSceneTapTest,
                            public ::testing::WithParamInterface<engine::PixelSize> {
protected:
    void SetUp() override {
        MainSceneTapTest::SetUp();
        const engine::PixelSize size = GetParam();
        // The size is set in two places, for the interface and for the camera. They have to agree,
        // since the test projects a block through the camera and asks the interface about the same
        // point.
        ui::Screen::SetSize(size.width, size.height);
        engine::Camera::SetScreenSizeSource([size] { return size; });
    }
    void TearDown() override {
        // Both settings are static. They are put back before the base class tears down, so the
        // tests that follow have the default screen again.
        engine::Camera::SetScreenSizeSource({});
        ui::Screen::SetSize(ui::Screen::kDefaultWidth, ui::Screen::kDefaultHeight);
        MainSceneTapTest::TearDown();
    }
};

TEST_P(MainSceneScreenTest, TheCorridorsBlocksAreInTheMiddleAndClearOfTheInterface) {
    EnterMain();
    PutAwayTheOpeningMap();
    ChunkRunner* chunks = ChunkRunner::Instance();
    ASSERT_NE(chunks, nullptr);
    chunks->StartAdventure();
    for (int chunk = 1; chunk <= 3; ++chunk) {
        engine.StepFrames(static_cast<int>(CameraMoveRunner::MoveDuration * 60.0f) + 10);
        ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), chunk);
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::PixelSize size = GetParam();
        ASSERT_FALSE(chunks->Blocks().empty());
        // The two limits start at the opposite edges, so the first block on the screen replaces
        // both and the rest only widen the span.
        float left = static_cast<float>(size.width);
        float right = 0.0f;
        for (const BlockController* block : chunks->Blocks()) {
            const engine::Collider* collider = block->GetComponentInChildren<engine::Collider>();
            ASSERT_NE(collider, nullptr);
            const engine::Vector3 p = camera->WorldToScreenPoint(collider->bounds().center);
            ASSERT_GT(p.z, 0.0f) << "a block behind the camera on chunk " << chunk;
            EXPECT_TRUE(p.x > 0.0f && p.x < static_cast<float>(size.width) && p.y > 0.0f &&
                        p.y < static_cast<float>(size.height))
                << "a block off the screen at " << p.x << ", " << p.y << " on chunk " << chunk;
            EXPECT_FALSE(ui::EventSystem::IsPointOverInterface({p.x, p.y}))
                << "a block under the interface at " << p.x << ", " << p.y << " on chunk " << chunk;
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        // The middle between the outermost blocks may be off by a tenth of the width. On the 1280
        // screen that is 640, give or take 128.
        EXPECT_NEAR((left + right) / 2.0f, static_cast<float>(size.width) / 2.0f,
                    static_cast<float>(size.width) / 10.0f)
            << "the chunk stands in the middle";
        // On to the next chunk.
        for (BlockController* block : std::vector<BlockController*>(chunks->Blocks())) {
            block->CauseDamage(block->AllBlocksHitPoints);
        }
        engine.Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainSceneScreenTest,
                         ::testing::Values(engine::PixelSize{1280, 720},
                                           engine::PixelSize{1920, 1080},
                                           engine::PixelSize{1080, 1920}),
                         [](const auto& info) {
                             // The name tells the screens apart in the test's output, for example
                             // "1080x1920". It is made of letters and digits, which the test
                             // library accepts in a name.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(MainSceneTapTest, TheGearPanelShowsTheShownSetsAndUpgradesAGearFromTheBank) {
    PlayerData& data = PlayerData::Instance();
    EnterMain();
    // Every material is filled with the same large amount, so whatever the first upgrade asks for
    // can be paid, and what it takes is easy to read off.
    for (auto& cell : data.BlocksCollected) cell.Value(1'000'000);
    GameObject* panel = engine.FindObject("Canvas")->Find("GearPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(engine.FindObject("Canvas/GearButton")->GetComponent<ui::Button>()->Press());
    engine.Step();
    EXPECT_TRUE(panel->activeInHierarchy());
    // A new player sees the first set only.
    GameObject* cards = panel->Find("List/Viewport/Content");
    ASSERT_NE(cards, nullptr);
    // Gears come in threes, so Gear0 belongs to the first set and Gear3 is the first card of the
    // second.
    EXPECT_TRUE(cards->Find("Gear0")->activeSelf());
    EXPECT_FALSE(cards->Find("Gear3")->activeSelf());
    EXPECT_EQ(TextAt("Canvas/GearPanel/List/Viewport/Content/Gear0/Info/Line/Level"), "0");
    EXPECT_NE(TextAt("Canvas/GearPanel/List/Viewport/Content/Gear0/Cost"), "");

    GearRunner& gear = GearCollectionRunner::Instance()->GetOrCreateGearRunner(0);
    // Copied before the press, because the gear is a level higher afterwards and the test needs
    // the price that was paid.
    const CraftingRequirement price = gear.UpgradeRequirement.Value();
    ui::Button* upgrade =
        engine.FindObject("Canvas/GearPanel/List/Viewport/Content/Gear0/Upgrade")->GetComponent<ui::Button>();
    ASSERT_TRUE(upgrade->interactable());
    ASSERT_TRUE(upgrade->Press());
    engine.Step();
    EXPECT_EQ(gear.Level.Value(), 1);
    EXPECT_EQ(TextAt("Canvas/GearPanel/List/Viewport/Content/Gear0/Info/Line/Level"), "1");
    std::int64_t taken = 0;
    for (std::size_t t = 0; t < price.Resources.size(); ++t) {
        // An entry below zero counts as nothing to pay, so its material must still be at
        // 1'000'000.
        const std::int64_t paid = std::max<std::int64_t>(0, price.Resources[t]);
        EXPECT_EQ(data.BlocksCollected[t].Value(), 1'000'000 - paid) << "material " << t;
        taken += paid;
    }
    // With a price of nothing the loop above would pass without an upgrade having cost anything,
    // so some material must have been taken.
    EXPECT_GT(taken, 0);
}

TEST_F(MainSceneTest, TheBackKeyClosesTheOpenPanelAndPopup) {
    EnterMain();
    GameObject* panel = engine.FindObject("Canvas")->Find("GearPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine.FindObject("Canvas/GearButton")->GetComponent<ui::Button>()->Press());
    engine.Step();
    ASSERT_TRUE(panel->activeSelf());
    // The key is released twice in this test, once for the panel and once for the popup. Each time
    // one thing is open, and closing it must use the key up, so that the scene is still "Main" at
    // the end.
    ui::EventSystem::current()->ReleaseBackKey();
    engine.Step();
    EXPECT_FALSE(panel->activeSelf()) << "the gear panel";

    UIPopupManager* holder = BindingManager::Instance()->KeyTutorialParent.Get();
    ASSERT_NE(holder, nullptr);
    holder->ShowInfo();
    engine.StepFrames(2);
    GameObject* popup = holder->m_popup.Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->activeSelf());
    ui::EventSystem::current()->ReleaseBackKey();
    engine.Step();
    EXPECT_FALSE(popup->activeSelf()) << "a popup";
    EXPECT_EQ(Active(), "Main") << "nothing left open, the game stays";
}

}  // namespace
}  // namespace delve
