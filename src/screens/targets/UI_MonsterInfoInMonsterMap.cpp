/*
 * Shows one dungeon as a frame with three pictures on a common foot: normal, transition and
 * selected. refreshWithDungeonInfo builds them from the dungeon's table row, its lock state and
 * its price, and leaves the normal one showing. setCursorVisible then starts a chain of callbacks
 * that walks from normal through transition to selected, or back again. Each step hides the
 * picture before it, and the last one reports to the parent map. The pictures and buttons are held
 * weakly, so a step whose picture is gone passes straight on to the next.
 */
#include "screens/targets/UI_MonsterInfoInMonsterMap.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/events/OM_Competition.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/quests/GuideMode.h"
#include "screens/targets/TargetDoor.h"
#include "screens/targets/UI_MonsterMapForBattle.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FadeActions.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

namespace {

using Frame = UI_MonsterInfoInMonsterMap;

// A frame's tag is 100 plus its slot, so tag 103 is slot 3; whoever places the frame must set the
// tag that way.
constexpr int kFrameTagBase = 100;
constexpr Color3B kLevelColour{255, 255, 0};
constexpr float kLevelY = 88;
constexpr float kTransitionLevelY = 48;
constexpr float kSmallLevel = 0.7f;
constexpr float kJump = 12;
constexpr float kTrophyScale = 0.45f;

// While one of these missions is unfinished, dungeons from its type on stay locked.
struct LockingMission {
    int quest;
    int fromType;
};
// With 1100 and 1101 finished and 1104 open, types 1 and 2 are free while 3 and above are locked.
// Types below 1 are not locked by any entry.
constexpr LockingMission kLockingMissions[] = {{1100, 1}, {1101, 2}, {1104, 3}};

struct Pictures {
    const char* halo;
    const char* selected;
    const char* normal;
    const char* transition;
    const char* enter;
};

// The lock is tested first, so a locked jewel dungeon keeps its jewel shape in the disabled
// pictures. The enter name is empty for a locked one because refreshWithDungeonInfo adds no button
// then.
Pictures picturesOf(bool jewel, bool locked) {
    if (locked)
        return {"Map_Frame_halo_disable.png", "Map_Frame_Btn_Select_disable.png",
                jewel ? "Map_FrameJewel_Btn_disable.png" : "Map_Frame_Btn_disable.png",
                jewel ? "Map_FrameJewel_Btn_disable_animation_1.png" : "Map_Frame_Btn_disable_animation_1.png", ""};
    if (jewel)
        return {"Map_Frame_halo.png", "Map_FrameJewel_Btn_Select.png", "Map_FrameJewel_Btn.png",
                "Map_FrameJewel_Btn_animation_1.png", "btn_juwelmonsterdungeon"};
    return {"Map_Frame_halo.png", "Map_Frame_Btn_Select.png", "Map_Frame_Btn.png", "Map_Frame_Btn_animation_1.png",
            "btn_basicmonsterdungeon"};
}

// Used for the two pictures that fade; the normal one just moves and is a plain sprite.
ExNode_ForClip* paneOf(std::string_view frame) {
    ExNode_ForClip* pane = ExNode_ForClip::create();
    addBackground(pane, frame);
    return pane;
}

AtlasLabel* addLevel(Node* parent, const std::string& text, Point position, float scale = 1) {
    AtlasLabel* label = UI_Common::addNumberWithString(parent, text, kAnchorCentre, position, kLevelColour);
    if (label)
        label->setScale(scale);
    return label;
}

// The frame must be a direct child of the map. Under any other parent this gives null, and the
// completion reports are not delivered.
UI_MonsterMapForBattle* mapOf(const Node* frame) {
    return frame ? dynamic_cast<UI_MonsterMapForBattle*>(frame->parent()) : nullptr;
}

} // namespace

Frame* UI_MonsterInfoInMonsterMap::allocUI_MonsterInfoInMonsterMapWithDungeonInfo(int dungeonType, int priority) {
    return makeInit(&UI_MonsterInfoInMonsterMap::initUI_MonsterInfoInMonsterMapWithDungeonInfo, dungeonType, priority);
}

Frame* UI_MonsterInfoInMonsterMap::allocUI_MonsterInfoInMonsterMapWithDungeonInfo(const SFSArray* row, int priority) {
    // A missing row turns into type -1, and the frame is still created.
    return allocUI_MonsterInfoInMonsterMapWithDungeonInfo(row ? Row(row).getInt(DungeonCol::Type) : -1, priority);
}

