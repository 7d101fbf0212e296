// The battle-type selector of a card in the hero popup: the hero's type as a button, which unfolds into the three
// types; choosing another folds the list again and, where the kingdom's research allows it, sends the new type.
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/HelpTips.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"

namespace {

// Both moving choice buttons share this duration, so a callback on one of them marks the end for
// both.
constexpr float kUnfoldSeconds = 0.1f;
constexpr float kButtonGap = 8;
constexpr int kDefensiveTarget = 8; // research target types that serve defensive and offensive heroes
constexpr int kOffensiveTarget = 9;
constexpr int kResearchOfType = 17; // the old rule: research 18 opens the defensive type, 19 the offensive
constexpr std::array kTypeNames{"tCategoryHeroBattleType_Normal", "tCategoryHeroBattleType_Defensive",
                                "tCategoryHeroBattleType_Offensive"};

// Without a base table the old rule applies, and the setting is then not read at all.
bool newResearchRule() {
    return g_BaseTable && setting(Setting::BattleTypes) > 0;
}

// The lookup is bounds-checked: a type outside 0 to 2 throws instead of reading past the names.
std::string typeName(int type) {
    return getStringForIPhone_DBFirst(kTypeNames.at(static_cast<std::size_t>(type)));
}

} // namespace

// Type 0 needs no research. Under the new rule either target opens both other types, so types 1
// and 2 get the same answer there; under the old rule each depends on its own research.
bool UI_HeroCardInfo::isBattleTypeAvailable(const OM_Country& country, int type) {
    if (type == 0)
        return true;
    if (newResearchRule())
        return country.getActiveResearchWithTargetType(kDefensiveTarget) ||
               country.getActiveResearchWithTargetType(kOffensiveTarget);
    return country.getActiveResearch(type + kResearchOfType) != nullptr;
}

// Type 0 is left out because it is always available and would make the answer true for every
// country.
bool UI_HeroCardInfo::hasBattleTypeResearch(const OM_Country& country) {
    return isBattleTypeAvailable(country, 1) || isBattleTypeAvailable(country, 2);
}

// Builds two stacks of buttons at one position: the selectors, of which one shows while folded,
// and the choices, which slide out from under each other. The state is cleared first, so nothing
// of an earlier selector decides how this one behaves.
void UI_HeroCardInfo::initBattleTypeUI(Point position, int currentType, const OM_Country& country) {
    selectorButtons_ = {};
    choiceButtons_ = {};
    choiceFocus_ = {};
    selectorFocus_ = {};
    selectorBusy_ = false;
    // battleType_ is the type in force, to which a refused choice returns; chosenType_ is the one
    // last tapped. They differ only between the tap and the end of the fold.
    battleType_ = currentType;
    chosenType_ = currentType;
    for (int type = 0; type < kBattleTypes; ++type)
        typeAvailable_[type] = isBattleTypeAvailable(country, type);

    // Visiting, there is only the folded button, and it stays disabled.
    const bool visiting = hasGameStatus(GameStatus::Visiting);
    const int stored = cityHero_ ? static_cast<int>(cityHero_->battleType) : currentType;
    for (int type = 0; type < kBattleTypes; ++type) {
        // The icon shows availability as it stood when the selector was built; the same stored
        // answer is read again when a choice is checked after folding.
        const std::string image = formatText(typeAvailable_[type] ? "icon_troopscamp%d_on" : "icon_troopscamp%d", type);
        selectorButtons_[type] = UI_Common::addButton(this, image, {this, &UI_HeroCardInfo::startBattleTypeUIExpandAni},
                                                      kAnchorTopRight, position, {.tag = type});
        // Leaving here keeps choiceButtons_ empty, and startBattleTypeUIExpandAni takes that
        // emptiness as the sign not to unfold.
        if (visiting || !selectorButtons_[type])
            continue;
        selectorFocus_[type] =
            addSprite(selectorButtons_[type].get(), "battleType_Focus.png", kAnchorBottomLeft, {}, 2);
        // The tag carries the type to startBattleTypeUIFoldAni, which learns from it which choice
        // was tapped.
        choiceButtons_[type] = UI_Common::addButton(this, image, {this, &UI_HeroCardInfo::startBattleTypeUIFoldAni},
                                                    kAnchorTopRight, position, {.tag = type});
        if (choiceButtons_[type]) {
            choiceFocus_[type] =
                addSprite(choiceButtons_[type].get(), "battleType_Focus.png", kAnchorBottomLeft, {}, 2);
            choiceFocus_[type]->setVisible(type == stored);
        }
    }
    // Until this call all buttons lie visible on top of each other; it leaves just the selector of
    // the current type showing.
    refreshHeroBattleType(currentType);
}

