/*
 * Lays out the trap popup: the list of trap items on the right, and on the left a panel of trap
 * slots above the trap researches. The init places the background and the list first and works out
 * the width that remains, which refreshInstalledTrap needs to centre its panel. That method
 * discards the old panel and builds a new one from the current city and country, so it can be
 * called again whenever they change. A full refresh updates the list and then the panel.
 */
#include "screens/troops/UI_FullPopupInstallTrap.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_Research.h"
#include "model/city/OM_Trap.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/troops/TroopDoor.h"
#include "screens/troops/UI_TrapList.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/layers/ExNode_ForClip.h"

namespace {

using Popup = UI_FullPopupInstallTrap;

constexpr float kGap = 8;
constexpr float kIconScale = 0.5f;
// Level texts end at 40, which leaves 8 before the icons that start at 48.
constexpr float kLevelRight = 40;
constexpr float kIconLeft = 48;
constexpr float kSlotOverlap = 4;
constexpr float kSlotsLeft = 30;
constexpr float kSlotsDrop = 34;
constexpr Opacity kLockedOpacity = 50;
constexpr int kHelpPriority = -128;
constexpr int kScreenGuide = 33;
constexpr int kTrapResearches[] = {2, 1, 0}; // bottom up

} // namespace

// Seven traps with three open slots give 3, and two traps with five open slots give 2. A negative
// input gives 0, so the result can serve as a loop bound.
int UI_FullPopupInstallTrap::shownTrapCount(int installed, int openSlots) {
    return std::max(std::min({installed, openSlots, kSlots}), 0);
}

Popup* UI_FullPopupInstallTrap::allocUI_FullPopupInstallTrap(MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupInstallTrap, std::move(back));
}

void UI_FullPopupInstallTrap::initUI_FullPopupInstallTrap(MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleText_TrapListOfDefenseTower"), std::move(back));
    Node* box = makeNode();
    UI_Common::addFullPopupListBG(box, popupHeight());
    const Point middle{frameNode()->contentWidth() / 2, getHeightOfFullPopup() / 2};
    listBackground_ = place(this, box, kAnchorCentre, frameNode()->position() + middle);

    UI_TrapList* list = UI_TrapList::allocUI_TrapList(static_cast<int>(popupHeight()));
    // The list is a child of the popup, so it is placed by the box's edges in the popup. The
    // divider below is a child of the box and is placed by the box's own width.
    trapList_ = place(this, list, kAnchorBottomLeft, {rightOf(box) - widthOf(list), bottomOf(box)}, 1);
    ExNode_ForClip* divider = UI_Common::addFullPopupVerticalDivider(box, heightOf(box));
    place(box, divider, kAnchorBottomRight, {widthOf(box) - widthOf(list), 0});
    // What is left for the panel: a box of 890 with a list of 490 and a divider of 4 leaves 396.
    // The value must be set before refreshInstalledTrap, which centres the panel on half of it.
    leftWidth_ = widthOf(box) - widthOf(list) - widthOf(divider);

    refreshInstalledTrap();
    if (g_GameScene)
        startFirstScreenGuide(kScreenGuide);
}

