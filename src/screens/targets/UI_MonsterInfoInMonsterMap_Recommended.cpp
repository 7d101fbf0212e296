// The panel that tells what a dungeon asks for: four troop lines at the lowest or the highest hero level, the hero
// levels with their skill levels, and the equipment and intensification levels to bring.
#include "scene/Alerts.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/targets/TargetDoor.h"
#include "screens/targets/UI_MonsterInfoInMonsterMap.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItem.h"

#include <algorithm>

namespace {

using Frame = UI_MonsterInfoInMonsterMap;

// Highest skill level that has a picture: readRecommendation and addSkillNode both cut higher
// values down to it.
constexpr int kMostSkillLevel = 3;
constexpr int kHighestShownLevel = 99;
// Levels come from codes divided by 100, so 9899 still gives 98 and a code from 9900 up shows as
// 99, however large it is.
constexpr int kCodeOfHighestLevel = 9899;
// Troop type for which the icon is made non-selectable, here and again when showCountsAt refreshes
// it.
constexpr int kNoFlagSoldier = 254;
constexpr float kIconScale = 0.7f;
constexpr float kIconColumn = 108;
constexpr float kHeadingFont = 18;
constexpr float kLevelFont = 36;
constexpr float kFlipSeconds = 0.15f;
constexpr Color3B kOff{166, 166, 166};
constexpr int kPanelZ = 10;

// The tags of the tooltips "tST_20150915_%03d".
enum HelpTag { LinesHelp = 2, HeroLevelHelp = 3, SkillHelp = 4, EquipmentHelp = 5, EquipLevelHelp = 6, StepHelp = 7 };
// The areas that wear a focus frame until their help has been seen once.
enum ClickHelp {
    LinesArea = 38,
    EquipmentArea = 39,
    EquipLevelArea = 40,
    StepArea = 41,
    SkillArea = 42,
    HeroLevelArea = 43
};

// What the panel shows apart from the troop lines, unpacked from three columns of the dungeon's
// row. The zeros stand until readRecommendation fills them in.
struct Recommendation {
    int minHero = 0;
    int maxHero = 0;
    int equipLevel = 0;
    int stepLevel = 0;
    int minSkill = 0;
    int maxSkill = 0;
};

// Two values share each code: the last two digits are a hero level, the rest an equipment or step
// level. With a low code of 2515 and a high code of 1240, the heroes range from 15 to 40, the
// equipment level is 25 and the step level 12. The skill byte packs two digits the same way: 23
// means skill 2 at the minimum and 3 at the maximum, while 35 gives 3 for both.
Recommendation readRecommendation(Row dungeon) {
    const int low = dungeon.getInt(DungeonCol::MinLevelCode);
    const int high = dungeon.getInt(DungeonCol::MaxLevelCode);
    const int skills = dungeon.getUnsignedByte(DungeonCol::SkillLevels);
    return {.minHero = low % 100,
            .maxHero = high % 100,
            .equipLevel = low > kCodeOfHighestLevel ? kHighestShownLevel : low / 100,
            .stepLevel = high > kCodeOfHighestLevel ? kHighestShownLevel : high / 100,
            .minSkill = skills > 29 ? kMostSkillLevel : skills / 10,
            .maxSkill = std::min(skills % 10, kMostSkillLevel)};
}

// Offset 0 is the troop type, 1 the count at the lowest hero level and 2 the count at the highest.
// Lines count from 0.
int column(int line, int offset) {
    return DungeonCol::LineSoldier + DungeonCol::LineStride * line + offset;
}

// Accepts null, so callers can pass on the result of addSprite or addSkillNode unchecked.
void addHelp(Node* node, int clickHelp, int tag, int priority) {
    if (node)
        UI_Common::addHelpButtonOnNode(node, recommendedTroopsHelp(),
                                       {.clickHelpID = clickHelp, .tag = tag, .priority = priority});
}

ExLabelTTF* addHeading(Node* panel, std::string_view key, Point position) {
    return UI_Common::addLabel(panel, getStringForIPhone(key), kAnchorBottom, position, {.size = kHeadingFont});
}

} // namespace

