/*
 * Draws a dungeon's state as one box, with its threat gauge, stage, clock, items and monsters, and
 * puts the attack button at the box's end. Everything in the box is thrown away and rebuilt by
 * refresh, which then starts what the state calls for: a watch on the rest or on the regrowth, and
 * a looping preview of the next regrowth. A watch that runs out stops itself and leads to a redraw
 * or to the country's regrowth check. The button lives outside the box and outlasts the redraws.
 * The drawing goes by the bar's own dungeon id, the attack by the selected dungeon.
 */
#include "screens/newlands/UI_6thDungeonStatusBar.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/lands/OM_6thDungeon.h"
#include "model/lands/OM_C6Dungeon.h"
#include "model/reports/BattleKind.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/items/ItemUse.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

using Bar = UI_6thDungeonStatusBar;

constexpr int kPriority = TouchPriority::SixthLandPanel;
constexpr Color3B kPreview{255, 94, 94};
// Each fade of the preview takes this long. One round is 1 s of waiting, two fades, 1 s of red,
// two fades and 4 s of white, 8.4 s in all.
constexpr float kFade = 0.6f;
constexpr float kTick = 0.5f;
constexpr float kIconScale = 0.7f;
constexpr float kGap = 16;
constexpr float kGaugeLift = 14;
// The number of an item group in the base table, not a count of items.
constexpr int kSpeedUpItems = 3;

// Looked up anew at each use, so that no pointer to a dungeon is held from one tick to the next.
// Null without a country.
const OM_C6Dungeon* dungeonOf(int id) {
    return g_Country ? g_Country->getC6Dungeon(id) : nullptr;
}

// Shows the lower share of a gauge's picture, as much as the value fills it: the top is cut off, not squeezed.
void fill(Sprite* gauge, double percent) {
    if (!gauge)
        return;
    Rect shown = gauge->textureRect();
    // For a picture 80 high and a value of 25, 60 are cut: the shown part starts 60 further down
    // and is 20 high. Values outside 0 to 100 are clamped, so the rectangle can't turn negative or
    // outgrow the picture.
    const float cut = shown.height * static_cast<float>(1 - std::clamp(percent, 0.0, 100.0) / 100);
    shown.y += cut;
    shown.height -= cut;
    gauge->setTextureRect(shown);
}

} // namespace

UI_6thDungeonStatusBar* UI_6thDungeonStatusBar::allocUI_6thDungeonStatusBar(int dungeonId) {
    return makeInit(&UI_6thDungeonStatusBar::initUI_6thDungeonStatusBar, dungeonId);
}

void UI_6thDungeonStatusBar::initUI_6thDungeonStatusBar(int dungeonId) {
    initWithColor(kTransparent, kPriority);
    setPositionedByAnchor(true);
    dungeonId_ = dungeonId;
    // Comes before the button is made, because the button's place is the corner of the box that
    // this builds.
    refresh();
    Node* box = box_.get();
    if (!box)
        return;
    const Size size = box->contentSize();
    attackButton_ = UI_Common::addButton(this, "btn_basicmonsterdungeon", {this, &Bar::selectorAttackC6Dungeon},
                                         kAnchorTopLeft, {size.width, size.height}, {.tag = 0, .priority = kPriority});
    // The refresh above ran while there was no button, so its own two calls for the button did
    // nothing and are made again here.
    refreshAttackButtonStatus();
    placeAttackButton();
}

// The button ends the row of the box, which a rest or a regrowth makes wider or narrower.
void UI_6thDungeonStatusBar::placeAttackButton() {
    Node* box = box_.get();
    UI_Button* button = attackButton_.get();
    if (!box || !button)
        return;
    const Size size = box->contentSize();
    button->setPosition({size.width, size.height});
    // The size spans box and button together, because the bar is positioned by its anchor and
    // would otherwise be centred on the wrong width.
    setContentSize({size.width + widthOf(button), size.height});
}

// The button stays visible during a rest, when a tap offers the speed-up items instead of the
// attack. It goes only when the country has no such dungeon.
void UI_6thDungeonStatusBar::refreshAttackButtonStatus() {
    if (UI_Button* button = attackButton_.get())
        button->setVisible(dungeonId_ != -1 && dungeonOf(dungeonId_));
}

