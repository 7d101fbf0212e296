/*
 * Builds three panes for dungeon reports: the earnings of a won layer with the buttons to go on or
 * leave, the strip of the dungeon's layers, and the earnings of a 6th-land dungeon battle.
 * Earnings are stacked from the bottom up in a node of their own, so that they can blink without
 * the title and buttons. The button for the next layer leads to selectorConfirmAttackNextLevel,
 * which either asks first or goes straight to selectorAttackNextLevel, where the attack is sent
 * and the preferences are updated. Two members link these steps: hasEarnings_, set while the rows
 * are built, helps decide whether to ask, and confirmMode_, set when the question is shown,
 * decides which preference is written.
 */
#include "screens/reports/UI_Report_Dungeon.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/OM_User.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentBonus.h"
#include "model/items/OM_Item.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/reports/UI_Report_Attacker.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/text/ExLabelTTF.h"

#include <string>

namespace {

constexpr float kGap = 8;
constexpr float kBlinkSeconds = 5;
constexpr int kBlinks = 6;
constexpr int kItemHelp = 15;
// A bonus type with this value in its SoldierType column names no soldier, and equipmentLine
// passes over it.
constexpr int kNoSoldier = 255;
constexpr Color3B kTitleColour{255, 255, 0};
constexpr Color3B kUnidentified{201, 201, 201};
constexpr Color3B kNextColour{255, 232, 104};

float line18() {
    return static_cast<float>(g_nFontHeight_18);
}

// "Name (grade)" and the soldiers that its bonuses serve, or the name of a piece not yet identified.
std::pair<std::string, Color3B> equipmentLine(const OM_Equipment& piece) {
    // An unidentified piece returns early, so its grade and its bonuses stay out of the text.
    if (!piece.identified)
        return {formatText(getStringForIPhone("tFormatStringUnidentifiedEquipmentName"), piece.getEquipmentName()),
                kUnidentified};
    std::string text = formatText("%s (%s)", piece.getEquipmentName(), piece.getGradeText());
    std::vector<std::string> soldiers;
    if (piece.bonuses)
        for (const OM_EquipmentBonus& bonus : *piece.bonuses)
            if (const Row type = baseTable().getEquipmentBonusType(bonus.type);
                type && type.getInt(EquipmentBonusTypeCol::SoldierType) != kNoSoldier)
                soldiers.push_back(baseTable().getSoldierTypeText(type.getInt(EquipmentBonusTypeCol::SoldierType)));
    if (!soldiers.empty()) {
        // The first soldier follows a colon and the others a comma. A piece "Helm" of grade "Rare"
        // with bonuses for Archer and Cavalry reads "Helm (Rare) : Archer, Cavalry". Two bonuses
        // for the same soldier name it twice.
        text += " " + formatText(": %s", soldiers.front());
        for (std::size_t index = 1; index < soldiers.size(); ++index)
            text += formatText(", %s", soldiers[index]);
    }
    return {text, piece.getGradeColor()};
}

// Gives the middle of the button's top edge in world coordinates, or the origin without a button.
// It also changes shared state: the button's selected image becomes g_uiFocusBtnForNewTutorial, so
// the button asked about last is the one that stays there.
Point topCentreOf(const UI_Button* button) {
    if (!button)
        return {};
    if (const ExMenuItemSprite* item = button->getMenuItemSprite())
        g_uiFocusBtnForNewTutorial = item->getSelectedImage();
    return button->toWorld({widthOf(button) / 2, heightOf(button)});
}

// A missing and a disabled button both give an empty size, so a caller can't tell them apart by
// it.
Size sizeIfEnabled(const UI_Button* button) {
    return button && button->isEnabled() ? button->contentSize() : Size{};
}

} // namespace

// --- What a won layer earned ---

UI_Report_EarnedFromMonster*
UI_Report_EarnedFromMonster::allocUI_Report_EarnedFromMonster(unsigned width, OM_Report* report, MenuHandler leave) {
    return makeInit(&UI_Report_EarnedFromMonster::initUI_Report_EarnedFromMonster, width, report, std::move(leave));
}