void UI_MonsterInfoInMonsterMap::initUI_MonsterInfoInMonsterMapWithDungeonInfo(int dungeonType, int priority) {
    // Must be set before the refresh, which looks the row up by this type.
    dungeonType_ = dungeonType;
    refreshWithDungeonInfo(priority);
}

// The row is looked up anew on each call and not kept. It is empty while the tables are not
// loaded, so callers test it before use.
Row UI_MonsterInfoInMonsterMap::dungeonInfo() const {
    return g_BaseTable ? baseTable().getDungeonInfo(dungeonType_) : Row();
}

int UI_MonsterInfoInMonsterMap::getSlotIndex() const {
    return tag() - kFrameTagBase;
}

std::string UI_MonsterInfoInMonsterMap::levelText(Row dungeon) {
    // The level is the last two digits of the code: 305 and 310 give "5-10", while 305 twice gives
    // "5".
    const int lowest = dungeon.getInt(DungeonCol::MinLevelCode) % 100;
    const int highest = dungeon.getInt(DungeonCol::MaxLevelCode) % 100;
    return lowest == highest ? formatText("%d", lowest) : formatText("%d-%d", lowest, highest);
}

bool UI_MonsterInfoInMonsterMap::isDungeonLock(int dungeonType) {
    const OM_City* city = g_Country ? g_Country->selectedCity.get() : nullptr;
    // Locks apply in a home city alone; with no selected city, or one of another type, nothing is
    // locked.
    if (!city || city->cityType != CityType::Home)
        return false;
    for (const LockingMission& mission : kLockingMissions) {
        const OM_Quest* quest = g_Country->getMissionQuest(mission.quest);
        // Any one of the three signs of completion lifts the lock, and a mission that the country
        // does not have locks nothing.
        if (quest && quest->status != QuestStatus::Cleared && !quest->completed && !quest->newlyCompleted &&
            dungeonType >= mission.fromType)
            return true;
    }
    return false;
}

// During the first build there is no enter button yet, so just the flag is set, and
// refreshWithDungeonInfo uses it to decide whether to add one.
void UI_MonsterInfoInMonsterMap::checkDungeonLock() {
    dungeonLock_ = isDungeonLock(getDungeonType());
    if (UI_Button* enter = enterButton_.get(); enter && dungeonLock_)
        enter->setEnabled(false);
}