// Stacks one row per research from the bottom up and sizes the block to fit, so that the caller
// can centre it and build on top of it. Without a base table, or with researches turned off, the
// block stays empty and takes no room.
Node* UI_FullPopupInstallTrap::makeResearchBlock() {
    Node* block = makeNode();
    if (!g_BaseTable || !baseTable().isResearchSystemEnabled())
        return block;
    const float big = g_bLanguageLengthStyleIsNormal ? 18 : 16;
    const float small = g_bLanguageLengthStyleIsNormal ? 16 : 14;
    float y = 0;
    float width = 0;
    for (const int id : kTrapResearches) {
        const Row research = baseTable().getResearchInfo(id);
        // A research without a table row is left out and leaves no gap, since y has not moved yet.
        if (!research)
            continue;
        const int maxLevel = research.getUnsignedByte(ResearchCol::MaxLevel);
        const OM_Research* record = g_Country ? g_Country->getResearch(id) : nullptr;
        // A country without a record of this research counts as level 0.
        const int level = record ? record->level : 0;

        Sprite* icon = UI_EquipmentCommon::addResearchIcon(block, id, kAnchorBottomLeft, {kIconLeft, y}, kIconScale);
        const float iconHeight = heightOf(icon);
        const float line = y + iconHeight / 2;
        const float textLeft = kIconLeft + widthOf(icon) + kGap;

        // Level 0 normally leaves this text empty, and then no label is added; the words about the
        // needed research appear after the name instead.
        std::string levelText;
        if (level == maxLevel)
            levelText = g_bLanguageLengthStyleIsNormal ? getStringForIPhone("tString_Research_MaxLevel") : "Max";
        else if (level > 0)
            levelText = formatText(getStringForIPhone("tFormatString_ResearchLevel"), level);
        if (!levelText.empty())
            UI_Common::addLabel(block, levelText, kAnchorRight, {kLevelRight, line}, {.size = small});

        Node* last = nullptr;
        // From level 1 the row describes the effect at that level, and falls back to the
        // research's name if the level has no table row.
        if (level > 0) {
            const Row row = baseTable().getResearchLevelInfo(id, level);
            const std::string text =
                row ? formatText(baseTable().getResearchText(id, ResearchTextCol::EffectFormat),
                                 row.getInt(ResearchLevelCol::Effect1), row.getInt(ResearchLevelCol::Effect2),
                                 row.getInt(ResearchLevelCol::Effect3), row.getInt(ResearchLevelCol::Effect4),
                                 row.getInt(ResearchLevelCol::Effect5))
                    : baseTable().getResearchText(id, ResearchTextCol::Name);
            last = UI_Common::addLabel(block, text, kAnchorLeft, {textLeft, line}, {.size = big});
        } else {
            Node* name = UI_Common::addLabel(block, baseTable().getResearchText(id, ResearchTextCol::Name), kAnchorLeft,
                                             {textLeft, line}, {.size = big});
            last = UI_Common::addLabel(block, getStringForIPhone("tString_NeedResearch"), kAnchorLeft,
                                       {rightOf(name) + kGap, line}, {.size = 14});
        }
        UI_Button* help =
            UI_Common::addGreenHelpButton(block, troopHelp(TroopHelp::Research), {rightOf(last) + 2 * kGap, line},
                                          {.tag = id, .priority = kHelpPriority});
        // The block is as wide as its widest row, measured to the help button, or to the last text
        // where there is no button.
        width = std::max(width, help ? rightOf(help) : rightOf(last));
        y += iconHeight + 2 * kGap;
    }
    block->setContentSize({width, y});
    return block;
}

