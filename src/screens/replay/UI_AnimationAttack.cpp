// The replay's modes, its set-up and the wait for a live battle's result.
#include "screens/replay/UI_AnimationAttack.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Item.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleInfo.h"
#include "model/reports/OM_BattleLog.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/mail/MailDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/replay/UI_BattleTopPannel.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Color4B kReplayBlack{0, 0, 0, 255};
constexpr int kReplayPriority = TouchPriority::Dialog; // -131: above the HUD and its popups
// City and land types are added to this, so land type 3 gives portrait type 28.
constexpr int kMonsterStyle = 25;                      // the soldier type of a monster defender's portrait
constexpr int kMaxThreat = 100;
constexpr int kHeroLevelLimitColumn = 10;
constexpr int kSheets = 3;
constexpr double kLiveSpeed = 1.5;
constexpr double kTopSpeed = 4;
constexpr double kScriptedSpeed = 2;
constexpr float kPoll = 0.1f;
// Divided by the replay speed where it is used: about 0.27 s at speed 1.5 and 0.2 s at speed 2.
constexpr float kMailStart = 0.4f;

bool isMonsterMail(MailType type) {
    return type == MailType::DungeonWon || type == MailType::DungeonLost || type == MailType::C6Dungeon ||
           type == MailType::NewLandWon || type == MailType::NewLandLost;
}

bool isNewLandMail(MailType type) {
    return type == MailType::NewLandWon || type == MailType::NewLandLost;
}

// Without a brief the player watches as the attacker.
bool playerIsDefender(const OM_Report* report) {
    return report && report->brief && !report->brief->isAttacker();
}

} // namespace

float replayStep(double n) {
    // The floor of 0.03 s holds for a single step, before n multiplies it. At speed 1.5 a step is
    // about 0.067 s, so n = 3 gives 0.2 s; at speed 4 the step would be 0.025 s and is raised to
    // 0.03, so n = 10 gives 0.3 s. The speed must not be zero, so beginReplay has to run first.
    return static_cast<float>(std::max(static_cast<double>(0.1f) / g_nReplaySpeed, static_cast<double>(0.03f)) * n);
}

float replayDispatchDelay() {
    // Has no floor: 0.2 s at speed 1.5, 0.075 s at speed 4.
    return static_cast<float>(0.3 / g_nReplaySpeed);
}

float replayTime(float seconds, float floor) {
    // Here the floor holds for the whole time, unlike in replayStep: 0.4 s at speed 4 would be 0.1
    // s, and a floor of 0.2 keeps it at 0.2.
    return std::max(static_cast<float>(seconds / g_nReplaySpeed), floor);
}

float UI_AnimationAttack::getAnimationBaseTimeForLast(int n) {
    return replayStep(n);
}

float UI_AnimationAttack::getDelayForAnimation() {
    // Does not depend on the replay speed, unlike the times above.
    return 0.1f;
}

// --- Creation ---

UI_AnimationAttack* UI_AnimationAttack::allocUI_LastAnimationAttackForNewAnimation(OM_BattleInfo* battle,
                                                                                   int switchId) {
    // The last 0 is the scout argument, which makes init choose the attack's set-up.
    return makeInit(&UI_AnimationAttack::initUI_LastAnimation, battle, switchId, 0);
}

UI_AnimationAttack* UI_AnimationAttack::allocUI_LastAnimationAttackForNewAnimationWithMail(OM_Mail* mail) {
    auto* layer = make<UI_AnimationAttack>();
    if (!layer->initUI_LastAnimationWithMail(mail))
        return nullptr;
    // Has to follow init, which stores the mail that this set-up reads back from replayMail_.
    layer->setupLastAnimationAttackForAnimationWithMail();
    return layer;
}

UI_AnimationAttack* UI_AnimationAttack::allocUI_LastAnimationAttackForNewAnimationWithReportData(Row report, Rows log,
                                                                                                 Row mailRow) {
    auto* layer = make<UI_AnimationAttack>();
    if (!layer->initUI_LastAnimationWithBattleLogWithReportData())
        return nullptr;
    // The rows go straight to the set-up; init neither takes nor stores them.
    layer->setupLastAnimationAttackForNewAnimationWithReportData(report, log, mailRow);
    return layer;
}

// Puts the run's state back to its start. A log index of -1 means that no line is current, so
// currentLog gives null; replay state 1 lasts until a live battle's good answer makes it 2.
void UI_AnimationAttack::initV() {
    stopFlag_ = false;
    waitHandled_ = false;
    endStarted_ = false;
    logIndex_ = -1;
    replayState_ = 1;
}

