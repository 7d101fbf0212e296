/*
 * Runs the common part of a transfer screen: two city headings with arrows, the counts under them
 * and a scrolling list. The chosen cities live in g_Country, not in the popup, so headings, counts
 * and transfers all read the same pair. An arrow writes the new city there and sends a request,
 * and refresh later redraws from it. Derived screens supply the rows through setPage and may add
 * count texts and a transfer action.
 */
#include "screens/kingdom/TransferPopup.h"

#include "core/FontMetrics.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/shared/rows/UI_HeroUnitForTransfer.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

constexpr float kHeadingInset = 8;
constexpr float kNameInset = 8;
constexpr float kNameSize = 16;
constexpr float kNoCitySize = 20;
constexpr float kCountSize = 20;
constexpr float kNoticeSize = 24;
constexpr float kNoticeWidth = 512;
constexpr float kButtonWidth = 144;
constexpr float kButtonTextSize = 18;
constexpr float kListTop = 10;
constexpr float kListGap = 8;

// Gives null for the id -1, which stands for no city, and while the country or its city list is
// absent, so callers need only one test.
OM_City* cityOf(std::int64_t id) {
    return g_Country && g_Country->cities && id != -1 ? g_Country->getCityByID(id) : nullptr;
}

} // namespace

OM_City* TransferPopup::fromCity() {
    return g_Country ? cityOf(g_Country->transferFromCityId) : nullptr;
}

OM_City* TransferPopup::toCity() {
    return g_Country ? cityOf(g_Country->transferToCityId) : nullptr;
}

// The row check comes first and stops the transfer by itself; only then is a refusal code shown, 0
// meaning none. The rows are sent without city ids, as the country remembers both sides.
void TransferPopup::transfer(SystemScreen screen, const TransferRows& rows, int refusal) {
    if (!UI_HeroUnitForTransfer::checkValidation(rows))
        return;
    if (refusal)
        return showAlertWithErrorCode(refusal);
    sendTransfer(screen, rows);
}

void TransferPopup::initTransferPopup(SystemScreen screen, int backMode, MenuHandler back, Header header) {
    screen_ = screen;
    header_ = header;
    selectedCategory_ = categoryOf(screen);
    initUI_FullPopupSystemContentsBase(getStringForIPhone("tTitleTextTransfer"), std::move(back));
    backMode_ = backMode;
    // The order matters from here: the headings are placed on the band, the names inside the
    // headings and the counts under the names.
    band_ = header == Header::TwoBands ? addFromToBg() : addFromToBgWithTransferButton();
    addHeadings();
    showCityCounts();
    if (header == Header::WithTransferButton)
        transferButton_ = UI_Common::addNewButton(
            this, "tButtonTextTransfer", ButtonLook::Small, kButtonWidth, {this, [this] { selectorTransfer(); }},
            kAnchorCentre, {band_.x + band_.width / 2, band_.y - band_.height / 2}, {.fontSize = kButtonTextSize});
}

// --- The headings ---

void TransferPopup::addHeadings() {
    using Title = UI_TrasferFromToTitle;
    auto* from = Title::allocUI_TrasferFromToTitle(TransferSide::From, {this, &TransferPopup::selectorFromPrev},
                                                   {this, &TransferPopup::selectorFromNext});
    auto* to = Title::allocUI_TrasferFromToTitle(TransferSide::To, {this, &TransferPopup::selectorToPrev},
                                                 {this, &TransferPopup::selectorToNext});
    const float middle = band_.y - band_.height / 2;
    // The band's x means different things in the two layouts. With two bands it is the seam
    // between them: x 400 and width 300 put the headings' centres at 250 and 550. With one band it
    // is the left edge, so the same numbers put the outer edges at 408 and 692, leaving the
    // middle, 550, for the Transfer button.
    if (header_ == Header::TwoBands) {
        fromTitle_ = place(this, from, kAnchorCentre, {band_.x - band_.width / 2, middle}, kHeadingZ);
        toTitle_ = place(this, to, kAnchorCentre, {band_.x + band_.width / 2, middle}, kHeadingZ);
    } else {
        fromTitle_ = place(this, from, kAnchorLeft, {band_.x + kHeadingInset, middle}, kHeadingZ);
        toTitle_ = place(this, to, kAnchorRight, {band_.x + band_.width - kHeadingInset, middle}, kHeadingZ);
    }
    showCityNames();
}

