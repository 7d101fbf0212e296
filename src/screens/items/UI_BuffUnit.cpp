/*
 * Lays out one row of a buff list, either for a city, with its clock, items and button, or for an
 * alliance, with icon and texts alone. Both forms start with addIconAndTexts(), which also fixes
 * the row's size. The city form then works out whether the buff runs, rests or can be started, and
 * sets the button to match; the item strip is hung from that button and so comes after it. A tap
 * on the button goes through checkBuffApplyOK() to the screen where an item is used.
 */
#include "screens/items/UI_BuffUnit.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/items/ItemDoor.h"
#include "screens/shared/costs/UI_RemainGauge.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

// The battle boosts: the same four effects in each of three strengths.
constexpr int kFirstBoost = static_cast<int>(BuffType::Attack1);
constexpr int kLastBoost = static_cast<int>(BuffType::Speed3);
// Also the distance between two strengths of one effect, as the types are numbered strength by
// strength.
constexpr int kBoostEffects = 4;

bool isBoost(int buffType) {
    return buffType >= kFirstBoost && buffType <= kLastBoost;
}

constexpr float kMargin = 8;
constexpr float kIconGap = 20;
constexpr float kButtonWidth = 146;
constexpr float kCellWidth = 120;
constexpr float kCellHeight = 30;
constexpr float kCellGap = 16;
constexpr float kCountBoxWidth = 90;
constexpr float kItemIconScale = 0.78f;
constexpr Color3B kNameColour{255, 232, 104};
constexpr Color3B kTooFew{166, 166, 166};

// Null when there is no city, when the city has no such buff, or when its time is up, so a caller
// needs one check for all three.
const OM_BuffOfCity* runningBuff(int buffType) {
    const OM_City* city = currentCity();
    const OM_BuffOfCity* buff = city ? city->getBuffOfCity(buffType) : nullptr;
    return buff && buff->getRemainTime() > 0 ? buff : nullptr;
}

} // namespace

// For a running boost of 20 the text is the name followed directly by "20%"; the format puts no
// space between them.
std::string UI_BuffUnit::getBuffName(int buffType) {
    const std::string name = baseTable().getBuffTypeText(buffType, TextCol::Name);
    const OM_BuffOfCity* buff =
        isBoost(buffType) && isOn(Setting::BuffNamesWithValue) ? runningBuff(buffType) : nullptr;
    return buff ? formatText("%s%d%%", name, buff->value) : name;
}

// Shows the alert itself when it answers false, so the caller has nothing more to tell the player,
// and a call made only to ask would still bring up the alert.
bool UI_BuffUnit::checkBuffApplyOK(int buffType) {
    if (!isBoost(buffType))
        return true;
    // With an offset of 6 from kFirstBoost, 6 % 4 is 2, so the loop visits the offsets 2, 6 and
    // 10: the same effect in its three strengths.
    const int weakest = kFirstBoost + (buffType - kFirstBoost) % kBoostEffects;
    for (int other = weakest; other <= kLastBoost; other += kBoostEffects) {
        // The type asked about is passed over, so a running boost doesn't stand in the way of
        // itself.
        if (other == buffType || !runningBuff(other))
            continue;
        showAlert(getStringForIPhone_DBFirst("tErrorMsg_SameTypeBuffExist"));
        return false;
    }
    return true;
}

// --- Rows ---

UI_BuffUnit* UI_BuffUnit::allocUI_BuffUnit(bool lowest, Row buffType, OM_BuffOfCity* buff) {
    return makeInit(&UI_BuffUnit::initUI_BuffUnit, lowest, buffType, buff);
}

UI_BuffUnit* UI_BuffUnit::allocUI_BuffUnitForAllianceBuff(bool lowest, Row buffType, bool grey) {
    return makeInit(&UI_BuffUnit::initUI_BuffUnitForAllianceBuff, lowest, buffType, grey);
}

