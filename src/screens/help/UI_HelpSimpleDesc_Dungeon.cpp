// The frame of a monster dungeon on the battle popup's dungeon page. Before it is explored: its monsters with their
// ranges, the guarding hero's level and the explore button. Afterwards: the hero's level, the equipment it yields and
// the exact monsters of each stage, which the player steps through.
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/lands/OM_CityInfoDungeon.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/help/HelpDoor.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/icons/UI_SoldierIcon.h"

namespace {

// The explored frame puts these tags on its stage label and its monster icons, the icons running
// from 3000 to 3003. refreshDungeonMonsterInfoWithMode() finds them again by tag, so both sides
// must use the same numbers.
constexpr int kStageLabelTag = 2000;
constexpr int kFirstMonsterTag = 3000;
constexpr int kMonsters = 4;
// The number of stages that are read from a dungeon's record; later ones are shown as empty lines.
constexpr int kStages = 10;
constexpr float kMonsterScale = 0.7f;
constexpr float kIconWidth = 108;
constexpr float kGap = 8;
constexpr float kMonsterGap = 16;
constexpr Color3B kCaptionGrey{201, 201, 201};
enum DungeonHelp { HeroLevelHelp = 35, RewardHelp = 36, MonsterHelp = 37 };

// The card flip that a monster plays when it comes or changes.
void flipIn(Node* icon) {
    // The first half turns the icon from 0 to 90 degrees, edge-on; the second picks it up at 270,
    // edge-on again, and brings it round to 360. Leaving out the part between keeps the back of
    // the icon out of sight, and the whole flip takes 0.3 seconds.
    icon->runAction(sequence(orbit(0.15f, 0, 90), orbit(0.15f, 270, 90)));
}

// The monster's place in the line, in the icon's corner.
void addPositionBadge(Node* icon, int number) {
    if (Sprite* badge = addSprite(icon, "ui_classnumber.png", kAnchorCentre, {8, icon->contentHeight() - 8}, 3)) {
        badge->setScale(0.75f);
        // The number is a child of the badge and takes on its scale too, so it ends at 0.75 * 1.2
        // = 0.9 of its own size.
        UI_Common::addNumberWithValue(badge, number, kAnchorCentre, badge->contentSize().centre())->setScale(1.2f);
    }
}

// A monster on its foot, numbered in its corner; a tap tells about the soldier.
UI_SoldierIcon* addMonster(Node* root, SoldierType type, std::optional<int> count, int number, Point foot,
                           int priority) {
    // An empty line has no count.
    if (type == SoldierType::None)
        count.reset();
    UI_SoldierIcon* icon = UI_Common::addSoldierIcon(root, type, kAnchorBottom, foot, {.count = count});
    if (!icon)
        return nullptr;
    icon->setScale(kMonsterScale);
    flipIn(icon);
    addPositionBadge(icon, number);
    UI_Common::addHelpButtonOnNode(icon, withScene(&showHelpForSoldierForDungeonMonster),
                                   {.info = ButtonInfo(static_cast<Tracked*>(icon)), .priority = priority});
    return icon;
}

// A level code carries the level in its last two digits: 312 gives 12, and 300 gives 0.
int levelOf(int code) {
    return code % 100;
}

Node* addBanner(Node* parent, std::string_view frames, float width, Point anchor, Point position, IntValue z = 0) {
    Node* banner = UI_Common::makeHorizonBox(frames, width);
    return place(parent, banner, anchor, position, z);
}

// The monsters stand on the left, each with the range of its numbers under it; the name, the guard's level and the
// explore button with its cost are stacked on the right, the frame growing to hold them.
void addUnexplored(Node* root, Row dungeon, int dungeonType, int priority) {
    constexpr float kFoot = 24;
    float x = kGap;
    float iconHeight = kIconWidth;
    for (int k = 0; k < kMonsters; ++k) {
        // Each monster has its own group of columns, LineStride apart: the soldier type first,
        // then the lower and the upper end of its range.
        const int column = DungeonCol::LineSoldier + DungeonCol::LineStride * k;
        const auto type = static_cast<SoldierType>(dungeon.getUnsignedByte(column));
        const UI_SoldierIcon* icon =
            addMonster(root, type, std::nullopt, k + 1, {x + kIconWidth * kMonsterScale / 2, kFoot}, priority - 2);
        // A missing icon leaves no hole, as x stays put, but the numbers still follow k: without
        // the second icon the line reads 1, 3, 4.
        if (!icon)
            continue;
        iconHeight = icon->contentHeight();
        if (type != SoldierType::None)
            UI_Common::addLabel(root, formatText("%d-%d", dungeon.getInt(column + 1), dungeon.getInt(column + 2)),
                                kAnchorCentre, {leftOf(icon) + widthOf(icon) / 2, kFoot / 2}, {.size = 16});
        x += widthOf(icon) + kMonsterGap;
    }
    const float lineEnd = x;

    // From the top down: the name's strip, the caption, then the level beside the explore button.
    Node* strip = UI_Common::makeHorizonBox("black_resource_buildinigPop_normal_contents", 100, kMirrored);
    // This strip is only measured and never placed: the frame's height depends on the strip's
    // height, while the strip's real width depends on the frame. It gets the same stretch as the
    // final one below, so that the heights agree.
    strip->setScaleY(1.5f);
    ExLabelTTF* caption =
        makeLabel(getStringForIPhone_DBFirst("tStringHeroLevel_ForDungeonUI"), {.size = 18, .colour = kCaptionGrey});
    Node* levelStrip = UI_Common::makeHorizonBox("black_resource_buildinigPop_normal_contents", 200, kMirrored);
    // The button is made without a position because its height is needed for the row; it is moved
    // into place once the frame is known.
    UI_Button* explore = UI_Common::addNewButton(root, "tButtonTextPioneer", ButtonLook::SmallJewel, 144,
                                                 withGameScene(&selectorAttackDungeon), kAnchorRight, {},
                                                 {.fontSize = 20, .tag = dungeonType, .priority = priority - 2});
    const float rowHeight = std::max(heightOf(levelStrip), explore ? heightOf(explore) : 0);
    // Both columns have to fit. With a strip of 30, a caption of 20 and a row of 50 the right side
    // needs 8 + 30 + 4 + 20 + 4 + 50 + 8 = 124, while icons 108 high need 75.6 + 32 = 107.6, so
    // 124 is asked for.
    const float needed = kGap + heightOf(strip) + 4 + heightOf(caption) + 4 + rowHeight + kGap;
    const float frameHeight = std::max(iconHeight * kMonsterScale + 32, needed);
    const Size frame = UI_Common::addVerticalStretchingBox(root, "ui_battle_monster_map_Popup", frameHeight);
    root->setContentSize(frame);

    const float stripWidth = frame.width - 16 - lineEnd;
    strip = UI_Common::makeHorizonBox("black_resource_buildinigPop_normal_contents", stripWidth, kMirrored);
    strip->setScaleY(1.5f);
    place(root, strip, kAnchorTopLeft, {lineEnd, frame.height - kGap}, 1);
    const float stripMiddle = bottomOf(strip) + heightOf(strip) / 2;
    UI_Common::addLabel(root, baseTable().getDungeonTypeText(dungeonType), kAnchorCentre,
                        {lineEnd + stripWidth / 2, stripMiddle + 2},
                        {.size = 20,
                         .width = stripWidth - 16,
                         .height = static_cast<float>(g_nFontHeight_20),
                         .align = Align::Centre,
                         .shrinkToFit = true});

    // The steps down repeat those in needed and have to change with them. In a frame of 124, with
    // the sizes above, the strip ends at 86 and the row is centred at 33, which leaves 8 below it;
    // in a taller frame the spare height falls at the bottom.
    const float rowMiddle = bottomOf(strip) - 4 - heightOf(caption) - 4 - rowHeight / 2;
    place(root, levelStrip, kAnchorLeft, {lineEnd, rowMiddle}, 1);
    place(root, caption, kAnchorBottom, {lineEnd + widthOf(levelStrip) / 2, topOf(levelStrip) + 4}, 1);
    UI_Common::addNumberWithString(root,
                                   formatText("%d-%d", levelOf(dungeon.getInt(DungeonCol::MinLevelCode)),
                                              levelOf(dungeon.getInt(DungeonCol::MaxLevelCode))),
                                   kAnchorCentre, {lineEnd + widthOf(levelStrip) / 2, rowMiddle});
    if (explore) {
        explore->setPosition({lineEnd + stripWidth, rowMiddle});
        // A locked dungeon still shows its button and its cost, but the button is disabled.
        explore->setEnabled(!::isDungeonLock(dungeonType));
        const int jewels = dungeon.getInt(DungeonCol::Jewels);
        // A jewel price above 0 replaces the gold price; the two are never shown together.
        auto* cost = jewels > 0 ? UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, jewels)
                                : UI_ProductionCostResource::allocUI_ProductionCostResource(
                                      Resource::Gold, dungeon.getInt(DungeonCol::Gold));
        place(root, cost, kAnchorRight, {leftOf(explore) - 8, rowMiddle}, 1);
    }
}