// Rows go up from y = 0 as items, equipment, then gold or its substitute, with the title above
// them. Without a leave handler the pane ends there, with no blinking and no buttons. The report
// is kept because the next layer's attack reads its stage when the button is pressed.
void UI_Report_EarnedFromMonster::initUI_Report_EarnedFromMonster(unsigned width, OM_Report* report,
                                                                  MenuHandler leave) {
    report_ = report;
    const auto w = static_cast<float>(width);
    Node* earnings = makeNode();
    place(this, earnings, kAnchorBottomLeft, {});
    float y = 0;
    const auto nextLine = [&] { return y + line18() / 2; };
    if (report && report->items)
        for (const OM_Item& item : *report->items) {
            Node* row = makeNode();
            const Sprite* icon = UI_EquipmentCommon::addItemIcon(row, item.id, kAnchorLeft, {0, 0}, 0.4f);
            UI_Common::addLabel(row,
                                formatText(getStringForIPhone("tPelto_FormatInviteReward_Item"), item.getItemName(),
                                           std::to_string(report_rows::shownCount(item.count))),
                                kAnchorLeft, {40, 0}, {.size = 16, .width = w - 56});
            row->setContentSize({w - 16, icon ? heightOf(icon) : line18()});
            // Icon and label were added at height 0 because the row's height depends on the icon;
            // now that it is known, both move to the row's middle. The help button comes after
            // this, when the row has its final size.
            for (Node* child : row->children())
                child->setPosition({child->position().x, heightOf(row) / 2});
            place(earnings, row, kAnchorLeft, {kGap, nextLine()});
            UI_Common::addHelpButtonOnNode(row, withScene(showHelpForItem), {.clickHelpID = kItemHelp, .tag = item.id});
            y += line18();
            hasEarnings_ = true;
        }
    if (report && report->equipment) {
        const OM_Equipment& piece = *report->equipment;
        UI_EquipmentCommon::addEquipmentIcon(earnings, piece.type, kAnchorLeft, {kGap, nextLine()}, 0.35f);
        const auto [text, colour] = equipmentLine(piece);
        UI_Common::addLabel(earnings, text, kAnchorLeft, {40, nextLine()}, {.size = 16, .colour = colour});
        y += line18();
        hasEarnings_ = true;
    }
    // Gold does not set hasEarnings_, so a layer that earned only gold blinks but is left for the
    // next one without a question.
    const int gold = report ? report->dungeonReward : 0;
    if (gold > 0) {
        UI_Common::addResourceIcon(earnings, Resource::Gold, kAnchorLeft, {kGap, nextLine()}, 0.5f);
        report_rows::addCount(earnings, gold, kAnchorLeft, {48, nextLine()});
        y += line18();
    } else if (hasEarnings_) {
        y += line18();
    } else {
        UI_Common::addLabel(earnings, getStringForIPhone("tReportValueText_None"), kAnchorLeft, {kGap, nextLine()},
                            {.size = 16});
        y += line18();
    }
    earnings->setContentSize({w, y});

    UI_Common::addLabel(this, getStringForIPhone("tReportEarnedFromMonster"), kAnchorCentre,
                        {88, y + 1.5f * line18() + 4},
                        {.size = 16, .colour = kTitleColour, .width = 160, .align = Align::Centre});
    const float height = y + 2 * line18() + 4;
    setContentSize({w, height});

    if (!leave)
        return;
    if (hasEarnings_ || gold > 0)
        earnings->runAction(blink(kBlinkSeconds, kBlinks));
    // The two widths are chosen as a pair for the language's text length: 186 + 8 + 186 = 380 in
    // the normal style, 250 + 8 + 144 = 402 otherwise.
    const bool normal = g_bLanguageLengthStyleIsNormal;
    const float nextWidth = normal ? 186 : 250;
    const float leaveWidth = normal ? 186 : 144;
    const float textSize = normal ? 20 : 16;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    // Only a brief with a further layer gets both buttons. The last layer, and also a report
    // without a brief, gets the leave button alone, with the text for a cleared dungeon, and
    // nextButton_ stays unset.
    if (brief && !brief->isLastStage()) {
        UI_Button* next = UI_Common::addNewButton(this, "tButtonTextFormatAttackLayer", ButtonLook::Small, nextWidth,
                                                  {this, &UI_Report_EarnedFromMonster::selectorConfirmAttackNextLevel},
                                                  kAnchorTopRight, {w, height}, {.fontSize = textSize});
        // The caption key is a format, so it is filled in after the button is made: after layer 3
        // it names layer 4.
        next->setButtonText(formatText(getStringForIPhone("tButtonTextFormatAttackLayer"), brief->dungeonStage() + 1),
                            20);
        nextButton_ = next;
        // The leave button is placed from the left edge of the next button, which must therefore
        // exist first.
        leaveButton_ =
            UI_Common::addNewButton(this, "tButtonTextLeaveDungeon", ButtonLook::Small, leaveWidth, std::move(leave),
                                    kAnchorTopRight, {leftOf(next) - kGap, height}, {.fontSize = textSize});
    } else {
        leaveButton_ = UI_Common::addNewButton(this, "tButtonTextLeaveDungeon_Cleared", ButtonLook::Small, leaveWidth,
                                               std::move(leave), kAnchorTopRight, {w, height}, {.fontSize = textSize});
    }
}