Node* UI_BuffUnit::addIconAndTexts(bool lowest, int buffType, bool grey, const std::string& name,
                                   OM_BuffOfCity* running) {
    // The divider sizes the row by itself, so it comes first.
    Point bottom{0, 0};
    if (!lowest)
        UI_Common::addReportSimpleLine(this, bottom, kWidth);
    Node* icon = UI_EquipmentIcon::allocUI_BuffIcon(buffType, grey);
    // Leaves the button's column free, in alliance rows too. An icon 100 wide leaves 886 - 120 - 8
    // - 146 - 20 = 592 for the text.
    const float textWidth = kWidth - (widthOf(icon) + kIconGap) - kMargin - kButtonWidth - kIconGap;

    // Filled from the bottom up, with y as the next free height: what is added first stands
    // lowest, and the name ends on top.
    Node* column = makeNode();
    float y = 0;
    if (running) {
        const OM_RemainTimeInfo time = running->time;
        y += heightOf(place(
                 column,
                 UI_RemainGauge::allocUI_RemainGauge(&time, GaugeStyle::Shrinks, {this, &UI_BuffUnit::selectorFinish}),
                 kAnchorBottomLeft, {0, y})) +
             kMargin;
    }
    const std::string desc = baseTable().getBuffTypeText(buffType, TextCol::Description);
    y += heightOf(UI_Common::addLabel(column, desc, kAnchorBottomLeft, {0, y}, {.size = 20, .width = textWidth})) +
         kMargin;
    y += heightOf(UI_Common::addLabel(column, name, kAnchorBottomLeft, {0, y}, {.size = 22, .colour = kNameColour}));
    column->setContentSize({textWidth, y});

    // The icon counts with a margin above and below, so a text of 90 beside an icon of 80 gives
    // 96.
    const float height = std::max(y, heightOf(icon) + 2 * kMargin);
    const float top = bottom.y + kMargin + height;
    setContentSize({kWidth, top + kMargin});
    place(this, icon, kAnchorTopLeft, {kMargin, top});
    place(this, column, kAnchorTopLeft, {kMargin + widthOf(icon) + kIconGap, top});
    return icon;
}

void UI_BuffUnit::initUI_BuffUnit(bool lowest, Row buffType, OM_BuffOfCity* buff) {
    buffType_ = buffType.getInt(BuffCol::Type);
    const bool extendable = buffType.getInt(BuffCol::Extendable) != 0;
    // A buff object whose time is up counts as not running, so a non-null pointer alone isn't
    // enough.
    const bool runs = buff && buff->getRemainTime() > 0;
    Node* icon = addIconAndTexts(lowest, buffType_, !runs, getBuffName(buffType_), runs ? buff : nullptr);

    // Only a buff that can't be extended has to rest. These fields are filled in before
    // coolTimeRemain() is asked below.
    if (!extendable) {
        coolTimeBuff_ = buff;
        coolTimeHours_ = setting(Setting::BuffCoolTimeHours);
    }
    // False in one case only, a running buff that can't be extended. An idle buff and a running
    // extendable one may both be enabled.
    enableAtTimeOver_ = !runs || extendable;
    const std::int64_t coolTime = coolTimeRemain();

    const Point iconCentre{leftOf(icon) + widthOf(icon) / 2, bottomOf(icon) + heightOf(icon) / 2};
    // The tag carries the buff type to selectorApply(). The button sits a little below the icon's
    // centre, and the item strip goes above it.
    button_ = UI_Common::addNewButton(this, runs && extendable ? "tButtonTextExtend" : "tButtonTextBuffApply",
                                      ButtonLook::Large, kButtonWidth, {this, &UI_BuffUnit::selectorApply},
                                      kAnchorRight, {kWidth - kIconGap, iconCentre.y - kIconGap}, {.tag = buffType_});
    addItemStrip(icon);

    // While such a buff runs, the gauge already shows its time, so the button is just disabled.
    // During the rest that follows, a clock under the button counts down to selectorTimeOver().
    if (!enableAtTimeOver_) {
        button_->setEnabled(false);
    } else if (coolTime > 0) {
        button_->setEnabled(false);
        coolTimeLabel_ = place(this, UI_RemainTime::allocUI_RemainTimeForCompetition(coolTime, kWhite, kWhite, 1, 1),
                               kAnchorTop, {leftOf(button_) + widthOf(button_) / 2, bottomOf(button_)});
        refreshRemainCoolTime();
    }
}

