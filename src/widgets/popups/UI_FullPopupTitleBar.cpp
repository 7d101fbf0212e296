/*
 * Lays out the title bar and keeps its timed parts up to date. Buttons are added from the right
 * edge inwards, with rightAlignX_ moving left as room is taken, and the left side starts at
 * leftAlignX_. An event title takes the place of the plain one until the event ends or it is
 * removed. Two separate tickers run here, one for the event's time left and one for the dungeon
 * speed-up, and each is stopped when its time is over.
 */
#include "widgets/popups/UI_FullPopupTitleBar.h"

#include "core/FontMetrics.h"
#include "core/GameTime.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/events/OM_EventDaily.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>

namespace {

constexpr float kBarHeight = 70;
constexpr float kMargin = 36;
constexpr float kTitleBottom = kBarHeight - 60;
constexpr float kCloseButtonRoom = 20;
constexpr std::string_view kEventDecoration = "event_deco.png";
constexpr std::string_view kSpeedupOn = "buff type_dungeonSPD_on";
constexpr std::string_view kSpeedupOff = "buff type_dungeonSPD_off";
constexpr LabelOptions kTimeLeftStyle{.size = 18, .colour = kYellow};

// An event with a window is judged by that alone. Without one, an all-day event is always on and
// any other lasts until its end time.
bool isStillOn(const OM_EventDaily& event) {
    if (event.window)
        return event.window->getRemainTime() > 0;
    return event.isAllDayEvent() || getRemainActiveEventTime(event.end) > 0;
}

std::string timeLeftText(int minutes) {
    // 135 minutes come out as 2h 15m.
    return formatText("%s: %dh %dm", getStringForIPhone("tRemain"), minutes / 60, minutes % 60);
}

const OM_EventDaily* activeEvent(std::optional<DailyEventType> type) {
    return g_Country && type ? g_Country->getActiveDailyEventWithType(*type) : nullptr;
}

std::int64_t speedupSecondsLeft() {
    // Having no city or no such buff counts as zero seconds, so callers need not tell these from a
    // buff that has run out.
    const OM_BuffOfCity* buff = currentCity() ? currentCity()->getBuffOfCity(BuffType::DungeonSpeedUp) : nullptr;
    return buff ? buff->getRemainTime() : 0;
}

} // namespace

UI_FullPopupTitleBar* UI_FullPopupTitleBar::allocUI_FullPopupTitleBar(std::string_view title, MenuHandler help,
                                                                      float width, bool showHelp) {
    return makeInit(&UI_FullPopupTitleBar::initUI_FullPopupTitleBar, title, std::move(help), width, showHelp);
}

void UI_FullPopupTitleBar::initUI_FullPopupTitleBar(std::string_view title, MenuHandler help, float width,
                                                    bool showHelp) {
    setContentSize({width, kBarHeight});
    leftAlignX_ = kMargin;
    rightAlignX_ = width - kMargin;
    // For a bar 600 wide, rightAlignX_ starts at 564, and the room for the close button takes it
    // to 564 - 26 = 538.
    addTitleBarContentWidth(kCloseButtonRoom);

    UI_Button* button = UI_Common::addButton(this, "ui_2Dpop_topBtn_help", std::move(help), kAnchorTopRight,
                                             nextButtonCorner(), {.tag = kNoTag, .normalAlwaysOn = true});
    button->setVisible(showHelp);
    // Remembers the column's edge before the help button takes its share. That share is taken even
    // when the button is hidden, so the buttons after it stand in the same place either way.
    rightAlignOriginX_ = rightAlignX_;
    addTitleBarContentWidth(button->contentWidth());
    setTitleBarText(title);
}

void UI_FullPopupTitleBar::setTitleBarText(std::string_view title) {
    removeChild(titleLabel_);
    titleLabel_ = title.empty()
                      ? nullptr
                      : UI_Common::addTitleLabel(this, title, kAnchorBottom, {contentWidth() / 2, kTitleBottom});
    // Stands in for half a label when there is no title: a line of 31 gives 15, and so a button
    // centre of 10 + 15 = 25. Parts already placed by buttonCenterY_ do not move when the title
    // changes.
    const int wholeHalfLine = g_nFontHeight_26 / 2; // the font's line is a whole number of pixels
    buttonCenterY_ = kTitleBottom + (titleLabel_ ? titleLabel_->contentHeight() / 2 : wholeHalfLine);
}

