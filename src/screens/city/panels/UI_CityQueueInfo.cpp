/*
 * Lists a city's running jobs on two pages, one per QueueKind, whose value serves as index into
 * pages_, as tab number and as tag. A page is built when its tab is first opened and rebuilt by
 * refresh(), which reads the jobs anew, counts the rows for the badge and sets the notification
 * again. The slides share one pattern: slide_.begin() must agree, an action moves the panel, and
 * the finishing callback calls slide_.end().
 */
#include "screens/city/panels/UI_CityQueueInfo.h"

#include "app/GameApplication.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/city/CityDoor.h"
#include "screens/city/panels/UI_QueueUnits.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/sprites/UI_OMBadge.h"
#include "widgets/tabs/UI_TabBG.h"

namespace {

constexpr std::array kQueueKinds{QueueKind::Construction, QueueKind::Training};
constexpr float kPanelWidth = 380;
constexpr int kTabBarWidth = 290;
constexpr float kPageMargin = 8;
constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.2f;
constexpr int kEmptyNoteSize = 18;
constexpr Color3B kEmptyNoteColour{201, 201, 201};

std::string_view emptyNoteKey(QueueKind kind) {
    return kind == QueueKind::Construction ? "tStringQueueEmpty_Construction" : "tStringQueueEmpty_Training";
}

// The job that ends first; of equals, the one listed first.
template <class Job>
struct Soonest {
    Job* job = nullptr;
    std::int64_t seconds = 0;

    void consider(Job& other, std::int64_t otherSeconds) {
        if (!job || otherSeconds < seconds)
            *this = {&other, otherSeconds};
    }
};

void cancelNotification(NotificationKind kind, const OM_City& city) {
    if (g_GameScene)
        cancelNotificationWithLocalNotification(kind, city.id, formatText("%d:%lld:%d", -1, city.id, kind));
}

bool wantsNotification(Preference preference) {
    // Only the low eight bits of the setting count, so a value of 256 is off just like 0.
    return g_GameScene && static_cast<std::uint8_t>(getPreferenceConfig(preference)) != 0;
}

} // namespace

UI_CityQueueInfo* UI_CityQueueInfo::allocUI_CityQueueInfo() {
    return makeInit(&UI_CityQueueInfo::initUI_CityQueueInfo);
}

void UI_CityQueueInfo::initUI_CityQueueInfo() {
    initModal(kTransparent, TouchPriority::Default);
    const Size box =
        UI_Common::addHorizonStretchingBox(this, "ui_basic_queue_back", kPanelWidth, kMirrored, kAnchorBottomLeft, {});
    // The pages are inset on all four sides: a box of 380 by 300 gives an area of 364 by 284
    // starting at 8, 8.
    pageArea_ = {kPageMargin, kPageMargin, box.width - 2 * kPageMargin, box.height - 2 * kPageMargin};

    const TabStripLook look{.barPrefix = "ui_basic_queue_tap_back",
                            .dividerFrame = "ui_basic_infobox_divider.png",
                            .selectedFrame = "ui_basic_queue_tap_sel.png"};
    auto* tabs = UI_TabBG::allocUI_TabBG({"ui_basic_queue_tap_construct.png", "ui_basic_queue_tap_training.png"},
                                         kTabBarWidth, look, {this, &UI_CityQueueInfo::selectorTab});
    tabs_ = place(this, tabs, kAnchorBottomLeft, {0, box.height});
    UI_Common::addButton(this, "ui_basic_queue_fold", {this, &UI_CityQueueInfo::hide}, kAnchorBottomLeft,
                         {rightOf(tabs), box.height}, {.priority = touchPriority()});
    setContentSize({box.width, topOf(tabs)});

    // Needs pageArea_ and tabs_, so it follows both. It builds the first page before that page has
    // a badge, which is why the loop below fills in the counts. The training page is not built
    // yet, and its badge starts from 0.
    switchTab(QueueKind::Construction);
    for (const QueueKind kind : kQueueKinds) {
        // Half of the tab bar is 145, so the badges' right edges lie at 145 - 4 = 141 and 290 - 4
        // = 286, just inside the end of each tab.
        const Point corner{kTabBarWidth / 2 * (static_cast<int>(kind) + 1) - 4, topOf(tabs)};
        pageOf(kind).badge = place(this, UI_OMBadge::allocUI_OMBadge("0"), kAnchorTopRight, corner, 1);
        refreshBadge(kind);
    }
    setVisible(false);
}