// Opens the panel as a dialog. Without a country, a selected city, a scene or the dungeon's row it
// does nothing, and a null panel is not shown either.
void UI_MonsterInfoInMonsterMap::selectorShowRecommendedSoldierSetForDungeon() {
    GameScene* scene = g_GameScene;
    if (!g_Country || !dungeonInfo() || !scene || !g_Country->selectedCity)
        return;
    if (Node* panel = makeHelpRecommendedSoldierSet(TouchPriority::Dialog))
        showAnimationMessageWithNode(panel, kPanelZ, TouchPriority::Dialog,
                                     withGameScene(hideAnimationMessageForGameScene));
}

// A level below 1 adds nothing and returns null, which callers must allow for; a level above 3
// shows the picture for 3.
Node* UI_MonsterInfoInMonsterMap::addSkillNode(int level, Node* parent, Point anchor, Point position) {
    if (level < 1)
        return nullptr;
    return addSprite(parent, formatText("icon_heroSkill_info_%d.png", std::min(level, kMostSkillLevel)), anchor,
                     position);
}

// Builds the whole panel and keeps weak references to the parts that showCountsAt changes later.
// These are cleared first, so that after an early return, or where a part is not made, no member
// still points into an earlier panel.
Node* UI_MonsterInfoInMonsterMap::makeHelpRecommendedSoldierSet(int priority) {
    for (Weak<UI_SoldierIcon>& icon : recommendIcons_)
        icon = nullptr;
    minHeroButton_ = nullptr;
    maxHeroButton_ = nullptr;
    maxHeroLabel_ = nullptr;
    minHeroLabel_ = nullptr;
    const Row dungeon = dungeonInfo();
    if (!dungeon)
        return nullptr;
    const Recommendation wanted = readRecommendation(dungeon);
    Node* panel = makeNode();

    // Troop lines, from the fourth up, so that the first ends on top.
    float y = 0;
    // Both keep the values of the last icon made, which is the topmost one, and the rest of the
    // layout is measured from them. They stay 0 if no icon is made.
    float columnWidth = 0;
    float top = 0;
    // Stacks upward with gaps of 16. For icons 100 high, scaled to 70, the bottoms lie at 0, 86,
    // 172 and 258, and top ends at 328.
    for (int line = kLines - 1; line >= 0; --line) {
        const int type = dungeon.getUnsignedByte(column(line, 0));
        // Starts with the count for the lowest hero level, to agree with showingMinHero_, which is
        // set to true further down.
        UI_SoldierIcon* icon =
            UI_Common::addSoldierIcon(panel, type, kAnchorBottom, {kIconColumn * kIconScale * 0.5f, y},
                                      {.selectable = type != kNoFlagSoldier, .count = dungeon.getInt(column(line, 1))});
        if (!icon)
            continue;
        icon->setScaleWithRepositionHelp(kIconScale);
        UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForSoldierForDungeonMonster),
                                       {.info = icon, .priority = priority});
        recommendIcons_[line] = icon;
        // The badge is a child of the icon, so it shrinks with it and is placed in the icon's
        // unscaled size. It counts from 1, so the top line reads 1.
        if (Sprite* badge = addScaledSprite(icon, "ui_classnumber.png", 0.75f, kAnchorCentre,
                                            {8, icon->contentSize().height - 8}, 3))
            if (AtlasLabel* number =
                    UI_Common::addNumberWithValue(badge, line + 1, kAnchorCentre, badge->contentSize().centre()))
                number->setScale(1.2f);
        // contentSize does not include the icon's own scale, so that is multiplied in by hand.
        columnWidth = icon->contentSize().width * kIconScale;
        top = y + icon->contentSize().height * kIconScale;
        y = top + 16;
    }

    ExLabelTTF* linesHeading = addHeading(panel, "tST_20150915_001", {columnWidth / 2, top + 16});
    addHelp(linesHeading, LinesArea, LinesHelp, priority);
    Node* title = addNewPopupTitle(getStringForIPhone("tST_20150915_000"), panel, kAnchorBottom,
                                   {columnWidth / 2, topOf(linesHeading) + 8});
    // The size covers just the troop column and its title. The hero levels at negative x and the
    // equipment to the right lie outside it, so it cannot serve as the bounds of the whole panel.
    panel->setContentSize({columnWidth, topOf(title) - 10});

    // Equipment: five slots over their back, and the two levels beside them.
    Node* slots = makeNode();
    float slotY = 12;
    // Runs from 5 down to 1 because y grows upward, which puts slot 1 on top. A missing picture
    // adds its gap of 12 but no height.
    for (int slot = 5; slot >= 1; --slot) {
        Sprite* picture =
            addSprite(slots, formatText("ui_hero_InfoDungeon_inven_%d.png", slot), kAnchorBottom, {45, slotY}, 1);
        slotY = (picture ? topOf(picture) : slotY) + 12;
    }
    slots->setContentSize({90, slotY});
    UI_Common::addVerticalStretchingBox(slots, "ui_hero_InfoDungeon_equipBack", slotY, kMirrored);
    const float slotsLeft = 2 * columnWidth - 16;
    // Hangs from the top edge of the first troop line, so the slots reach down to top - slotY, and
    // half of that gives the middle used for the badges.
    place(panel, slots, kAnchorTopLeft, {slotsLeft, top});
    ExLabelTTF* equipmentHeading = addHeading(panel, "tST_20150710_004", {slotsLeft + 90, top + 16});
    addHelp(equipmentHeading, EquipmentArea, EquipmentHelp, priority);
    const float middle = top - slotY / 2;
    const float badgeX = slotsLeft + 90 + 16;
    // The equipment badge stands 32 above the middle and the step badge hangs 32 below it, leaving
    // 64 between them.
    for (const bool equipment : {true, false}) {
        Sprite* badge = addScaledSprite(panel, equipment ? "ui_equip_Level_back.png" : "ui_item_reinforceLevel_00.png",
                                        1.3f, equipment ? kAnchorBottomLeft : kAnchorTopLeft,
                                        {badgeX, equipment ? middle + 32 : middle - 32});
        if (!badge)
            continue;
        UI_Common::addNumberWithValue(badge, equipment ? wanted.equipLevel : wanted.stepLevel, kAnchorCentre,
                                      badge->contentSize().centre() + Point{0, 4});
        addHelp(badge, equipment ? EquipLevelArea : StepArea, equipment ? EquipLevelHelp : StepHelp, priority);
    }

    // Hero levels, left of the troop lines.
    Sprite* minButton = Sprite::fromFrame("Btn_hero_InfoDungeon_sel.png");
    // The button is anchored at its centre, so its right edge ends 8 plus half its width left of
    // the column: a width of 80 gives a centre at -88 and an edge at -48.
    const float buttonX = -8 - (minButton ? minButton->contentSize().width : 0);
    place(panel, minButton, kAnchorTop, {buttonX, top});
    minHeroButton_ = minButton;
    if (minButton)
        minHeroLabel_ = UI_Common::addLabel(minButton, formatText("%d", wanted.minHero), kAnchorCentre,
                                            minButton->contentSize().centre(), {.size = kLevelFont});
    if (Node* skill = addSkillNode(wanted.minSkill, panel, kAnchorTop, {buttonX, bottomOf(minButton) - 4}))
        addHelp(skill, SkillArea, SkillHelp, priority);
    showingMinHero_ = true;

    ExMenu* menu = nullptr;
    // A second button makes sense only for a real range. With equal ends there is no menu,
    // maxHeroButton_ stays null and the panel keeps showing the minimum.
    if (wanted.minHero < wanted.maxHero) {
        menu = ExMenu::menuWithPriority(priority);
        // The buttons are plain sprites, so an invisible menu item of the same size, anchor and
        // position takes their touches. The button must already be placed, since its position is
        // read here.
        const auto cover = [&](Node* button, MenuHandler handler) {
            if (!button)
                return;
            ExMenuItem* item = ExMenuItem::itemWithTarget(std::move(handler));
            item->setContentSize(button->contentSize());
            place(menu, item, button->anchor(), button->position());
        };
        cover(minButton, {this, &Frame::selectorShowMinHeroInfo});
        Node* maxSkill = addSkillNode(wanted.maxSkill, panel, kAnchorBottom, {buttonX, 0});
        addHelp(maxSkill, SkillArea, SkillHelp, priority);
        // Sits 4 above the skill picture, or 4 above the panel's bottom if there is none. It
        // starts unselected, with a grey label, because the minimum is shown first.
        Sprite* maxButton = addSprite(panel, "Btn_hero_InfoDungeon.png", kAnchorBottom,
                                      {buttonX, (maxSkill ? topOf(maxSkill) : 0) + 4});
        maxHeroButton_ = maxButton;
        if (maxButton)
            maxHeroLabel_ =
                UI_Common::addLabel(maxButton, formatText("%d", wanted.maxHero), kAnchorCentre,
                                    maxButton->contentSize().centre(), {.size = kLevelFont, .colour = kOff});
        cover(maxButton, {this, &Frame::selectorShowMaxHeroInfo});
    }
    ExLabelTTF* heroHeading = addHeading(panel, "tStringHeroLevel_ForDungeonUI", {buttonX, top + 16});
    addHelp(heroHeading, HeroLevelArea, HeroLevelHelp, priority);

    if (menu) {
        // Laid over the panel from the same origin, so that positions copied from the buttons fit
        // the items as well.
        menu->setContentSize(panel->contentSize());
        place(panel, menu, kAnchorBottomLeft, {}, 5);
    }
    return panel;
}

