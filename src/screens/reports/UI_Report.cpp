/*
 * Shows a battle's or scouting's report as two scrolling pages, the report and the battle log,
 * inside a popup or a mail. Initialising only stores the report, mode and size; the report page is
 * built when the view enters the scene, the log page when it is first wanted and its log is there.
 * The report page grows from the bottom up along the shared cursor y_, which each stacked piece
 * advances. The flags from setBattleType choose the panes and buttons, so they must be set before
 * a page is built. The selectors answer the buttons by filling slots or the city's battle info
 * before the next screen opens.
 */
#include "screens/shared/battles/UI_Report.h"

#include "battle/OM_ClientBattle.h"
#include "core/Assert.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/MsgFlags.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "engine/Sprite.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleLog.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/mail/MailDoor.h"
#include "screens/newlands/LandInfo.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/reports/UI_Report_Attacker.h"
#include "screens/reports/UI_Report_Defender.h"
#include "screens/reports/UI_Report_Dungeon.h"
#include "screens/reports/UI_Report_Resource.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/TargetDoor.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

constexpr float kGap = 16;
constexpr float kStartY = 14;
constexpr std::int64_t kSecondsADay = 86400;
constexpr float kThreatRowHeight = 46;
constexpr float kAttackWidth = 186;
constexpr float kGaugeBoxWidth = 894;
constexpr float kHeadScale = 0.6f;
// Threat values above this are cut to it before they reach the gauge or the choice of a wave.
constexpr int kFullThreat = 100;
// Turns the base line of a new land's threat into a wave index: a base line of 60 gives 3.
constexpr int kWaveStep = 20;
constexpr int kItemHelp = 15;
constexpr int kLastC6Stage = 2;

// How a 6th-land dungeon asks to be paid for its next attack.
enum class C6Cost { Resource = 0, Item = 2, Jewels = 3 };

int truncated(float value) {
    // Drops the fraction, 57.8 becoming 57, so that the cursor y_ stays on whole numbers and
    // rounding does not build up over a tall page.
    return static_cast<int>(value);
}

bool isMailType(const OM_Mail* mail, MailType type) {
    // A null mail matches no type, so a report shown without a mail passes by the mail rules.
    return mail && mail->type == type;
}

} // namespace

UI_Report* UI_Report::allocUI_Report(int mode, OM_Mail* mail, OM_Report* report, double height) {
    return makeInit(&UI_Report::initUI_Report, mode, mail, report, height);
}

UI_Report* UI_Report::allocUI_Report(int mode, OM_Report* report, double height) {
    // A report shown in the popup has no mail, so the mail is null here and the buttons that need
    // one do nothing or stay away.
    return allocUI_Report(mode, nullptr, report, height);
}

void UI_Report::initUI_Report(int mode, OM_Mail* mail, OM_Report* report, double height) {
    setBattleType(report);
    mail_ = mail;
    report_ = report;
    mode_ = mode;
    listHeight_ = height;
    setTSlotValue(TSlot::ReportMode, mode);
    // A negative height is raised to 0 before the cast, because converting a negative floating
    // value to unsigned is undefined. The cast also drops the fraction, so 512.7 gives a
    // background 512 high.
    UI_Common::addFullPopupListBG(this, static_cast<float>(static_cast<unsigned>(std::max(height, 0.0))));
    setContentSize({contentSize().width, static_cast<float>(height)});
    // Kept for the popup, which asks for it to learn the battle popup's page that belongs to this
    // kind of battle.
    battleTab_ = static_cast<int>(OM_Report::getBattleTargetType(report ? report->kind : BattleKind::None));
    // No page has this number, so the first switchTab counts as a change and finds nothing to
    // hide.
    currentTab_ = -1;
    viewSize_ = contentSize();
}

// A report without its brief reads as a lost battle seen from outside, of no particular dungeon.
void UI_Report::setBattleType(const OM_Report* report) {
    const BattleKind kind = report ? report->kind : BattleKind::None;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    isNewLand_ = kind == BattleKind::NewLand;
    // This covers new lands and 6th-land dungeons too; code that means an ordinary dungeon alone
    // must also rule out isNewLand_ and is6thLand_, as nextDungeon does in setupReportPage.
    isPvE_ = kind == BattleKind::Dungeon || kind == BattleKind::NewLand || kind == BattleKind::C6Dungeon;
    isBattle_ = kind != BattleKind::Scout;
    is6thLand_ = kind == BattleKind::C6Dungeon;
    // A scouting report is neither won nor attacked here, whatever its brief says.
    isWin_ = isBattle_ && brief && brief->isWin();
    isAttacker_ = isBattle_ && brief && brief->isAttacker();
}

void UI_Report::onEnter() {
    // The page needs the country's data and is built once; entering the scene again keeps the
    // built page but turns back to the report tab.
    if (g_Country && !reportPage_)
        setupReportPage(report_.get());
    switchTab(kReportPage);
    ExNode_ForClip::onEnter();
}