void UI_MonsterInfoInMonsterMap::refreshWithDungeonInfo(int priority) {
    const Row dungeon = dungeonInfo();
    if (!dungeon)
        return;
    // Has to run before the pictures are chosen, as both they and the buttons depend on
    // dungeonLock_.
    checkDungeonLock();
    const std::string level = levelText(dungeon);
    // Cleared first and set again for an unlocked jewel dungeon, so that refreshCostJewelColor
    // does nothing for gold or locked ones.
    jewelCostWidget_ = nullptr;
    jewelCost_ = dungeon.getInt(DungeonCol::Jewels);
    // A price of one jewel or more makes it a jewel dungeon; otherwise the gold column is the
    // price.
    const bool jewel = jewelCost_ >= 1;
    const Pictures pictures = picturesOf(jewel, dungeonLock_);

    Sprite* halo = Sprite::fromFrame(pictures.halo);
    ExNode_ForClip* selected = paneOf(pictures.selected);
    Sprite* normal = Sprite::fromFrame(pictures.normal);
    ExNode_ForClip* transition = paneOf(pictures.transition);
    // The width comes from the selected pane and the height from the normal picture, so the
    // frame's size does not change with the selection.
    const Size frame{selected->contentSize().width, normal ? normal->contentSize().height : 0};
    // Bottom centre of the frame. Pictures of different sizes are all anchored here, so they stay
    // aligned when one replaces another.
    const Point foot{frame.width / 2, 0};

    place(this, halo, kAnchorCentre, foot);
    selectedFlag_ = place(this, selected, kAnchorBottom, foot);
    const Size pane = selected->contentSize();

    if (!dungeonLock_) {
        // The button's picture depends on the language: type 2 asks for
        // "2_dungeonText_Btn_recommend".
        if (g_BaseTable && isOn(Setting::RecommendedDungeon) && g_User)
            UI_Common::addButton(selected, formatText("%d_dungeonText_Btn_recommend", g_User->getLanguageType()),
                                 {this, &Frame::selectorShowRecommendedSoldierSetForDungeon}, kAnchorBottom,
                                 {pane.width / 2 - 12, pane.height + 8}, {.priority = priority});
        UI_Button* enter = UI_Common::addButton(selected, pictures.enter, enterDungeonTap(), kAnchorLeft,
                                                {pane.width + 16, pane.height / 2 - 16}, {.priority = priority});
        enterButton_ = enter;
        // The guide's arrow is meant for one dungeon type, so frames of other types leave the
        // focus alone.
        if (enter && isQuestGuideIn(GuideMode::Dungeon) &&
            getQuickQuestGuideType(g_nQuickQuestGuideNumber) == dungeonType_)
            setFocusSpriteForQuickQuestGuideWithButton(enter);

        const IdOf<Resource> resource = jewel ? Resource::Jewel : Resource::Gold;
        auto* cost = UI_ProductionCostResource::allocUI_ProductionCostResource(
            resource, jewel ? jewelCost_ : dungeon.getInt(DungeonCol::Gold), {});
        // The price stands just above the enter button.
        if (enter)
            place(selected, cost, kAnchorBottom, {leftOf(enter) + widthOf(enter) / 2, topOf(enter) + 4}, 2);
        if (jewel)
            jewelCostWidget_ = cost;
        notEnoughResource_ = cost->isNotEnoughResource();
    }
    // Each of the three pictures carries its own level label, because they are shown in turn.
    addLevel(selected, level, {pane.width / 2, kLevelY});

    normalFlag_ = place(this, normal, kAnchorBottom, foot);
    trophyIcon_ = nullptr;
    const OM_Competition* competition = g_pCompetitionHeader ? g_pCompetitionHeader->getCurrentCompetition() : nullptr;
    const OM_CompetitionDungeon* contest =
        competition && g_pCompetitionDungeonHeader
            ? g_pCompetitionDungeonHeader->getCompetitionDungeon(dungeon.getInt(DungeonCol::Type))
            : nullptr;
    // -1 means no trophy: no competition is running, or this dungeon has no part in it. Type 3
    // would pick "icon_event_bigtrophy03.png".
    const int targetType = contest ? contest->getTargetType(competition) : -1;
    if (targetType != -1 && normal) {
        ExSprite_ForZZZAni* trophy =
            ExSprite_ForZZZAni::spriteWithSpriteFrameName(formatText("icon_event_bigtrophy%02d.png", targetType));
        if (trophy) {
            trophy->setScale(kTrophyScale);
            // The trophy's centre lies 6 left of the normal picture's left edge: in a frame 200
            // wide with a picture 120 wide, x is 100 - 60 - 6 = 34.
            place(this, trophy, kAnchorCentre, {foot.x - widthOf(normal) / 2 - 6, foot.y + heightOf(normal) / 2}, 3);
            trophy->startAni(kTrophyScale);
            trophyIcon_ = trophy;
        }
    }
    if (normal)
        addLevel(normal, level, {normal->contentSize().width / 2, kLevelY}, kSmallLevel);

    place(this, transition, kAnchorBottom, foot);
    animateFlag_ = transition;
    addLevel(transition, level, {normal ? normal->contentSize().width / 2 : pane.width / 2, kTransitionLevelY},
             kSmallLevel);
    // The frame starts unselected. The buttons and the price are children of the selected pane, so
    // they are hidden along with it.
    transition->setVisible(false);
    selected->setVisible(false);
    setContentSize(frame);
}

// Updates the price colour after the jewel count changes, without a rebuild. Having exactly the
// price is enough: 50 jewels for a cost of 50 is not marked as short, 49 is.
void UI_MonsterInfoInMonsterMap::refreshCostJewelColor() {
    UI_ProductionCostResource* widget = jewelCostWidget_.get();
    if (!widget || !g_Country)
        return;
    notEnoughResource_ = g_Country->jewels < jewelCost_;
    widget->setCostColor(notEnoughResource_);
}

// --- Selecting and deselecting ---

void UI_MonsterInfoInMonsterMap::setCursorVisible(bool visible) {
    if (visible)
        runAction(sequence(call(this, &Frame::moveNormalFlagToSelect)));
    else
        fadeOutSelectedFlag();
}

void UI_MonsterInfoInMonsterMap::moveNormalFlagToSelect() {
    // The trophy stays hidden for as long as the frame is selected; finishHideAni brings it back.
    callIf(trophyIcon_, &Node::setVisible, false);
    Sprite* normal = normalFlag_.get();
    if (!normal)
        return changeToAnimateFlag();
    // Up 12 and down 12 cancel out, so repeated selections do not shift the picture. The swap to
    // the transition picture comes after the landing.
    normal->runAction(sequence(moveBy(0.4f, {0, kJump}), moveBy(0.2f, {0, -kJump}),
                               call(this, &Frame::changeToAnimateFlag), delay(0.2f)));
}