bool UI_AnimationAttack::initUI_LastAnimation(OM_BattleInfo* battle, int switchId, int scout) {
    if (!initWithColor(kReplayBlack, kReplayPriority))
        return false;
    setTouchEnabled(true);
    initV();
    tutorialEndFlag_ = false;
    ::setUIAnimationAttack(this);
    // A missing battle counts as None, and since that is neither City nor Scout, it runs in
    // monster mode.
    const BattleKind kind = battle ? battle->kind : BattleKind::None;
    monsterMode_ = kind != BattleKind::City && kind != BattleKind::Scout;
    newLandMode_ = kind == BattleKind::NewLand;
    c6Mode_ = kind == BattleKind::C6Dungeon;
    scoutMode_ = scout;
    setContentSize(windowSize());
    // Must be stored before the set-up below, which registers the poll that reads it.
    msgSwitchSlot_ = switchId;
    if (scout == 0)
        setupLastAnimationAttackForNewAnimation(battle);
    else
        setupAnimationScout(battle, switchId);
    return true;
}

bool UI_AnimationAttack::initUI_LastAnimationWithMail(OM_Mail* mail) {
    if (!initWithColor(kReplayBlack, kReplayPriority))
        return false;
    setTouchEnabled(true);
    initV();
    ::setUIAnimationAttack(this);
    // A missing mail counts as a letter, which leaves all three mode flags false.
    const MailType type = mail ? mail->type : MailType::Letter;
    monsterMode_ = isMonsterMail(type);
    newLandMode_ = isNewLandMail(type);
    c6Mode_ = type == MailType::C6Dungeon;
    setContentSize(windowSize());
    // This road never registers the wait, so the slot's number is not polled.
    msgSwitchSlot_ = 0;
    replayMail_ = mail;
    return true;
}

bool UI_AnimationAttack::initUI_LastAnimationWithBattleLogWithReportData() {
    if (!initWithColor(kReplayBlack, kReplayPriority))
        return false;
    setTouchEnabled(true);
    initV();
    ::setUIAnimationAttack(this);
    setContentSize(windowSize());
    msgSwitchSlot_ = 0;
    return true;
}

// --- What the set-ups share ---

void UI_AnimationAttack::loadSheets() {
    // onExit frees the same names with the same count, so a change to the sheets has to be made in
    // both places.
    for (int sheet = 0; sheet < kSheets; ++sheet)
        UI_Common::loadPlist(formatText("newUI-NewBattleAnimation_Common_%d.json", sheet));
}

void UI_AnimationAttack::beginReplay(double speed, double maxSpeed) {
    stopFlag_ = false;
    // The stop flag and the speeds are globals that outlive a replay, so each set-up writes them
    // afresh. This has to come before any delay is worked out, since the delays divide by the
    // speed.
    g_bStopReplay = false;
    g_nReplaySpeed = speed;
    g_nMaxReplaySpeed = maxSpeed;
    winFlag_ = true;
    loadSheets();
}

// The order of the tests matters: a plain dungeon keeps its own picture even with dragonLand set,
// while dragonLand comes before the ordinary new land picture. A kind that matches none, such as
// Scout or None, adds no picture and leaves the layer's black.
void UI_AnimationAttack::addBattleBG(int kind, bool dragonLand) {
    const auto battle = static_cast<BattleKind>(kind);
    const char* file = battle == BattleKind::Dungeon                   ? "BigBG/battle_dungeon_background.jpg"
                       : dragonLand || battle == BattleKind::C6Dungeon ? "BigBG/battle_5thland_background.jpg"
                       : battle == BattleKind::NewLand                 ? "BigBG/battle_newLand_background.jpg"
                       : battle == BattleKind::City                    ? "BigBG/battle_pvp_background.jpg"
                                                                       : nullptr;
    if (!file)
        return;
    Sprite* picture = Sprite::fromFile(file);
    if (!picture)
        return;
    const Size window = windowSize();
    // The larger of the two ratios covers the whole window and lets the rest run over the edge. A
    // 500 x 400 picture in a 1000 x 600 window has ratios 2 and 1.5; it is scaled by 2 and loses
    // 200 of its 800 in height. The lower bound of 1 avoids a division by zero.
    picture->setScale(std::max(window.width / std::max(1.0f, picture->contentWidth()),
                               window.height / std::max(1.0f, picture->contentHeight())));
    place(this, picture, kAnchorCentre, window.centre());
}