// --- Pages ---

void UI_Report::switchTab(unsigned tab) {
    const auto pageOf = [this](int which) -> ExClippingScrollLayer* {
        return which == kReportPage ? reportPage_.get() : which == kLogPage ? logPage_.get() : nullptr;
    };
    // The old page is hidden only on a real change of tab; for the starting value -1 pageOf gives
    // null.
    if (static_cast<int>(tab) != currentTab_) {
        callIf(pageOf(currentTab_), &Node::setVisible, false);
        currentTab_ = static_cast<int>(tab);
    }
    // This stands outside the condition on purpose: a page rebuilt under the current tab comes
    // from finishPage hidden and must be made visible although the tab has not changed.
    callIf(pageOf(static_cast<int>(tab)), &Node::setVisible, true);
}

void UI_Report::showReportPage(int tab) {
    if (tab != currentTab_)
        callIf(g_audio, &TheAudioCode::startEffect_TabButton);
    if (tab > kLogPage || tab < 0)
        return;
    // A page that has been built is only turned to, without a new request or a rebuild.
    if ((tab == kReportPage && reportPage_) || (tab == kLogPage && logPage_))
        return switchTab(static_cast<unsigned>(tab));
    OM_Report* report = report_.get();
    if (tab == kReportPage) {
        setupReportPage(report);
        return switchTab(kReportPage);
    }
    // In the popup the report is the country's own, so the log is asked for with a null report,
    // for which askBattleLog takes the one the country holds. With the log already there, the page
    // is built at once.
    if (mode_ == kPopupMode) {
        if (report && !report->battleLog)
            askBattleLog(nullptr, MsgFlags::None);
        else
            refresh(report, kLogPage);
        return;
    }
    const OM_Mail* mail = mail_.get();
    // A lost attack may keep its battle hidden from the attacker. The method returns whether or
    // not there is a scene to show the alert, so the log is not requested.
    if (isMailType(mail, MailType::AttackLost) && report && !report->showBattleInfo) {
        if (g_GameScene)
            showAlert(getStringForIPhone("tStringBattleMsg_DoNotShowBattleInfo"));
        return;
    }
    // A won attack without animation data, as when nobody defended, has no fight to tell of, so it
    // too ends with an alert.
    if (isMailType(mail, MailType::AttackWon) && report && !report->isExistBattleAnimationInfo()) {
        if (g_GameScene)
            showAlert(getStringForIPhone("tStringBattleMsg_NoDefender_CannotReplay"));
        return;
    }
    // The flag marks what the log is wanted for: MailLog for this page, MailReplay in
    // selectorReplay. A log that is already loaded goes through the mail popup's refresh instead
    // of this view's own.
    if (report && !report->battleLog)
        askBattleLog(report, MsgFlags::MailLog);
    else
        refreshFullPopupMailDetailReport(kLogPage);
}

void UI_Report::refresh(OM_Report* report, int tab) {
    // Any tab but the two pages is refused before a page is touched.
    if (!expect(tab == kReportPage || tab == kLogPage))
        return;
    Weak<ExClippingScrollLayer>& page = tab == kReportPage ? reportPage_ : logPage_;
    // The old page leaves the tree before its successor is built; otherwise both would lie over
    // each other in this view.
    if (page)
        page->removeFromParent();
    if (tab == kReportPage)
        setupReportPage(report);
    else
        setupLogPage(report);
    // The new page starts hidden, so the refresh has to end by turning to it.
    switchTab(static_cast<unsigned>(tab));
}

void UI_Report::moveClippingRect(Point offset) {
    // The hidden page is moved along as well, so that its clipping window is in the right place
    // when the tab is turned.
    callIf(reportPage_, &ExClippingScrollLayer::moveClippingRect, offset);
    callIf(logPage_, &ExClippingScrollLayer::moveClippingRect, offset);
}

ExClippingScrollLayer* UI_Report::finishPage(Weak<ExClippingScrollLayer>& page, Node* content, float height) {
    const auto width = static_cast<float>(static_cast<unsigned>(viewSize_.width));
    content->setContentSize({width, height});
    // The window starts 10 above the bottom. With a list height of 600, a battle's window is 590
    // tall and reaches the top at 600, while a scouting's is 580 tall and stops 10 below it.
    const float visible = static_cast<float>(listHeight_) - (isBattle_ ? 10 : 20);
    const Rect window{(viewSize_.width - width) / 2, 10, width, visible};
    ExClippingScrollLayer* list = ExClippingScrollLayer::addList(this, content, window);
    list->setZOrder(1);
    // Pages are added hidden, and switchTab decides which one shows; this keeps a newly built page
    // from covering the current one.
    list->setVisible(false);
    page = list;
    return list;
}