void UI_FullPopupInstallTrap::refreshInstalledTrap() {
    // The old panel goes before the new one is built, otherwise each refresh would stack another
    // on top.
    if (panel_)
        panel_->removeFromParent();
    Node* box = listBackground_.get();
    if (!box)
        return;
    Node* panel = makeNode();
    Sprite* probe = Sprite::fromFrame("trap_manager_top.png");
    // The title bar is drawn as two mirrored halves, so one sprite's width is half the panel and
    // also its centre line. Without the frame, 200 stands in.
    const float half = probe ? probe->contentWidth() : 200;

    Node* research = makeResearchBlock();
    // The block is centred on that line and then moved 20 to the left: with a half of 200 and a
    // block of 300 it starts at 30.
    place(panel, research, kAnchorBottomLeft, {half - widthOf(research) / 2 - 20, 0});
    const float y0 = heightOf(research) + kGap;
    // One board ends at the centre line and its flipped copy begins there, which makes a
    // symmetrical whole.
    Sprite* board = addSprite(panel, "trap_slot_backboard.png", kAnchorBottomRight, {half, y0});
    if (Sprite* mirror = addSprite(panel, "trap_slot_backboard.png", kAnchorBottomLeft, {half, y0}))
        mirror->setFlippedX(true);
    const float boardTop = board ? topOf(board) : y0;

    const int open = g_Country ? g_Country->getDefenseTowerTrapSlot() : 0;
    Node* slots = makeNode();
    float x = 0;
    std::vector<Sprite*> slotSprites;
    for (int slot = 0; slot < kSlots; ++slot) {
        Sprite* sprite = addSprite(slots, "trap_slot.png", kAnchorBottomLeft, {x, 0});
        if (!sprite)
            continue;
        // Slots count from 0, so with three open the slots 0, 1 and 2 keep their look while 3 and
        // 4 turn grey and faint.
        if (slot >= open) {
            sprite->setOpacity(kLockedOpacity);
            sprite->setColor(kGrey);
        }
        slotSprites.push_back(sprite);
        // Neighbours overlap by 4: slots 60 wide start at 0, 56, 112, 168 and 224, and the row
        // ends at 284. The content size grows along with them because the row is placed by its top
        // left corner.
        x = rightOf(sprite) - kSlotOverlap;
        slots->setContentSize({rightOf(sprite), std::max(slots->contentHeight(), heightOf(sprite))});
    }
    place(panel, slots, kAnchorTopLeft, {kSlotsLeft, boardTop - kSlotsDrop});

    const OM_City* city = currentCity();
    if (g_Country && city && city->installedTraps && open > 0) {
        // The number of sprites is a third bound, since a slot whose frame is missing was skipped
        // and has no entry in slotSprites.
        const int shown =
            std::min(shownTrapCount(city->getInstalledTrapCount(), open), static_cast<int>(slotSprites.size()));
        for (int k = 0; k < shown; ++k) {
            const OM_InstalledTrap* trap = city->installedTraps->at(k);
            const Row design = trap ? baseTable().getBaseTrapItemInfo(trap->itemId) : Row();
            // A missing trap or table row still draws an icon, with grade 0.
            const int grade = design ? design.getInt(TrapItemCol::Grade) : 0;
            const Sprite* slot = slotSprites[k];
            UI_EquipmentCommon::addTrapIcon(slots, grade, kAnchorCentre,
                                            slot->position() + Point(widthOf(slot) / 2, heightOf(slot) / 2));
        }
    }

    const float y1 = boardTop + 2 * kGap;
    addSprite(panel, "trap_manager_top.png", kAnchorBottomLeft, {0, y1});
    if (Sprite* mirror = addSprite(panel, "trap_manager_top.png", kAnchorBottomRight, {2 * half, y1}))
        mirror->setFlippedX(true);
    UI_Common::addLabel(panel, getStringForIPhone("tTitleInstalledTrap"), kAnchorCentre, {half, y1 + 24},
                        {.size = g_bLanguageLengthStyleIsNormal ? 20.0f : 18.0f});
    // The panel ends at the title bar's foot: the span from the researches up to there is what is centred.
    panel->setContentSize({2 * half, y1});
    // Kept in panel_ so that the next refresh can remove it.
    panel_ = place(box, panel, kAnchorCentre, {leftWidth_ / 2, heightOf(box) / 2}, 1);
}

void UI_FullPopupInstallTrap::refresh() {
    // The list and the panel are refreshed separately, so a caller that needs just the left side
    // can use refreshInstalledTrap.
    if (trapList_)
        trapList_->refresh();
    refreshInstalledTrap();
}

void UI_FullPopupInstallTrap::refreshCostJewelColor() {
    if (trapList_)
        trapList_->refreshCostJewelColor();
}

void UI_FullPopupInstallTrap::moveClippingRect(Point offset) {
    if (trapList_)
        trapList_->moveClippingRect(offset);
}
