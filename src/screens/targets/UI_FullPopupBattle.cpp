/*
 * Builds the battle popup for the kingdom and dungeon pages and keeps the kingdom page current.
 * The page is fixed at creation: the initialiser measures the free area, gathers the city's
 * dungeons if needed, and setupPage then puts a list or a map into that area. Later calls for the
 * kingdom page reach the list through kingdomList(), which gives null on other pages, so they have
 * no effect there. The popup and the list each keep the selection, and both refreshes end by
 * clearing it on both sides. The event title can be renewed with a refresh, while the event itself
 * is announced once, on opening.
 */
#include "screens/shared/battles/UI_FullPopupBattle.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/events/OM_EventDaily.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/targets/UI_KingdomListForBattle.h"
#include "screens/targets/UI_MonsterMapForBattle.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

using Popup = UI_FullPopupBattle;

// The gap below the list and below the dungeon map.
constexpr float kListInset = 4;
constexpr float kMapWidth = 920;
constexpr float kMapBottom = 18;
// Taken off the map's width in total. The map is centred, so 920 leaves a map 900 wide with 10
// free on each side.
constexpr float kMapInsetX = 20;
// Taken off the height in total: kListInset puts 4 of it below the map and leaves 4 above.
constexpr float kMapInsetY = 8;
constexpr int kPlayerBattleGuide = 10;
constexpr int kEventColour = 0xFFFF00;
constexpr double kEventSeconds = 3.0;
constexpr int kMinutesPerHour = 60;

} // namespace

Popup* UI_FullPopupBattle::allocUI_FullPopupBattle(Node* target, double scroll, BattlePage page, MenuHandler close) {
    auto* popup = make<UI_FullPopupBattle>();
    // New lands have their own initialiser, which takes no scroll position. Nothing of
    // initUI_FullPopupBattle runs for them.
    if (page == BattlePage::NewLands)
        popup->initUI_FullPopupNewLand(target, static_cast<int>(page), close);
    else
        popup->initUI_FullPopupBattle(target, scroll, page, std::move(close));
    return popup;
}

std::string UI_FullPopupBattle::getTitleText(BattlePage page) {
    // Every page but the dungeons gets the kingdom title.
    return getStringForIPhone(page == BattlePage::Dungeons ? "tTitleTextBattle_MonsterDungeon"
                                                           : "tTitleTextBattle_Kingdoms");
}

void UI_FullPopupBattle::initUI_FullPopupBattle(Node*, double scroll, BattlePage page, MenuHandler close) {
    initUI_FullPopup(getTitleText(page), std::move(close));

    clearLandHelp();
    selectedCountry_ = nullptr;
    selectedCity_ = nullptr;
    // Clears what an earlier revenge left in the slots, so that a target chosen here is not taken
    // for one.
    setTSlotValue(TSlot::Revenge, 0);
    setTSlot64Value(TSlot64::RevengeMail, -1);
    selectedDungeon_ = -1;
    // Must be set before resetEventTitle and announceEvent run below, since both choose their
    // texts by it.
    page_ = page;

    UI_FullPopupFrame* frame = frameNode();
    const float bodyHeight = getHeightOfFullPopup();
    if (page == BattlePage::Kingdoms) {
        Node* background = makeNode();
        UI_Common::addFullPopupListBG(background, popupHeight());
        // The background hangs from the top of the body: with a body of 600 and a background of
        // 580 its bottom edge lies at 20.
        place(frame, background, kAnchorBottom, {frame->contentWidth() / 2, bodyHeight - heightOf(background) - 0}, 0);
        listBackground_ = background;
        areaSize_ = background->contentSize();
        // The background is a child of the frame, but the list is added to the popup itself. The
        // frame's position is added to bring the area into the popup's coordinates.
        areaOrigin_ = frame->position() + Point{leftOf(background), bottomOf(background)};
    } else if (page == BattlePage::Dungeons) {
        // This page has no background node to measure, so the area is worked out by hand. In a
        // frame 960 wide at x 32, the left edge is 32 plus half of the spare 40, which is 52.
        areaSize_ = {kMapWidth, bodyHeight - kMapBottom};
        areaOrigin_ = {frame->position().x + (frame->contentWidth() - kMapWidth) / 2, frame->position().y + kMapBottom};
        // Without a current city the map is built with no dungeons.
        if (const OM_City* city = currentCity())
            for (Row row : baseTable().getCityDungeonInfo(city->cityType))
                cityDungeons_.push_back(dungeonSpotOf(row));
        if (UI_FullPopupTitleBar* bar = titleBar()) {
            bar->addDungeonEquipBonusButton();
            bar->addDungeonSpeedupBuffButton();
        }
    }

    // Without the player's country or the tables the popup opens with its frame but no content.
    // pageContent_ then stays empty and the kingdom refreshes return early.
    if (g_Country && g_BaseTable)
        setupPage(page, scroll);
    // The announcement is made here and not in resetEventTitle, which also runs on each list
    // refresh and would repeat the message.
    if (const OM_EventDaily* event = resetEventTitle())
        announceEvent(*event);
}

