/*
 * Fills the transfer list with the heroes of the source city. The init method prepares the shared
 * popup and the notice for an empty list before setPage runs, because setPage decides whether that
 * notice shows. Rows are stacked from the bottom up in the order of the city's heroes, and their
 * total height sizes the list.
 */
#include "screens/kingdom/UI_FullPopupTransferHeroes.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "screens/shared/rows/UI_HeroUnitForTransfer.h"
#include "tables/FieldTexts.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

using Popup = UI_FullPopupTransferHeroes;

} // namespace

Popup* UI_FullPopupTransferHeroes::allocUI_FullPopupTransferHeroes(int backMode, MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupTransferHeroes, backMode, std::move(back));
}

void UI_FullPopupTransferHeroes::initUI_FullPopupTransferHeroes(int backMode, MenuHandler back) {
    initTransferPopup(SystemScreen::Heroes, backMode, std::move(back), Header::TwoBands);
    // The notice is a format text, completed with the name of the Hall of Heroes building.
    addEmptyNotice(
        formatText(getStringForIPhone("tWarningMsg_NoHero"), getBuildingTypeText(BuildingType::HallOfHeroes)));
    setPage(true);
}

std::string UI_FullPopupTransferHeroes::countText(const OM_City& city) const {
    return formatText("%s %d/%d", getStringForIPhoneWithColon("tHeroes"), city.overview.heroCount,
                      city.overview.heroLimit);
}

// The city's first hero lies lowest, so that the list reads from its last hero down.
void UI_FullPopupTransferHeroes::setPage(bool create) {
    ExClippingScrollLayer* list = makeList(create);
    const Rect region = listRegion();
    OM_City* city = fromCity();
    float height = 0;
    if (city && city->heroes)
        for (OM_HeroOfCity& hero : *city->heroes) {
            // The row gets the address of the city's own hero, so the loop must go by reference; a
            // copy would be gone after its turn.
            auto* row = UI_HeroUnitForTransfer::allocUI_HeroUnitForTransfer(height == 0, &hero, city);
            place(list, row, kAnchorBottom, {region.width / 2, height});
            height += row->contentHeight();
        }
    fitList(height);
    // The height stays 0 when there is no city, no hero list or no hero, so one test covers all
    // three.
    showEmptyNotice(height == 0);
}