void UI_Report::stack(Node* page, Node* pane, float gap, int z) {
    // A null pane takes neither height nor gap, so callers can pass on an optional pane untested.
    if (!pane)
        return;
    const auto width = static_cast<float>(static_cast<unsigned>(viewSize_.width));
    place(page, pane, kAnchorBottom, {width / 2, y_}, z);
    // The next piece starts above this one: from y_ 14, a pane 120.5 high and a gap of 16 give
    // 150.5, cut to 150.
    y_ = static_cast<float>(truncated(y_ + heightOf(pane) + gap));
}

void UI_Report::addDivider(Node* page) {
    const auto width = static_cast<float>(static_cast<unsigned>(viewSize_.width));
    // The line is drawn at the cursor first, and only its returned height tells how far the cursor
    // must move.
    const Size line = UI_Common::addHorizonStretchingBox(page, "ui_1Dpop_contentBox_divider_bold.png", width, {},
                                                         kAnchorBottomLeft, {0, y_});
    y_ = static_cast<float>(truncated(y_ + line.height + kGap));
}

// --- The report page, from the bottom up ---

void UI_Report::setupReportPage(OM_Report* report) {
    // A build records the costs that the player cannot pay, so those of an earlier build are
    // cleared before this one adds its own.
    cleanNotEnoughCost();
    report_ = report;
    // A refresh may bring another report than the one given at the start, so the flags are worked
    // out again before any pane reads them.
    setBattleType(report);
    const auto width = static_cast<unsigned>(viewSize_.width);
    const auto w = static_cast<float>(width);
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    OM_Mail* mail = mail_.get();
    Node* page = makeNode();
    y_ = static_cast<float>(truncated(kStartY));
    // These point into the page that is being replaced. The branches below set again only those
    // that this report shows, and the rest must stay empty for the code that tests them.
    earnedFromMonster_ = nullptr;
    sixthLandJewelCost_ = 0;
    sixthLandJewelWidget_ = nullptr;
    sixthLandResourceWidget_ = nullptr;
    sixthLandItemWidget_ = nullptr;

    // True for a won stage of an ordinary dungeon that has a further stage, outside a mail; the
    // attacker's pane is told of it.
    const bool nextDungeon =
        isPvE_ && !is6thLand_ && isWin_ && !isNewLand_ && brief && !brief->isLastStage() && mode_ != kMailMode;
    // Scouting shows the city's resources in every case. A battle between players shows them when
    // the attacking side won: a won attack or a lost defence. Battles against monsters have panes
    // of their own for what was earned.
    const bool loot = !isBattle_ ? true : !isPvE_ ? (isAttacker_ ? isWin_ : !isWin_) : false;

    // Since the page grows upwards, a scouting report ends with the defender above the attacker,
    // and a battle with the attacker above the defender.
    if (!isBattle_) {
        stack(
            page,
            UI_Report_Attacker::allocUI_Report_Attacker(width, mail, report, false, false, isAttacker_, isWin_, false),
            kGap);
        addDivider(page);
        stack(page,
              UI_Report_Defender::allocUI_Report_Defender(width, report, isNewLand_, isPvE_, isBattle_, isAttacker_,
                                                          isWin_),
              kGap);
    } else {
        stack(page,
              UI_Report_Defender::allocUI_Report_Defender(width, report, isNewLand_, isPvE_, isBattle_, isAttacker_,
                                                          isWin_),
              kGap);
        addDivider(page);
        stack(page,
              UI_Report_Attacker::allocUI_Report_Attacker(width, mail, report, isPvE_, isBattle_, isAttacker_, isWin_,
                                                          nextDungeon),
              kGap);
        // The divider is added just for the kinds that put something above it, so a lost dungeon
        // does not end in a stray line here.
        if ((isPvE_ && isWin_) || isNewLand_ || is6thLand_)
            addDivider(page);
    }

    // The 6th land and the new land are tested before the ordinary dungeon because isPvE_ is true
    // for them as well.
    if (is6thLand_) {
        stack(page, UI_Report_EarnedFrom6thLandDungeon::allocUI_Report_EarnedFrom6thLandDungeon(width, report), kGap);
        if (brief)
            addThreatRow(page, *brief);
        // The gauge is drawn even without a brief, while the row above needs one and is left out.
        addThreatGauge(page, brief);
        Node* layers = UI_Report_DungeonLayerStatus::allocUI_Report_DungeonLayerStatus(report, mode_ == kMailMode);
        stack(page, layers, 0);
    } else if (isNewLand_) {
        if (brief) {
            addThreatRow(page, *brief);
            addThreatGauge(page, brief);
        }
    } else if (isBattle_) {
        if (isPvE_ && isWin_) {
            if (mode_ == kMailMode) {
                UI_Report_EarnedFromMonster* earned =
                    UI_Report_EarnedFromMonster::allocUI_Report_EarnedFromMonster(width, report, {});
                // The button is placed before the pane is stacked, because stack moves y_; at this
                // point y_ plus the pane's height is still the pane's top edge. After the stack it
                // would land one pane too high.
                addReplayButton(page, kAnchorTopRight, {w - kEdge, y_ + heightOf(earned)});
                stack(page, earned, kGap);
            } else {
                UI_Report_EarnedFromMonster* earned = UI_Report_EarnedFromMonster::allocUI_Report_EarnedFromMonster(
                    width, report, {this, &UI_Report::selectorConfirmLeaveDungeonCheck});
                stack(page, earned, kGap, 1);
                // Kept so that the focus getters at the end can ask this pane where its next and
                // exit buttons are; in a mail it stays null and they answer with zeros.
                earnedFromMonster_ = earned;
            }
            stack(page, UI_Report_DungeonLayerStatus::allocUI_Report_DungeonLayerStatus(report, mode_ == kMailMode), 0);
        }
    }

    if (loot) {
        addDivider(page);
        // From the popup, a scouted city can be scouted again or attacked directly; in a mail this
        // row is left out.
        if (!isBattle_ && mode_ == kPopupMode) {
            Node* row = makeNode();
            UI_Button* scout = UI_Common::addNewButton(row, "tButtonTextScout", ButtonLook::Small, 144,
                                                       {this, &UI_Report::selectorScoutPvpFromScoutReport},
                                                       kAnchorBottomLeft, {}, {.fontSize = 20});
            UI_Button* attack = UI_Common::addNewButton(
                row, "tButtonTextAttack", ButtonLook::Small, 144, {this, &UI_Report::selectorAttackPvpFromScoutReport},
                kAnchorBottomLeft, {rightOf(scout) + kEdge, 0}, {.fontSize = 20});
            // The row gets its size only after both buttons are in it, since that size is what
            // centres it on the page.
            row->setContentSize({rightOf(attack), heightOf(attack)});
            place(page, row, kAnchorBottom, {w / 2, y_});
            y_ = static_cast<float>(truncated(y_ + heightOf(row) + 4));
        } else if (isBattle_ && mode_ == kMailMode) {
            // Only two types of mail give a row here; for the others the result is null and the
            // cursor stays where it is.
            if (Node* row = addReplayButtonForPvp(page, kAnchorBottom, {w / 2, y_}))
                y_ = static_cast<float>(truncated(y_ + heightOf(row) + 4));
        }
        stack(page, UI_Report_Resource::allocUI_Report_Resource(width, report, isBattle_, isAttacker_, isWin_), 0);
    }

    // New lands and 6th-land dungeons tell their outcome by the threat gauge, scouting has none,
    // and so these get no banner.
    if (isBattle_ && !isNewLand_ && !is6thLand_)
        addResultRow(page);

    // The final cursor is the page's full height, so everything must be stacked before this call.
    finishPage(reportPage_, page, y_);
}