// In the tutorial the question is never asked. Otherwise it appears only if items or equipment
// were earned and neither preference turns it off.
void UI_Report_EarnedFromMonster::selectorConfirmAttackNextLevel() {
    if (g_bNewTutorial) {
        hideMenu();
        return selectorAttackNextLevel();
    }
    if (getPreferenceConfig(Preference::SkipNextLevelQuestion) == 1 || !hasEarnings_ ||
        getPreferenceConfig(Preference::NeverAskNextLevel) == 1)
        return selectorAttackNextLevel();
    showGoNextDungeonConfirm();
}

void UI_Report_EarnedFromMonster::showGoNextDungeonConfirm() {
    if (!g_GameScene)
        return;
    const GoNextDungeonConfirm question = allocUI_GoNextDungeonConfirm();
    showConfirmYesNO(question.content, {this, &UI_Report_EarnedFromMonster::selectorAttackNextLevel},
                     {this, &UI_Report_EarnedFromMonster::selectorCloseConfirm});
    // The mode is kept for selectorAttackNextLevel, which runs as the yes answer and needs to know
    // which form of the question was shown.
    confirmMode_ = question.mode;
}

void UI_Report_EarnedFromMonster::selectorCloseConfirm() {
    if (g_GameScene) {
        hideConfirmWithTitle();
        hideAlert();
    }
}

// Reached directly or as the yes answer, so it closes a confirm and an alert in either case before
// sending. Without a scene, a report or a brief nothing is sent, but the preferences below are
// still brought up to date.
void UI_Report_EarnedFromMonster::selectorAttackNextLevel() {
    const OM_Report* report = report_.get();
    GameScene* scene = g_GameScene;
    if (scene && report && report->brief) {
        hideConfirmWithTitle();
        hideAlert();
        // The stage is sent as the brief gives it, without the 1 that the button's caption adds.
        const int stage = report->brief->dungeonStage();
        if (OM_BaseTable::isClientBattleMode())
            ::sendMsg_AttackDungeonNQ(stage);
        else
            ::sendMsg_BattleWithMonster("attack.dungeon.next", stage, true, -1, 0);
    }
    // This runs only while SkipNextLevelQuestion is 1 and NeverAskNextLevel is not yet 1. A mode
    // other than 0 sets NeverAskNextLevel, which keeps later calls out of this block; mode 0
    // counts one more attack, so a count of 2 becomes 3.
    if (getPreferenceConfig(Preference::NeverAskNextLevel) != 1 &&
        getPreferenceConfig(Preference::SkipNextLevelQuestion) == 1) {
        if (confirmMode_ != 0)
            setPreferenceConfig(Preference::NeverAskNextLevel, 1);
        else
            setPreferenceConfig(Preference::UnaskedNextLevelAttacks,
                                getPreferenceConfig(Preference::UnaskedNextLevelAttacks) + 1);
    }
}