void UI_AnimationAttack::addFreezeBackground() {
    if (Sprite* sweep = Sprite::fromFrame("freeze_bg.png")) {
        // Made hidden and kept in freezeBackground_ for later; at 6 it lies over the content node
        // at 1 and under the buttons at 9.
        sweep->setVisible(false);
        addChild(sweep, 6);
        freezeBackground_ = sweep;
    }
}

// The threat of a new land, turned into the wave of monsters that it sends: 1 for the strongest, 5 for the weakest.
int UI_AnimationAttack::waveOf(const OM_Report* report) const {
    // 0 stands for no known wave.
    if (!report || !report->brief)
        return 0;
    // A threat above 100 counts as 100. Threat 100 gives v = 0 and wave 1, threat 45 gives v = 55
    // and wave 3, threat 20 gives v = 80 and wave 5.
    const int v = kMaxThreat - std::min(report->brief->valueBefore, kMaxThreat);
    return v > 79 ? 5 : v > 59 ? 4 : v > 39 ? 3 : v > 19 ? 2 : 1;
}

// Puts both side panels and a new top panel into one content node, then centres that node on the
// layer. Both side panels must be set beforehand; if either is missing, nothing is built and no
// top panel is made.
void UI_AnimationAttack::layOutPanels(int wave) {
    UI_BattleAttackerInfo* attacker = attackerPanel_.get();
    UI_BattleDefenderInfo* defender = defenderPanel_.get();
    if (!attacker || !defender)
        return;
    const Size window = windowSize();
    const float margin = 120 * uiScale();
    Node* content = makeNode();
    contentNode_ = content;
    // The panels stand either side of the window's middle, each with the margin as its gap. With a
    // window 1000 wide, panels 300 wide and a margin of 120, the attacker starts at 500 - 300 -
    // 120 = 80 and the defender at 80 + 840 - 300 = 620, so 80 is left free at both edges.
    const float attackerX = window.width / 2 - attacker->contentWidth() - margin;
    place(content, attacker, kAnchorBottomLeft, {attackerX, 0}, 4);
    place(content, defender, kAnchorBottomLeft,
          {attackerX + 2 * (attacker->contentWidth() + margin) - defender->contentWidth(), 0}, 4);
    attacker->setNewLandMode(newLandMode_);
    defender->setNewLandMode(newLandMode_);
    auto* top = UI_BattleTopPannel::allocUI_LastBattleTopPannel(newLandMode_);
    topPanel_ = top;
    // Capped so that the top panel still fits in a low window: at scale 1, with a window 600 high
    // and a panel of 100, it sits at 500 and not at 530.
    const float topY = std::min(530 * uiScale(), window.height - top->contentHeight());
    place(content, top, {0.5f, 0}, {window.width / 2, topY}, 4);
    // The wave is -1 when a live replay opens without a report; goNextOkResultForLast sets the
    // number from the report once there is one.
    if (newLandMode_)
        top->addWaveNumberForLast(wave);
    content->setContentSize({window.width, topY + top->contentHeight()});
    // Centred in height, but never below the window's lower edge when the content is taller than
    // the window.
    place(this, content, kAnchorBottomLeft, {0, std::max(0.0f, window.height / 2 - content->contentHeight() / 2)}, 1);
    // The clipping is told the content node's offset, which is known only now that the node has
    // been placed. setPosition does the same when the whole layer moves.
    attacker->moveClippingRect(content->position());
    defender->moveClippingRect(content->position());
    if (Sprite* circle = Sprite::fromFrame("ani_BgMagicCircle_basic.png")) {
        circle->setScale(2);
        // At 0, behind the panels at 4, and level with the middle of the attacker's panel.
        magicCircle_ = place(content, circle, kAnchorCentre,
                             {window.width / 2, attacker->position().y + attacker->contentHeight() / 2}, 0);
    }
}

// A live replay makes the button hidden, and the answer shows it if speedButtonShown_ is set by
// then; a mail's replay shows it from the start.
void UI_AnimationAttack::addSpeedButton(bool shown) {
    UI_Button* button = UI_Common::addButtonStretching(
        this, ButtonLook::Small, 60 * uiScale(), {this, &UI_AnimationAttack::selectorChangeReplaySpeed},
        kAnchorBottomLeft, {8 * uiScale(), 8 * uiScale()}, {.fontSize = 20 * uiScale()});
    speedButton_ = button;
    if (button) {
        button->setButtonText(getReplaySpeedButtonText(), static_cast<int>(20 * gfMultiply));
        button->setVisible(shown);
        button->setZOrder(9);
    }
}

