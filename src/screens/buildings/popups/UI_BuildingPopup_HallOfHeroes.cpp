/*
 * Builds the hall's popup with hero slots and a recruit timer above, and hire and synthesis
 * buttons below. The caller supplies the hire action, while synthesis is handled here and opens
 * its own full popup. Both buttons consult the same quest guide state, so that a running guide can
 * put its focus on one of them.
 */
#include "screens/buildings/popups/UI_BuildingPopup_HallOfHeroes.h"

#include "core/Globals.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/quests/GuideMode.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/time/UI_RefreshTime.h"

#include <cstdint>

namespace {

// Which of the two buttons a quest guide about heroes points at.
enum class HeroGuide { Hire = 1, Synthesis = 2 };

// The synthesis opens with neither hero chosen.
constexpr std::int64_t kNoHero = -1;

// A guide type other than 1 or 2 gives a value equal to neither enumerator, so neither button gets
// the focus.
HeroGuide heroGuide() {
    return HeroGuide{getQuickQuestGuideType(g_nQuickQuestGuideNumber)};
}

} // namespace

UI_BuildingPopup_HallOfHeroes*
UI_BuildingPopup_HallOfHeroes::allocUI_BuildingPopup(OM_Building* building, MenuHandler help, const MenuHandler& assign,
                                                     MenuHandler recruit, MenuHandler speedUp, MenuHandler upgrade) {
    return makeInit(&UI_BuildingPopup_HallOfHeroes::initUI_BuildingPopup_HallOfHeroes, building, std::move(help),
                    assign, std::move(recruit), std::move(speedUp), std::move(upgrade));
}

bool UI_BuildingPopup_HallOfHeroes::initUI_BuildingPopup_HallOfHeroes(OM_Building* building, MenuHandler help,
                                                                      const MenuHandler& assign, MenuHandler recruit,
                                                                      MenuHandler speedUp, MenuHandler upgrade) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // Without a country the slots and the timer are left out, but the buttons below are still
    // added.
    if (level_ > 0 && g_Country) {
        addHeroPannel(assign);
        // recruitRefreshTime is handed over as a function, not as a time read once here.
        addRow(UI_RefreshTime::allocUI_RefreshTime(kInnerWidth, true, true, recruitRefreshTime));
        addContentsHeight(kRowGap);
    }
    // Level 0 is not excluded, so an idle hall that is not yet built would still show the hire
    // button.
    if (!busy_) {
        addHireButton(std::move(recruit));
        if (isOn(Setting::HeroSynthesis))
            addSynthesisButton();
    }
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}

void UI_BuildingPopup_HallOfHeroes::addHireButton(MenuHandler recruit) {
    // The button is stored first because the mark and the focus below are both attached to it.
    menuButton_ = addPopupMenuButton("tButtonTextHire", std::move(recruit));
    if (g_Country && g_Country->isExistNewRecruitHero(RecruitList::Both))
        addButtonMark(menuButton_, "ui_basic_exclamationmark_new.png");
    // Both tests are needed: the type number is meant for heroes only while the guide is in the
    // hall of heroes.
    if (isQuestGuideIn(GuideMode::HallOfHeroes) && heroGuide() == HeroGuide::Hire)
        setFocusSpriteForQuickQuestGuideWithButton(menuButton_);
}

void UI_BuildingPopup_HallOfHeroes::addSynthesisButton() {
    // This button stays in a local, so menuButton_ goes on pointing at the hire button.
    UI_Button* button =
        addPopupMenuButton("tST_20141211_006", {this, &UI_BuildingPopup_HallOfHeroes::selectorHeroSynthesis});
    if (isQuestGuideIn(GuideMode::HallOfHeroes) && heroGuide() == HeroGuide::Synthesis)
        setFocusSpriteForQuickQuestGuideWithButton(button);
}

void UI_BuildingPopup_HallOfHeroes::selectorHeroSynthesis() {
    showFullPopupHeroSynthesis(kNoHero, kNoHero);
}
