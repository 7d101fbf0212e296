/*
 * Builds a scrolling list of rows from the last entry to the first, laying each row on top of the
 * one before, so the first entry ends up highest. Both variants run initList, then addRowOnTop for
 * each row, then finishList, which needs the summed rowsHeight_. The city list also fills
 * regenWatches_, and a ticker goes through these every half second to update the badges, report
 * the alarm and request new monsters for cities whose time is over.
 */
#include "widgets/popups/UI_CustomDropDownView.h"

#include "core/FontMetrics.h"
#include "core/GameStatus.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/lands/MonsterGrowth.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite_Streching.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr std::string_view kPlainRow = "ui_1Dpop_dropdown_back2";
constexpr std::string_view kRegenRow = "ui_1Dpop_dropdown_back3";
constexpr int kMostVisibleRows = 10;
constexpr int kFontSize = 18;

bool watchesRegen() {
    return !hasGameStatus(GameStatus::Visiting) && setting(Setting::MonsterRegen) > 0;
}

// Nothing for a city in which no monsters come back.
std::optional<std::int64_t> secondsToRegen(const OM_City* city) {
    // No value means that there is nothing to count, while a value of zero or less means that the
    // time is over. refreshRemainTime skips the first and sends a request for the second.
    if (!city || city->land.cleared || !city->land.regenTime ||
        IdOf(city->cityType).isOneOf(CityType::Home, CityType::Land6))
        return std::nullopt;
    return city->land.regenTime->getRemainTime();
}

} // namespace

UI_CustomDropDownView* UI_CustomDropDownView::allocUI_CustomDropDownView(std::span<const std::string> texts,
                                                                         const MenuHandler& onRow, float width,
                                                                         const DropDownOptions& options) {
    return makeInit(&UI_CustomDropDownView::initUI_CustomDropDownView, texts, onRow, width, options);
}

UI_CustomDropDownView*
UI_CustomDropDownView::allocUI_CustomDropDownViewForCityList(std::span<const DropDownCity> cities,
                                                             const OM_Country* country, const MenuHandler& onRow,
                                                             float width, const DropDownOptions& options) {
    return makeInit(&UI_CustomDropDownView::initUI_CustomDropDownViewForCityList, cities, country, onRow, width,
                    options);
}

void UI_CustomDropDownView::initUI_CustomDropDownView(std::span<const std::string> texts, const MenuHandler& onRow,
                                                      float width, const DropDownOptions& options) {
    initList(TouchPriority::Default);
    setTouchEnabled(true);
    scrollLayer_->setMenuScrollMode(true);

    const int count = static_cast<int>(texts.size());
    // The index becomes the row's id and so part of its tag, which is why it still counts from the
    // top although the rows are added from the bottom.
    for (int index = count - 1; index >= 0; --index) {
        Node* row = addRowOnTop(kPlainRow, width, onRow, index, options);
        UI_Common::addLabel(row, texts[index], kAnchorCentre, row->contentSize().centre(),
                            {.size = kFontSize, .width = width, .align = Align::Centre});
    }

    // Half a row shows that the list goes on.
    float visible = count > kMostVisibleRows ? rowsHeight_ / count * (kMostVisibleRows - 0.5f) : rowsHeight_;
    // The limit applies to the height chosen above: twelve rows of 40 give 480 / 12 * 9.5 = 380,
    // and a maxHeight of 300 lowers that to 300. An empty list keeps its height of 0 and never
    // divides by its count.
    if (options.maxHeight > 0)
        visible = std::min<float>(visible, options.maxHeight);
    finishList(width, visible);
}

