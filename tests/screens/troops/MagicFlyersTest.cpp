// The tower's magic flyers, turned on here for the flyers alone: the sixth land that shares their switch is not open.
#include "engine/AtlasLabel.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_City.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/troops/UI_DefenseTowerMagicFlyInfo.h"
#include "screens/troops/UI_FullPopupManageMagicFly.h"
#include "screens/troops/UI_UpgradeMaxFlyContent.h"
#include "tests/support/Tables.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// A selected unit already holds the city's flyers of its type in its count: adding them again would let the player
// post flyers that do not exist.
TEST(MagicFlyerMaximum, CountsTheCitysFlyersOnceAndStaysWithinTheCapacity) {
    const struct {
        const char* why;
        int standing;
        std::optional<int> unit;
        int cityFlyers, capacity, max;
    } cases[] = {
        {"before the unit is made", 100, std::nullopt, 20, 500, 120},
        {"the unit holds the flyers", 80, 20, 20, 500, 100},
        {"the unit chose fewer", 90, 10, 20, 500, 100},
        {"the capacity caps", 100, 20, 20, 50, 50},
        {"nothing at all", 0, std::nullopt, 0, 50, 0},
        {"no capacity", 100, std::nullopt, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UI_SetMagicFlySoldierList::maxFor(c.standing, c.unit, c.cityFlyers, c.capacity), c.max) << c.why;
}

class MagicFlyers : public testing::Test {
protected:
    void SetUp() override {
        game.play("enter-city");
        realm::World& world = game.host().realm().world;
        realm::Kingdom& own = world.accounts.front().kingdoms.front();
        own.cities.front().buildings.push_back({.id = 900, .type = 11, .level = 10, .x = 20, .y = 20});
        own.items[6] = 10;
        ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
        game.play("restart\nenter-city");
        setSetting(Setting::SixthLand, 1);
    }

    HeadlessGame game;
};

TEST_F(MagicFlyers, TheTowerOpensItsFlyersAndRaisesTheirCapacityForItems) {
    g_GameScene->requestCityInfoMagicFly(MsgFlags::Busy);
    game.play("until-sent def.magic.info\nwait 1");
    ASSERT_TRUE(isFullPopupOpen(FullPopupKind::ManageMagicFly));
    EXPECT_EQ(currentCity()->getMagicFlyCapa(), 0);

    game.play("tap-picture ui_apply_Btn.png\nwait 1");
    auto* content = g_GameScene->getConfirmWithTitle()->getContentNode<UI_UpgradeMaxFlyContent>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->isUseItem());
    EXPECT_FALSE(content->isNotEnoughCost()) << "ten items pay for the first level";
    game.play("tap tButtonTextConfirm\nuntil-sent def.magic.capa\nwait 1");
    EXPECT_EQ(currentCity()->magicDefenseLevel, 1);
    EXPECT_GT(currentCity()->getMagicFlyCapa(), 0);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A flyer type chosen while the tower held none can be posted once its capacity is raised: the unit takes the new
// maximum, its Max and its slider with it, without being chosen again.
TEST_F(MagicFlyers, AChosenTypeTakesTheCapacityRaisedUnderIt) {
    constexpr int kStormSprite = 61;
    realm::World& world = game.host().realm().world;
    world.accounts.front().kingdoms.front().cities.front().soldiers[kStormSprite] = 30;
    ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
    game.play("restart\nenter-city");
    setSetting(Setting::SixthLand, 1);

    g_GameScene->requestCityInfoMagicFly(MsgFlags::Busy);
    game.play("until-sent def.magic.info\nwait 1\ntap-picture \"61_soldier face.png\"\nwait 0.5");
    ASSERT_EQ(currentCity()->getMagicFlyCapa(), 0);
    game.play("tap-picture ui_apply_Btn.png\nwait 1\ntap tButtonTextConfirm\nuntil-sent def.magic.capa\nwait 1");
    const int capacity = currentCity()->getMagicFlyCapa();
    ASSERT_GT(capacity, 0);

    game.play("tap-picture ui_Full_hero_stetBtn_max.png\nwait 0.5\ntap tButtonTextConfirm\n"
              "until-sent def.magic.troop\nwait 1");
    EXPECT_EQ(currentCity()->magicFlyerCount, std::min(capacity, 30));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The realm's switch for the flyers, turned on after the client has its tables, so that only the flyers see it.
void setFlyersSwitchInTheRealm(realm::Realm& realm, bool on) {
    constexpr int kSwitch = static_cast<int>(Setting::SixthLand);
    std::string settings = "id:int\tvalue:int\n";
    for (const content::Record& row : realm.tables["B_Setting"].records())
        if (row["id"] != kSwitch)
            settings += std::to_string(row["id"]) + "\t" + std::to_string(row["value"]) + "\n";
    if (on)
        settings += std::to_string(kSwitch) + "\t1\n";
    realm.tables.put(content::Table::parse("B_Setting", settings));
}

class PostingMagicFlyers : public testing::Test {
protected:
    static constexpr int kStormSprite = 61;

    void SetUp() override {
        game.play("enter-city");
        realm::World& world = game.host().realm().world;
        realm::City& city = world.accounts.front().kingdoms.front().cities.front();
        city.buildings.push_back({.id = 900, .type = 11, .level = 10, .x = 20, .y = 20});
        city.soldiers[kStormSprite] = 30;
        city.magicFlyers.level = 1; // room for twenty
        ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
        game.play("restart\nenter-city");
        setFlyersSwitchInTheRealm(game.host().realm(), true);
        setSetting(Setting::SixthLand, 1);
    }

    const realm::City& realmCity() {
        return game.host().realm().world.accounts.front().kingdoms.front().cities.front();
    }

    HeadlessGame game;
};

TEST_F(PostingMagicFlyers, PostsAsManyAsTheTowerHoldsAndTakesThemBackHome) {
    g_GameScene->requestCityInfoMagicFly(MsgFlags::Busy);
    game.play("until-sent def.magic.info\nwait 1");
    ASSERT_TRUE(isFullPopupOpen(FullPopupKind::ManageMagicFly));

    // Max stops at the tower's twenty, though thirty stand at home.
    game.play("tap-picture \"61_soldier face.png\"\nwait 0.5\ntap-picture ui_Full_hero_stetBtn_max.png\nwait 0.5\n"
              "tap tButtonTextConfirm\nuntil-sent def.magic.troop\nwait 1");
    EXPECT_EQ(realmCity().magicFlyers.soldierType, kStormSprite);
    EXPECT_EQ(realmCity().magicFlyers.count, 20);
    EXPECT_EQ(realmCity().soldiers.at(kStormSprite), 10);
    EXPECT_EQ(currentCity()->magicFlyerCount, 20);
    EXPECT_EQ(currentCity()->getStandingSoldierCount(kStormSprite), 10);

    // The popup closes on the answer; opened again, the slider pulled to nothing sends them all home.
    EXPECT_FALSE(isFullPopupOpen(FullPopupKind::ManageMagicFly));
    g_GameScene->requestCityInfoMagicFly(MsgFlags::Busy);
    game.play("until-sent def.magic.info\nwait 1\ntap-picture \"61_soldier face.png\"\nwait 0.5\n"
              "drag-picture ui_amountGauge_btn.png -400 0\nwait 0.5\n"
              "tap tButtonTextConfirm\nuntil-sent def.magic.troop\nwait 1");
    EXPECT_EQ(realmCity().magicFlyers.soldierType, realm::MagicFlyers::kNone);
    EXPECT_EQ(realmCity().magicFlyers.count, 0);
    EXPECT_EQ(realmCity().soldiers.at(kStormSprite), 30);
    EXPECT_EQ(currentCity()->magicFlyerCount, 0);
    EXPECT_EQ(currentCity()->getStandingSoldierCount(kStormSprite), 30);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The tower's pane shows the chosen type's face at half size, and its help as soon as a type is chosen, though the
// city had none posted when the popup opened.
TEST_F(PostingMagicFlyers, TheTowersPaneShowsTheChosenFaceSmallWithItsHelp) {
    g_GameScene->requestCityInfoMagicFly(MsgFlags::Busy);
    game.play("until-sent def.magic.info\nwait 1");
    const Node* popup = g_GameScene->getuiLayer()->getUIFullPopup();
    ASSERT_NE(popup, nullptr);
    const UI_SoldierIcon* face = nullptr;
    for (const Node* node : popup->descendants())
        if (const auto* icon = dynamic_cast<const UI_SoldierIcon*>(node);
            icon && dynamic_cast<const UI_DefenseTowerMagicFlyInfo*>(icon->parent()))
            face = icon;
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->scale(), 0.5f);
    ASSERT_NE(face->getHelpButton(), nullptr);
    EXPECT_FALSE(face->getHelpButton()->isVisible()) << "none posted";

    game.play("tap-picture \"61_soldier face.png\"\nwait 0.5");
    EXPECT_TRUE(face->getHelpButton()->isVisible());
    // The chosen unit of the list explains its face too.
    const UI_SoldierIcon* unitFace = nullptr;
    for (const Node* node : popup->descendants())
        if (const auto* icon = dynamic_cast<const UI_SoldierIcon*>(node);
            icon && dynamic_cast<const UI_SetMagicFlySoldierUnit*>(icon->parent()))
            unitFace = icon;
    ASSERT_NE(unitFace, nullptr);
    ASSERT_NE(unitFace->getHelpButton(), nullptr);
    EXPECT_TRUE(unitFace->getHelpButton()->isVisible());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Without the switch the realm keeps the flyers at home.
TEST_F(PostingMagicFlyers, TheRealmRefusesFlyersWhileTheirSwitchIsOff) {
    setFlyersSwitchInTheRealm(game.host().realm(), false);

    g_GameScene->requestSetMagicFly(kStormSprite, 5);
    game.play("until-sent def.magic.troop\nwait 1");
    EXPECT_EQ(realmCity().magicFlyers.count, 0);
    EXPECT_EQ(realmCity().soldiers.at(kStormSprite), 30);
}

} // namespace

namespace {

// The words and numbers a unit shows, and its size.
std::string shownBy(const Node& unit) {
    std::string shown = std::to_string(unit.contentSize().width) + " x " + std::to_string(unit.contentSize().height);
    for (const Node* node : unit.descendants())
        if (const auto* label = dynamic_cast<const TextLabel*>(node))
            shown += "\n" + label->text();
        else if (const auto* number = dynamic_cast<const AtlasLabel*>(node))
            shown += "\n#" + number->text();
    return shown;
}

} // namespace

// A unit over the working copy's two arrays shows what a unit over the typed copy shows, and keeps the arrays as the
// typed unit keeps its copy: every entry of its type, and no other.
TEST_F(PostingMagicFlyers, AUnitOverTheCopysArraysKeepsThemAsTheTypedUnitKeepsItsCopy) {
    using Unit = UI_SetMagicFlySoldierUnit;
    constexpr auto kSprite = static_cast<SoldierType>(kStormSprite);
    const SFSArray row{Int(kStormSprite), Int(30), Int(0), Int(0), Int(0)};
    for (const uint8_t selected : {uint8_t{kStormSprite}, uint8_t{255}}) {
        SCOPED_TRACE(selected);
        std::vector<StandingSoldiers> pool{{kSprite, 30}, {SoldierType{1}, 7}, {kSprite, 30}};
        int standing[] = {30, 7, 30};
        int types[] = {kStormSprite, 1, kStormSprite};
        Unit* typed = Unit::allocUI_SetMagicFlySoldierUnit(nullptr, {}, selected, 20, &pool, true,
                                                           {.type = kSprite, .standing = 30});
        Unit* numbered = Unit::allocUI_SetMagicFlySoldierUnit(nullptr, {}, selected, TouchPriority::ScrollList, 20,
                                                              standing, types, 3, 1, &row, nullptr);
        EXPECT_EQ(shownBy(*numbered), shownBy(*typed));
        typed->setInitCount(12);
        numbered->setInitCount(12);
        EXPECT_EQ(shownBy(*numbered), shownBy(*typed));
        EXPECT_EQ(numbered->getUnitCount(), typed->getUnitCount());
        EXPECT_THAT(standing, testing::ElementsAre(pool[0].count, pool[1].count, pool[2].count));
    }
    int standing[] = {30};
    int types[] = {kStormSprite};
    Unit::allocUI_SetMagicFlySoldierUnit(nullptr, {}, kStormSprite, 0, 20, standing, types, 1, 1, &row, nullptr)
        ->setInitCount(12);
    EXPECT_EQ(standing[0], 18);
}