// Shows the folded state for a type by visibility alone. It neither moves the choices nor changes
// battleType_, so the choices must already be back at their starting position.
void UI_HeroCardInfo::refreshHeroBattleType(int type) {
    const bool visiting = hasGameStatus(GameStatus::Visiting);
    for (int each = 0; each < kBattleTypes; ++each) {
        if (UI_Button* button = selectorButtons_[each].get()) {
            button->setVisible(each == type);
            if (visiting)
                button->setEnabled(false, kOpaque);
            else
                button->setEnabled(true);
        }
        if (UI_Button* choice = choiceButtons_[each].get()) {
            choice->setVisible(false);
            choice->setEnabled(false);
        }
        if (Sprite* focus = choiceFocus_[each].get())
            focus->setVisible(each == type);
    }
}

// Three combinations are used: both off during an animation, choices only when unfolded, selectors
// only when folded. Unlike refreshHeroBattleType this does not look at the visiting status.
void UI_HeroCardInfo::setSelectorButtonsEnabled(bool selectors, bool choices) {
    for (int type = 0; type < kBattleTypes; ++type) {
        if (UI_Button* button = selectorButtons_[type].get())
            button->setEnabled(selectors);
        if (UI_Button* choice = choiceButtons_[type].get())
            choice->setEnabled(choices);
    }
}

// Swaps the visible selector for the three stacked choices and slides two of them down.
// selectorBusy_ blocks further taps until finishBattleTypeUIExpandAni clears it.
void UI_HeroCardInfo::startBattleTypeUIExpandAni() {
    hideHelpSimpleDesc();
    // Visiting, nothing unfolds: there are no choices.
    if (selectorBusy_ || !choiceButtons_[0] || !choiceButtons_[1] || !choiceButtons_[2])
        return;
    setSelectorButtonsEnabled(false, false);
    selectorBusy_ = true;
    for (int type = 0; type < kBattleTypes; ++type) {
        if (UI_Button* button = selectorButtons_[type].get())
            button->setVisible(false);
        choiceButtons_[type]->setVisible(true);
    }
    // With a button 60 high the step is 68: choice 1 moves down by 68, choice 2 by 136, and choice
    // 0 stays in place.
    const float step = heightOf(selectorButtons_[0].get()) + kButtonGap;
    choiceButtons_[1]->runAction(moveBy(kUnfoldSeconds, {0, -step}));
    choiceButtons_[2]->runAction(
        sequence(moveBy(kUnfoldSeconds, {0, -2 * step}), call(this, &UI_HeroCardInfo::finishBattleTypeUIExpandAni)));
}

// Only now do the choices respond, so a fold cannot start from a half-way position.
void UI_HeroCardInfo::finishBattleTypeUIExpandAni() {
    selectorBusy_ = false;
    setSelectorButtonsEnabled(false, true);
}

// Reverses the unfolding. The moves are relative, so they must use the same step as
// startBattleTypeUIExpandAni, or the choices would drift a little with each round. The choice
// itself is judged only when the animation ends.
void UI_HeroCardInfo::startBattleTypeUIFoldAni(Node* sender) {
    if (selectorBusy_ || !sender || !choiceButtons_[1] || !choiceButtons_[2])
        return;
    setSelectorButtonsEnabled(false, false);
    selectorBusy_ = true;
    const float step = heightOf(selectorButtons_[0].get()) + kButtonGap;
    choiceButtons_[1]->runAction(moveBy(kUnfoldSeconds, {0, step}));
    choiceButtons_[2]->runAction(
        sequence(moveBy(kUnfoldSeconds, {0, 2 * step}), call(this, &UI_HeroCardInfo::finishBattleTypeUIFoldAni)));
    // The clamp keeps the type usable as an index into typeAvailable_ and the type names.
    chosenType_ = std::clamp(sender->tag(), 0, kBattleTypes - 1);
    // The focus jumps to the tapped choice at once, before it is accepted; revertBattleType puts
    // it back if it is refused.
    for (int type = 0; type < kBattleTypes; ++type)
        if (Sprite* focus = choiceFocus_[type].get())
            focus->setVisible(type == chosenType_);
}

