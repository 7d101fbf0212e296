/*
 * Lays out three sort cells and a refresh button, and keeps the sort key and direction in members
 * that mirror two preference slots. A tap carries its cell's index as a tag; it changes the key or
 * the direction, stores the change, redraws the mark and arrows, and then asks for the list to be
 * reordered. The refresh button takes another path: it requests a new list and leaves the order
 * alone. The outer switch holds one filter and forwards each query to it.
 */
#include "screens/targets/UI_KingdomListSearch.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

using Filter = UI_KingdomListSearch_Filter;

constexpr float kMarkScale = 0.5f;
// Applied to the mark's unscaled width: a mark 80 wide is drawn 40 wide and gives cells of 140.
constexpr float kCellFactor = 1.75f;
constexpr float kArrowScale = 0.5f;
constexpr float kIconHeight = 26;
constexpr float kRefreshWidth = 166;
constexpr float kRefreshFont = 20;
constexpr float kSortDelay = 0.05f;
constexpr int kTrophyItem = 75;
constexpr Color3B kItemColour{214, 203, 198};
constexpr int kNoResourceFilter = 0;
constexpr const char* kIcons[] = {"icon_resources.png", "ui_ranking_trophy.png", "item icon_75.png"};

// A value outside the range becomes the least choice, not the nearest one: with 0 to 2, a stored 7
// gives 0. This keeps the sort key usable as an index into the arrows.
int storedChoice(Preference slot, int least, int most) {
    const int value = getPreferenceConfig(slot);
    return value < least || value > most ? least : value;
}

std::string itemName(int item) {
    switch (item) {
    case 0: return getStringForIPhone("tStringResources");
    case 1: return getStringForIPhone("tST_20141230_001");
    default: return baseTable().getItemText(kTrophyItem, TextCol::Name);
    }
}

} // namespace

Filter* UI_KingdomListSearch_Filter::allocUI_KingdomListSearch_Filter(Size size) {
    return makeInit(&UI_KingdomListSearch_Filter::initUI_KingdomListSearch_Filter, size);
}

void UI_KingdomListSearch_Filter::initUI_KingdomListSearch_Filter(Size size) {
    sortKey_ = storedChoice(Preference::KingdomSortKey, 0, kItems - 1);
    // Despite the slot's name, a stored 1 means ascending; selChangeForSortBy writes it the same
    // way.
    ascending_ = storedChoice(Preference::KingdomSortDescending, 0, 1) == 1;
    const float h = size.height;

    Sprite* mark = addScaledSprite(this, "btn_sort.png", kMarkScale, kAnchorCentre, {}, 0);
    selectionMark_ = mark;
    cellWidth_ = kCellFactor * (mark ? mark->contentSize().width : 120.0f);
    firstCentre_ = cellWidth_ / 2;
    // A local point on the bottom edge, where the second cell ends; it becomes a world point when
    // it is asked for.
    secondItemFocus_ = {2 * cellWidth_, 0};

    ExMenu* menu = ExMenu::menuWithPriority(TouchPriority::Default);
    const float fontSize = g_User && g_User->isShortLanguageType() ? 20 : 16;
    for (int i = 0; i < kItems; ++i) {
        const Point centre{firstCentre_ + static_cast<float>(i) * cellWidth_, h / 2};
        Node* item = makeNode();
        // Both arrows take the same spot, since resetSelectedSortByPosition shows at most one of
        // the six.
        Sprite* down = addScaledSprite(item, "ui_Full_inven_arrow_dec.png", kArrowScale, kAnchorLeft, {0, h / 2});
        Sprite* up = addScaledSprite(item, "ui_Full_inven_arrow_inc.png", kArrowScale, kAnchorLeft, {0, h / 2});
        arrows_[i] = down;
        arrows_[kItems + i] = up;
        float x = (down ? down->contentSize().width * kArrowScale : 0) + 4;
        // Scales the icon to 26 high whatever its picture: one 52 high gets 0.5. The lower bound
        // of 1 prevents a division by zero.
        if (Sprite* icon = addSprite(item, kIcons[i], kAnchorLeft, {x, h / 2}))
            icon->setScale(kIconHeight / std::max(1.0f, icon->contentSize().height));
        x += kIconHeight + (i == 0 ? 12 : 4);
        ExLabelTTF* name =
            UI_Common::addLabel(item, itemName(i), kAnchorLeft, {x, h / 2}, {.size = fontSize, .colour = kItemColour});
        // The size must cover the finished content, or anchoring by the centre would not centre
        // arrow, icon and name in the cell.
        item->setContentSize({x + widthOf(name), h});
        place(this, item, kAnchorCentre, centre, 1);

        ExMenuItem* tap = ExMenuItem::itemWithTarget({this, &Filter::selChangeForSortBy});
        tap->setContentSize({cellWidth_, h});
        // The tag is the sort key that selChangeForSortBy reads back, so it must stay within 0 to
        // kItems - 1.
        tap->setTag(i);
        place(menu, tap, kAnchorCentre, centre);
    }
    place(this, menu, kAnchorBottomLeft, {}, 2);

    refreshButton_ = UI_Common::addNewButton(this, "tButtonTextRefresh", ButtonLook::Small, kRefreshWidth,
                                             {this, &Filter::selectorRefreshList}, kAnchorLeft,
                                             {3 * cellWidth_ + 4, h / 2}, {.fontSize = kRefreshFont});
    setContentSize({3 * cellWidth_ + 4 + widthOf(refreshButton_.get()), h});
    // Comes last because it needs the cell metrics, the arrows and the content height; until then
    // the mark sits at the origin and the arrows are not yet sorted out.
    resetSelectedSortByPosition();
}