// ---- Pages

// Rows stack upwards, the first job lowest.
void UI_CityQueueInfo::Page::addRow(Node* row) {
    // The list's content height doubles as the place for the next row. With rows 60 high the first
    // stands at 0, the second at 60, and the height ends at 120.
    place(list, row, kAnchorBottom, {list->contentWidth() / 2, list->contentHeight()});
    list->setContentSize({list->contentWidth(), topOf(row)});
    ++rowCount;
}

void UI_CityQueueInfo::setPage(QueueKind kind) {
    Page& page = pageOf(kind);
    // The list itself is made once and kept; later calls only replace its rows. A null list is
    // also how switchTab knows that a page was never built.
    if (!page.list) {
        page.list = place(this, ExClippingScrollLayer::allocExClippingScrollLayer(), kAnchorBottomLeft, {}, 1);
        page.list->setBoundaryRect(pageArea_);
        page.list->followBoundary();
    }
    page.list->removeAllChildren();
    // The height must go back to 0 with the rows, or addRow would stack the new ones above the
    // space of the old.
    page.list->setContentSize({pageArea_.width, 0});
    page.rowCount = 0;
    // Without a city the page simply stays empty, and its note can show.
    if (OM_City* city = currentCity()) {
        if (kind == QueueKind::Construction)
            listConstructions(page, *city);
        else
            listTrainings(page, *city);
    }
    page.list->scrollToStart();
    // Made anew each time, in the language of the moment.
    callIf(page.emptyNote, &Node::removeFromParent, CleanUp::Yes);
    page.emptyNote =
        UI_Common::addLabel(this, getStringForIPhone(emptyNoteKey(kind)), kAnchorCentre, pageArea_.centre(),
                            {.size = kEmptyNoteSize,
                             .colour = kEmptyNoteColour,
                             .width = pageArea_.width - 4 * kPageMargin,
                             .align = Align::Centre});
    // Shows the open tab, not the page just built, so refreshing the hidden page does not bring it
    // to the front.
    showPage(currentTab_);
}

void UI_CityQueueInfo::showPage(QueueKind kind) {
    for (const QueueKind other : kQueueKinds) {
        Page& page = pageOf(other);
        callIf(page.list, &Node::setVisible, other == kind);
        callIf(page.emptyNote, &Node::setVisible, other == kind && page.rowCount == 0);
    }
}

void UI_CityQueueInfo::listConstructions(Page& page, OM_City& city) {
    // The old notification goes first, before any early return. A city with no jobs left, or a
    // player who has switched the setting off, thus ends up with none.
    cancelNotification(NotificationKind::ConstructionDone, city);
    if (!city.buildings)
        return;
    Soonest<OM_BuildingOfCity> soonest;
    for (OM_BuildingOfCity& building : *city.buildings) {
        // An idle building, or one without a job time, counts as 0 and is skipped together with
        // jobs whose time has run out.
        const std::int64_t seconds = building.busy && building.jobTime ? building.jobTime->getRemainTime() : 0;
        if (seconds <= 0)
            continue;
        // The last argument is false for the first row and true for those above it.
        page.addRow(UI_QueueBuildingUnit::allocUI_QueueBuildingUnit(&building, pageArea_.width, page.rowCount > 0));
        soonest.consider(building, seconds);
    }
    if (soonest.job && wantsNotification(Preference::NotifyConstruction))
        registLocalNotification_Construction(&city, soonest.job->id, static_cast<int>(soonest.job->type),
                                             soonest.seconds);
}

void UI_CityQueueInfo::listTrainings(Page& page, OM_City& city) {
    cancelNotification(NotificationKind::TrainingDone, city);
    if (!city.soldierFactories)
        return;
    Soonest<OM_SoldierFactoryOfCity> soonest;
    for (OM_SoldierFactoryOfCity& slot : *city.soldierFactories) {
        const std::int64_t seconds = slot.isEmpty() ? 0 : slot.getRemainTime();
        if (seconds <= 0)
            continue;
        page.addRow(UI_QueueTrainingUnit::allocUI_QueueTrainingUnit(&slot, pageArea_.width, page.rowCount > 0));
        soonest.consider(slot, seconds);
    }
    if (!soonest.job || !wantsNotification(Preference::NotifyTraining))
        return;
    const OM_SoldierFactoryOfCity& slot = *soonest.job;
    const int soldierType = static_cast<int>(slot.soldierType);
    // Hospitals share these slots with the training buildings, and only the building's type tells
    // healing apart. A slot without a building is announced as training.
    if (slot.building && slot.building->type == BuildingType::Hospital)
        registLocalNotification_Healing(&city, slot.buildingId, -1, soldierType, soonest.seconds);
    else
        registLocalNotification_Training(&city, slot.buildingId, -1, soldierType, soonest.seconds);
}