// The spinner that this bar showed at the end of a rest goes with the redraw; none that others showed.
void UI_6thDungeonStatusBar::refresh() {
    if (std::exchange(spinnerShown_, false))
        hideSpinner();
    // Ends the watches and the waiting redraw of the last drawing; without this each refresh would
    // add another set of ticks to those still running.
    stopAllActions();
    if (Node* old = box_.get())
        old->removeFromParent();
    // The pointers, counts and flags are cleared before the lookup, so a bar whose dungeon is gone
    // keeps nothing of the old drawing.
    box_ = nullptr;
    progressGauge_ = previewGauge_ = nullptr;
    timeWidget_ = nullptr;
    threatLabel_ = stageLabel_ = nullptr;
    monsterIcons_ = {};
    currentCounts_ = {};
    nextCounts_ = {};
    coolWatchStopped_ = regenWatchStopped_ = true;

    const OM_C6Dungeon* dungeon = dungeonOf(dungeonId_);
    if (!dungeon)
        return refreshAttackButtonStatus();

    Node* box = makeNode();
    Sprite* frame = addSprite(box, "gage_frame_for6th_new.png", kAnchorBottomLeft, {}, 1);
    const Size frameSize = frame ? frame->contentSize() : Size{};
    addSprite(box, "gage_bg_for6th_new.png", kAnchorCentre, frameSize.centre());
    const Point gaugeAt{frameSize.width / 2, scaled(kGaugeLift)};
    // The running left edge for whatever comes next in the row: clock, items and monsters each
    // move it on, and its last value is the box's width.
    float x = frameSize.width + scaled(8);
    const bool resting = !dungeon->canUEnter();
    bool startCool = false;
    bool startRegen = false;

    // Rest and regrowth share this clock and differ in icon and caption. It needs the frame's
    // size, sets timeWidget_ for the watches and moves x past the plate.
    const auto addClock = [&](std::string_view icon, std::optional<std::string_view> caption) {
        Sprite* head = addSprite(box, icon, kAnchorBottomLeft, {x, frameSize.height / 2});
        const float headRight = head ? rightOf(head) : x;
        Sprite* plate = addScaledSprite(box, "ui_Full_black_resource.png", 0.9f, kAnchorLeft,
                                        {headRight, frameSize.height / 2 + (head ? heightOf(head) / 2 : 0)});
        const float plateRight = plate ? rightOf(plate) : headRight;
        // The 0 is replaced at once, since a watch's first tick comes before its first delay.
        UI_RemainTime* time = UI_RemainTime::allocUI_RemainTime(0);
        place(box, time, kAnchorRight, {plateRight - scaled(8), plate ? plate->boundingBox().centre().y : 0}, 2);
        timeWidget_ = time;
        if (caption) {
            Node* label = makeLabel(getStringForIPhone(*caption), {.size = 20});
            const Size boxSize =
                UI_Common::addHorizonStretchingBox(box, "dungeon_basic_txtback", widthOf(label) + scaled(16), {},
                                                   kAnchorBottomLeft, {headRight, frameSize.height / 2 - scaled(36)});
            place(box, label, kAnchorCentre,
                  {headRight + boxSize.width / 2, frameSize.height / 2 - scaled(36) + boxSize.height / 2}, 1);
        }
        x = plateRight + scaled(8);
    };

    if (resting) {
        progressGauge_ = addSprite(box, "gage_progress_gray_new.png", kAnchorBottom, gaugeAt);
        addClock("icon_dungeonmonster_gray.png", "tST_20141107_001");
        // Equal values keep the preview below from starting while the dungeon rests.
        threatNow_ = threatNext_ = 100;
        startCool = true;
    } else {
        threatNow_ = dungeon->getThreatOfMonster();
        // Capped at the full gauge: a threat of 95 with a rate of 10 gives 100, not 105.
        threatNext_ = std::min(100.0, threatNow_ + dungeon->regenRate);
        // Added before the progress gauge, so it lies behind it and only the share that the
        // regrowth would add can be seen above.
        previewGauge_ = addSprite(box, "gage_deduction_new.png", kAnchorBottom, gaugeAt);
        fill(previewGauge_.get(), threatNext_);
        // Invisible until the preview's red phase fades it in.
        if (Sprite* preview = previewGauge_.get())
            preview->setOpacity(0);
        progressGauge_ = addSprite(box, "gage_progress_new.png", kAnchorBottom, gaugeAt);
        fill(progressGauge_.get(), threatNow_);
        // Where the monsters' count is reported as the initial one, no clock is drawn and no watch
        // is started.
        if (!dungeon->isInitMonsterCount()) {
            addClock("icon_dungeonmonster.png", std::nullopt);
            startRegen = true;
        }
        for (const int item : dungeon->itemIds) {
            // A slot with -1 holds no item and takes no room in the row.
            if (item == -1)
                continue;
            Sprite* plate = addSprite(box, "ui_6th_dungeon_item_backBlack.png", kAnchorBottomLeft, {x, 0});
            if (!plate)
                continue;
            addScaledSprite(plate, getItemIconSpriteFrameNameWithItemID(item), 0.7f, kAnchorCentre,
                            plate->contentSize().centre());
            UI_Common::addHelpButtonOnNode(plate, withScene(showHelpForItemWithItemTag),
                                           {.tag = item, .priority = kPriority});
            x = rightOf(plate) + scaled(4);
        }
    }

    stageLabel_ = UI_Common::addNumberWithValue(box, dungeon->stage, kAnchorBottom,
                                                {frameSize.width / 2, scaled(36 + kGaugeLift)});
    if (AtlasLabel* stage = stageLabel_.get()) {
        stage->setScale(1.2f);
        stage->setZOrder(2);
    }
    // The fraction is dropped, so a threat of 57.9 reads 57, while the gauge is filled by the
    // exact value.
    threatLabel_ = UI_Common::addNumberWithValue(box, static_cast<int>(threatNow_), kAnchorCentre,
                                                 {frameSize.width / 2, scaled(8 + kGaugeLift)});
    if (AtlasLabel* threat = threatLabel_.get()) {
        threat->setScale(0.85f);
        threat->setZOrder(2);
    }

    const OM_C6Dungeon::Counts counts = dungeon->currentCounts();
    for (int line = 0; line < kLines; ++line) {
        // Kept even if the icon below can't be made, so that counts and icons share the line as
        // index.
        currentCounts_[line] = counts[line];
        UI_SoldierIcon* icon = UI_Common::addSoldierIcon(box, dungeon->lines[line].soldierType, kAnchorTopLeft,
                                                         {x, frameSize.height}, {.count = counts[line]});
        if (!icon)
            continue;
        icon->setScale(kIconScale);
        icon->runAction(sequence(orbit(0.15f, 0, 90), orbit(0.15f, 270, 90)));
        if (Sprite* badge =
                addScaledSprite(icon, "ui_classnumber.png", 0.75f, kAnchorCentre, {0, icon->contentSize().height}, 2))
            if (AtlasLabel* number =
                    UI_Common::addNumberWithValue(badge, line + 1, kAnchorCentre, badge->contentSize().centre()))
                number->setScale(1.2f);
        UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForSoldierForDungeonMonster),
                                       {.info = icon, .priority = kPriority});
        monsterIcons_[line] = icon;
        // Reached only with an icon, so a line without one leaves no gap.
        x += widthOf(icon) + scaled(kGap);
    }

    box->setContentSize({x, frameSize.height});
    place(this, box, kAnchorBottomLeft, {});
    // Set before the calls below, as placeAttackButton takes its measures from it.
    box_ = box;

    // Only a threat that will rise has something to preview. At 100 both values are equal and the
    // figures stay still.
    if (threatNow_ < threatNext_) {
        // The counts after one more step of regrowth, taken once here; the preview shows them
        // until the next redraw.
        const OM_C6Dungeon::Counts next = dungeon->regenMonster(1);
        std::copy(next.begin(), next.end(), nextCounts_.begin());
        startC6RegenAni();
    }
    refreshAttackButtonStatus();
    placeAttackButton();
    // The rest and the regrowth exclude each other, so at most one watch runs, and it starts once
    // its clock is in place.
    if (startCool)
        registActionForCoolTime();
    else if (startRegen)
        registActionForRegenTime();
}