void UI_FullPopupTitleBar::setVisibleTitleTextNode(bool visible) {
    if (titleLabel_)
        titleLabel_->setVisible(visible);
}

Point UI_FullPopupTitleBar::getTitleLabelLeftCenterPosition() const {
    return titleLabel_ ? Point(leftOf(titleLabel_), titleLabel_->boundingBox().centre().y) : Point();
}

void UI_FullPopupTitleBar::addTitleBarContentWidth(float width) {
    // The 6 is the gap between neighbours, so a button 44 wide takes up 50.
    rightAlignX_ -= width + 6;
}

UI_Button* UI_FullPopupTitleBar::addRightColumnButton(std::string_view picture, MenuHandler handler) {
    UI_Button* button =
        UI_Common::addButtonForMainMenu(this, picture, std::move(handler), kAnchorTopRight, nextButtonCorner());
    // The room is taken only after the button is placed, so that it moves the next one and not
    // this one.
    addTitleBarContentWidth(widthOf(button));
    return button;
}

float UI_FullPopupTitleBar::getButtonTY() const {
    return kBarHeight - 16;
}

bool UI_FullPopupTitleBar::checkMenuArea(const Touch& touch) const {
    // Looks only at menus that are direct children of the bar, and at the items directly in them.
    for (const Node* child : children())
        if (const auto* menu = dynamic_cast<const ExMenu*>(child); menu && checkMenuAreaInMenu(*menu, touch))
            return true;
    return false;
}

bool UI_FullPopupTitleBar::checkMenuAreaInMenu(const ExMenu& menu, const Touch& touch) {
    return std::ranges::any_of(menu.children(),
                               [&](const Node* item) { return item->containsWorldPoint(touch.location); });
}

// --- The daily event ---

void UI_FullPopupTitleBar::addEventTitle(std::string_view text, DailyEventType type, const OM_EventDaily* event) {
    // The type is kept because the ticker looks the event up by it on each tick and does not hold
    // on to the event passed in.
    eventType_ = type;
    removeEventTitle();
    // With no event, or one that is over, the plain title stays, since removeEventTitle has just
    // brought it back.
    if (!event || !isStillOn(*event)) {
        widgetListener().refreshDailyEventBadge();
        return;
    }

    Node* title = place(this, makeNode(), kAnchorBottom, {contentWidth() / 2, 0});
    const float height = heightOf(addSprite(title, kEventDecoration, kAnchorBottomRight, {}));
    const Node* label = place(title, makeLabel(text, {.size = 22, .colour = kYellow}), kAnchorLeft, {0, height / 2});
    // Only the label counts towards the width, so the text itself is centred on the bar. The
    // decoration ends at x = 0 and hangs out to the left, and the time left follows 8 beyond the
    // label.
    title->setContentSize({widthOf(label), height});
    eventTitleNode_ = title;
    setVisibleTitleTextNode(false);

    addEventTimeLeft(*event, {widthOf(label) + 8, height / 2});
    startRefreshTimeForEventDaily();
}

void UI_FullPopupTitleBar::addEventTimeLeft(const OM_EventDaily& event, Point position) {
    // At most one of the two time fields gets set: the counting widget for an event with a window,
    // or the text in hours and minutes for one with a fixed end. An all-day event gets neither and
    // needs no ticker.
    if (event.window) {
        const Node* caption = place(eventTitleNode_, makeLabel(getStringForIPhoneWithColon("tRemain"), kTimeLeftStyle),
                                    kAnchorLeft, position);
        eventRemainTime_ = place(eventTitleNode_, UI_RemainTime::allocUI_RemainTime(event.window->getRemainTime()),
                                 kAnchorLeft, {rightOf(caption), position.y});
        eventRemainTime_->setColor(kYellow);
    } else if (!event.isAllDayEvent() && event.end > 0) {
        TextLabel* label = makeLabel(timeLeftText(getRemainActiveEventTime(event.end)), kTimeLeftStyle);
        eventRemainLabel_ = place(eventTitleNode_, label, kAnchorLeft, position);
    }
}

void UI_FullPopupTitleBar::addEventDecoOnly(Point anchor, Point position) {
    // No time field is set here, so no ticker starts, and the plain title stays visible beside the
    // decoration.
    removeEventTitle();
    eventTitleNode_ = place(this, makeNode(), anchor, position);
    addBackground(eventTitleNode_, kEventDecoration);
}