void addExplored(Node* root, Row dungeon, int dungeonType, const OM_CityInfoDungeon& record, int priority) {
    Sprite* card = Sprite::fromFrame("insertpopup_hero2.png");
    // Without the card picture a size is assumed, so that the frame's height and the boxes to the
    // right still have something to go by.
    const Size cardSize = card ? card->contentSize() : Size{120, 150};
    const Size frame = UI_Common::addVerticalStretchingBox(root, "ui_battle_monster_map_Popup", cardSize.height + 16);
    root->setContentSize(frame);
    place(root, card, kAnchorBottomLeft, {kGap, kGap}, 1);

    // The name on a banner across the frame's top edge.
    ExLabelTTF* name = makeLabel(baseTable().getDungeonTypeText(dungeonType), {.size = 20});
    Node* banner = addBanner(root, "ui_monster_map_Popup_nameBanner", widthOf(name) + 40, kAnchorBottomLeft,
                             {0, frame.height - 4}, 2);
    place(banner, name, kAnchorLeft, {8, banner->contentHeight() / 2}, 1);

    // The guarding hero's level on the card.
    if (card) {
        const float cardCentre = leftOf(card) + widthOf(card) / 2;
        ExLabelTTF* caption = makeLabel(getStringForIPhone_DBFirst("tStringHeroLevel_ForDungeonUI"), {.size = 16});
        Node* blue = addBanner(root, "ui_monster_map_Popup_blueBanner_small", widthOf(caption) + 24, kAnchorTop,
                               {cardCentre, topOf(card)}, 2);
        placeInside(blue, caption, kAnchorCentre, {}, 1);
        const int low = levelOf(dungeon.getInt(DungeonCol::MinLevelCode));
        const int high = levelOf(dungeon.getInt(DungeonCol::MaxLevelCode));
        // Equal ends collapse to one number: codes 305 and 305 give 5, while 305 and 309 give 5-9.
        UI_Common::addLabel(root, low == high ? formatText("%d", low) : formatText("%d-%d", low, high), kAnchorCentre,
                            {cardCentre, (bottomOf(blue) + bottomOf(card)) / 2}, {.size = 36});
        UI_Common::addHelpButtonOnNode(card, withScene(&showHelpForNewDungeonUI),
                                       {.clickHelpID = HeroLevelHelp, .tag = HeroLevelHelp, .priority = priority - 2});
    }

    // What it yields: a grade row of stars for each grade, and the equipment levels.
    Node* rewards = UI_Common::makeHorizonBox("insertpopup2", 280, kMirrored);
    place(root, rewards, kAnchorBottomLeft, {cardSize.width + 16, kGap}, 1);
    const float rewardTop = rewards->contentHeight();
    ExLabelTTF* rewardCaption = makeLabel(getStringForIPhone_DBFirst("tST_20150710_004"), {.size = 14});
    Node* rewardBanner =
        addBanner(rewards, "ui_monster_map_Popup_blueBanner_small", 126, kAnchorTopLeft, {6, rewardTop - 6}, 1);
    placeInside(rewardBanner, rewardCaption, kAnchorCentre, {}, 1);
    shrinkToWidth(rewardCaption, 118);
    addSprite(rewards, "ui_battle_monster_map_equip_infoIcon.png", kAnchorTop,
              {leftOf(rewardBanner) + widthOf(rewardBanner) / 2, bottomOf(rewardBanner) - 4}, 1);
    const float gradesX = rightOf(rewardBanner) + 12;
    const Node* gradeCaption = UI_Common::addLabel(rewards, getStringForIPhone_DBFirst("tST_20150706_005"),
                                                   kAnchorTopLeft, {gradesX, rewardTop - 6}, {.size = 14});
    float rowY = bottomOf(gradeCaption) - 12;
    float starsRight = gradesX;
    for (const int grade : record.rewardGrades) {
        // A grade outside 0 to 3 is passed over and takes up no row.
        if (grade < 0 || grade > 3)
            continue;
        // The star is measured so that neighbours overlap by 4 points; without the picture the
        // step is 20 - 4 = 16.
        const Sprite* probe = Sprite::fromFrame("ui_equip_grade_star_1.png");
        const float step = (probe ? probe->contentWidth() : 20) - 4;
        for (int star = 0; star < 4; ++star) {
            // The loop runs from the right, so 3 - star is the place counted from the left. Grade
            // 0 lights place 0 alone; grade 2 lights places 0, 1 and 2 and leaves place 3 dark.
            const bool lit = 3 - star <= grade;
            const Sprite* shown =
                addSprite(rewards, lit ? "ui_equip_grade_star_2.png" : "ui_equip_grade_star_1.png", kAnchorCentre,
                          {gradesX + step * static_cast<float>(3 - star) + 8, rowY}, 1);
            starsRight = std::max(starsRight, rightOf(shown));
        }
        rowY -= 20;
    }
    const float levelsX = std::max(starsRight, rightOf(gradeCaption)) + 12;
    const Node* levelCaption = UI_Common::addLabel(rewards, getStringForIPhone_DBFirst("tST_20150706_006"),
                                                   kAnchorTopLeft, {levelsX, rewardTop - 6}, {.size = 14});
    float plateTop = bottomOf(levelCaption) - 2;
    std::vector<int> levels{record.lowestLevel};
    // A single level gets one plate; a range gets two, with the lowest on top.
    if (record.highestLevel != record.lowestLevel)
        levels.push_back(record.highestLevel);
    for (const int level : levels) {
        Sprite* plate = addSprite(rewards, "ui_equip_Level_back.png", kAnchorTop,
                                  {levelsX + widthOf(levelCaption) / 2, plateTop}, 1);
        if (!plate)
            break;
        UI_Common::addNumberWithValue(plate, level, kAnchorCentre, plate->contentSize().centre() + Point{0, 4})
            ->setScale(0.8f);
        plateTop = bottomOf(plate) - 8;
    }
    UI_Common::addHelpButtonOnNode(rewards, withScene(&showHelpForNewDungeonUI),
                                   {.clickHelpID = RewardHelp, .tag = RewardHelp, .priority = priority - 2});

    // The monsters of a stage, with the stage selector.
    const float monstersLeft = rightOf(rewards) + kGap;
    // The box takes what is left of the frame, less the margin, but is at least 200 wide: a frame
    // of 700 with monstersLeft at 520 leaves 172, which becomes 200.
    Node* monsters =
        UI_Common::makeHorizonBox("insertpopup2", std::max(frame.width - kGap - monstersLeft, 200.0f), kMirrored);
    place(root, monsters, kAnchorBottomLeft, {monstersLeft, kGap}, 1);
    UI_Common::addHelpButtonOnNode(monsters, withScene(&showHelpForNewDungeonUI),
                                   {.clickHelpID = MonsterHelp, .tag = MonsterHelp, .priority = priority - 2});
    const float middle = frame.height / 2;
    const float selectorX = monstersLeft + 30;
    if (UI_Button* up =
            UI_Common::addButton(root, "ui_territory_rotateBtn", withGameScene(&selectorChangeDungeonStageUp),
                                 kAnchorCentre, {selectorX, middle + 41}, {.priority = priority - 2}))
        up->setRotation(90);
    if (UI_Button* down =
            UI_Common::addButton(root, "ui_territory_rotateBtn", withGameScene(&selectorChangeDungeonStageDown),
                                 kAnchorCentre, {selectorX, middle - 41}, {.priority = priority - 2}))
        down->setRotation(-90);
    // The frame opens on the first stage, so the text starts at 1 and the monsters below come from
    // stages[0].
    UI_Common::addLabel(root, "1", kAnchorCentre, {selectorX, middle}, {.size = 26})->setTag(kStageLabelTag);

    const float lineStart = selectorX + 30 + kGap;
    // The width of a full line: 4 * (75.6 + 16) - 16 = 350.4. It serves only to centre the banner,
    // as the icons themselves advance by their real widths.
    const float lineWidth = kMonsters * (kIconWidth * kMonsterScale + kMonsterGap) - kMonsterGap;
    ExLabelTTF* caption = makeLabel(getStringForIPhone_DBFirst("tST_20150710_005"), {.size = 14});
    Node* blue = addBanner(root, "ui_monster_map_Popup_blueBanner_small", widthOf(caption) + 16, kAnchorTop,
                           {lineStart + lineWidth / 2, topOf(monsters) - 4}, 2);
    placeInside(blue, caption, kAnchorCentre, {}, 1);
    float x = lineStart;
    for (int k = 0; k < kMonsters; ++k) {
        const OM_CityInfoDungeon::MonsterLine& line = record.stages[0][static_cast<std::size_t>(k)];
        UI_SoldierIcon* icon = addMonster(root, line.type, line.count, k + 1,
                                          {x + kIconWidth * kMonsterScale / 2, bottomOf(monsters)}, priority - 2);
        if (!icon)
            continue;
        // The tag goes by k even when an icon before it is missing, so that a later stage gives
        // each icon the line of its own place.
        icon->setTag(kFirstMonsterTag + k);
        icon->setZOrder(2);
        x += widthOf(icon) + kMonsterGap;
    }
}

} // namespace

