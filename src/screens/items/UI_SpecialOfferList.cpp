/*
 * Builds the popup that lists the running special offers and the popup that shows one of them, on
 * a frame they share. A screen first calls initFrame(), then fills a RowStack and hands it to
 * setupListPosition(), which puts it in a clipped scroll list. registAction() then repeats the
 * screen's refreshRemainTime() twice a second. When time runs out, finished_ is set, the offers in
 * g_User are set up again, and the number left decides whether the list is shown or the popup
 * closes.
 */
#include "screens/items/UI_SpecialOfferList.h"

#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/items/ItemDoor.h"
#include "screens/items/UI_ItemUnit_SpecialOffer.h"
#include "screens/items/UI_SpecialOfferNode.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr Color4B kDim{0, 0, 0, 175};
constexpr float kFrameHeight = 488;
constexpr float kTitleWidth = 466;
constexpr float kTitleLeft = 80;
constexpr float kTitleTextLeft = 40;
constexpr float kListTopRoom = 66;
constexpr float kListBottom = 8;
constexpr float kRowGap = 4;
constexpr float kRowInset = 16;
constexpr float kMargin = 8;
constexpr float kTextLeft = 150;
constexpr float kMerchantDepth = 52; // how far the merchant reaches into the frame
constexpr float kBelowTitle = 44;
constexpr float kTimeBarWidth = 340;
constexpr float kTimeScale = 1.1f;
// Seconds between two refreshes of the countdown.
constexpr double kTick = 0.5;
constexpr float kSpinnerDelay = 0.1f;
// The tag lets registAction() and the refreshes stop the countdown by itself, leaving the node's
// other actions alone.
constexpr int kTimerTag = 1000;
constexpr int kFirstItemColumn = SpecialOfferCol::Item1;
// An offer has five item slots in neighbouring columns, and the loops below include this last one.
constexpr int kLastItemColumn = SpecialOfferCol::Item1 + 4;
constexpr int kEmptySlot = -1;
constexpr Color3B kNameColour{255, 255, 120};
constexpr Color3B kRunningOut{255, 94, 94};

// Without a user there are no offers, so the screens take the same way out as when the last offer
// has ended.
int offerCount() {
    return g_User ? g_User->getSpecialOfferTargetCount() : 0;
}

// The index is a place in the user's list of targets, while the tables are read by the quest ID
// found there; -1 means there is none.
int questOfTarget(int index) {
    return g_User ? g_User->getSpecialOfferTargetQuestID(index) : -1;
}

} // namespace

// --- The frame ---

void UI_SpecialOfferFrame::initFrame() {
    // The node covers the whole window, and the frame is centred in it as a child.
    initModal(kDim, TouchPriority::Dialog);
    const Size window = windowSize();
    setContentSize(window);

    Node* frame = UI_Common::makeVerticalBox("ui_specialoffer", kFrameHeight);
    frame_ = place(this, frame, kAnchorCentre, window.centre());
    Node* title = UI_Common::makeHorizonBox("ui_varyPop_title", kTitleWidth);
    UI_Common::addLabel(title, getStringForIPhone("tTitleText_SpecialOffer"), kAnchorLeft,
                        {kTitleTextLeft, heightOf(title) / 2}, {.size = 22});
    place(frame, title, kAnchorTopLeft, {kTitleLeft, heightOf(frame) + 16}, 1);
    // The merchant stands beside the title, over the frame's corner.
    merchant_ =
        addSprite(frame, "char_merchant.png", kAnchorBottomLeft, {kMargin, heightOf(frame) - kMerchantDepth}, 2);
    // hidePopup() is virtual, so the button on the shared frame closes whichever screen was built
    // on it.
    UI_Common::addButton(frame, "ui_varyPop_closeBtn", {this, &UI_SpecialOfferFrame::hidePopup}, kAnchorTopRight,
                         {widthOf(frame) + 24, heightOf(frame) + 24}, {.priority = TouchPriority::Dialog});
    runAfter(kSpinnerDelay, {this, &UI_SpecialOfferFrame::hideSpinner});
}

// The leading colons pick the free function; without them the method would call itself without
// end.
void UI_SpecialOfferFrame::hideSpinner() {
    ::hideSpinner();
}

// list_ stays empty until setupListPosition() has run, and for good on a page whose offer was
// already gone when it was built.
void UI_SpecialOfferFrame::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// The list shows the rows from the top of its area, a little inside it.
void UI_SpecialOfferFrame::setupListPosition(Node* rows, Rect area, int priority) {
    // An earlier list is taken off first, so that a second call replaces it instead of laying
    // another on top.
    if (list_)
        list_->removeFromParent();
    // Ten points are cut off at both ends: an area from 8 with a height of 422 becomes a list from
    // 18 with a height of 402.
    list_ =
        ExClippingScrollLayer::addList(frame(), rows, {area.x, area.y + 10, area.width, area.height - 20}, priority);
    list_->setZOrder(1);
}