void UI_CustomDropDownView::initUI_CustomDropDownViewForCityList(std::span<const DropDownCity> cities,
                                                                 const OM_Country* country, const MenuHandler& onRow,
                                                                 float width, const DropDownOptions& options) {
    initList(TouchPriority::PopupButton);
    regenWarningSeconds_ = setting(Setting::MonsterRegenWarning);

    // Going backwards also explains the inserts at the front of regenWatches_: they bring the
    // watches back into the order of the cities.
    for (auto entry = cities.rbegin(); entry != cities.rend(); ++entry) {
        const OM_City* city = country ? country->getCityByCityType(entry->cityType) : nullptr;
        const auto seconds = secondsToRegen(city);
        // Land6 gets its row even without a valid city. Any other such entry gets none, but is
        // still watched if its land has a countdown.
        if (!(city && city->isValid()) && !IdOf<CityType>(entry->cityType).is(CityType::Land6)) {
            if (seconds)
                regenWatches_.insert(regenWatches_.begin(), {.cityType = entry->cityType});
            continue;
        }

        // No countdown and one that has run out both end in a plain row without a badge or a
        // watch.
        const std::int64_t secondsLeft = seconds.value_or(0);
        const bool regenerates = watchesRegen() && secondsLeft > 0;
        Node* row = addRowOnTop(regenerates ? kRegenRow : kPlainRow, width, onRow, entry->cityType, options);
        Node* name = UI_Common::addLabel(row, entry->name, regenerates ? kAnchorBottom : kAnchorCentre,
                                         row->contentSize().centre(),
                                         {.size = kFontSize,
                                          .colour = entry->colour,
                                          .width = width,
                                          .height = g_nFontHeight_18,
                                          .align = Align::Centre,
                                          .shrinkToFit = true});
        if (regenerates)
            regenWatches_.insert(regenWatches_.begin(), addRegenBadge(row, name, entry->cityType, secondsLeft));
    }
    finishList(width, rowsHeight_);
    startRefreshTimeForRegen();
}

// Must run before any row is added: the rows go into menu_, which lies in scrollLayer_, so that
// they scroll and are clipped together.
void UI_CustomDropDownView::initList(int menuPriority) {
    initWithColor(kTransparent, TouchPriority::PopupButton);
    setPositionedByAnchor(true);
    scrollLayer_ = place(this, ExClippingScrollLayer::allocExClippingScrollLayer(), kAnchorBottomLeft, {}, 1);
    menu_ = place(scrollLayer_, ExMenu::menuWithPriority(menuPriority), kAnchorBottomLeft, {}, 1);
}

Node* UI_CustomDropDownView::addRowOnTop(std::string_view prefix, float width, const MenuHandler& onRow, int id,
                                         const DropDownOptions& options) {
    // Base 3 with id 7 gives tag 307. Ids must stay below 100, or tags of different bases meet:
    // base 2 with id 105 gives 305, the same as base 3 with id 5.
    ExMenuItemSprite* row = ExMenuItemSprite::itemFromNormalSprite(
        ExMenuItemSprite_Streching::makeHorizonStretchingBox(prefix, width),
        ExMenuItemSprite_Streching::makeHorizonStretchingBox(std::string(prefix) + "_sel", width), onRow,
        options.tagBase * kTagsPerBase + id);
    row->setNormalAlwaysOn(true);
    row->setButtonInfo(options.info);
    // rowsHeight_ is the top of the rows so far: with rows 40 high they start at 0, 40, 80 and so
    // on.
    place(menu_, row, kAnchorBottomLeft, {0, rowsHeight_});
    rowsHeight_ += row->contentHeight();
    return row;
}

// The view takes the visible height, while the menu and the scroll layer take that of all rows;
// the difference is what can be scrolled. The view's size is set first because contentRect()
// supplies the clipping boundary.
void UI_CustomDropDownView::finishList(float width, float visibleHeight) {
    setContentSize({width, visibleHeight});
    menu_->setContentSize({width, rowsHeight_});
    scrollLayer_->setContentSize({width, rowsHeight_});
    scrollLayer_->setBoundaryRect(contentRect());
    scrollLayer_->followBoundary();
    scrollLayer_->scrollToStart();
}