void UI_FullPopupBattle::setupPage(BattlePage page, double scroll) {
    Node* content = nullptr;
    if (page == BattlePage::Kingdoms) {
        // The height is cut by the inset and the list is raised by the same amount, so its top
        // still meets the top of the area.
        auto* list = UI_KingdomListForBattle::allocUI_KingdomListForBattle(
            {areaSize_.width, areaSize_.height - kListInset}, scroll);
        list->setAnchor(kAnchorBottomLeft);
        list->setPosition({areaOrigin_.x + (areaSize_.width - widthOf(list)) / 2, areaOrigin_.y + kListInset});
        if (g_GameScene)
            startFirstScreenGuide(kPlayerBattleGuide);
        selectedCountry_ = nullptr;
        selectedCity_ = nullptr;
        content = list;
    } else if (page == BattlePage::Dungeons) {
        auto* map = UI_MonsterMapForBattle::allocUI_MonsterMapForBattle(
            this, cityDungeons_, {areaSize_.width - kMapInsetX, areaSize_.height - kMapInsetY});
        map->setAnchor(kAnchorBottomLeft);
        const float left = areaOrigin_.x + (areaSize_.width - widthOf(map)) / 2;
        map->setPositionForClipping({left, areaOrigin_.y + kListInset});
        content = map;
    }
    // Reached with nothing for a page that is neither kingdoms nor dungeons.
    if (!content)
        return;
    pageContent_ = content;
    addChild(content, 1);

    if (page == BattlePage::Dungeons) {
        const float mapWidth = widthOf(content);
        const float left = areaOrigin_.x + (areaSize_.width - mapWidth) / 2;
        // One picture serves both edges: it is stretched to the map's width and turned over for
        // the bottom. A map 900 wide and a picture 450 wide give a scale of 2. The lower limit of
        // 1 prevents a division by zero for a picture without a width.
        for (const bool top : {true, false}) {
            Sprite* shadow = addSprite(this, "Map_FrameShadow.png", top ? kAnchorTopLeft : kAnchorBottomLeft,
                                       {left, top ? areaOrigin_.y + areaSize_.height : areaOrigin_.y}, 1);
            if (!shadow)
                continue;
            shadow->setScaleX(mapWidth / std::max(1.0f, shadow->contentSize().width));
            shadow->setFlippedY(!top);
        }
    }
}

BattlePage UI_FullPopupBattle::getCurrentPage() const {
    return page_;
}

// Returns the event whose title is now shown, or null. During the tutorials it leaves the title
// bar as it is; in the other cases without an event it also removes an old title.
const OM_EventDaily* UI_FullPopupBattle::resetEventTitle() {
    if (g_bTutorial || g_bNewTutorial)
        return nullptr;
    if (page_ != BattlePage::Kingdoms && page_ != BattlePage::Dungeons) {
        removeEventTitle();
        return nullptr;
    }
    // The check above has left two pages, so whatever is not the dungeon page is the kingdom page.
    const bool dungeons = page_ == BattlePage::Dungeons;
    const DailyEventType type = dungeons ? DailyEventType::Dungeon : DailyEventType::Pvp;
    const OM_EventDaily* event = g_Country ? g_Country->getActiveDailyEventWithType(type) : nullptr;
    if (!event) {
        removeEventTitle();
        return nullptr;
    }
    const auto key = dungeons ? "tTitleFormat_DungeonEvent" : "tTitleFormat_PvpEvent";
    // The rate is in hundredths: 150 is shown as 1.5. Just its low 16 bits count, read as a signed
    // number.
    addEventTitle(
        formatText(getStringForIPhone(key), static_cast<double>(static_cast<std::int16_t>(event->rate)) / 100), type,
        event);
    return event;
}

void UI_FullPopupBattle::announceEvent(const OM_EventDaily& event) const {
    const std::string start =
        getStringForIPhone(page_ == BattlePage::Kingdoms ? "tNotiMsg_PvpEventStart" : "tNotiMsg_DungeonEventStart");
    std::string text;
    // An event without a window of its own lasts either all day, with no remaining time shown, or
    // until its end, counted in minutes.
    if (!event.window) {
        if (event.isAllDayEvent()) {
            text = start;
        } else {
            const int minutes = getRemainActiveEventTime(event.end);
            // With less than a minute left nothing is announced. Otherwise 125 minutes read as 2h
            // 5m.
            if (minutes < 1)
                return;
            text = formatText("%s\n%s", start,
                              formatText("%s: %dh %dm", getStringForIPhone("tRemain"), minutes / kMinutesPerHour,
                                         minutes % kMinutesPerHour));
        }
    } else {
        const std::int64_t left = event.window->getRemainTime(0, true);
        if (left < 1)
            return;
        text =
            formatText("%s\n%s", start,
                       formatText("%s: %s", getStringForIPhone("tRemain"), UI_RemainTime::getRemainTimeString(left)));
    }
    if (g_GameScene)
        showSimpleAnimationMessage(text, kEventColour, ToastStyle::FromRight, kEventSeconds);
}