// --- The two watches ---

void UI_6thDungeonStatusBar::registActionForRegenTime() {
    regenWatchStopped_ = false;
    // The call comes before the delay, so the clock is right from the first moment and not half a
    // second late.
    runAction(repeatForever(sequence(call(this, &Bar::refreshRemainTimeForRegenTime), delay(kTick))));
}

void UI_6thDungeonStatusBar::registActionForCoolTime() {
    coolWatchStopped_ = false;
    runAction(repeatForever(sequence(call(this, &Bar::refreshRemainTimeForCoolTime), delay(kTick))));
}

void UI_6thDungeonStatusBar::refreshRemainTimeForRegenTime() {
    const OM_C6Dungeon* dungeon = dungeonOf(dungeonId_);
    // The flag also stops a tick that still arrives after the watch has ended.
    if (regenWatchStopped_ || !dungeon)
        return;
    // A missing timer is treated like one that has run out.
    if (dungeon->regenTime && dungeon->regenTime->getRemainTime() > 0) {
        callIf(timeWidget_, &UI_RemainTime::setTime, dungeon->regenTime->getRemainTime());
        return;
    }
    // Flags and actions are stopped before the country is asked, so the check is made once and not
    // again at the next tick. The country is there, since the dungeon was found through it.
    regenWatchStopped_ = coolWatchStopped_ = true;
    stopAllActions();
    g_Country->checkRegen6thDungeon();
}