void UI_FullPopupTitleBar::removeEventTitle() {
    if (!eventTitleNode_)
        return;
    stopRefreshTimeForEventDaily();
    // Both fields are cleared because startRefreshTimeForEventDaily and the refresh go by which of
    // them is set; one left over from the last event would mislead them.
    eventRemainTime_.reset();
    eventRemainLabel_.reset();
    removeChild(std::exchange(eventTitleNode_, nullptr));
    setVisibleTitleTextNode(true);
}

void UI_FullPopupTitleBar::startRefreshTimeForEventDaily() {
    stopRefreshTimeForEventDaily();
    // The counting widget is refreshed twice a second; for the text, which shows only minutes,
    // once a second is enough. If the country has no active event of this type, the time shown
    // stands still.
    if (activeEvent(eventType_) && (eventRemainTime_ || eventRemainLabel_))
        eventTicker_.start(this, eventRemainTime_ ? 0.5f : 1.0f, [this] { refreshRemainTimeForDailyEvent(); });
}

void UI_FullPopupTitleBar::stopRefreshTimeForEventDaily() {
    eventTicker_.stop();
}

void UI_FullPopupTitleBar::refreshRemainTimeForDailyEvent() {
    if (!g_Country)
        return;
    const OM_EventDaily* event = activeEvent(eventType_);
    if (!event || !isStillOn(*event)) {
        // This also stops the ticker that is making the call, so the badge is refreshed once and
        // not on every tick.
        removeEventTitle();
        widgetListener().refreshDailyEventBadge();
    } else if (event->window && eventRemainTime_) {
        eventRemainTime_->setTime(event->window->getRemainTime());
    } else if (!event->window && eventRemainLabel_) {
        eventRemainLabel_->setText(timeLeftText(getRemainActiveEventTime(event->end)));
    }
}

// --- The dungeon buttons ---

void UI_FullPopupTitleBar::addDungeonEquipBonusButton() {
    // A setting below 1 leaves the button out. Unlike addRightColumnButton, this method does not
    // move rightAlignX_ on.
    if (setting(Setting::DungeonBonusButton) < 1)
        return;
    const UI_Button* button =
        UI_Common::addButton(this, "btn_onlineequip", {this, [] { widgetListener().onDungeonEquipBonus(); }},
                             kAnchorTopRight, nextButtonCorner(), {.tag = kNoTag});
    startFocusBlink(button->getMenuItemSprite()->normalImage());
}

void UI_FullPopupTitleBar::addDungeonSpeedupBuffButton() {
    speedupButton_ = UI_Common::addButton(this, kSpeedupOff, {this, &UI_FullPopupTitleBar::showUseSpeedupBuffItem},
                                          kAnchorTopLeft, {leftAlignX_, getButtonTY() + 4}, {.tag = kNoTag});
    speedupTimeNode_ =
        place(this, UI_Common::makeHorizonBox("black_resource_buildinigPop_normal_contents", 120, kMirrored),
              kAnchorLeft, {rightOf(speedupButton_), buttonCenterY_});
    speedupRemainTime_ = placeInside(speedupTimeNode_, UI_RemainTime::allocUI_RemainTime(0), kAnchorCentre);
    // Has to come last, since it uses the button and the time box and may start the ticker that
    // writes to the time widget. It also decides whether the box, made with a time of 0, is shown
    // at all.
    refreshDungeonSpeedupStatus();
}

void UI_FullPopupTitleBar::refreshDungeonSpeedupStatus() {
    // Bars without the speed-up button ignore the call, so it can be made on any title bar.
    if (!speedupButton_)
        return;
    const bool running = speedupSecondsLeft() > 0;
    speedupTimeNode_->setVisible(running);
    speedupButton_->replaceNormalImage(running ? kSpeedupOn : kSpeedupOff);
    if (running)
        registActionForDungeonSpeedupBuff();
    else
        speedupTicker_.stop();
}

void UI_FullPopupTitleBar::registActionForDungeonSpeedupBuff() {
    speedupTicker_.start(this, 0.5f, [this] { refreshRemainTimeForDungeonSpeedupBuff(); });
}

void UI_FullPopupTitleBar::refreshRemainTimeForDungeonSpeedupBuff() {
    const std::int64_t seconds = speedupSecondsLeft();
    speedupRemainTime_->setTime(seconds);
    // At zero the refresh hides the time box, puts back the picture for the inactive state and
    // stops this ticker.
    if (seconds <= 0)
        refreshDungeonSpeedupStatus();
}

void UI_FullPopupTitleBar::showUseSpeedupBuffItem() {
    widgetListener().onDungeonSpeedupBuff();
}