// The items that grant the buff, each with the count owned; a tap on one tells what it does.
void UI_BuffUnit::addItemStrip(Node* icon) {
    const RowList items = baseTable().getBaseItemAryWithBuffType(buffType_);
    if (items.empty())
        return;
    Node* strip = makeNode();
    float x = widthOf(UI_Common::addLabel(strip, getStringForIPhone_DBFirst("tST_Owned"), kAnchorLeft,
                                          {0, kCellHeight / 2}, {.size = 16})) +
              kMargin;
    bool usable = false;
    for (Row item : items) {
        if (!item)
            continue;
        const int itemId = item.getInt(ItemCol::Id);
        const int owned = g_Country ? g_Country->getItemCount(itemId) : 0;
        // The limit of 1 covers a table row that gives 0 per use; otherwise owning none would
        // count as enough.
        const bool enough = owned >= std::max(item.getInt(ItemCol::CountPerUse), 1);
        usable = usable || enough;

        Node* cell = makeNode({kCellWidth, kCellHeight});
        Sprite* itemIcon =
            UI_EquipmentCommon::addItemIcon(cell, itemId, kAnchorLeft, {0, kCellHeight / 2}, kItemIconScale);
        // Replaces the scale given above so that the icon is exactly as tall as the cell: one 60
        // tall gets 0.5. The height is checked first because it is the divisor.
        if (itemIcon && itemIcon->contentHeight() > 0)
            itemIcon->setScale(kCellHeight / itemIcon->contentHeight());
        // The icon takes a square of 30 at the left, and the box of 90 fills the rest of the 120
        // wide cell.
        Node* box = place(cell, UI_Common::makeHorizonBox("black_resource_result_smallsize", kCountBoxWidth),
                          kAnchorLeft, {kCellHeight, kCellHeight / 2});
        AtlasLabel* count = UI_Common::addNumberWithString(cell, formatText("%d", owned), kAnchorCentre,
                                                           {leftOf(box) + widthOf(box) / 2, kCellHeight / 2});
        count->setScale(0.9f);
        if (!enough) {
            callIf(itemIcon, &Node::setColor, kTooFew);
            count->setColor(kTooFew);
        }
        place(strip, cell, kAnchorLeft, {x, kCellHeight / 2});
        UI_Common::addHelpButtonOnNode(cell, withScene(showHelpForItemWithItemTag),
                                       {.tag = itemId, .priority = TouchPriority::Default});
        x += kCellWidth + kCellGap;
    }
    // x already includes the gap after the last cell, which must not count in the width, as the
    // strip is aligned by its right edge.
    strip->setContentSize({x - kCellGap, kCellHeight});
    place(this, strip, kAnchorBottomRight, {rightOf(button_), topOf(button_) + kMargin});

    // One item owned in sufficient number is enough to light up the icon.
    if (usable)
        placeInside(icon, Sprite::fromFrame("ui_notice_buffList_light.png"), kAnchorCentre, {}, 1);
}

void UI_BuffUnit::initUI_BuffUnitForAllianceBuff(bool lowest, Row buffType, bool grey) {
    const int type = buffType.getInt(BuffCol::Type);
    // Takes the plain name from the table, as getBuffName() could add the strength of a boost
    // running in the current city.
    addIconAndTexts(lowest, type, grey, baseTable().getBuffTypeText(type, TextCol::Name), nullptr);
}

// --- Buttons and clocks ---

void UI_BuffUnit::selectorApply(Node* sender) {
    const int buffType = tagOf(sender);
    if (checkBuffApplyOK(buffType))
        showUseItem(getBuffName(buffType), baseTable().getBaseItemAryWithBuffType(buffType), UseItemType::Buff);
}

// The list is drawn again, so that the buff that ended shows the rest it must take before it starts again.
void UI_BuffUnit::selectorFinish() {
    refreshBuffListSoon();
    refreshBuffIconOfTheMainUI();
}

void UI_BuffUnit::selectorTimeOver() {
    // The button is looked at first because an alliance row has none.
    if (button_)
        button_->setEnabled(enableAtTimeOver_);
    callIf(coolTimeLabel_, &Node::setVisible, false);
}