void UI_6thDungeonStatusBar::refreshRemainTimeForCoolTime() {
    const OM_C6Dungeon* dungeon = dungeonOf(dungeonId_);
    if (coolWatchStopped_ || !dungeon)
        return;
    if (dungeon->coolDownTime && dungeon->coolDownTime->getRemainTime() > 0) {
        callIf(timeWidget_, &UI_RemainTime::setTime, dungeon->coolDownTime->getRemainTime());
        return;
    }
    regenWatchStopped_ = coolWatchStopped_ = true;
    stopAllActions();
    showSpinner();
    spinnerShown_ = true;
    // Has to follow stopAllActions, which would cancel it too. After a second the redraw hides the
    // spinner; if the dungeon still can't be entered by then, the redraw starts the rest's watch
    // anew.
    runAction(sequence(delay(1), call(this, &Bar::refresh)));
}

// --- The preview of the next regrowth ---

void UI_6thDungeonStatusBar::startC6RegenAni() {
    // Start of the preview's loop. The steps after this wait are chained on the threat label's own
    // actions, each one starting the next, and a step that finds the label gone ends the chain.
    runAction(sequence(delay(1), call(this, &Bar::fadeOutOrangeValue)));
}

// The monsters' counts and the time fade out together, to come back in the other colour.
void UI_6thDungeonStatusBar::fadeOutCounts() {
    // A line without an icon has an empty pointer here and is passed over.
    for (const Weak<UI_SoldierIcon>& icon : monsterIcons_)
        callIf(icon, &UI_SoldierIcon::fadeOutCountValue, kFade);
    if (Node* node = timeWidget_.get())
        node->runAction(fadeOut(kFade));
}

void UI_6thDungeonStatusBar::fadeOutOrangeValue() {
    AtlasLabel* threat = threatLabel_.get();
    if (!threat)
        return;
    fadeOutCounts();
    // The change of figures waits for the end of the fade, so numbers and colours switch while
    // they can't be seen.
    threat->runAction(sequence(fadeOut(kFade), call(this, &Bar::fadeInRedValue)));
}