// The names are children of the popup, not of the heading, so the heading's point has to go
// through world coordinates into the popup's.
Point TransferPopup::namePoint(const UI_TrasferFromToTitle* title) const {
    return toLocal(title->toWorld(title->getCityInfoPos()));
}

// A name stands in the room between the arrows, at the top of the heading; with no city the heading says so, in
// the middle of the room.
void TransferPopup::showCityNames() {
    for (const TransferSide side : {TransferSide::From, TransferSide::To}) {
        Weak<TextLabel>& label = side == TransferSide::From ? fromCityLabel_ : toCityLabel_;
        const UI_TrasferFromToTitle* title = side == TransferSide::From ? fromTitle_.get() : toTitle_.get();
        // The old label goes before anything is tested, so a redraw neither doubles a name nor
        // leaves one behind when the heading is gone.
        if (label)
            label->removeFromParent();
        if (!title)
            continue;
        const OM_City* city = side == TransferSide::From ? fromCity() : toCity();
        const Point top = namePoint(title);
        const Point middle{top.x, top.y - heightOf(title) / 2};
        // Alone, the name stands between the arrows; with a count, the count goes under it.
        const bool alone = header_ == Header::WithTransferButton;
        if (city)
            label = UI_Common::addLabel(this, city->name, alone ? kAnchorCentre : kAnchorTop, alone ? middle : top,
                                        {.size = kNameSize,
                                         .width = title->getCityNameW() - kNameInset,
                                         .height = g_nFontHeight_16,
                                         .align = Align::Centre,
                                         .shrinkToFit = true});
        else
            label = UI_Common::addLabel(this, getStringForIPhone("tStringNoCity"), kAnchorCentre, middle,
                                        {.size = kNoCitySize});
        label->setZOrder(kHeadingZ);
    }
}

// Must run after showCityNames, because each count is centred under the current name label. The
// old count is removed first, so a side that no longer has a city loses its figure too.
void TransferPopup::showCityCounts() {
    for (const TransferSide side : {TransferSide::From, TransferSide::To}) {
        const bool from = side == TransferSide::From;
        Weak<TextLabel>& label = from ? fromCountLabel_ : toCountLabel_;
        if (label)
            label->removeFromParent();
        const OM_City* city = from ? fromCity() : toCity();
        const TextLabel* name = from ? fromCityLabel_.get() : toCityLabel_.get();
        // The label can exist without a city, since it then holds the "no city" text; both have to
        // be tested.
        if (!city || !name)
            continue;
        label = UI_Common::addLabel(this, countText(*city), kAnchorTop,
                                    {leftOf(name) + widthOf(name) / 2, bottomOf(name)}, {.size = kCountSize});
        label->setZOrder(kHeadingZ);
    }
}

// Made hidden; showEmptyNotice turns it on. The list background and belowHeader_ must be set
// before this, as listRegion uses both. A list 700 wide gives the text 512, one 500 wide gives
// 450.
void TransferPopup::addEmptyNotice(std::string_view text) {
    const Size list = listBackground_->contentSize();
    const Rect region = listRegion();
    emptyNotice_ =
        UI_Common::addLabel(this, text, kAnchorCentre, {region.x + region.width / 2, region.y + region.height / 2},
                            {.size = kNoticeSize,
                             .colour = kLightGrey,
                             .width = std::min(kNoticeWidth, list.width - 50),
                             .align = Align::Centre});
    emptyNotice_->setZOrder(kHeadingZ);
    emptyNotice_->setVisible(false);
}

void TransferPopup::showEmptyNotice(bool empty) {
    if (emptyNotice_)
        emptyNotice_->setVisible(empty);
}

