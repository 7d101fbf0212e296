/*
 * Draws one market offer as a row and sends the request to buy it. The Buy button carries the row
 * itself as its info, and the press handler reads the offer back from there, then checks the
 * current city's storage and gold before it sends anything. The row's height follows from the
 * button and the optional divider, so a list can stack rows by their content size.
 */
#include "screens/market/UI_ResourceUnitForTrade.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/market/OM_ResourceMarket.h"
#include "scene/Alerts.h"
#include "scene/Requests.h"
#include "screens/market/MarketRules.h"
#include "widgets/UI_Common.h"

namespace {

constexpr int kRowPriority = -128;
constexpr int kWarehouseFull = 45;
constexpr int kShortOfGold = 900000;
constexpr Color3B kQuantityColour{255, 232, 104};

} // namespace

UI_ResourceUnitForTrade* UI_ResourceUnitForTrade::allocUI_ResourceUnitForTrade(bool bottom,
                                                                               OM_ResourceMarketForBuyer* offer) {
    return makeInit(&UI_ResourceUnitForTrade::initUI_ResourceUnitForTrade, bottom, offer);
}

void UI_ResourceUnitForTrade::initUI_ResourceUnitForTrade(bool bottom, OM_ResourceMarketForBuyer* offer) {
    offer_ = offer;
    float start = 0;
    // Every row but the bottom one has a divider at its foot, and the rest of the row moves up by
    // the divider's height.
    if (!bottom) {
        Node* divider = UI_Common::addFullPopupListDivider(this, kWidth);
        start = heightOf(divider);
    }
    // Created before the offer is tested, because its height sets the row's size and the middle
    // line on which the icons and texts are placed.
    UI_Button* buy = UI_Common::addNewButton(
        this, "tButtonTextBuy", ButtonLook::Small, 144, {this, &UI_ResourceUnitForTrade::selectorButtonAction},
        kAnchorBottomRight, {kWidth - 20, start}, {.fontSize = 18, .info = this, .priority = kRowPriority});
    setContentSize({kWidth, start + heightOf(buy) + 8});
    // A row without an offer keeps its size and button, but pressing the button then does nothing.
    if (!offer)
        return;

    const float middle = start + heightOf(buy) / 2;
    UI_Common::addResourceIcon(this, offer->resourceType, kAnchorCentre, {36, middle}, 0.78f);
    UI_Common::addLabel(this, formatText("%d", offer->quantity), kAnchorLeft, {66, middle},
                        {.colour = kQuantityColour});
    UI_Common::addResourceIcon(this, Resource::Gold, kAnchorRight, {198, middle}, 0.7f);
    // The offer's price is for the whole lot; the unit price in the second place is derived from
    // it and the quantity.
    UI_Common::addLabel(this,
                        formatText(getStringForIPhone("tFormat_PriceOfResources"), formatText("%d", offer->price),
                                   formatText("%d", unitPriceOf(offer->price, offer->quantity))),
                        kAnchorLeft, {202, middle});
    UI_Common::addLabel(this, offer->sellerName, kAnchorLeft, {460, middle});
}

// The row does not own the offer, so callers must be ready for null.
OM_ResourceMarketForBuyer* UI_ResourceUnitForTrade::getResource() const {
    return offer_.get();
}

void UI_ResourceUnitForTrade::selectorButtonAction(Node* sender) {
    const auto* row = buttonInfoOf<UI_ResourceUnitForTrade>(sender);
    const OM_ResourceMarketForBuyer* offer = row ? row->getResource() : nullptr;
    const OM_City* city = currentCity();
    if (!offer || !city)
        return;
    // Added in 64 bits, since two large int quantities could overflow an int.
    const std::int64_t after = std::int64_t{city->getResourceQty(offer->resourceType)} + offer->quantity;
    // The lot must leave some storage unused: with room for 1000 and 600 held, a lot of 399 passes
    // and one of 400 is refused.
    if (storageFor(*city, offer->resourceType) <= after)
        return showAlert(getErrorMsg(kWarehouseFull));
    if (static_cast<unsigned>(city->getResourceQty(Resource::Gold)) <= static_cast<unsigned>(offer->price))
        return showAlert(getErrorMsg(kShortOfGold));
    // Sends the lot's figures as the row holds them, with the listing's id; the city's own stocks
    // are not touched here.
    sendForCity("market.buy.res", MsgFlags::Busy,
                {Long(offer->listingId), Int(offer->listingValue), Byte(offer->resourceType), Int(offer->quantity),
                 Int(offer->price)});
}
