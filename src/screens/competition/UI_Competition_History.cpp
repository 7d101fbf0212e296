// The competition popup's second layout: the bonuses that the dungeons gave the country's equipment, newest on top.
#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/OM_Country.h"
#include "model/lands/OM_DungeonEquipBonus.h"
#include "scene/CallIf.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/competition/UI_Competition.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <vector>

namespace {

// Height that the box leaves to the window. The box hangs 30 below the window's top, so the other
// 210 stay free beneath it: in a window 960 high it spans 210 to 930.
constexpr float kWindowRoom = 240;
constexpr float kTopRoom = 30;
constexpr float kMargin = 8;
constexpr float kRowHeight = 50;
constexpr float kRowLeft = 24;
constexpr float kIconHeight = 42;
constexpr float kAfterEquipment = 50;
constexpr float kStatGap = 50;
constexpr float kCloseScale = 0.85f;
constexpr int kBoxPriority = -133;
// Values of a bonus type's Stat column that statName can turn into text.
constexpr int kAttack = 7;
constexpr int kDefense = 8;
constexpr int kSpeed = 9;
constexpr Color3B kTitleColour{255, 255, 0};

// The scale comes from the sprite's own height: one 84 high that should be 42 high gets 0.5. Null
// is handed back as null, and a sprite without height keeps its scale, which avoids a division by
// zero.
Sprite* scaledTo(Sprite* sprite, float height) {
    if (sprite && sprite->contentHeight() > 0)
        sprite->setScale(height / sprite->contentHeight());
    return sprite;
}

// An unknown stat gives an empty string, which the row loop answers with a fixed gap instead of a
// label.
std::string statName(int stat) {
    switch (stat) {
    case kAttack: return "ATK";
    case kDefense: return "DEF";
    case kSpeed: return "SPD";
    default: return {};
    }
}

} // namespace

UI_Competition* UI_Competition::allocUI_DungeonEquipBonusHistory() {
    return makeInit(&UI_Competition::initUI_DungeonEquipBonusHistory);
}

// Lays the box out from the top down; the height left under the description goes to the list.
void UI_Competition::initUI_DungeonEquipBonusHistory() {
    bonusHistory_ = true;
    initModal(kTransparent, TouchPriority::Dialog);
    const Size window = windowSize();
    setContentSize(window);

    Node* box = UI_Common::makeVerticalBox("ui_NewHelpPopup_L", window.height - kWindowRoom);
    frame_ = place(this, box, kAnchorTopLeft, {0, window.height - kTopRoom});
    const float width = widthOf(box);
    // Touches on the box stay in it; those outside it reach the layer, which closes.
    UI_Common::addTapArea(box, {this, &UI_Competition::selectorDoNothing}, {.priority = TouchPriority::Alert});

    Node* title = UI_Common::addLabel(box, getStringForIPhone("tST_20141125_001"), kAnchorTop,
                                      {width / 2, heightOf(box) - kMargin}, {.size = 22, .colour = kTitleColour});
    UI_Button* close =
        UI_Common::addButton(box, "ui_varyPop_closeBtn", {this, &UI_Competition::selectorCloseDungeonHistory},
                             kAnchorTopRight, {width - kMargin, heightOf(box) - kMargin}, {.priority = kBoxPriority});
    close->setImageScale(kCloseScale);

    // The lower of the two bottoms counts, so the divider clears both title and button. With
    // bottoms at 690 and 680, top becomes 672, the divider stands at 664, the description is
    // centred on 642 and the list may reach up to 620.
    float top = std::min(bottomOf(title), bottomOf(close)) - kMargin;
    top -= kMargin;
    addHorizonDivider(width - 4 * kMargin, box, kAnchorBottom, {width / 2, top});
    top -= kMargin;
    Node* description = UI_Common::addLabel(box, getStringForIPhone("tST_20141125_002"), kAnchorLeft,
                                            {kRowLeft, top - 14}, {.size = 18});
    UI_Common::addGreenHelpButton(box, equipmentBonusHelp(), {rightOf(description) + 24, top - 14},
                                  {.tag = 0, .priority = kBoxPriority});
    setPageForEquipBonusHistory(box, top - 28 - kMargin);
}