void UI_Report::addResultRow(Node* page) {
    const auto w = static_cast<float>(static_cast<unsigned>(viewSize_.width));
    const float scale = mode_ == kMailMode ? 0.83f : 1.0f;
    Sprite* banner = nullptr;
    // A defeat gets a banner in every mode, a victory only in the mail of a won defence. A won
    // attack leaves without a row, and its mail has the replay button beside the loot instead.
    if (!isWin_)
        banner = Sprite::fromFrame("ui_battle_result_defeat.png");
    else if (mode_ == kMailMode && !isAttacker_)
        banner = Sprite::fromFrame("ui_battle_result_victory.png");
    if (!banner)
        return;
    banner->setScale(scale);
    // The anchor is the left corner, so half the scaled width is taken off the middle: a banner
    // 400 wide at 0.83 is 332 wide and starts 166 left of the centre.
    place(page, banner, kAnchorBottomLeft, {w / 2 - banner->contentSize().width * scale / 2, y_});
    float height = heightOf(banner);
    if (mode_ == kMailMode) {
        const OM_Mail* mail = mail_.get();
        UI_Button* revenge =
            UI_Common::addRedButton(page, "tButtonTextRevenge", 134, {this, &UI_Report::selectorRevenge},
                                    kAnchorBottomRight, {w - kEdge, y_}, {.fontSize = 18});
        if (revenge) {
            const int days = setting(Setting::RevengeDays);
            // A setting of 0 or less means no time limit. With 3 days, revenge is open while fewer
            // than 259200 seconds have passed since the battle.
            const bool inTime = days <= 0 || (mail && mail->getActionTimeBefore() < days * kSecondsADay);
            revenge->setEnabled(mail && mail->revengePermission == OM_Mail::kRevengeAllowed && inTime);
            // The button is hidden, not left out, because the replay button is placed by its
            // height and must stand in the same spot either way.
            revenge->setVisible(!isPvE_ && !g_bBattleShareReplayMode);
            addReplayButton(page, kAnchorBottomRight, {w - kEdge, y_ + heightOf(revenge)});
            // The row must hold the two buttons stacked on the right: with a banner 90 high and
            // buttons of 50, the height becomes 100.
            height = std::max(height, 2 * heightOf(revenge));
        }
    }
    y_ = static_cast<float>(truncated(y_ + height));
}