// Asking for the position also moves the tutorial's focus to this button. After the last layer
// there is no such button, and the answer is the origin with the focus unchanged.
Point UI_Report_EarnedFromMonster::getFocusNextDungeonButtonPosition() const {
    return topCentreOf(nextButton_.get());
}

Size UI_Report_EarnedFromMonster::getFocusNextDungeonButtonSize() const {
    return sizeIfEnabled(nextButton_.get());
}

// As with the next button, this call moves the tutorial's focus, here to the leave button.
Point UI_Report_EarnedFromMonster::getFocusExitDungeonButtonPosition() const {
    return topCentreOf(leaveButton_.get());
}

Size UI_Report_EarnedFromMonster::getFocusExitDungeonButtonSize() const {
    return sizeIfEnabled(leaveButton_.get());
}

// --- The layers of the dungeon ---

UI_Report_DungeonLayerStatus* UI_Report_DungeonLayerStatus::allocUI_Report_DungeonLayerStatus(const OM_Report* report,
                                                                                              bool mailMode) {
    return makeInit(&UI_Report_DungeonLayerStatus::initUI_Report_DungeonLayerStatus, report, mailMode);
}

// The background gives the pane its size. Without a brief, a dungeon type or a layer count the
// method stops early and leaves just the background.
void UI_Report_DungeonLayerStatus::initUI_Report_DungeonLayerStatus(const OM_Report* report, bool mailMode) {
    const Sprite* background = addSprite(this, "Report_DGbackground.png", kAnchorBottomLeft, {});
    setContentSize(background ? background->contentSize() : Size{});
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    const bool sixthLand = report && report->kind == BattleKind::C6Dungeon;
    if (!brief || brief->dungeonType() == -1)
        return;
    const Row design = sixthLand ? baseTable().getC6DungeonTypeInfo(brief->dungeonType())
                                 : baseTable().getDungeonInfo(brief->dungeonType());
    const int layers = design ? design.getInt(DungeonCol::StageCount) : -1;
    if (layers == -1)
        return;
    // A 6th-land brief's stage is the layer still to be fought, while elsewhere it is the last one
    // cleared. Stage 3 thus gives reached 2 and next 3 in the 6th land, but reached 3 and next 4
    // in other dungeons.
    const int reached = brief->dungeonStage() - (sixthLand ? 1 : 0);
    const int next = reached + 1;
    // In mail mode, outside the 6th land, the strip looks back: the next layer is not lit and the
    // last cleared one takes the highlight colour. With stage 3 of 5, layers 1 to 3 are marked
    // clear; layer 3 is highlighted in mail mode, layer 4 otherwise.
    const bool afterBattle = mailMode && !sixthLand;
    const float textSize = g_User && g_User->getLanguageType() == 4 ? 14 : 16;
    float x = kGap;
    for (int layer = 1; layer <= layers; ++layer) {
        const bool isNext = layer == next;
        const Sprite* picture =
            addSprite(this, isNext && !afterBattle ? "Report_DGon.png" : "Report_DGoff.png", kAnchorBottomLeft, {x, 0});
        const float pictureWidth = picture ? widthOf(picture) : 40;
        const float pictureHeight = picture ? heightOf(picture) : 40;
        Color3B colour = kWhite;
        if (isNext && !afterBattle) {
            addSprite(this, "Report_DGattack.png", kAnchorTopLeft, {x + 12, pictureHeight - 2}, 1);
            colour = kNextColour;
        } else if (layer <= reached) {
            if (afterBattle && layer == reached)
                colour = kNextColour;
            addSprite(this, "Report_DGclear.png", kAnchorBottomLeft, {x + 10, 24}, 1);
        }
        // The box is 4 wider than the picture and the next picture starts 8 after this one, so 4
        // stay free between boxes. The fallback of 40 keeps this spacing when a picture is
        // missing.
        const Size box = report_rows::addValueBox(this, pictureWidth + 4, kAnchorBottomLeft, {x, 0});
        UI_Common::addLabel(this, formatText(getStringForIPhone_DBFirst("tFormatReportDungeonLayer"), layer),
                            kAnchorCentre, {x + pictureWidth / 2, box.height / 2},
                            {.size = textSize,
                             .colour = colour,
                             .width = box.width - 2,
                             .height = static_cast<float>(g_nFontHeight_16),
                             .align = Align::Centre,
                             .shrinkToFit = true});
        x += pictureWidth + kGap;
    }
}