void UI_KingdomListSearch_Filter::resetSelectedSortByPosition() {
    callIf(selectionMark_, &Node::setPosition,
           Point{firstCentre_ + static_cast<float>(sortKey_) * cellWidth_, contentSize().height / 2});
    for (const Weak<Sprite>& arrow : arrows_)
        callIf(arrow, &Node::setVisible, false);
    // Down arrows fill indexes 0 to 2 and up arrows 3 to 5: key 2 shows arrow 2 when descending
    // and arrow 5 when ascending.
    callIf(arrows_[kItems * (ascending_ ? 1 : 0) + sortKey_], &Node::setVisible, true);
}

void UI_KingdomListSearch_Filter::selChangeForSortBy(Node* sender) {
    if (!sender)
        return;
    const int tag = sender->tag();
    // A second tap on the current item flips the direction; a tap on another item changes the key
    // and keeps the direction. Only the slot that changed is written.
    if (tag == sortKey_) {
        ascending_ = !ascending_;
        setPreferenceConfig(Preference::KingdomSortDescending, ascending_ ? 1 : 0);
    } else {
        sortKey_ = tag;
        setPreferenceConfig(Preference::KingdomSortKey, sortKey_);
    }
    resetSelectedSortByPosition();
    showSpinner();
    refreshKingdomListOrderAfter(kSortDelay);
}

void UI_KingdomListSearch_Filter::selectorRefreshList() {
    // The filter slot is set before the request goes out; the sort slots are not touched.
    setPreferenceConfig(Preference::KingdomFilter, kNoResourceFilter);
    ::requestKingdomListForBattle(MsgFlags::Busy);
}

// Gives the middle of the button's bottom edge in world coordinates, or the origin when the button
// is gone.
Point UI_KingdomListSearch_Filter::getFocusBattlePvpRefreshButtonPosition() const {
    const UI_Button* button = refreshButton_.get();
    return button ? button->toWorld({button->contentSize().width / 2, 0}) : Point{};
}

Size UI_KingdomListSearch_Filter::getFocusBattlePvpRefreshButtonSize() const {
    const UI_Button* button = refreshButton_.get();
    return button ? button->contentSize() : Size{};
}

Point UI_KingdomListSearch_Filter::getFocusBattlePvpFilter2Position() const {
    return toWorld(secondItemFocus_);
}

// --- The switch ---

UI_KingdomListSearchSwitch* UI_KingdomListSearchSwitch::allocUI_KingdomListSearchSwitch(Size headerSize) {
    auto* sortSwitch = make<UI_KingdomListSearchSwitch>();
    sortSwitch->setContentSize(headerSize);
    // The filter is 8 narrower than the header and centred, which leaves 4 on each side.
    Filter* filter = Filter::allocUI_KingdomListSearch_Filter({headerSize.width - 8, headerSize.height});
    sortSwitch->filter_ = place(sortSwitch, filter, kAnchorCentre, headerSize.centre());
    return sortSwitch;
}

// The filter is held weakly, so this query and the ones below go through callIf instead of using
// the pointer directly.
int UI_KingdomListSearchSwitch::getSortByMode() const {
    return callIf(filter_, &Filter::getSortByMode);
}

bool UI_KingdomListSearchSwitch::isAscending() const {
    return callIf(filter_, &Filter::isAscending);
}

Point UI_KingdomListSearchSwitch::getFocusBattlePvpRefreshButtonPosition() const {
    return callIf(filter_, &Filter::getFocusBattlePvpRefreshButtonPosition);
}

Size UI_KingdomListSearchSwitch::getFocusBattlePvpRefreshButtonSize() const {
    return callIf(filter_, &Filter::getFocusBattlePvpRefreshButtonSize);
}

Point UI_KingdomListSearchSwitch::getFocusBattlePvpFilter2Position() const {
    return callIf(filter_, &Filter::getFocusBattlePvpFilter2Position);
}