// Starts the countdown, or starts it afresh: the old timer is stopped by its tag, so two never run
// side by side. The callback stands before the delay in the sequence, so the first refresh does
// not wait half a second.
void UI_SpecialOfferFrame::registAction(NodeCallback refresh) {
    finished_ = false;
    stopActionByTag(kTimerTag);
    runAction(repeatForever(sequence(call(std::move(refresh)), delay(static_cast<float>(kTick)))), kTimerTag);
}

// --- The list ---

UI_SpecialOfferList* UI_SpecialOfferList::allocUI_SpecialOfferList() {
    return makeInit(&UI_SpecialOfferList::initUI_SpecialOfferList);
}

// The order matters: setupPage() measures the frame that initFrame() makes, and the refresh walks
// the list that setupPage() fills.
void UI_SpecialOfferList::initUI_SpecialOfferList() {
    initFrame();
    setupPage();
    registAction({this, &UI_SpecialOfferList::refreshRemainTime});
}

// An offer is shown by its first item; an offer without items, or without its row, is left out.
void UI_SpecialOfferList::setupPage() {
    Node* box = frame();
    const float width = widthOf(box);
    RowStack* rows = RowStack::create(width, kRowGap);
    rowCount_ = 0;
    for (int index = 0; index < offerCount(); ++index) {
        const Row offer = baseTable().getBaseSpecialOffer(questOfTarget(index));
        if (!offer)
            continue;
        // The first filled slot decides, and the loop ends there even if that item has no row in
        // the tables. With slots -1, 30, 31 the row shows item 30; if 30 is unknown, the offer
        // gets no row and 31 is not tried.
        for (int column = kFirstItemColumn; column <= kLastItemColumn; ++column) {
            const int item = offer.getInt(column);
            if (item == kEmptySlot)
                continue;
            if (baseTable().getBaseItemInfo(item)) {
                // The row is given the offer's index, not its quest ID.
                rows->addCentred(UI_ItemUnit_SpecialOfferList::allocUI_ItemUnit(item, index, width - kRowInset));
                // Counts rows really added, which can be fewer than offerCount().
                ++rowCount_;
            }
            break;
        }
    }
    setupListPosition(rows, {0, kListBottom, width, heightOf(box) - kListTopRoom}, TouchPriority::Dialog - 1);
}

// When an offer runs out, the list is made again without it, or closes after the last.
void UI_SpecialOfferList::refreshRemainTime() {
    if (finished_ || !list_)
        return;
    bool over = false;
    // There is no break after a row that has run out, because refreshRemainTime() also updates the
    // time a row shows.
    for (Node* node : list_->descendants())
        if (auto* row = dynamic_cast<UI_ItemUnit_SpecialOfferList*>(node); row && row->refreshRemainTime() <= 0)
            over = true;
    if (!over)
        return;
    // Set before the screen changes, so that a further tick returns at the top and the offers are
    // not set up twice.
    finished_ = true;
    stopActionByTag(kTimerTag);
    callIf(g_User, &OM_User::initSpecialOfferTarget);
    // The count is read after initSpecialOfferTarget(), so it speaks of the offers that remain.
    if (offerCount() < 1)
        hidePopup();
    else
        showSpecialOfferList();
}

void UI_SpecialOfferList::hidePopup() {
    hideSpecialOfferList();
}

// --- One offer ---

UI_SpecialOfferNode* UI_SpecialOfferNode::allocUI_SpecialOfferNode(int index) {
    return makeInit(&UI_SpecialOfferNode::initUI_SpecialOfferNode, index);
}