// Needs both the dungeon's row and a current city, and returns null if either is missing. Whether
// the city holds a record of this dungeon decides between the two layouts.
// refreshDungeonMonsterInfoWithMode() finds the frame by the root's tag, directly under the node
// tagged kBoxTag, so it has to be added there.
Node* UI_HelpSimpleDesc::makeDungeonInfoFrame(int dungeonType, int priority) {
    const Row dungeon = g_BaseTable ? baseTable().getDungeonInfo(dungeonType) : Row();
    const OM_City* city = g_Country ? currentCity() : nullptr;
    if (!dungeon || !city)
        return nullptr;
    Node* root = makeNode();
    root->setTag(kDungeonFrameTag);
    if (const OM_CityInfoDungeon* record = city->getDungeonInfo(dungeonType))
        addExplored(root, dungeon, dungeonType, *record, priority);
    else
        addUnexplored(root, dungeon, dungeonType, priority);
    return root;
}

// Steps one stage forward for a nonzero argument and back for zero, then rewrites the label and
// the monsters in the existing frame instead of building a new one. At either end it returns
// without a change: with three stages the index stays within 0 to 2.
void UI_HelpSimpleDesc::refreshDungeonMonsterInfoWithMode(int up) {
    if (!dungeonInfo_)
        return;
    DungeonInfo& info = *dungeonInfo_;
    if (up) {
        if (info.stage >= info.dungeonStageCount - 1)
            return;
        ++info.stage;
    } else {
        if (info.stage == 0)
            return;
        --info.stage;
    }
    const OM_City* city = g_Country ? currentCity() : nullptr;
    Node* box = childByTag(kBoxTag);
    Node* frame = box ? box->childByTag(kDungeonFrameTag) : nullptr;
    if (!city || !frame)
        return;
    if (auto* label = dynamic_cast<TextLabel*>(frame->childByTag(kStageLabelTag)))
        label->setText(formatText("%d", info.stage + 1));
    const OM_CityInfoDungeon* record = city->getDungeonInfo(info.dungeonType);
    if (!record)
        return;
    for (int k = 0; k < kMonsters; ++k) {
        auto* icon = dynamic_cast<UI_SoldierIcon*>(frame->childByTag(kFirstMonsterTag + k));
        if (!icon)
            continue;
        // The stage count isn't held to kStages here. From index 10 on, nothing is read from the
        // record and the icons turn to empty lines.
        const bool known = info.stage < kStages;
        const OM_CityInfoDungeon::MonsterLine line =
            known ? record->stages[static_cast<std::size_t>(info.stage)][static_cast<std::size_t>(k)]
                  : OM_CityInfoDungeon::MonsterLine{SoldierType::None, -1};
        // As in addMonster(), an empty line shows no count, so the -1 above never reaches the
        // icon.
        icon->refresh(line.type,
                      {.count = line.type == SoldierType::None ? std::nullopt : std::optional<int>(line.count)});
        addPositionBadge(icon, k + 1);
        flipIn(icon);
    }
}