void UI_MonsterInfoInMonsterMap::changeToAnimateFlag() {
    callIf(normalFlag_, &Node::setVisible, false);
    ExNode_ForClip* transition = animateFlag_.get();
    if (!transition)
        return fadeInSelectedFlag();
    transition->setVisible(true);
    // An earlier selection left this pane faded out, so its opacity is restored before it fades
    // again.
    transition->setOpacity(kOpaque);
    transition->runAction(
        sequence(FadeOut2::actionWithDuration(0.2f), delay(0.2f), call(this, &Frame::fadeInSelectedFlag), delay(0.1f)));
}

void UI_MonsterInfoInMonsterMap::fadeInSelectedFlag() {
    callIf(animateFlag_, &Node::setVisible, false);
    ExNode_ForClip* selected = selectedFlag_.get();
    if (!selected)
        return finishSelectAni();
    selected->setVisible(true);
    // Set to clear before the fade starts, or the pane could show at full strength first.
    selected->setOpacity(0);
    selected->runAction(sequence(FadeIn2::actionWithDuration(0.4f), delay(0.1f), call(this, &Frame::finishSelectAni)));
}

// Ends the selecting chain. It must be reached even when pictures are missing, since this is where
// the map learns that the animation is over; the help and the guide arrow come after that.
void UI_MonsterInfoInMonsterMap::finishSelectAni() {
    callIf(mapOf(this), &UI_MonsterMapForBattle::setShowAniCompleted, true);
    showHelpForDungeon();
    if (Node* focus = quickQuestGuideFocus())
        showQuickQuestGuideFocusArrow(focus, 0);
}

void UI_MonsterInfoInMonsterMap::fadeOutSelectedFlag() {
    // The help goes away at once, before the fade, as it describes the dungeon being left.
    hideHelpSimpleDesc();
    ExNode_ForClip* selected = selectedFlag_.get();
    if (!selected)
        return changeFromSelectedToAnimateFlag();
    selected->runAction(
        sequence(FadeOut2::actionWithDuration(0.2f), delay(0.1f), call(this, &Frame::changeFromSelectedToAnimateFlag)));
}

// The return path mirrors the selecting one: the transition pane starts clear and fades in, where
// it faded out before.
void UI_MonsterInfoInMonsterMap::changeFromSelectedToAnimateFlag() {
    callIf(selectedFlag_, &Node::setVisible, false);
    ExNode_ForClip* transition = animateFlag_.get();
    if (!transition)
        return moveNormalFlagToUnselect();
    transition->setVisible(true);
    transition->setOpacity(0);
    transition->runAction(
        sequence(FadeIn2::actionWithDuration(0.2f), delay(0.2f), call(this, &Frame::moveNormalFlagToUnselect)));
}

void UI_MonsterInfoInMonsterMap::moveNormalFlagToUnselect() {
    callIf(animateFlag_, &Node::setVisible, false);
    Sprite* normal = normalFlag_.get();
    if (!normal)
        return finishHideAni();
    normal->setVisible(true);
    // The same hop with its timings swapped, 0.2 up and 0.4 down, again ending where it began.
    normal->runAction(sequence(moveBy(0.2f, {0, kJump}), moveBy(0.4f, {0, -kJump}), call(this, &Frame::finishHideAni)));
}

// Ends the deselecting chain: the map is told first, then the trophy hidden by
// moveNormalFlagToSelect returns.
void UI_MonsterInfoInMonsterMap::finishHideAni() {
    callIf(mapOf(this), &UI_MonsterMapForBattle::setHideAniCompleted, true);
    callIf(trophyIcon_, &Node::setVisible, true);
}

void UI_MonsterInfoInMonsterMap::showHelpForDungeon() {
    if (const Row dungeon = dungeonInfo())
        ::showHelpForDungeonInfoWithDungeonInfo(dungeon);
}

// More than a getter: it also stores the button's selected image in the global tutorial focus. The
// result is the middle of the button's top edge in world coordinates, or the origin when there is
// no button.
Point UI_MonsterInfoInMonsterMap::getFocusEnterDungeonButtonPosition() const {
    const UI_Button* enter = enterButton_.get();
    if (!enter)
        return {};
    if (ExMenuItemSprite* item = enter->getMenuItemSprite())
        g_uiFocusBtnForNewTutorial = item->selectedImage();
    return enter->toWorld({enter->contentSize().width / 2, enter->contentSize().height});
}

Size UI_MonsterInfoInMonsterMap::getFocusEnterDungeonButtonSize() const {
    const UI_Button* enter = enterButton_.get();
    // A disabled button counts as no target and gives a zero size, although the position above is
    // still returned for it.
    return enter && enter->isEnabled() ? enter->contentSize() : Size{};
}