// --- The threat of a new land or a 6th-land dungeon ---

void UI_Report::addThreatRow(Node* page, const OM_BattleBrief& brief) {
    // Without a threat text the whole row is left out, its button too, and the cursor does not
    // move.
    const std::optional<ReportText> threat = brief.getThreatString();
    if (!threat)
        return;
    const auto w = static_cast<float>(static_cast<unsigned>(viewSize_.width));
    Node* row = makeNode({w, kThreatRowHeight});
    // A mail looks back on the battle and so offers the replay; on the popup the same place offers
    // the way on.
    if (mode_ == kMailMode)
        addReplayButton(row, kAnchorBottomRight, {w - kEdge, 0});
    else if (is6thLand_)
        add6thLandAction(row, brief);
    else
        addNewLandAttack(row, brief);
    UI_Report_Attacker::addKeyValueForNewReport(row, getStringForIPhone("tReport_ThreatOfMonster"), threat->text, 160,
                                                200, kAnchorBottomLeft, {});
    place(page, row, kAnchorBottom, {w / 2, y_}, 1);
    y_ = static_cast<float>(truncated(y_ + heightOf(row) + kGap));
}

// Another wave of a land not yet cleared, at the entrance price of the wave the threat now stands at.
void UI_Report::addNewLandAttack(Node* row, const OM_BattleBrief& brief) {
    // In a new land's brief the defender's id is the land's city type, which serves as the key for
    // the city, the wave table and the button's tag.
    const auto land = static_cast<int>(brief.defenderId);
    const OM_City* city = g_Country ? g_Country->getCityByCityType(static_cast<CityType>(land)) : nullptr;
    // A land the country has no city for counts as not cleared, so its attack button is still
    // offered.
    if (city && isClearedLand(city))
        return;
    const auto w = static_cast<float>(static_cast<unsigned>(viewSize_.width));
    UI_Button* attack = UI_Common::addNewButton(row, "tButtonTextAttack", ButtonLook::Small, kAttackWidth,
                                                {this, &UI_Report::selectorAttackNewLand}, kAnchorBottomRight,
                                                {w - kEdge, 0}, {.fontSize = 20, .tag = land});
    // The price follows the threat after this battle, cut at 100, and not the wave that was just
    // fought.
    const Row wave = baseTable().getBaseCityMonsterInfo(
        static_cast<CityType>(land), UI_FullPopupBattle::getNewLandBaseLine(std::min(brief.valueAfter, kFullThreat)));
    const int item = wave.getInt(CityMonsterCol::Item);
    const int quantity = wave.getInt(CityMonsterCol::ItemCount);
    // A wave without an item or a positive quantity leaves the attack button without a price, and
    // the slots below keep their values.
    if (!attack || !wave || item < 0 || quantity <= 0)
        return;
    setTSlotValue(TSlot::UnlockCityType, land);
    setTSlotValue(TSlot::UnlockItem, item);
    UI_ProductionCostItem* cost = UI_ProductionCostItem::allocUI_ProductionCostItem(item, quantity, {.small = true});
    place(row, cost, kAnchorRight, {leftOf(attack) - kEdge, attack->boundingBox().centre().y});
    // A shortage does not disable the button; it is recorded together with the item and quantity,
    // and the next build of the page clears it.
    if (cost->isNotEnoughResource()) {
        setErrorCodeForNotEnoughCost(kResourcesMissing);
        addNotEnoughItemCost(item, quantity, 1);
    }
    UI_Common::addHelpButtonOnNode(cost, withScene(showHelpForItem),
                                   {.clickHelpID = kItemHelp, .info = cost, .priority = TouchPriority::Default});
}