// The base version redraws both sides, names before counts, and refreshTo does the same; a derived
// screen can override either one.
void TransferPopup::refreshFrom() {
    showCityNames();
    showCityCounts();
}

void TransferPopup::refreshTo() {
    showCityNames();
    showCityCounts();
}

void TransferPopup::refresh(std::int64_t fromCityId, std::int64_t toCityId) {
    if (fromCityId != -1)
        refreshFrom();
    if (toCityId != -1)
        refreshTo();
    // The list is rebuilt even when both ids are -1.
    refreshList();
}

// --- Stepping the cities ---

void TransferPopup::step(TransferSide side, bool next) {
    if (!g_Country)
        return;
    OM_Country& country = *g_Country;
    const bool from = side == TransferSide::From;
    // A reference into the country, so the assignment below changes the city that the whole
    // transfer uses, not a copy.
    std::int64_t& current = from ? country.transferFromCityId : country.transferToCityId;
    // A target of -1 has no city to step from, while a source of -1 still goes to the search.
    if (!from && current == -1)
        return;
    const std::int64_t found =
        country.searchFromToCityID(next ? CityDirection::Next : CityDirection::Previous, current);
    // No other city was found, so no request is sent.
    if (found == -1 || found == current)
        return;
    // Stored before the request, which takes only the screen and the side and relies on the
    // country for the city. If the source is 12 and the search finds 15, transferFromCityId
    // becomes 15 and the source side is asked for.
    current = found;
    stepTransferCity(screen_, from);
}

void TransferPopup::selectorFromPrev() {
    step(TransferSide::From, false);
}

void TransferPopup::selectorFromNext() {
    step(TransferSide::From, true);
}

void TransferPopup::selectorToPrev() {
    step(TransferSide::To, false);
}

void TransferPopup::selectorToNext() {
    step(TransferSide::To, true);
}

// --- The list ---

Rect TransferPopup::listRegion() const {
    const Rect list{toLocal(listBackground_->toWorld({})), listBackground_->contentSize()};
    // What is left under the band, less the margins: a background 600 high with a band of 80 and
    // nothing below the header gives 600 - 80 - 0 - 8 - 10 - 8 = 494, starting 10 above its bottom
    // edge.
    return {list.x, list.y + kListTop, list.width,
            list.height - band_.height - belowHeader_ - kListGap - kListTop - kListGap};
}

ExClippingScrollLayer* TransferPopup::makeList(bool create) {
    // Without create an existing layer is handed back as it is, so a refill keeps the same list;
    // one is still made if none is held.
    if (create || !scrollList_) {
        auto* layer = ExClippingScrollLayer::allocExClippingScrollLayer();
        layer->setMenuScrollMode(true);
        layer->setBoundaryRect(listRegion());
        scrollList_ = place(this, layer, kAnchorBottomLeft, {}, 1);
    }
    return scrollList_;
}

// Needs the layer that makeList provides. The content gets its height before the scroll to the
// start and the clipping.
void TransferPopup::fitList(float height) {
    ExClippingScrollLayer* layer = scrollList_;
    const Rect region = listRegion();
    layer->setContentSize({region.width, height});
    layer->setAnchor(kAnchorBottomLeft);
    layer->scrollToStart();
    layer->clipToBoundary();
}

void TransferPopup::refreshList() {
    ExClippingScrollLayer* layer = scrollList_;
    // With no layer yet the page is built in full; otherwise only its rows are made again, inside
    // the layer's refill.
    if (!layer)
        return setPage(true);
    layer->refill([this] { setPage(false); });
}

void TransferPopup::setListPosition(Point position) {
    callIf(scrollList_, &ExClippingScrollLayer::holdAt, position);
}

void TransferPopup::moveClippingRect(Point offset) {
    // The list has its own clipping area and text fields, which have to move along with the popup;
    // a popup without a list moves only the base part.
    if (ExClippingScrollLayer* layer = scrollList_) {
        layer->moveClippingRect(offset);
        layer->setBoundsUIView();
        layer->resetTextFieldPosition();
    }
    UI_FullPopupSystemContentsBase::moveClippingRect(offset);
}