// --- The live replay ---

void UI_AnimationAttack::setupLastAnimationAttackForNewAnimation(OM_BattleInfo* battle) {
    // Start and top speed are the same here, while the replays of known results have a top speed
    // of 4.
    beginReplay(kLiveSpeed, kLiveSpeed);
    speedButtonShown_ = false;
    dataReplayFlag_ = false;
    replayMail_ = nullptr;

    const BattleKind kind = battle ? battle->kind : BattleKind::None;
    // Stays -1 in a battle against a player, which has no monster portrait.
    int monsterType = -1;
    bool dragonLand = false;
    if (!monsterMode_) {
        g_nInitReplaySpeed = g_nReplaySpeed;
    } else {
        // Dungeons take the portrait from the current city's type, new lands from the battle's
        // target. City type 2 gives 27; without a city the type counts as 0 and gives 25.
        if (kind == BattleKind::Dungeon || kind == BattleKind::C6Dungeon) {
            const OM_City* city = currentCity();
            monsterType = (city ? static_cast<int>(city->cityType) : 0) + kMonsterStyle;
        } else {
            const int land = battle ? battle->targetValue : 0;
            monsterType = land + kMonsterStyle;
            dragonLand = land == getDragonLandCityType();
        }
        g_nReplaySpeed = kLiveSpeed;
        g_nInitReplaySpeed = kLiveSpeed;
    }
    addBattleBG(static_cast<int>(kind), dragonLand);
    addFreezeBackground();

    // The wait has not begun yet, so a report found here is not taken as this battle's result. It
    // only fills the attacker's panel; without one, the battle's own hero does.
    const OM_Report* report = g_Country ? g_Country->report.get() : nullptr;
    const bool c6 = kind == BattleKind::C6Dungeon;
    UI_BattleAttackerInfo* attacker = nullptr;
    if (report) {
        // With a report at hand the type worked out above gives way to the base type, for the
        // defender's panel too.
        if (monsterMode_)
            monsterType = kMonsterStyle;
        // A plain dungeon uses the form that also takes the healing troops, in the place where the
        // other form takes the C6 flag.
        attacker = kind == BattleKind::Dungeon
                       ? UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(
                             report->attacker.get(), report->healingTroops.get(), false, kMonsterStyle,
                             playerIsDefender(report))
                       : UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(
                             report->attacker.get(), c6, false, monsterType, playerIsDefender(report));
    } else {
        attacker = UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithMyHero(
            battle ? battle->hero.get() : nullptr, c6, false, monsterType);
    }
    attackerPanel_ = attacker;
    // The defender is built without a report, since the result is still to come;
    // goNextOkResultForLast fills it in.
    defenderPanel_ = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(nullptr, c6, false, monsterType);
    layOutPanels(report ? waveOf(report) : -1);

    callIf(topPanel_, &UI_BattleTopPannel::setTopIconWithReadyForResultAnimationForLast);
    // After the speeds were set above, so that for a plain dungeon the reset has the last word.
    if (monsterMode_ && kind == BattleKind::Dungeon)
        resetReplaySpeed();
    addSpeedButton(false);
    // Registered last, because the end of the wait uses the panels, the top icon and the speed
    // button built above.
    selectorRegistWaitForResultForNewAnimation();
}

// --- A replay from a mail, or a battle another player shared ---