// --- The kingdom page ---

UI_KingdomListForBattle* UI_FullPopupBattle::kingdomList() const {
    // Null on other pages and when the content is gone, so every caller has to check or go through
    // callIf.
    return page_ == BattlePage::Kingdoms ? dynamic_cast<UI_KingdomListForBattle*>(pageContent_.get()) : nullptr;
}

// The fold flag that UILayer passes is not used here.
void UI_FullPopupBattle::refreshKingdomListFullPopupBattle(std::int64_t countryId, bool) {
    UI_KingdomListForBattle* list = kingdomList();
    if (!list)
        return;
    list->refresh(countryId, false, true);
    // The clipping rectangle is set again from the list's own position after the refresh.
    list->moveClippingRect(list->position());
    resetEventTitle();
    // Comes after the refresh, so that no selection from before it remains in the list or in the
    // popup.
    resetSelectForPvpList();
}

void UI_FullPopupBattle::refreshFullPopupPvpListFromSortByMenu() {
    UI_KingdomListForBattle* list = kingdomList();
    if (!list)
        return;
    // Folds everything before the rebuild and passes -1 where the other refresh passes a country,
    // so no kingdom is singled out after sorting. The event title does not depend on the order and
    // is left alone.
    list->setAllFold(true);
    list->refresh(-1, false, true);
    list->moveClippingRect(list->position());
    hideSpinner();
    resetSelectForPvpList();
}

void UI_FullPopupBattle::selectCityForPvpList(OM_Country* country, OM_City* city) {
    // Choosing the same pair again does nothing. The list is not told a second time.
    if (country == selectedCountry_.get() && city == selectedCity_.get())
        return;
    callIf(kingdomList(), &UI_KingdomListForBattle::selectCityForPvpList, country, city);
    selectedCountry_ = country;
    selectedCity_ = city;
}

// The popup's own fields are cleared even when there is no list to tell.
void UI_FullPopupBattle::resetSelectForPvpList() {
    callIf(kingdomList(), &UI_KingdomListForBattle::resetSelectForPvpList);
    selectedCountry_ = nullptr;
    selectedCity_ = nullptr;
}

void UI_FullPopupBattle::goBack() {
    // Just the question goes away; the popup and its page stay open.
    hideAlert();
}

void UI_FullPopupBattle::moveClippingRect(Point offset) {
    // Passes the move on to the dungeon map or the kingdom list. On the new-land page nothing
    // happens here.
    if (page_ == BattlePage::Dungeons)
        callIf(getMonsterMap(), &UI_MonsterMapForBattle::moveClippingRect, offset);
    else if (page_ == BattlePage::Kingdoms)
        callIf(kingdomList(), &UI_KingdomListForBattle::moveClippingRect, offset);
}

Point UI_FullPopupBattle::getFocusAttackCityButtonPosition() const {
    // This and the lookups below go through kingdomList(), so they depend on the kingdom page
    // being shown.
    return callIf(kingdomList(), &UI_KingdomListForBattle::getFocusAttackCityButtonPosition);
}

Size UI_FullPopupBattle::getFocusAttackCityButtonSize() const {
    return callIf(kingdomList(), &UI_KingdomListForBattle::getFocusAttackCityButtonSize);
}

Point UI_FullPopupBattle::getFocusScoutCityButtonPosition() const {
    return callIf(kingdomList(), &UI_KingdomListForBattle::getFocusScoutCityButtonPosition);
}

Size UI_FullPopupBattle::getFocusScoutCityButtonSize() const {
    return callIf(kingdomList(), &UI_KingdomListForBattle::getFocusScoutCityButtonSize);
}

Point UI_FullPopupBattle::getFocusBattlePvpRefreshButtonPosition() const {
    return callIf(kingdomList(), &UI_KingdomListForBattle::getFocusBattlePvpRefreshButtonPosition);
}

Size UI_FullPopupBattle::getFocusBattlePvpRefreshButtonSize() const {
    return callIf(kingdomList(), &UI_KingdomListForBattle::getFocusBattlePvpRefreshButtonSize);
}

Point UI_FullPopupBattle::getFocusBattlePvpFilter2Position() const {
    return callIf(kingdomList(), &UI_KingdomListForBattle::getFocusBattlePvpFilter2Position);
}

void UI_FullPopupBattle::onCleanUp() {
    // The message and the help tips are shown through the game scene and not as part of this
    // popup, so they have to be hidden here or they could outlast it. The base class cleans up
    // last, also when there is no scene.
    if (g_GameScene) {
        hideAnimationMessageForGameScene();
        hideHelpSimpleDescForDungeonInfo();
        hideHelpSimpleDesc();
    }
    UI_FullPopup::onCleanUp();
}