void UI_CityQueueInfo::refresh(QueueKind kind) {
    setPage(kind);
    refreshBadge(kind);
}

void UI_CityQueueInfo::refreshBadge(QueueKind kind) {
    const Page& page = pageOf(kind);
    // The badge reads 0 in the tutorial or without a scene, while rowCount, and so getQueueCount,
    // keeps the real number.
    callIf(page.badge, &UI_OMBadge::showCount, g_bTutorial || !g_GameScene ? 0 : page.rowCount);
}

void UI_CityQueueInfo::cleanAllQueueInfo() {
    for (const Page& page : pages_)
        if (page.list)
            page.list->removeAllChildren();
}

void UI_CityQueueInfo::stopActionQueueInfo(QueueKind kind) {
    // A page that was never opened has no list and nothing to stop.
    if (const Node* list = pageOf(kind).list)
        for (Node* row : list->children())
            callIf(row, &UI_QueueUnitBase::stopActionQueueInfo);
}

void UI_CityQueueInfo::stopActionQueueInfoAll() {
    for (const QueueKind kind : kQueueKinds)
        stopActionQueueInfo(kind);
}

// ---- Tabs

void UI_CityQueueInfo::switchTab(QueueKind kind) {
    // Set before refresh(), because setPage ends by showing the page of currentTab_.
    currentTab_ = kind;
    // Only the first visit builds the page. Later ones show the rows that the last refresh() left.
    if (!pageOf(kind).list)
        refresh(kind);
    showPage(kind);
    tabs_->setSelectedEffect(static_cast<int>(kind));
}

void UI_CityQueueInfo::selectorTab(Node* sender) {
    const auto kind = static_cast<QueueKind>(tagOf(sender));
    // Tapping the open tab again makes no sound, but the rest still runs.
    if (kind != currentTab_)
        playEffect(SoundEffect::TabButton);
    switchTab(kind);
    hideSubWindowWithOption(SubWindow::Queue, false);
}

// ---- Sliding

void UI_CityQueueInfo::setOriginPos(Point position) {
    // The resting place of the open panel, from which both slides are worked out.
    origin_ = position;
    setPosition(position);
}

void UI_CityQueueInfo::showCityQueueInfo(QueueKind kind) {
    // The tab changes even if show() then refuses because something is still sliding.
    switchTab(kind);
    setVisible(true);
    show();
}

void UI_CityQueueInfo::show() {
    if (!slide_.begin(*this, SubWindow::Queue))
        return;
    shown_ = true;
    // Starts one panel width to the left: with an origin at x 0 and a width of 380 it moves from
    // -380 to 0.
    setPosition(origin_ - Point{contentWidth(), 0});
    runAction(sequence(moveTo(kShowSeconds, origin_), call(this, &UI_CityQueueInfo::selectorShowFinished)));
}

void UI_CityQueueInfo::selectorShowFinished() {
    hideSubWindowWithOption(SubWindow::Queue, true);
    // Each begin() that succeeded needs this call, or the panel would take itself to be sliding
    // and refuse to move again.
    slide_.end();
}

void UI_CityQueueInfo::hide() {
    if (!slide_.begin(*this, SubWindow::Queue))
        return;
    // Changed as the slide starts, so isShowed() is already false while the panel is still leaving
    // the screen.
    shown_ = false;
    // moveBy is relative, so the panel is first put at its resting place to end exactly one width
    // to the left.
    setPosition(origin_);
    runAction(
        sequence(moveBy(kHideSeconds, {-contentWidth(), 0}), call(this, &UI_CityQueueInfo::selectorHideFinished)));
}

void UI_CityQueueInfo::selectorHideFinished() {
    // Hidden only after the slide, and then the handle that opens the panel comes back.
    setVisible(false);
    showCityQueueTabVertical();
    slide_.end();
}