// Returns to the type in force without sending anything, for an unchanged choice as well as a
// refused one.
void UI_HeroCardInfo::revertBattleType() {
    refreshHeroBattleType(battleType_);
    selectorBusy_ = false;
    setSelectorButtonsEnabled(true, false);
}

void UI_HeroCardInfo::finishBattleTypeUIFoldAni() {
    const int chosen = chosenType_;
    if (chosen == battleType_)
        return revertBattleType();
    // Missing research stops the change under the old rule only. Under the new one the type is
    // still sent, and battleTypeMessage adds a line when no troop of the hero benefits.
    if (chosen != 0 && !typeAvailable_[chosen] && !newResearchRule()) {
        const int research = chosen + kResearchOfType;
        // Without a base table or a row for the research there is no alert, but the choice is
        // reverted all the same.
        if (const Row row = g_BaseTable ? baseTable().getResearchInfo(research) : Row{})
            showAlert(formatText(getStringForIPhone("tFormatStringWarningMsg_NeedResearch"), typeName(chosen),
                                 baseTable().getBuildingTypeText(BuildingType{row.getInt(ResearchCol::Building)}, 1),
                                 baseTable().getResearchText(research, ResearchTextCol::Name)));
        return revertBattleType();
    }
    OM_HeroOfCity* hero = cityHero_.get();
    if (!hero) {
        showAlert(getStringForIPhone("tStringErrorMsg_HeroNotSelected"));
        return revertBattleType();
    }

    // The new type counts as in force as soon as it is sent, so a later revert leads back to it
    // and choosing it again sends nothing.
    battleType_ = chosen;
    sendMsg_HeroBattleType(hero->id, chosen);
    selectorBusy_ = false;
    setSelectorButtonsEnabled(true, false);
    showSimpleAnimationMessage(formatText(getStringForIPhone("tStringMessage_ChangeHeroBattleType"), hero->getName(),
                                          typeName(chosen), battleTypeMessage(chosen)));
    showHeroTroopsPage();
}

// Text for the message after a change; empty for type 0 or without a country. The new rule looks
// at the hero's troops, the old one at the level of the type's own research.
std::string UI_HeroCardInfo::battleTypeMessage(int type) const {
    if (type == 0 || !g_Country)
        return {};
    if (newResearchRule()) {
        std::string text = getStringForIPhone_DBFirst(type == 1 ? "tST_20150512_001" : "tST_20150512_002");
        const int target = type == 1 ? kDefensiveTarget : kOffensiveTarget;
        bool researched = false;
        // One troop with the matching active research is enough, so the search stops at the first.
        // Empty lines are skipped, and without a hero the result stays false.
        for (int line = 0; line < kBattleLineCount && cityHero_ && !researched; ++line) {
            const OM_HeroTroop* troop = cityHero_->getTroop(line);
            if (!troop || troop->soldierType == SoldierType::None)
                continue;
            // -1 means that this soldier type has no research for the target, so it must not be
            // looked up in the country.
            const int research = baseTable().getTargetReserchIDForSoldierResearch(troop->soldierType, target);
            researched = research != -1 && g_Country->getActiveResearch(research);
        }
        if (!researched)
            text += "\n" + formatText(getStringForIPhone_DBFirst("tST_20150508_001"), typeName(type));
        return text;
    }
    const int research = type + kResearchOfType;
    const OM_Research* active = g_Country->getActiveResearch(research);
    // Without the active research the row stays empty, and so does the returned text.
    const Row level = active ? baseTable().getResearchLevelInfo(research, active->level) : Row{};
    if (!level)
        return {};
    return formatText(baseTable().getResearchText(research, ResearchTextCol::EffectFormat),
                      level.getInt(ResearchLevelCol::Effect1), level.getInt(ResearchLevelCol::Effect2),
                      level.getInt(ResearchLevelCol::Effect3), level.getInt(ResearchLevelCol::Effect4),
                      level.getInt(ResearchLevelCol::Effect5));
}