// The next stage at the dungeon's price, or the way out of a dungeon whose last stage has fallen.
void UI_Report::add6thLandAction(Node* row, const OM_BattleBrief& brief) {
    const auto w = static_cast<float>(static_cast<unsigned>(viewSize_.width));
    // The brief must name the last stage, and a client battle, if there is one, must also have
    // ended with result 2. On the last stage with a result of 1, the attack is offered again; with
    // no client battle the brief decides alone.
    const bool cleared = brief.isC6LastStage() && !(g_ClientBattle && g_ClientBattle->c6BattleResult != kLastC6Stage);
    if (cleared) {
        UI_Common::addNewButton(row, "tButtonTextLeaveDungeon_Cleared", ButtonLook::Small, kAttackWidth,
                                {this, &UI_Report::selectorExit6thDungeon}, kAnchorBottomRight, {w - kEdge, 0},
                                {.fontSize = 20});
        return;
    }
    const int dungeon = brief.dungeonType();
    UI_Button* attack = UI_Common::addNewButton(row, "tButtonTextAttack", ButtonLook::Small, kAttackWidth,
                                                {this, &UI_Report::selectorAttackC6OnReport}, kAnchorBottomRight,
                                                {w - kEdge, 0}, {.fontSize = 20, .tag = dungeon});
    const Row design = baseTable().getC6DungeonTypeInfo(dungeon);
    // A dungeon type without a table row still gets its attack button, only without a price beside
    // it.
    if (!attack || !design)
        return;
    // How this id is read depends on the cost kind: as a resource or as an item. For jewels it is
    // not used.
    const int costId = design.getInt(C6DungeonCol::CostId);
    const int amount = design.getInt(C6DungeonCol::CostAmount);
    const Point at{leftOf(attack), attack->boundingBox().centre().y};
    switch (static_cast<C6Cost>(design.getInt(C6DungeonCol::CostKind))) {
    case C6Cost::Jewels:
        // The amount is kept beside its widget because the price's colour is worked out again
        // later, when refreshCostJewelColor is called.
        sixthLandJewelCost_ = amount;
        sixthLandJewelWidget_ = place(
            row, UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, amount, {.small = true}),
            kAnchorRight, at);
        break;
    case C6Cost::Resource:
        sixthLandResourceWidget_ =
            place(row, UI_ProductionCostResource::allocUI_ProductionCostResource(costId, amount, {.small = true}),
                  kAnchorRight, at);
        break;
    case C6Cost::Item: {
        UI_ProductionCostItem* cost = UI_ProductionCostItem::allocUI_ProductionCostItem(costId, amount);
        place(row, cost, kAnchorRight, at);
        UI_Common::addHelpButtonOnNode(cost, withScene(showHelpForItem),
                                       {.clickHelpID = kItemHelp, .info = cost, .priority = TouchPriority::Default});
        sixthLandItemWidget_ = cost;
        break;
    }
    // An unknown kind adds no price and leaves the three widgets empty.
    default: break;
    }
}

// The gauge from the land's threat before the battle to after it; a 6th-land report without its brief shows none.
void UI_Report::addThreatGauge(Node* page, const OM_BattleBrief* brief) {
    // Values over 100 are cut, and without a brief both ends are 0.
    const int before = brief ? std::min(brief->valueBefore, kFullThreat) : 0;
    const int after = brief ? std::min(brief->valueAfter, kFullThreat) : 0;
    const Size box = UI_Common::addHorizonStretchingBox(page, "ui_NewTTR_Back_Report_middle.png", kGaugeBoxWidth, {},
                                                        kAnchorBottomLeft, {0, y_});
    const Sprite* left =
        addScaledSprite(page, "ui_NewTTR_HeadLeft.png", kHeadScale, kAnchorLeft, {kEdge, y_ + box.height / 2}, 1);
    // A threat of 0 after the battle swaps the right head for its other picture.
    const Sprite* right = addScaledSprite(page, after == 0 ? "ui_NewTTR_HeadRight_Die.png" : "ui_NewTTR_HeadRight.png",
                                          kHeadScale, kAnchorRight, {box.width - kEdge, y_ + box.height / 2}, 1);
    const float leftWidth = left ? left->contentSize().width : 0;
    const float rightWidth = right ? right->contentSize().width : 0;
    // The bar fills what the two scaled heads leave free. In a box 894 wide with heads of 100,
    // each takes 60, so the bar is 894 - 60 - 60 - 16 = 758 long and starts at 76.
    const int gauge = truncated(box.width - kHeadScale * leftWidth - kHeadScale * rightWidth - 16);
    const Point origin{kHeadScale * leftWidth + 16, y_ + box.height - 26};
    // The change of the gauge is animated on the popup alone.
    const auto animate = static_cast<std::uint8_t>(mode_ == kPopupMode);
    if (is6thLand_) {
        UI_FullPopupBattle::addMonsterThreatGageFor6thDungeon(page, 1, gauge, origin, animate, before, after);
    } else {
        // Without a brief the land is -1, and a land without a city passes -1 as its current
        // threat.
        const int land = brief ? static_cast<int>(brief->defenderId) : -1;
        const OM_City* city = g_Country ? g_Country->getCityByCityType(static_cast<CityType>(land)) : nullptr;
        UI_FullPopupBattle::addMonsterThreatGage(page, 1, gauge, origin,
                                                 UI_FullPopupBattle::getNewLandBaseLine(after) / kWaveStep, nullptr,
                                                 animate, nullptr, 0, before, after, city ? city->threat : -1);
    }
    y_ = static_cast<float>(truncated(y_ + box.height));
}

// --- Buttons ---

UI_Button* UI_Report::addReplayButton(Node* parent, Point anchor, Point position) {
    return UI_Common::addNewButton(parent, "tButtonTextReplay", ButtonLook::Small, 134,
                                   {this, &UI_Report::selectorReplay}, anchor, position,
                                   {.fontSize = 18, .info = this});
}

