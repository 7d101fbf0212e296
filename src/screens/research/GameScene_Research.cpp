// The scene's part of the research centre's road: its popup and list through the HUD, the end of a research, and the
// academy's synthesis.
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/research/ResearchDoor.h"
#include "screens/research/UI_AcademySynthesisContent.h"
#include "screens/shared/popups/ConfirmationContent.h"
#include "tables/OM_BaseTable.h"

namespace {

// Number of the guide that showConfirmAcademySynthesis starts once the confirmation is up.
constexpr int kAcademyGuide = 31;

} // namespace

// The leading :: picks the free function of the same name; without it the call would find this
// method again and never end.
void GameScene::completeResearch(OM_BuildingOfCity* building, int researchId, MsgFlags flags) {
    ::completeResearch(building, researchId, flags);
}

void GameScene::showFullPopupResearchCenter(OM_BuildingOfCity* building) {
    callIf(hud_, &UILayer::showFullPopupResearchCenter, building);
}

void GameScene::refreshResearchList() {
    callIf(hud_, &UILayer::refreshResearchList);
}

void GameScene::requestCountryInfoResearch(MsgFlags flags) {
    // With the research system switched off in the base table, the call ends here and sends
    // nothing.
    if (baseTable().isResearchSystemEnabled())
        sendForShownCountry("country.info.research", flags);
}

// --- The academy ---

void GameScene::showConfirmAcademySynthesis(int uncollected) {
    auto* content = UI_AcademySynthesisContent::allocUI_AcademySynthesisContent(uncollected);
    // Kept because the go-ahead handler gets no argument: it finds the chosen type and the count
    // through this reference.
    academyContent_ = content;
    connectTextField(content,
                     showConfirmWithTitle(getStringForIPhone("tStringConfirmTitle_Academy_Synthesis"), content,
                                          {this, &GameScene::selectorGoAheadAcademySynthesis},
                                          {this, &GameScene::selectorCloseConfirmAcademySynthesis}, {.info = content}));
    startFirstScreenGuide(kAcademyGuide);
}

void GameScene::selectorGoAheadAcademySynthesis() {
    UI_AcademySynthesisContent* content = academyContent_.get();
    // Read before anything else from the content: this call takes in what was typed, and the
    // produce left and the costs below are worked out from the resulting count.
    const int count = content ? content->getSpecialResourceCount_ForSynthesis() : 0;
    // A count of 0 is left only when not a single unit can be made. The alert returns without
    // closing, so the player can still choose the other resource.
    if (g_Country && content && count < 1)
        return showAlert(getStringForIPhone("tWarningMsg_ZeroCount_ForSynthesis"));

    // Everything is read from the content before the confirmation that holds it goes.
    const OM_BuildingOfCity* academy = currentCity() ? currentCity()->getBuilding(BuildingType::Academy) : nullptr;
    if (!content || !academy || !g_Country) {
        selectorCloseConfirmAcademySynthesis();
        return;
    }
    // The produce sent is what remains after payment: with 100 uncollected, an own cost of 10 and
    // a count of 3, it is 70.
    const SFSArray body =
        cityBody({Byte(g_Country->specialty), Byte(content->getSelectedSpecialResourceType()), Int(count),
                  Byte(academy->level), Int(content->getRemainUncollectedSpecialResource()), Int(academy->id)});
    const int missing = checkCostsOf(*content);
    selectorCloseConfirmAcademySynthesis();
    sendOrOfferPurchase("product.special", body, missing);
}

void GameScene::selectorCloseConfirmAcademySynthesis() {
    // Cleared before the popup is hidden, so a later go-ahead finds no content and sends nothing.
    academyContent_.reset();
    hideConfirmWithTitle();
}