// --- What a 6th-land dungeon battle earned ---

UI_Report_EarnedFrom6thLandDungeon*
UI_Report_EarnedFrom6thLandDungeon::allocUI_Report_EarnedFrom6thLandDungeon(unsigned width, OM_Report* report) {
    return makeInit(&UI_Report_EarnedFrom6thLandDungeon::initUI_Report_EarnedFrom6thLandDungeon, width, report);
}

// Unlike the earnings of a won layer, this pane has no gold line and no buttons, and its title
// takes no line of its own but stands to the left of the topmost row.
void UI_Report_EarnedFrom6thLandDungeon::initUI_Report_EarnedFrom6thLandDungeon(unsigned width, OM_Report* report) {
    report_ = report;
    const auto w = static_cast<float>(width);
    constexpr float kColumn = 160;
    Node* earnings = makeNode();
    place(this, earnings, kAnchorBottomLeft, {});
    float y = 0;
    bool earned = false;
    if (report && report->items)
        for (const OM_Item& item : *report->items) {
            const float middle = y + line18() / 2;
            UI_EquipmentCommon::addItemIcon(earnings, item.id, kAnchorLeft, {kColumn, middle}, 0.4f);
            UI_Common::addLabel(earnings,
                                formatText(getStringForIPhone("tPelto_FormatInviteReward_Item"), item.getItemName(),
                                           std::to_string(report_rows::shownCount(item.count))),
                                kAnchorLeft, {kColumn + 38, middle}, {.size = 16, .width = w - 206});
            y += line18();
            earned = true;
        }
    if (report && report->equipment) {
        const float middle = y + line18() / 2;
        UI_EquipmentCommon::addEquipmentIcon(earnings, report->equipment->type, kAnchorLeft, {kColumn, middle}, 0.35f);
        const auto [text, colour] = equipmentLine(*report->equipment);
        UI_Common::addLabel(earnings, text, kAnchorLeft, {kColumn + 38, middle}, {.size = 16, .colour = colour});
        y += line18();
        earned = true;
    }
    // The row for nothing earned also keeps y at one line or more, so the title below always has a
    // row to stand beside.
    if (!earned) {
        const float middle = y + line18() / 2;
        report_rows::addValueBox(earnings, 200, kAnchorLeft, {168, middle});
        report_rows::addBoxLabel(earnings, getStringForIPhone_DBFirst("tReportValueText_None"), 192, {268, middle},
                                 kWhite);
        y += line18();
    }
    // Half a line below the final y is the middle of the topmost row, so the title can be placed
    // only after all rows are in.
    UI_Common::addLabel(this, getStringForIPhone("tReportEarnedFromMonster"), kAnchorCentre, {88, y - line18() / 2},
                        {.size = 16, .colour = kTitleColour, .width = kColumn, .align = Align::Centre});
    earnings->setContentSize({w, y});
    // Only real earnings blink; the row for nothing earned stays still.
    if (earned)
        earnings->runAction(blink(kBlinkSeconds, kBlinks));
    setContentSize({w, y});
}