// A monster's head at the start of a dark bar that holds the time.
UI_CustomDropDownView::RegenWatch UI_CustomDropDownView::addRegenBadge(Node* row, Node* nameLabel, int cityType,
                                                                       std::int64_t seconds) {
    Node* badge = makeNode();
    const Sprite* head = addScaledSprite(badge, "ui_NewTTR_HeadRight.png", 0.3f, kAnchorBottomLeft, {}, 1);
    // The bar begins at the middle of the head, so the two overlap and look like one piece.
    const Point barStart{widthOf(head) / 2, heightOf(head) / 2};
    Sprite* bar = addSprite(badge, "ui_Full_black_resource.png", kAnchorLeft, barStart);
    if (bar)
        bar->setScaleY(0.9f);
    UI_RemainTime* time =
        place(badge, UI_RemainTime::allocUI_RemainTime(seconds), kAnchorRight, {rightOf(bar) - 8, barStart.y});

    badge->setContentSize({rightOf(bar), heightOf(head)});
    badge->setScale(0.8f);
    // The name is anchored by its bottom edge in these rows, so its position is that edge. A badge
    // 30 high gets its centre 4 - 15 = -11 from there, just under the name.
    place(row, badge, kAnchorCentre, nameLabel->position() + Point(0, 4 - badge->contentHeight() / 2));
    return {cityType, time, badge, nameLabel};
}

void UI_CustomDropDownView::startRefreshTimeForRegen() {
    if (hasGameStatus(GameStatus::Visiting))
        return;
    // Stopping first lets this be called again at any time, such as after new times have arrived,
    // and leaves the ticker off if there is nothing to watch any more.
    stopRefreshTimeForRegen();
    if (watchesRegen())
        regenTicker_.start(
            this, 0.5f, [this] { refreshRemainTime(); }, Ticker::FirstTick::AfterInterval);
}

void UI_CustomDropDownView::refreshRemainTime() {
    if (!g_Country || hasGameStatus(GameStatus::Visiting))
        return;
    widgetListener().onRegenTick();

    bool alarm = false;
    // Due cities are collected and handled after the loop, so that every watch is updated and the
    // alarm is reported before the first request goes out.
    std::vector<int> due;
    for (const RegenWatch& watch : regenWatches_) {
        const OM_City* city = g_Country->getCityByCityType(watch.cityType);
        const auto seconds = secondsToRegen(city);
        if (!seconds)
            continue;
        if (watch.time)
            watch.time->setTime(*seconds);
        // A land that is not held can become due, but it never raises the alarm.
        if (city->isValid())
            alarm |= showRegenState(watch, *city, *seconds);
        if (*seconds <= 0)
            due.push_back(watch.cityType);
    }
    widgetListener().setRegenAlarm(alarm);

    // The server's answer starts the countdown again.
    if (!due.empty())
        stopRefreshTimeForRegen();
    // The ticker has to be stopped before these requests: a listener that restarts the countdown
    // from within a request would otherwise have it stopped again. Stopping also keeps the next
    // tick from asking for the same cities twice.
    for (int cityType : due)
        selectorTimeOverForRegen(cityType);
}

bool UI_CustomDropDownView::showRegenState(const RegenWatch& watch, const OM_City& city, std::int64_t remaining) const {
    const MonsterGrowth growth = monsterGrowthOf(city);
    const bool full = growth == MonsterGrowth::Full;
    // With a warning time of 60, 60 seconds left is imminent and 61 is not. A warning time of zero
    // or less turns the warning off.
    const bool imminent = regenWarningSeconds_ > 0 && remaining <= regenWarningSeconds_;
    const bool warns = imminent && growth == MonsterGrowth::Growing;
    // A watch without widgets still returns its warning. When the monsters are full, the badge
    // disappears and the name moves back to the middle of the row.
    if (watch.badge) {
        watch.badge->setVisible(!full);
        watch.nameLabel->setAnchor(full ? kAnchorCentre : kAnchorBottom);
        // An imminent time in a city that is not growing keeps the colour it had.
        if (warns || !imminent)
            watch.time->setColor(warns ? kRed : kWhite);
    }
    return warns;
}

void UI_CustomDropDownView::selectorTimeOverForRegen(int cityType) {
    if (!hasGameStatus(GameStatus::Visiting))
        widgetListener().requestCityNewRegen(cityType);
}