void UI_AnimationAttack::setupLastAnimationAttackForAnimationWithMail() {
    beginReplay(kLiveSpeed, kTopSpeed);
    g_nInitReplaySpeed = kLiveSpeed;
    speedButtonShown_ = true;
    dataReplayFlag_ = true;
    OM_Mail* mail = replayMail_.get();
    OM_Report* report = mail ? mail->report.get() : nullptr;
    replayReport_ = report;
    if (report) {
        const MailType type = mail->type;
        int monsterType = -1;
        bool dragonLand = false;
        if (type == MailType::DungeonWon || type == MailType::DungeonLost || type == MailType::C6Dungeon) {
            // Looked up by the attacker's city id in the brief, not as the current city, which may
            // have changed since the battle.
            const OM_City* city =
                g_Country && report->brief ? g_Country->getCityByID(report->brief->attackerCityId) : nullptr;
            monsterType = (city ? static_cast<int>(city->cityType) : 0) + kMonsterStyle;
        } else if (isNewLandMail(type)) {
            // For these mails the brief's defender id holds the land's type.
            const int land = report->brief ? static_cast<int>(report->brief->defenderId) : 0;
            monsterType = land + kMonsterStyle;
            // The brief is tested again so that the 0 used for a missing one cannot pass for a
            // real land type.
            dragonLand = report->brief && land == getDragonLandCityType();
        }
        // Mail types are mapped to battle kinds for the picture alone; a type outside these groups
        // becomes None and gets no picture.
        const BattleKind background = type == MailType::AttackWon || type == MailType::AttackLost ||
                                              type == MailType::DefenseWon || type == MailType::DefenseLost
                                          ? BattleKind::City
                                      : type == MailType::DungeonWon || type == MailType::DungeonLost
                                          ? BattleKind::Dungeon
                                      : type == MailType::C6Dungeon ? BattleKind::C6Dungeon
                                      : isNewLandMail(type)         ? BattleKind::NewLand
                                                                    : BattleKind::None;
        addBattleBG(static_cast<int>(background), dragonLand);
        addFreezeBackground();
        // Written into the report's own attacker, and before the panel below is built from that
        // attacker.
        if (report->attacker)
            report->attacker->magicBuff = report->getMagicBuffForMail(type);
        const bool c6 = type == MailType::C6Dungeon;
        attackerPanel_ = UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(
            report->attacker.get(), c6, true, monsterType, playerIsDefender(report));
        defenderPanel_ = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(report, c6, true, monsterType);
        layOutPanels(waveOf(report));
    }
    // A mail without a report builds no panels: the end goes straight to the mail.
    callIf(topPanel_, &UI_BattleTopPannel::setTopIconWithReadyForResultAnimationForLast);
    addSpeedButton(true);
    const UI_Button* speed = speedButton_.get();
    // The stop button sits 10 scaled units above the speed button: at scale 1, a speed button at 8
    // and 40 high puts it at 58. Without a speed button it takes that button's place at 8.
    const float stopY = speed ? speed->position().y + speed->contentHeight() + 10 * uiScale() : 8 * uiScale();
    if (UI_Button* stop =
            UI_Common::addButton(this, "ui_Btn_stop", {this, &UI_AnimationAttack::selectorStopReplayForLast},
                                 kAnchorBottomLeft, {8 * uiScale(), stopY}))
        stop->setZOrder(9);
    // At the starting speed of 1.5 this waits about 0.27 s before the result is shown.
    later(static_cast<float>(static_cast<double>(kMailStart) / g_nReplaySpeed),
          &UI_AnimationAttack::goNextOkResultForLast);

    if (g_bBattleShareReplayMode && g_strSharerName && mail) {
        Node* node = makeNode();
        if (Node* title =
                addTitleForSharerInfo(g_strSharerName, static_cast<int>(mail->type), node, kAnchorBottomLeft, {})) {
            if (Sprite* back = addSprite(node, "blackblock.png", kAnchorBottomLeft, {}, -1))
                stretchTo(back, title->contentSize());
            // The node takes the title's size, so that the top-left anchor below hangs the title's
            // real corner 8 scaled units from the window's.
            node->setContentSize(title->contentSize());
        }
        place(this, node, kAnchorTopLeft, {8 * uiScale(), windowSize().height - 8 * uiScale()}, 8);
    }
}

// --- The tutorial's scripted battle ---

void UI_AnimationAttack::setupLastAnimationAttackForNewAnimationWithReportData(Row reportRow, Rows log, Row mailRow) {
    beginReplay(kScriptedSpeed, kTopSpeed);
    dataReplayFlag_ = true;
    replayMail_ = nullptr;
    addBattleBG(static_cast<int>(BattleKind::City), false);
    // The layer owns this report, since it is built from rows and belongs to no mail and no
    // country. replayReport_ only points at it.
    ownedReport_ = std::make_unique<OM_Report>();
    OM_Report& report = *ownedReport_;
    report.setData(BattleKind::City, reportRow, ScoutReportForm::WithHero);
    report.setBattleLog(log);
    report.setDataForBattleCityMail(mailRow);
    // The hero's name and the country's id are put into the report before the panels are built
    // from it, so the panels are made from the changed data.
    if (report.attacker && report.attacker->info)
        report.attacker->info->setName(getStringForIPhone("tTutorial_HeroName"));
    if (g_Country)
        report.setAttackerCountryID(g_Country->id);
    addFreezeBackground();
    attackerPanel_ = UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(
        report.attacker.get(), false, true, -1, playerIsDefender(&report));
    defenderPanel_ = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(&report, false, true, -1);
    layOutPanels(-1);
    callIf(topPanel_, &UI_BattleTopPannel::setTopIconWithReadyForResultAnimationForLast);
    replayReport_ = &report;
    tutorialEndFlag_ = true;
    later(static_cast<float>(static_cast<double>(kMailStart) / g_nReplaySpeed),
          &UI_AnimationAttack::goNextOkResultForLast);
}

