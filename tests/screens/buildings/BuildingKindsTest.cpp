// Every kind of building, stood in the free quarter of the starting city, opens its popup and its help by real taps,
// on a phone's screen and on a tablet's, without a missing text, picture or assertion, each popup standing between the
// main menu and the resource bar. With ORRIMUND_SHOTS set to a
// folder, the screens are also saved there to be looked at.
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "screens/buildings/UI_BuildingPopup.h"
#include "screens/buildings/UI_BuildingPopupProgress.h"
#include "screens/city/resources/UI_CityResourceInfo.h"
#include "screens/hud/UILayer.h"
#include "tables/Catalogues.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"

#include <algorithm>
#include <cstdlib>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

constexpr int kFirstId = 900;
constexpr int kFreeQuarter = 16 + 13; // a tile of the buildable area that the starting city leaves free
constexpr int kMainMenuButtons = 7;

// The kinds that a tap opens a popup for. An idle alliance statue opens the gift list instead, and the time dungeon its
// hero list; the alliance office asks the server first.
constexpr int kKinds[] = {0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20, 21,
                          22, 23, 24, 25, 26, 27, 32, 47, 62, 77, 78, 81, 82, 83, 84, 85, 86, 94, 97};

// Above the level of the starting city's buildings, so that a tap finds the new one, which has nothing to collect.
int levelOfNew(int type) {
    constexpr int kAboveTheOthers = 3;
    return std::min(kAboveTheOthers, baseTable().getBuildingInfo(type).getInt(BuildingTypeCol::MaxLevel));
}

SFSArray rowOfNew(int id, int type) {
    const int side = baseTable().getBuildingInfo(type).getInt(BuildingTypeCol::Size);
    return {Int(id),
            Short(static_cast<std::int16_t>(type)),
            Byte(static_cast<std::int8_t>(levelOfNew(type))),
            Int(kFreeQuarter),
            Int(kFreeQuarter),
            Int(kFreeQuarter + side - 1),
            Int(kFreeQuarter + side - 1),
            Byte(0),
            Byte(0),
            Utf(""),
            Utf(""),
            Utf(getServerDateString(serverNow())), // producing from now on: no balloon
            Long(-1),
            Utf("")};
}

// The one building of the type that stands in the free quarter, in place of the one before.
void standAlone(int id, int type) {
    OM_City& city = *currentCity();
    if (OM_BuildingOfCity* previous = city.getBuildingOfCity(id - 1))
        city.deleteBuildingOfCity(previous);
    city.addBuildingOfCity(rowOfNew(id, type));
    g_GameScene->setInitBuilding();
}

template <class Kind>
const Kind* shown() {
    for (const Node* node : g_GameScene->getuiLayer()->descendants())
        if (const auto* found = dynamic_cast<const Kind*>(node); found && found->isVisibleInTree())
            return found;
    return nullptr;
}

// Between the tops of the main menu's buttons and the foot of the resource bar, in world points.
struct Room {
    float bottom = 0;
    float top = 0;
};

Room roomForPopups() {
    Room room;
    for (int number = 1; number <= kMainMenuButtons; ++number)
        room.bottom = std::max(room.bottom, g_GameScene->getFocusMainMenuPosition(number).y);
    if (const auto* bar = shown<UI_CityResourceInfo>())
        room.top = bar->worldBox().y;
    return room;
}

class BuildingKinds : public testing::TestWithParam<SurfaceSize> {
protected:
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("ORRIMUND_SHOTS"))
            game.saveScreenshot(std::filesystem::path(folder) /
                                formatText("%dx%d_%s.png", GetParam().width, GetParam().height, name));
    }

    HeadlessGame game{{.size = GetParam()}};
};

} // namespace

TEST_P(BuildingKinds, EachOpensItsPopupAndItsHelp) {
    game.play("enter-city");
    // An academy without a special resource would ask for one instead.
    g_Country->specialty = static_cast<int>(Resource::Steel);
    const Room room = roomForPopups();
    ASSERT_GT(room.top, room.bottom);
    int id = kFirstId;
    for (const int type : kKinds) {
        SCOPED_TRACE(type);
        standAlone(id, type);
        const std::string name = baseTable().getBuildingTypeText(type, TextCol::Name);
        const std::string tap = formatText("tap-building %d %d\nwait 0.5\n", type, levelOfNew(type));
        const std::string expectName = formatText("expect \"%s\"", name);
        game.play(tap);
        // A first tap may have gathered a harvest instead.
        try {
            game.play(expectName);
        } catch (const std::runtime_error&) {
            game.play(tap);
            shot(formatText("%d_second_tap", type));
            game.play(expectName);
        }
        shot(formatText("%d_popup", type));
        const UI_BuildingPopup* popup = shown<UI_BuildingPopup>();
        ASSERT_NE(popup, nullptr);
        constexpr float kRounding = 0.01f;
        EXPECT_GE(popup->worldBox().y, room.bottom - kRounding);
        EXPECT_LE(popup->worldBox().top(), room.top + kRounding);
        game.play("tap-picture Icon_box_buildingPop_helpBtn.png\nwait 0.5\nexpect tStringHelp_HelpTitle");
        shot(formatText("%d_help", type));
        game.play("back\nwait 0.3\nback\nwait 0.3\nexpect-no tStringHelp_HelpTitle");
        EXPECT_THAT(game.takeFaults(), IsEmpty());
        ++id;
    }
}

// A busy building's popup shows its job's gauge standing on the Speed Up button, with no gap between them.
TEST_P(BuildingKinds, ABusyBuildingsGaugeStandsOnItsSpeedUpButton) {
    game.play("enter-city \n tap-building 0 \n tap tButtonTextUpgrade \n tap tButtonTextConfirm \n"
              "until-sent bldg.upgrade2 \n back \n wait 1 \n tap-building 0 \n wait 0.5 \n expect tUpgrading");
    const auto* progress = shown<UI_BuildingPopupProgress>();
    ASSERT_NE(progress, nullptr);
    const Node* trough = nullptr;
    for (const Node* node : progress->descendants())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node);
            sprite && sprite->pictureName() == "ui_buildingPop_progressBox_gauge_back.png")
            trough = sprite;
    ASSERT_NE(trough, nullptr);
    ASSERT_NE(progress->getSpeedupButton(), nullptr);
    EXPECT_NEAR(trough->worldBox().y, progress->getSpeedupButton()->worldBox().top(), 0.01);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, BuildingKinds, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