Node* UI_Report::addReplayButtonForPvp(Node* parent, Point anchor, Point position) {
    const OM_Mail* mail = mail_.get();
    if (!isMailType(mail, MailType::AttackWon) && !isMailType(mail, MailType::DefenseWon))
        return nullptr;
    // The button is wrapped in a node of its own so that the caller can anchor it anywhere and
    // read its height to move the cursor.
    Node* row = makeNode();
    const UI_Button* button = addReplayButton(row, kAnchorBottomLeft, {});
    row->setContentSize(button ? button->contentSize() : Size{});
    return place(parent, row, anchor, position);
}

void UI_Report::selectorReplay() {
    OM_Mail* mail = mail_.get();
    OM_Report* report = report_.get();
    // A replay belongs to a mail, so without one the button does nothing.
    if (!mail)
        return;
    // These are the same two refusals as in showReportPage; a change to one belongs in the other,
    // or the log and the replay would follow different rules.
    if (mail->type == MailType::AttackLost && report && !report->showBattleInfo) {
        if (g_GameScene)
            showAlert(getStringForIPhone("tStringBattleMsg_DoNotShowBattleInfo"));
        return;
    }
    if (mail->type == MailType::AttackWon && report && !report->isExistBattleAnimationInfo()) {
        if (g_GameScene)
            showAlert(getStringForIPhone("tStringBattleMsg_NoDefender_CannotReplay"));
        return;
    }
    if (!report)
        return;
    // A loaded log is played at once. Otherwise it is requested with MailReplay, and this method
    // ends without playing anything.
    if (!report->battleLog)
        askBattleLog(report, MsgFlags::MailReplay);
    else
        ::showAnimationAttackWithMail(mail);
}

void UI_Report::selectorRevenge() {
    OM_Mail* mail = mail_.get();
    const OM_Report* report = report_.get();
    if (!mail || !report || !report->brief)
        return;
    const OM_BattleBrief& brief = *report->brief;
    // The slots keep the mail and the wish for revenge for the steps that follow, since the
    // request below returns before its answer is handled.
    setTSlot64Value(TSlot64::RevengeMail, mail->id);
    setTSlotValue(TSlot::Revenge, 1);
    OrrimundLayer* scene = g_CurrentScene;
    if (!scene)
        return;
    requestCityInfoBuff(true);
    // Below 1 the setting selects the plain request by the attacker's id. Otherwise the mail, its
    // folder and the change in the brief's value are sent too.
    if (setting(Setting::CityAttackQuery31) < 1) {
        ::requestKingdomForBattleWithID(brief.attackerId, MsgFlags::Busy);
        return;
    }
    // The value before minus the value after: 50 and 35 give 15. A value that rose gives a
    // negative number.
    const int difference = brief.valueBefore - brief.valueAfter;
    setTSlotValue(TSlot::RevengeQueryValue, difference);
    ::requestKingdomForRevenge(brief.attackerId, mail->id, static_cast<int>(mail->folder), difference, MsgFlags::Busy);
}

void UI_Report::selectorAttackPvpFromScoutReport() {
    if (OM_City* city = currentCity()) {
        // The city is given the target before the hero popup opens; without a current city neither
        // happens.
        city->setBattleInfoFromReport(BattleKind::City);
        ::showFullPopupManageHeroFromReport();
    }
}

void UI_Report::selectorScoutPvpFromScoutReport() {
    if (OM_City* city = currentCity()) {
        city->setBattleInfoFromReport(BattleKind::Scout);
        ::showConfirmDispatchScouter();
    }
}

void UI_Report::selectorAttackNewLand(Node* button) {
    GameScene* scene = g_GameScene;
    OM_City* city = currentCity();
    // The hero check is reached only when there is a scene and a button, and failing it ends the
    // attack before the city or the slots change.
    if (!scene || !button || !::checkHeroCountIsNonZero() || !city)
        return;
    // The tag was set to the land by addNewLandAttack.
    const int land = button->tag();
    city->setBattleInfoWithTargetSlot(BattleKind::NewLand, static_cast<CityType>(land));
    const LandInfo info = getNewLandInfo(land);
    // The land's state is put into slots before the hero popup opens, so that it can be read from
    // there.
    setTSlotValue(TSlot::NewLandLocked, info.locked);
    setTSlotValue(TSlot::NewLandCleared, info.cleared);
    setTSlotValue(TSlot::NewLandStage, info.areaLevel);
    setTSlotValue(TSlot::NewLandThreat, info.threat);
    ::showFullPopupManageHeroFromReport();
}

