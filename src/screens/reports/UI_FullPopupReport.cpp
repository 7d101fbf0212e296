/*
 * Wraps a UI_Report view in a full popup and hands most calls on to that view or to the title bar.
 * For a battle the title gives way to a toggle whose two entries turn the view's page and mark
 * themselves; a scouting report keeps its title and has no toggle. View, toggle and report are
 * held weakly and tested before use. The show of a won piece of equipment runs apart from the
 * pages, as a timed chain of start, fade and hide.
 */
#include "screens/reports/UI_FullPopupReport.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentBonus.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "screens/shared/battles/UI_Report.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/layout/Layout.h"
#include "widgets/tabs/UI_ToggleMenu.h"
#include "widgets/text/ExLabelTTF.h"

namespace {

using Popup = UI_FullPopupReport;

// A bonus whose type names this soldier gets no line in the equipment show.
constexpr int kNoSoldier = 255;
constexpr float kShowSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr Color3B kUnidentified{201, 201, 201};

} // namespace

Popup* UI_FullPopupReport::allocUI_FullPopupReport(int mode, OM_Report* report, MenuHandler close) {
    return makeInit(&UI_FullPopupReport::initUI_FullPopupReport, mode, report, std::move(close));
}

std::string UI_FullPopupReport::setBattleType(const OM_Report* report) {
    // A null report counts as kind None and so takes the battle title, which dungeons and city
    // battles share.
    const BattleKind kind = report ? report->kind : BattleKind::None;
    if (kind == BattleKind::Scout)
        return getStringForIPhone("tTitleTextScoutReport");
    if (kind == BattleKind::NewLand)
        return getStringForIPhone("tTitleTextAttackNewLandReport");
    return getStringForIPhone("tTitleTextBattleReport");
}

void UI_FullPopupReport::initUI_FullPopupReport(int mode, OM_Report* report, MenuHandler close) {
    initUI_FullPopup(setBattleType(report), std::move(close));
    // Without a frame nothing is built; the weak members stay empty, and the methods below test
    // for that.
    if (!frameNode())
        return;
    const BattleKind kind = report ? report->kind : BattleKind::None;
    if (kind != BattleKind::Scout) {
        toggle_ = UI_ToggleMenu::allocUI_ToggleMenu(
            {{getStringForIPhone("tTabTitleReport"), {this, &Popup::showSummaryReport}},
             {getStringForIPhone("tTabTitleLog"), {this, &Popup::showDetialReport}}});
        place(titleBar(), toggle_.get(), kAnchorCentre, {widthOf(titleBar()) / 2, titleBar()->getButtonCY()}, 1);
        // This must follow the assignment of toggle_, since resetTitleBarSetting returns at once
        // without a toggle and the title text would stay visible behind it.
        resetTitleBarSetting(0);
        if (kind == BattleKind::Dungeon)
            titleBar()->addDungeonSpeedupBuffButton();
    }
    mode_ = mode;
    report_ = report;
    UI_Report* view = UI_Report::allocUI_Report(UI_Report::kPopupMode, report, popupHeight());
    const Size frame = frameNode()->contentSize();
    // The view is popupHeight() tall, so its top meets the title bar's lower edge: with a frame of
    // 900, a bar of 100 and a popup height of 780 it starts at 20 and ends at 800.
    place(frameNode(), view, kAnchorBottomLeft,
          {(frame.width - widthOf(view)) / 2, frame.height - static_cast<float>(titleBarHeight()) - popupHeight()});
    view_ = view;
}

BattlePage UI_FullPopupReport::getBattleTab() const {
    // Without a view the answer falls back to the Kingdoms page.
    return view_ ? static_cast<BattlePage>(view_->getBattleTab()) : BattlePage::Kingdoms;
}

void UI_FullPopupReport::refresh(OM_Report* report, int tab) {
    // The view rebuilds this tab's page and turns to it; the toggle is then moved to the same tab
    // so that the two agree.
    callIf(view_, &UI_Report::refresh, report, tab);
    resetTitleBarSetting(tab);
}

void UI_FullPopupReport::resetTitleBarSetting(int tab) {
    // A scouting report leaves here, which keeps its title text visible.
    if (!toggle_)
        return;
    titleBar()->setVisibleTitleTextNode(false);
    toggle_->setSectedMenu(tab);
}

void UI_FullPopupReport::showSummaryReport() {
    callIf(view_, &UI_Report::showReportPage, 0);
    callIf(toggle_, &UI_ToggleMenu::setSectedMenu, 0);
}

void UI_FullPopupReport::showDetialReport() {
    // When the log has not been loaded yet, the view only asks for it and stays on its current
    // page, while the toggle already marks the log; a later refresh with tab 1 brings the page.
    callIf(view_, &UI_Report::showReportPage, 1);
    callIf(toggle_, &UI_ToggleMenu::setSectedMenu, 1);
}

void UI_FullPopupReport::selectorConfirmLeaveDungeon(bool leaveBack) {
    // The view takes the choice as a number: 1 goes back to the earlier screen, 0 goes home.
    callIf(view_, &UI_Report::selectorConfirmLeaveDungeon, static_cast<std::uint8_t>(leaveBack));
}

void UI_FullPopupReport::selectorLeaveDungeon(bool leaveBack) {
    callIf(view_, &UI_Report::selectorLeaveDungeon, static_cast<std::uint8_t>(leaveBack));
}