void UI_6thDungeonStatusBar::fadeInRedValue() {
    AtlasLabel* threat = threatLabel_.get();
    if (!threat)
        return;
    for (int line = 0; line < kLines; ++line)
        if (UI_SoldierIcon* icon = monsterIcons_[line].get()) {
            // Only the lines that grow turn red: with 40 going to 44 and 30 staying 30, the first
            // comes back red and the second in white.
            if (nextCounts_[line] > currentCounts_[line])
                icon->setColorCountValue(kPreview);
            icon->setCount(nextCounts_[line]);
            icon->fadeInCountValue(kFade);
        }
    if (UI_RemainTime* time = timeWidget_.get()) {
        time->setColor(kPreview);
        time->runAction(fadeIn(kFade));
    }
    if (Node* node = previewGauge_.get())
        node->runAction(fadeIn(kFade));
    threat->setColor(kPreview);
    // Cut to a whole number like the first figure, so a rise from 57.2 to 57.9 shows 57 both times
    // and only the colour and the gauge tell of it.
    threat->setText(formatText("%d", static_cast<int>(threatNext_)));
    threat->runAction(sequence(fadeIn(kFade), delay(1), call(this, &Bar::fadeOutRedValue)));
}

void UI_6thDungeonStatusBar::fadeOutRedValue() {
    AtlasLabel* threat = threatLabel_.get();
    if (!threat)
        return;
    fadeOutCounts();
    // Uncovers the present threat again, as the progress gauge in front was never changed.
    if (Node* node = previewGauge_.get())
        node->runAction(fadeOut(kFade));
    threat->runAction(sequence(fadeOut(kFade), call(this, &Bar::fadeInOrangeValue)));
}

void UI_6thDungeonStatusBar::fadeInOrangeValue() {
    AtlasLabel* threat = threatLabel_.get();
    if (!threat)
        return;
    for (int line = 0; line < kLines; ++line)
        if (UI_SoldierIcon* icon = monsterIcons_[line].get()) {
            // All lines go back to white, whether or not they had turned red.
            icon->setColorCountValue(kWhite);
            icon->setCount(currentCounts_[line]);
            icon->fadeInCountValue(kFade);
        }
    if (UI_RemainTime* time = timeWidget_.get()) {
        time->setColor(kWhite);
        time->runAction(fadeIn(kFade));
    }
    threat->setColor(kWhite);
    threat->setText(formatText("%d", static_cast<int>(threatNow_)));
    // The present figures stay for 4 s before the loop begins again with its own wait of 1 s.
    threat->runAction(sequence(fadeIn(kFade), delay(4), call(this, &Bar::startC6RegenAni)));
}

// --- The attack ---

void UI_6thDungeonStatusBar::selectorAttackC6Dungeon(Node*) {
    // Each check below ends the tap on its own, and the order decides what the player sees first:
    // the land's refusal, missing heroes, the rest, jewels, then the other costs.
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    if (sixthLandRefuses())
        return;
    // From here on the selected dungeon counts, not the id the bar was made with.
    if (!g_6thDungeonSelected || !::checkHeroCountIsNonZero())
        return;
    hideAlert();
    hideHelpSimpleDesc();
    const OM_C6Dungeon* dungeon = dungeonOf(g_6thDungeonSelected->id);
    if (!dungeon)
        return;
    // A resting dungeon can't be attacked; the tap opens the items that shorten its rest.
    if (!dungeon->canUEnter())
        return ::showUseItem_ForC6Dungeon(getStringForIPhone("tTitleUseItem_Speedup"),
                                          baseTable().getBaseItemAryWithGroup(kSpeedUpItems), UseItemType::Speedup,
                                          SpeedupKind::SixthLandDungeon, g_6thDungeonSelected->id);
    // Missing jewels lead to the jewel shop, while a shortage of other costs gets only an alert,
    // so the two are asked separately.
    if (isNotEnoughJewelFor6thDungeon())
        return selectorMenu_BuyJewel();
    // While missing costs may be bought with jewels, a resource shortage passes this check, and so
    // does an item that has a jewel price.
    if (isNotEnoughCostFor6thDungeon())
        return showAlert(getStringForIPhone("tErrorMsg_Produce_SpecialResource_NotEnoughCost"));
    OM_City* city = currentCity();
    if (!city)
        return;
    // The city is told its target before the hero popup opens over it, as the popup call itself
    // passes only the page and not the dungeon.
    city->setBattleInfoWithDungeonType(BattleKind::C6Dungeon, g_6thDungeonSelected->id);
    setTSlotValue(TSlot::BattlePage, static_cast<int>(BattlePage::SixthLand));
    ::showFullPopupManageHeroFromBattle(BattlePage::SixthLand);
}