// Switches the buttons, label colours and counts of the existing panel without rebuilding it.
// Parts that are gone or were not made are skipped.
void UI_MonsterInfoInMonsterMap::showCountsAt(bool minimum) {
    showingMinHero_ = minimum;
    Sprite* chosen = (minimum ? minHeroButton_ : maxHeroButton_).get();
    Sprite* other = (minimum ? maxHeroButton_ : minHeroButton_).get();
    if (chosen)
        chosen->showFrame("Btn_hero_InfoDungeon_sel.png");
    if (other)
        other->showFrame("Btn_hero_InfoDungeon.png");
    callIf(minimum ? minHeroLabel_ : maxHeroLabel_, &ExLabelTTF::setColor, kWhite);
    callIf(minimum ? maxHeroLabel_ : minHeroLabel_, &ExLabelTTF::setColor, kOff);

    const Row dungeon = dungeonInfo();
    if (!dungeon)
        return;
    for (int line = 0; line < kLines; ++line) {
        UI_SoldierIcon* icon = recommendIcons_[line].get();
        if (!icon)
            continue;
        const int type = dungeon.getUnsignedByte(column(line, 0));
        // The type is the same for both ends of the range; only the count column changes, 1 for
        // the minimum and 2 for the maximum.
        icon->refresh(type,
                      {.selectable = type != kNoFlagSoldier, .count = dungeon.getInt(column(line, minimum ? 1 : 2))});
        // Turns from 0 to 90 degrees until the icon is edge-on, then from 270 to 360 until it
        // faces front again, 0.3 seconds in all. The new count is already in place when the turn
        // starts.
        icon->runAction(sequence(orbit(kFlipSeconds, 0, 90), orbit(kFlipSeconds, 270, 90)));
    }
}

// Acts only on a change of side, so touching the button already chosen does not flip the icons
// again.
void UI_MonsterInfoInMonsterMap::selectorShowMaxHeroInfo() {
    if (showingMinHero_)
        showCountsAt(false);
}

void UI_MonsterInfoInMonsterMap::selectorShowMinHeroInfo() {
    if (!showingMinHero_)
        showCountsAt(true);
}