// Lays the page out from both ends: name and story downwards from the title, time bar and tail
// text upwards from the bottom. The items get the height left between them, so they come last.
void UI_SpecialOfferNode::initUI_SpecialOfferNode(int index) {
    initFrame();
    offerIndex_ = index;
    questId_ = questOfTarget(index);
    // The offer may have ended, or its tables been replaced, since the page was asked for.
    const Row offer = baseTable().getBaseSpecialOffer(questId_);
    if (!offer) {
        // The way out is put off with runAfter() because the page is still being made and has not
        // reached its caller. registAction() is not called on this path, so finished_ stays true
        // and no countdown starts.
        finished_ = true;
        runAfter(0, {this, &UI_SpecialOfferNode::selectorTimeOver});
        return;
    }
    Node* box = frame();
    const float width = widthOf(box);
    const float textWidth = width - kTextLeft - kMargin * 3;

    // Under the title, beside the merchant: the offer's name over its story.
    float top = heightOf(box) - kBelowTitle;
    Node* name = UI_Common::addLabel(box, baseTable().getTextSpecialOffer(questId_, TextCol::Name), kAnchorTopLeft,
                                     {kTextLeft, top}, {.size = 26, .colour = kNameColour, .width = textWidth});
    top = bottomOf(name) - kMargin / 2;
    Node* story = UI_Common::addLabel(box, baseTable().getTextSpecialOffer(questId_, TextCol::Description),
                                      kAnchorTopLeft, {kTextLeft, top}, {.size = 16, .width = textWidth});
    // The story keeps at least 60 points, however short it is. With top at 400, a story ending at
    // 370 gives 340 - 8 = 332, and one ending at 300 gives 292.
    top = std::min(bottomOf(story), top - 3 * 20.0f) - kMargin;

    // With a single offer the list would hold nothing but this one, so there is no way back to it.
    if (offerCount() >= 2)
        UI_Common::addButton(box, "ui_btn_specialoffer_back", MenuHandler::untargeted([] { showSpecialOfferList(); }),
                             kAnchorTopRight, {width - kMargin * 2, heightOf(box) - kBelowTitle},
                             {.priority = TouchPriority::Dialog});

    // At the bottom, the time the offer still runs.
    Node* bar = UI_Common::makeHorizonBox("bar_specialoffertextbar", kTimeBarWidth, kMirrored);
    UI_Common::addLabel(bar, getStringForIPhone("tRemainTime_SpecialOffer"), kAnchorLeft,
                        {kMargin * 2, heightOf(bar) / 2}, {.size = 16});
    auto* time = UI_RemainTime_HHMMSS::allocUI_RemainTime(g_User ? g_User->getSpecialOfferRemainTime(offerIndex_) : 0);
    time->setScale(kTimeScale);
    remainTime_ = placeInside(bar, time, kAnchorRight, {-kMargin, 0}, 1);
    place(box, bar, kAnchorBottom, {width / 2, kListBottom + kMargin}, 1);
    // Called after remainTime_ is set, since the refresh writes the time into that widget.
    registAction({this, &UI_SpecialOfferNode::refreshRemainTime});

    // The tail text lines up with the item rows above it, clear of the frame's inner edge.
    const float listWidth = width - 4 * kMargin;
    Node* tail = UI_Common::addLabel(box, getStringForIPhone("tTailText_SpecialOffer"), kAnchorBottom,
                                     {width / 2, topOf(bar) + kMargin}, {.size = 18, .width = listWidth - kRowInset});

    // Between the story and the tail text, the offer's items in slot order, across the whole frame: the merchant
    // stands above them.
    RowStack* rows = RowStack::create(listWidth, kRowGap);
    // Unlike the list, the page shows all filled slots whose item is in the tables, and an unknown
    // item does not end the loop.
    for (int column = kFirstItemColumn; column <= kLastItemColumn; ++column)
        if (const int item = offer.getInt(column); item != kEmptySlot && baseTable().getBaseItemInfo(item))
            rows->addCentred(UI_ItemUnit_SpecialOffer::allocUI_ItemUnit(item, listWidth - kRowInset));
    const float bottom = topOf(tail) + kMargin;
    setupListPosition(rows, {2 * kMargin, bottom, listWidth, std::max(top - bottom, 0.0f)}, TouchPriority::Alert);
}

// Red once the offer nears its end; when it ends, the page gives way to the list or closes.
void UI_SpecialOfferNode::refreshRemainTime() {
    if (finished_ || !g_Country)
        return;
    // Starts at zero, so an index that no longer leads to an offer counts as ended. offerCount()
    // is 0 without a user, so g_User is set wherever the time is read.
    std::int64_t remaining = 0;
    if (offerCount() > 0 && questOfTarget(offerIndex_) != -1)
        remaining = g_User->getSpecialOfferRemainTime(offerIndex_);
    if (remaining > 0) {
        // A setting of zero or less turns the colouring off. With a warning of 600, a remaining
        // 601 is white and 600 is already red.
        if (const int warning = setting(Setting::SpecialOfferWarning); warning > 0)
            callIf(remainTime_, &Node::setColor, remaining > warning ? kWhite : kRunningOut);
        callIf(remainTime_, &UI_RemainTime_HHMMSS::setTime, remaining);
        return;
    }
    finished_ = true;
    // Shows zero before leaving, so that the last positive time does not stay on the page.
    callIf(remainTime_, &UI_RemainTime_HHMMSS::setTime, std::int64_t{0});
    stopActionByTag(kTimerTag);
    selectorTimeOver();
}

// Reached from the countdown, and straight after building when the offer was already gone.
void UI_SpecialOfferNode::selectorTimeOver() {
    callIf(g_User, &OM_User::initSpecialOfferTarget);
    if (offerCount() < 1)
        hidePopup();
    else
        showSpecialOfferList();
}

void UI_SpecialOfferNode::hidePopup() {
    hideSpecialOfferNode();
}