void UI_AnimationAttack::setPosition(Point position) {
    // The panels' clipping is given the same position as the layer, so that it moves along with
    // what it clips.
    callIf(attackerPanel_, &UI_BattleUnitInfo::moveClippingRect, position);
    callIf(defenderPanel_, &UI_BattleUnitInfo::moveClippingRect, position);
    ExLayer::setPosition(position);
}

void UI_AnimationAttack::setOpacity(Opacity opacity) {
    // Passed on to the children; the base class's own setOpacity is not called.
    setOpacityForChildren(opacity);
}

void UI_AnimationAttack::setAttackerDefenderInfo() {
    // Set by resetStep's callers; kept as the named hook of the dispatcher.
}

// With targetPanel, turns the acting side into panels: when actingSideFlag_ is true the attacker
// acts and the defender is the target, otherwise the reverse. Callers must expect null once the
// panels have been cleared.
UI_BattleUnitInfo* UI_AnimationAttack::actingPanel() const {
    return actingSideFlag_ ? static_cast<UI_BattleUnitInfo*>(attackerPanel_.get())
                           : static_cast<UI_BattleUnitInfo*>(defenderPanel_.get());
}

UI_BattleUnitInfo* UI_AnimationAttack::targetPanel() const {
    return actingSideFlag_ ? static_cast<UI_BattleUnitInfo*>(defenderPanel_.get())
                           : static_cast<UI_BattleUnitInfo*>(attackerPanel_.get());
}

OM_Report* UI_AnimationAttack::replayReport() const {
    return replayReport_.get();
}

UI_BattleTopPannel* UI_AnimationAttack::topPanel() const {
    return topPanel_.get();
}

UI_BattleAttackerInfo* UI_AnimationAttack::attackerPanel() const {
    return attackerPanel_.get();
}

UI_BattleDefenderInfo* UI_AnimationAttack::defenderPanel() const {
    return defenderPanel_.get();
}

// Gives 0 from the moment the end has started, even if the layer is still shown; before that it is
// the state, 1 while waiting or 2 with a result.
int UI_AnimationAttack::isOnAnimationAttack() const {
    return endStarted_ ? 0 : replayState_;
}

void UI_AnimationAttack::later(float seconds, void (UI_AnimationAttack::*step)()) {
    runAfter(seconds, {this, step});
}

// Read from the country at each call and not kept, because the battle's answer can replace the
// report.
OM_Report* UI_AnimationAttack::liveReport() const {
    return g_Country ? g_Country->report.get() : nullptr;
}

// --- The wait ---

void UI_AnimationAttack::selectorRegistWaitForResultForNewAnimation() {
    waitHandled_ = false;
    // Tells onExit that the switch still has to be freed if the layer goes during the wait.
    waitRunning_ = true;
    // The poll comes before the delay, so the first check does not wait for the 0.1 s that lies
    // between later ones.
    runAction(
        repeatForever(sequence(call(this, &UI_AnimationAttack::selectorWaitForResultForNewAnimation), delay(kPoll))));
}

// Reports the end of the wait once. waitHandled_ is set with the first answer or give-up, and each
// later call gives Waiting, so the result cannot be handled twice.
UI_AnimationAttack::WaitEnd UI_AnimationAttack::pollResultWait() {
    if (waitHandled_)
        return WaitEnd::Waiting;
    const OM_Country* country = g_Country.get();
    // Without a switch there is nothing to wait for, and the wait counts as answered at once. With
    // a switch but no country it cannot be answered, and the test below falls through to GivenUp.
    const bool answered = msgSwitchSlot_ == kNoMsgSwitch || (country && country->isFinishedMsgSwitch(msgSwitchSlot_));
    // A cancel counts as a time-out whenever it comes.
    if (!answered && country && !country->isTimeoutMsgSwitch(msgSwitchSlot_) &&
        !country->isEmergencyCancelMsgSwitch(msgSwitchSlot_))
        return WaitEnd::Waiting;
    waitHandled_ = true;
    // From here on onExit leaves the switch alone, so whoever handles the end must call
    // freeMsgSwitch.
    waitRunning_ = false;
    return answered ? WaitEnd::Answered : WaitEnd::GivenUp;
}

