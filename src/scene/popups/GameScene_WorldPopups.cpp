// Opening, refreshing and closing the popups about other kingdoms and the options.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"

namespace {

// Sent along by gotoOtherCountry, the step that follows a confirmed question.
constexpr int kVisitFromConfirmation = 1;

} // namespace

// --- Other kingdoms ---

void GameScene::showConfirmVisitOtherCountry(int64_t countryId, const std::string& name) {
    // The callback takes no arguments, so the country waits in this slot until the question is
    // answered. Asking again overwrites it, and the latest country is the one visited.
    setTSlot64Value(TSlot64::CountryToVisit, countryId);
    showQuestion(formatText(getStringForIPhone("tConfirmMsg_GotoVisitOtherCountry"), name),
                 {this, &GameScene::gotoOtherCountry});
}

void GameScene::gotoOtherCountry() {
    // The question is closed before the visit begins, so it does not stay up over the change of
    // country.
    hideAlert();
    // Reads back the slot that showConfirmVisitOtherCountry filled, so this must not be called
    // without that step before it.
    visitOtherCountry(getTSlot64Value(TSlot64::CountryToVisit), -1, kVisitFromConfirmation);
}

// --- Options ---

void GameScene::showFullPopupOption(int mode) {
    callIf(hud_, &UILayer::showFullPopupOption, mode);
}

void GameScene::refreshFullPopupOption() {
    callIf(hud_, &UILayer::refreshFullPopupOption);
}

void GameScene::hideFullPopupOption() {
    callIf(hud_, &UILayer::hideFullPopupOption);
}
