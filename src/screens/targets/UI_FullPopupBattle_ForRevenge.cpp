/*
 * Builds a popup around one kingdom list and keeps track of the country and city chosen in it.
 * Initialisation makes the frame and background first, records the background's rectangle in
 * areaSize_ and areaOrigin_, and then lets setupPage fit the list into it. The list is held weakly
 * in pageContent_, and later calls reach it through kingdomList(), which may be null. A refresh
 * that finds no kingdoms left goes home instead.
 */
#include "screens/targets/UI_FullPopupBattle_ForRevenge.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_CountryHeader.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/targets/UI_KingdomListForBattle.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

using Revenge = UI_FullPopupBattle_ForRevenge;

Revenge* UI_FullPopupBattle_ForRevenge::allocUI_FullPopupBattle_ForRevenge(Node* target, MenuHandler close) {
    return makeInit(&UI_FullPopupBattle_ForRevenge::initUI_FullPopupBattle_ForRevenge, target, std::move(close));
}

void UI_FullPopupBattle_ForRevenge::initUI_FullPopupBattle_ForRevenge(Node*, MenuHandler close) {
    initUI_FullPopup(getStringForIPhone("tTitleTextRevenge"), std::move(close));
    selectedCountry_ = nullptr;
    selectedCity_ = nullptr;

    UI_FullPopupFrame* frame = frameNode();
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    place(frame, background, kAnchorBottom, {frame->contentWidth() / 2, getHeightOfFullPopup() - heightOf(background)});
    listBackground_ = background;
    areaSize_ = background->contentSize();
    // The list is added to the popup and not to the frame, so the background's corner is shifted
    // by the frame's position.
    areaOrigin_ = frame->position() + Point{leftOf(background), bottomOf(background)};
    if (g_Country && g_BaseTable)
        setupPage();
}

void UI_FullPopupBattle_ForRevenge::setupPage() {
    auto* list = UI_KingdomListForBattle::allocUI_KingdomListForBattle(areaSize_, kNoScrollPosition);
    list->setAnchor(kAnchorBottomLeft);
    list->setPosition({areaOrigin_.x + (areaSize_.width - widthOf(list)) / 2, areaOrigin_.y});
    pageContent_ = list;
    addChild(list, 1);
}

UI_KingdomListForBattle* UI_FullPopupBattle_ForRevenge::kingdomList() const {
    return dynamic_cast<UI_KingdomListForBattle*>(pageContent_.get());
}

void UI_FullPopupBattle_ForRevenge::selectCityForPvpList(OM_Country* country, OM_City* city) {
    // A repeated choice stops here, so the list is not asked to select the same city twice.
    if (country == selectedCountry_.get() && city == selectedCity_.get())
        return;
    callIf(kingdomList(), &UI_KingdomListForBattle::selectCityForPvpList, country, city);
    selectedCountry_ = country;
    selectedCity_ = city;
}

void UI_FullPopupBattle_ForRevenge::refreshTargets() {
    const OM_City* own = currentCity();
    const OM_CountryHeader* kingdoms = own ? own->kingdoms.get() : nullptr;
    if (!kingdoms || kingdoms->count() == 0) {
        ::selectorHome(false, false);
        return;
    }
    if (UI_KingdomListForBattle* list = kingdomList()) {
        list->refresh(-1, true, true);
        // Forgotten so that choosing the same city again gets past the early return in
        // selectCityForPvpList and reaches the renewed list.
        selectedCountry_ = nullptr;
        selectedCity_ = nullptr;
    }
}

void UI_FullPopupBattle_ForRevenge::moveClippingRect(Point offset) {
    callIf(kingdomList(), &UI_KingdomListForBattle::moveClippingRect, offset);
}