void UI_FullPopupReport::refreshDungeonSpeedupStatus() {
    callIf(titleBar(), &UI_FullPopupTitleBar::refreshDungeonSpeedupStatus);
}

void UI_FullPopupReport::refreshCostJewelColor() {
    callIf(view_, &UI_Report::refreshCostJewelColor);
}

void UI_FullPopupReport::moveClippingRect(Point offset) {
    callIf(view_, &UI_Report::moveClippingRect, offset);
}

Point UI_FullPopupReport::getFocusNextDungeonButtonPosition() const {
    return view_ ? view_->getFocusNextDungeonButtonPosition() : Point{};
}

Size UI_FullPopupReport::getFocusNextDungeonButtonSize() const {
    return view_ ? view_->getFocusNextDungeonButtonSize() : Size{};
}

Point UI_FullPopupReport::getFocusExitDungeonButtonPosition() const {
    return view_ ? view_->getFocusExitDungeonButtonPosition() : Point{};
}

Size UI_FullPopupReport::getFocusExitDungeonButtonSize() const {
    return view_ ? view_->getFocusExitDungeonButtonSize() : Size{};
}

// --- The piece of equipment that a won battle brought ---

void UI_FullPopupReport::startEarnedEquipAniNode() {
    OM_Report* report = report_.get();
    // Nothing is shown for a lost battle, for one that gave no equipment, or once the weakly held
    // report is gone.
    if (!report || !report->brief || !report->brief->isWin() || !report->equipment)
        return;
    OM_Equipment& piece = *report->equipment;
    ExNode_ForClip* show = ExNode_ForClip::create();
    std::vector<std::pair<std::string, Color3B>> lines;
    // An unidentified piece gets a single grey line and none of its bonuses or its grade; an
    // identified one gets a line for each bonus tied to a soldier type, then its name and grade.
    if (!piece.identified) {
        lines.emplace_back(
            formatText(getStringForIPhone("tFormatStringUnidentifiedEquipmentName"), piece.getEquipmentName()),
            kUnidentified);
    } else {
        if (piece.bonuses)
            for (const OM_EquipmentBonus& bonus : *piece.bonuses)
                if (const Row type = baseTable().getEquipmentBonusType(bonus.type);
                    type && type.getInt(EquipmentBonusTypeCol::SoldierType) != kNoSoldier)
                    lines.emplace_back(baseTable().getSoldierTypeText(type.getInt(EquipmentBonusTypeCol::SoldierType)),
                                       piece.getGradeColor());
        lines.emplace_back(formatText("%s (%s)", piece.getEquipmentName(), piece.getGradeText()),
                           piece.getGradeColor());
    }
    float y = 0;
    float width = 0;
    for (const auto& [text, colour] : lines) {
        ExLabelTTF* label = makeLabel(text, {.size = 22, .colour = colour});
        // The plate is 16 wider than its text, 8 on each side, and the widest plate sets the width
        // of the whole node.
        UI_Common::addBlackBoxWithWidth(show, {widthOf(label) + 16, heightOf(label)}, 225, kAnchorBottom, {0, y});
        place(show, label, kAnchorBottom, {0, y}, 1);
        width = std::max(width, widthOf(label) + 16);
        y += heightOf(label);
    }
    UI_EquipmentIcon* icon = UI_EquipmentIcon::allocUI_EquipmentIcon(&piece);
    icon->setScale(1.5f);
    place(show, icon, kAnchorBottom, {0, y}, 1);
    // The light turns behind the piece and the lines' plates.
    if (Sprite* trophy = addSprite(show, "bg_event_bigtrophy.png", kAnchorCentre, {0, y + heightOf(icon) / 2}, -1)) {
        trophy->setScale(2.25f);
        // Sixty degrees a second make a full turn in six seconds, repeated until the node is
        // removed.
        trophy->runAction(repeatForever(rotateBy(1, 60)));
    }
    y += heightOf(icon);
    // The lines were centred on x = 0; the node takes their size around its middle.
    for (Node* child : show->children())
        child->setPosition({child->position().x + width / 2, child->position().y});
    show->setContentSize({width, y});
    show->setAnchor(kAnchorCentre);
    show->setPosition({widthOf(this) / 2, heightOf(this) / 2});
    addChild(show, 2);
    equipmentShow_ = show;
    // The backdrop is a child of the popup, not of the show, so that it can cover the whole popup
    // beneath the piece.
    backdrop_ = UI_Common::addBlackBoxWithWidth(this, contentSize(), kOpaque, kAnchorBottomLeft, {}, 1);
    // The show stands for 1.5 seconds and fades for 0.5, so it is removed about two seconds after
    // it began.
    show->runAction(sequence(delay(kShowSeconds), call(this, &Popup::fadeEarnedEquipAniNode)));
}

void UI_FullPopupReport::fadeEarnedEquipAniNode() {
    // Both nodes are held weakly and may be gone when the delay ends, so each is tested on its
    // own.
    if (ExNode_ForClip* show = equipmentShow_.get()) {
        show->setOpacity(225);
        show->runAction(sequence(fadeTo(kFadeSeconds, 0), call(this, &Popup::hideEarnedEquipAniNode)));
    }
    // The backdrop needs its own fade because it does not belong to the show's node.
    if (Node* backdrop = backdrop_.get())
        backdrop->runAction(fadeTo(kFadeSeconds, 0));
}

void UI_FullPopupReport::hideEarnedEquipAniNode() {
    if (equipmentShow_)
        equipmentShow_->removeFromParent();
    equipmentShow_ = nullptr;
}