void UI_AnimationAttack::freeMsgSwitch() {
    if (msgSwitchSlot_ != kNoMsgSwitch && g_Country)
        g_Country->setMsgSwitchStatus(msgSwitchSlot_, MsgSwitchStatus::Free);
}

void UI_AnimationAttack::selectorWaitForResultForNewAnimation() {
    const WaitEnd end = pollResultWait();
    if (end == WaitEnd::Waiting)
        return;
    if (end == WaitEnd::GivenUp) {
        // The backup is an older battle's report: it is put back, and no report of it is shown as this result.
        if (g_Country && !monsterMode_)
            g_Country->restoreReport();
        callIf(topPanel_, &UI_BattleTopPannel::hideTopIcon);
        // Stops the repeating poll, which would otherwise go on every 0.1 s.
        stopAllActions();
        freeMsgSwitch();
        endAnimationWithMode(0);
        return;
    }
    stopAllActions();
    callIf(topPanel_, &UI_BattleTopPannel::hideTopIcon);
    // 0 means that the battle was fought and its report can be played; any other code goes to
    // showResultError.
    const int code = getTSlotValue(TSlot::BattleResultCode);
    if (code == 0) {
        // Taken only now, because the country's report was not this battle's result before the
        // answer.
        replayReport_ = liveReport();
        replayState_ = 2;
        checkSpeedupBattleSkill();
        if (UI_Button* speed = speedButton_.get(); speed && speedButtonShown_) {
            speed->setVisible(true);
            speed->setButtonText(getReplaySpeedButtonText(), static_cast<int>(20 * gfMultiply));
        }
        goNextOkResultForLast();
        restartRefreshTimeForRegen();
    } else {
        showResultError(code);
    }
    // Reached after success and after an error alike, since onExit no longer frees the switch once
    // the wait has ended.
    freeMsgSwitch();
}

void UI_AnimationAttack::showResultError(int code) {
    OrrimundLayer* scene = g_CurrentScene;
    // Done before the scene is tested, so the earlier report comes back even when there is no
    // scene to show an alert on. Monster battles leave the report as it is.
    if (!monsterMode_ && g_Country)
        g_Country->restoreReport();
    if (!scene)
        return;
    if (!monsterMode_) {
        switch (code) {
        case 5: showAlertWithErrorCode(69); break;
        case 10: showAlertWithErrorCode(70); break;
        case 11: showAlertWithErrorCode(71); break;
        case 30: show99General_Reconnection(30, true); break;
        default: showCheckInfoWithErrorCode_ForAttackCity(code, true); break;
        }
        return;
    }
    // Kinds 0, 1 and 3 are settled in the block below, where only kind 0 with code 4 and kind 3
    // with code 5 have alerts of their own: kind 1 with code 4 gets the general message. Any other
    // kind goes on to the codes about a land.
    const int answerKind = getTSlotValue(TSlot::BattleAnswerKind);
    if (answerKind == 0 || answerKind == 1 || answerKind == 3) {
        if (answerKind == 0 && code == 4)
            showAlertWithErrorCode(77);
        else if (answerKind == 3 && code == 5)
            showAlert(getStringForIPhone_DBFirst("tST_20150318_001"), withGameScene(selectorMenu_goto_MyCountry));
        else
            show99General_Reconnection(code, true);
        return;
    }
    const int land = getTSlotValue(TSlot::UnlockCityType);
    if (code == 10 && g_Country) {
        const OM_City* city = g_Country->getCityByCityType(land);
        // The name of the player's own city of that type comes first; without one, or with an id
        // of -1, the table's text for the type is used.
        const std::string name = city && city->id != -1 ? city->name : baseTable().getCityTypeText(land, 1);
        const Row row = baseTable().getBaseCityTypeInfo(land);
        // A limit of 0 or a missing row means there is no level to name, and the general message
        // for code 10 is shown instead.
        if (row && row.getInt(kHeroLevelLimitColumn) != 0) {
            showAlert(formatText(getStringForIPhone("tStringMaxLevelHero_CanNotAttack"), name,
                                 row.getInt(kHeroLevelLimitColumn)),
                      hideAlertAndReplay());
            return;
        }
        show99General(10, true);
    } else if (code == 30) {
        show99General_Reconnection(30, true);
    } else if (code == 4) {
        const std::string item = OM_Item::getItemName(getTSlotValue(TSlot::UnlockItem));
        // The land's name fills the first place in the text and the item's name the second. The
        // button closes the replay along with the alert.
        showAlert(formatText(getErrorMsg(79), baseTable().getCityTypeText(land, 1), item), hideAlertAndReplay());
    } else {
        show99General(code, true);
    }
}