void UI_Report::selectorAttackC6OnReport(Node* button) {
    GameScene* scene = g_GameScene;
    if (!scene || !button)
        return;
    // Jewels are tested first because a shortage of them leads to buying more, while a shortage of
    // another cost only raises an alert.
    if (isNotEnoughJewelFor6thDungeon())
        return selectorMenu_BuyJewel();
    if (isNotEnoughCostFor6thDungeon())
        return showAlert(getStringForIPhone_DBFirst("tErrorMsg_Produce_SpecialResource_NotEnoughCost"));
    OM_City* city = currentCity();
    if (!city)
        return;
    // This must precede the opening below, which reads the city's battleTargetType to choose its
    // page.
    city->setBattleInfoWithDungeonType(BattleKind::C6Dungeon, button->tag());
    setTSlotValue(TSlot::BattlePage, static_cast<int>(BattlePage::SixthLand));
    ::showFullPopupManageHeroFromBattle(static_cast<BattlePage>(city->battleTargetType));
}

void UI_Report::selectorExit6thDungeon() {
    // A cleared dungeon is left for home without the question that selectorConfirmLeaveDungeon
    // asks.
    selectorHome(false, false);
}

// --- Leaving a dungeon ---

void UI_Report::selectorConfirmLeaveDungeon(std::uint8_t flag) {
    // Stored before the alert opens, because the alert's two handlers are bound without the flag.
    leaveFlag_ = flag;
    const OM_Report* report = report_.get();
    // During the tutorial the question is skipped and the dungeon is left at once.
    if (g_bNewTutorial) {
        hideMenu();
        return selectorLeaveDungeon(flag);
    }
    // After the last stage there is nothing further to give up, so no question is asked.
    if (report && report->brief && report->brief->isLastStage())
        return selectorLeaveDungeon(flag);
    if (g_GameScene)
        showAlert(getStringForIPhone("tConfirmMsg_LeaveDungeon"),
                  AlertButtons::yesNo({this, &UI_Report::selectorLeaveDungeonCheck},
                                      {this, &UI_Report::selectorCloseConfirm}));
}

void UI_Report::selectorCloseConfirm() {
    hideAlert();
}

void UI_Report::selectorLeaveDungeon(std::uint8_t flag) {
    leaveFlag_ = flag;
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    // The call may come from the alert's own Yes, so the alert is closed before anything else is
    // done.
    hideAlert();
    const OM_Report* report = report_.get();
    if (report && report->brief && report->brief->isWin()) {
        // A won stage is left through the server: this method sends a message and returns without
        // changing the screen, so the flag waits in a slot.
        setTSlotValue(TSlot::LeaveDungeon, flag);
        const int stage = report->brief->dungeonStage();
        // The mode decides which message carries the stage: the exit message of a client battle or
        // the ordinary dungeon command.
        if (OM_BaseTable::isClientBattleMode())
            ::sendMsg_AttackDungeonExit(stage);
        else
            ::sendMsg_BattleWithMonster("attack.dungeon.next", stage, false, -1, 0);
        return;
    }
    setTriggerNewGuide(6);
    // A lost stage is left at once, without a message from here; 1 goes back and any other value
    // goes home.
    if (flag == 1)
        ::selectorBack_FromDungeonReport();
    else
        ::selectorHome_FromDungeonReport();
}

// --- Forwarded to the panes ---

void UI_Report::refreshCostJewelColor() {
    // A 6th-land report has a single jewel price of its own; the other kinds keep theirs in the
    // attacker panes.
    if (is6thLand_)
        return refreshCostJewelColorFor6thDungen();
    if (!reportPage_)
        return;
    // The panes are searched for in the page's tree at each call, so none is stored and a rebuilt
    // page needs no extra care.
    for (UI_Report_Attacker* pane : outermostBelow<UI_Report_Attacker>(reportPage_.get()))
        pane->refreshCostJewelColor();
}

void UI_Report::refreshCostJewelColorFor6thDungen() {
    // With a price of 30, holding 29 marks it as short and holding 30 does not; without a country
    // it counts as short.
    if (UI_ProductionCostResource* jewels = sixthLandJewelWidget_.get())
        jewels->setCostColor(!g_Country || g_Country->jewels < sixthLandJewelCost_);
}

Point UI_Report::getFocusNextDungeonButtonPosition() const {
    // A zero point or size means that there is no such button: in a mail, after a lost stage, or
    // for a kind without this pane.
    return earnedFromMonster_ ? earnedFromMonster_->getFocusNextDungeonButtonPosition() : Point{};
}

Size UI_Report::getFocusNextDungeonButtonSize() const {
    return earnedFromMonster_ ? earnedFromMonster_->getFocusNextDungeonButtonSize() : Size{};
}

Point UI_Report::getFocusExitDungeonButtonPosition() const {
    return earnedFromMonster_ ? earnedFromMonster_->getFocusExitDungeonButtonPosition() : Point{};
}

Size UI_Report::getFocusExitDungeonButtonSize() const {
    return earnedFromMonster_ ? earnedFromMonster_->getFocusExitDungeonButtonSize() : Size{};
}