// Takes top as the highest y in the box that the list may use. Without a country or its bonuses
// the page stays empty, with height 0.
void UI_Competition::setPageForEquipBonusHistory(Node* box, float top) {
    const float width = widthOf(box);
    // Pointers into the country's own entries, gathered so that the loop can run backwards; they
    // are not kept after this call.
    std::vector<const OM_DungeonEquipBonus*> entries;
    if (g_Country && g_Country->dungeonEquipBonuses)
        for (const OM_DungeonEquipBonus& entry : *g_Country->dungeonEquipBonuses)
            entries.push_back(&entry);

    Node* page = makeNode({width - 2 * kMargin, 0});
    float y = 0;
    // Rows are stacked upward from y 0, so the last entry gets the lowest row and the first ends
    // on top. Three full rows have their middles at 25, 75 and 125.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const OM_DungeonEquipBonus& bonus = **entry;
        // Skipped before y moves on, so such an entry takes up no height.
        if (bonus.bonusType == kNoEquipmentBonusType)
            continue;
        const float middle = y + kRowHeight / 2;
        y += kRowHeight;
        const Row type = g_BaseTable ? g_BaseTable->getEquipmentBonusType(bonus.bonusType) : Row();
        if (!type)
            continue;
        float x = kRowLeft;
        // An equipment type of -1 means that there is no icon to look up.
        if (const Row equipment = bonus.equipmentType == -1 || !g_BaseTable
                                      ? Row()
                                      : g_BaseTable->getEquipmentTypeInfo(bonus.equipmentType)) {
            scaledTo(addSprite(page, formatText("Equipment icon_%d.png", equipment.getInt(EquipmentTypeCol::Picture)),
                               kAnchorLeft, {x, middle}),
                     kIconHeight);
        }
        // A fixed step, taken with or without an icon, so the soldier faces begin at x 74 in every
        // row that has one.
        x += kAfterEquipment;
        const std::string face =
            getSoldierIconResourceNameWithSoldierType(type.getInt(EquipmentBonusTypeCol::SoldierType));
        // A missing picture leaves x where it is, and the stat then moves left to x 82.
        if (Sprite* soldier = scaledTo(Sprite::fromFrame(face, IfMissing::StayQuiet), kIconHeight)) {
            place(page, soldier, kAnchorLeft, {x, middle});
            x = rightOf(soldier);
        }
        x += kMargin;
        const std::string stat = statName(type.getInt(EquipmentBonusTypeCol::Stat));
        if (!stat.empty())
            x = rightOf(UI_Common::addLabel(page, stat, kAnchorLeft, {x, middle}, {.size = 18})) + kMargin;
        else
            x += kStatGap;
        UI_Common::addNumberWithSignValue(page, bonus.value, kAnchorLeft, {x, middle});
        UI_Common::addLabel(page, bonus.getActionTimeString(), kAnchorRight, {widthOf(page) - 16, middle},
                            {.size = 16});
    }
    // The height is known only after the loop. The rows were placed from the bottom edge, so
    // setting it now moves none of them, but it must be set before the list takes the page.
    page->setContentSize({widthOf(page), y});
    // Runs from 8 above the box's bottom edge up to top: a top of 620 gives a height of 612. The
    // lower bound of 0 keeps a very short box from producing a negative height.
    const Rect area{kMargin, kMargin, width - 2 * kMargin, std::max(top - kMargin, 0.0f)};
    scroll_ = ExClippingScrollLayer::addList(box, page, area, TouchPriority::Alert);
    if (scroll_)
        scroll_->setZOrder(1);
}