// --- The start of the log ---

void UI_AnimationAttack::goNextOkResultForLast() {
    // Live, mail and scripted replays all meet here once their report is known; replayReport_ must
    // be set by then.
    callIf(topPanel_, &UI_BattleTopPannel::hideTopIcon);
    stopAllActions();
    OM_Report* report = replayReport_.get();
    // Without a report or a defender's panel there is nothing to play, so the replay goes straight
    // to its end.
    if (!report || !defenderPanel_) {
        endAnimationBattleLog();
        return;
    }
    if (monsterMode_) {
        // The log starts from the panel's callback, once the defender has been filled in. Monster
        // battles go there directly, without the defence tower's step that player battles take.
        defenderPanel_->setDefenderWithReportForLast(report,
                                                     {this, &UI_AnimationAttack::selectorStartLogAnimationForLast});
        // The panel may have been built without a report and so with no real wave; now the
        // report's threat gives it.
        if (newLandMode_)
            callIf(topPanel_, &UI_BattleTopPannel::setWaveNumber, waveOf(report));
        return;
    }
    // A missing defender is tested first, so its message wins when both reasons hold. Either way
    // the log is skipped and the replay ends, with or without a scene to show the message on.
    const char* nothingToShow = !report->isExistBattleAnimationInfo() ? "tStringBattleMsg_NoDefender"
                                : !report->showBattleInfo             ? "tStringBattleMsg_DoNotShowBattleInfo"
                                                                      : nullptr;
    if (nothingToShow) {
        if (g_GameScene)
            showSimpleAnimationMessage(getStringForIPhone(nothingToShow), ToastStyle::FromTop);
        endAnimationBattleLog();
        return;
    }
    // The tower's icon comes between the filled panel and the log, so the callback is not
    // selectorStartLogAnimationForLast as above.
    defenderPanel_->setDefenderWithReportForLast(report,
                                                 {this, &UI_AnimationAttack::setTopIconWithDefenseTowerBufForLast});
}

void UI_AnimationAttack::selectorStartLogAnimationForLast() {
    // This arrives as a callback, by which time the replay may have been stopped.
    if (!running())
        return;
    logIndex_ = -1;
    roundStarted_ = false;
    const OM_Report* report = replayReport_.get();
    if (!report || !report->battleLog || report->battleLog->count() == 0) {
        endAnimationBattleLog();
        return;
    }
    // Set to the first line only after the log is known to have one; for an empty log the index
    // stays at -1.
    logIndex_ = 0;
    doAnimationBattleLogForLast();
}

OM_BattleLog* UI_AnimationAttack::logAt(int index) const {
    const OM_Report* report = replayReport_.get();
    // A negative index gives null, so asking for the line before the first is allowed; the upper
    // end is left to the log's own at.
    return report && report->battleLog && index >= 0 ? report->battleLog->at(index) : nullptr;
}

OM_BattleLog* UI_AnimationAttack::currentLog() const {
    return logAt(logIndex_);
}

// Steps that come later find null here: goNextOkResultForLast, for one, then goes straight to the
// end of the log.
void UI_AnimationAttack::clearPanels() {
    attackerPanel_ = nullptr;
    defenderPanel_ = nullptr;
    topPanel_ = nullptr;
    contentNode_ = nullptr;
    magicCircle_ = nullptr;
    centreEffect_ = nullptr;
}

void UI_AnimationAttack::onExit() {
    groupArray_.clear();
    rebirthLines_.clear();
    trapArray_.clear();
    // A live replay that goes while its request is still out frees the switch, or it would stay taken.
    if (waitRunning_ && msgSwitchSlot_ != kNoMsgSwitch && g_Country) {
        g_Country->setMsgSwitchStatus(msgSwitchSlot_, MsgSwitchStatus::Free);
        // Cleared so that another exit cannot free the switch again, when a new request might hold
        // it.
        waitRunning_ = false;
    }
    for (int sheet = 0; sheet < kSheets; ++sheet)
        UI_Common::freePlist(formatText("newUI-NewBattleAnimation_Common_%d.json", sheet));
    // Freed whatever the mode was, along with the sheets that beginReplay loads.
    UI_Common::freePlist("scoutAnimation.json");
    UI_Common::freeNewLandUI();
    ExLayer::onExit();
}
