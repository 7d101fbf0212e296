/*
 * Serves both soldier screens from one base class, with monsters_ choosing the supply, the soldier
 * table list and the transfer kind. setPage builds a row for each type standing by in the source
 * city. When a row's count changes, it calls resetFromToSoldierLimit, which gives every row its
 * new limit and redraws both supply figures as they would be after the move. On Transfer the rows
 * are read again, and checkOverflow decides whether a refusal goes along with them.
 */
#include "screens/kingdom/UI_FullPopupTransferHumanSoldiers.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"
#include "screens/shared/rows/UI_SoldierUnitForTransfer.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

namespace {

// Serves as the limit only while a supply unit is being made; showSupply sets the city's real
// capacity right after.
constexpr int kShownLimit = 999'999'999;
constexpr float kSupplyBarWidth = 150;
constexpr float kSupplyScale = 0.8f;
constexpr float kSupplyGap = 6;
constexpr int kTooManySoldiers = 82; // the text of the refusal

} // namespace

// --- The two screens ---

UI_FullPopupTransferHumanSoldiers*
UI_FullPopupTransferHumanSoldiers::allocUI_FullPopupTransferHumanSoldiers(int backMode, MenuHandler back) {
    return makeInit(&UI_FullPopupTransferHumanSoldiers::initUI_FullPopupTransferHumanSoldiers, backMode,
                    std::move(back));
}

void UI_FullPopupTransferHumanSoldiers::initUI_FullPopupTransferHumanSoldiers(int backMode, MenuHandler back) {
    initSoldierTransfer(false, backMode, std::move(back));
}

UI_FullPopupTransferMonsterSoldiers*
UI_FullPopupTransferMonsterSoldiers::allocUI_FullPopupTransferMonsterSoldiers(int backMode, MenuHandler back) {
    return makeInit(&UI_FullPopupTransferMonsterSoldiers::initUI_FullPopupTransferMonsterSoldiers, backMode,
                    std::move(back));
}

void UI_FullPopupTransferMonsterSoldiers::initUI_FullPopupTransferMonsterSoldiers(int backMode, MenuHandler back) {
    initSoldierTransfer(true, backMode, std::move(back));
}

// --- What they share ---

void SoldierTransferPopup::initSoldierTransfer(bool monsters, int backMode, MenuHandler back) {
    // Set before anything else, because refreshFrom, refreshTo and setPage all read it to choose
    // between human and monster figures.
    monsters_ = monsters;
    belowHeader_ = UI_NewResourceUnitWithCapa::kHeight * kSupplyScale + kSupplyGap;
    initTransferPopup(monsters ? SystemScreen::MonsterSoldiers : SystemScreen::HumanSoldiers, backMode, std::move(back),
                      Header::WithTransferButton);
    addEmptyNotice(getStringForIPhone("tWarningMsg_NoTroop"));
    refreshFrom();
    refreshTo();
    setPage(true);
}

// Each city's supply in use over its capacity, under its name.
void SoldierTransferPopup::refreshFrom() {
    // The base class refreshes its own part first. The supply is then drawn for both cities with
    // nothing moving, whichever of the two was refreshed.
    TransferPopup::refreshFrom();
    showSupply(0);
}

void SoldierTransferPopup::refreshTo() {
    TransferPopup::refreshTo();
    showSupply(0);
}

// Shows the supply of both cities as if the given amount had already left the source and reached
// the target. With 35 moving, a source using 100 shows 65 and a target using 40 shows 75.
void SoldierTransferPopup::showSupply(int moving) {
    const Resource supply = monsters_ ? Resource::MonsterSupply : Resource::HumanSupply;
    for (const TransferSide side : {TransferSide::From, TransferSide::To}) {
        const bool from = side == TransferSide::From;
        Weak<UI_NewResourceUnitWithCapa>& unit = from ? fromSupply_ : toSupply_;
        OM_City* city = from ? fromCity() : toCity();
        const UI_TrasferFromToTitle* title = from ? fromTitle_.get() : toTitle_.get();
        // A side without a city or a title loses its supply unit, so no figures of an earlier city
        // stay on screen. The loop still goes on to the other side.
        if (!city || !title) {
            if (unit)
                unit->removeFromParent();
            continue;
        }
        const CityOverview& overview = city->overview;
        const int capacity = monsters_ ? overview.monsterCapacity : overview.soldierCapacity;
        const int used = (monsters_ ? overview.monsterSupply : overview.soldierSupply) + (from ? -moving : moving);
        // The unit is made and positioned once, then reused for later figures. Its place is taken
        // from the title, converted from the title's coordinates to the popup's.
        if (!unit) {
            auto* made = UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapaWithLimit(
                supply, city, kShownLimit, kSupplyBarWidth, kSupplyScale);
            const Point at = toLocal(title->toWorld({title->getCityInfoPos().x, 0}));
            unit = place(this, made, kAnchorTop, {at.x, band_.y - band_.height - kSupplyGap / 2}, kHeadingZ);
        }
        unit->resetLimit(capacity);
        unit->changeCurrentTo(used);
        // Using exactly the capacity still shows white; one more turns the figure red.
        unit->setColor(used > capacity ? kRed : kWhite);
    }
}

// Reads the rows from the list's children on each call instead of keeping its own record, so the
// result matches the list as it stands. Children of other types are skipped, and without a list
// the result is empty.
std::vector<UI_SoldierUnitForTransfer*> SoldierTransferPopup::rows() const {
    std::vector<UI_SoldierUnitForTransfer*> found;
    if (const ExClippingScrollLayer* list = scrollList_.get())
        for (Node* child : list->children())
            if (auto* row = dynamic_cast<UI_SoldierUnitForTransfer*>(child))
                found.push_back(row);
    return found;
}

// The rows read from the top in the order of the soldier table.
void SoldierTransferPopup::setPage(bool create) {
    ExClippingScrollLayer* list = makeList(create);
    const Rect region = listRegion();
    OM_City* city = fromCity();
    RowList types;
    if (g_BaseTable && city)
        types = monsters_ ? baseTable().getBaseMonsterSoldierListOnlyExistStandby(city)
                          : baseTable().getBaseHumanSoldierListOnlyExistStandby(city);
    // Copied into a vector so that it can be walked backwards: the last type of the table is
    // placed first, at the bottom.
    std::vector<Row> listed(types.begin(), types.end());
    ColorLayer* host = nullptr;
    float height = 0;
    for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
        auto* row = UI_SoldierUnitForTransfer::allocUI_SoldierUnitForTransfer(
            height == 0, *it, it->getUnsignedByte(SoldierCol::Type), host);
        if (!host)
            host = row->getUIView();
        // Every change of a count in one row has to reach all the others, as they share the
        // target's free supply.
        row->setSenderForRefreshSoldierLimit(this, [this](UI_SoldierUnitForTransfer*) { resetFromToSoldierLimit(); });
        place(list, row, kAnchorBottom, {region.width / 2, height});
        height += row->contentHeight();
        // Taken after height has grown, so it marks the top of this row. With rows 100 high in a
        // region 600 high, the second row gets region.y + 400.
        row->setListPosition(this, [this](Point position) { setListPosition(position); },
                             {region.x, region.y + region.height - height});
    }
    fitList(height);
    showEmptyNotice(listed.empty());
    // With no soldiers listed there is nothing to send, so the button is disabled; a later page
    // with rows enables it again.
    if (UI_Button* button = transferButton_)
        button->setEnabled(!listed.empty());
}

// The result is negative when the target is already over its capacity: 90 used of 80 gives -10.
// Without a target city it is 0, so no soldier with a supply weight fits.
int SoldierTransferPopup::freeSupply() const {
    const OM_City* city = toCity();
    if (!city)
        return 0;
    const CityOverview& overview = city->overview;
    return monsters_ ? overview.monsterCapacity - overview.monsterSupply
                     : overview.soldierCapacity - overview.soldierSupply;
}

void SoldierTransferPopup::resetFromToSoldierLimit() {
    const std::vector<UI_SoldierUnitForTransfer*> all = rows();
    int sum = 0;
    // A negative weight counts as 0, so that such a row cannot lower the sum and make room for
    // others.
    for (UI_SoldierUnitForTransfer* row : all)
        sum += row->getInputValue() * std::max(row->getSupplyWeight(), 0);
    // Each row is told the supply the other rows take, without its own share. With 10 soldiers of
    // weight 2 and 5 of weight 3 the sum is 35, so the first row gets 15 and the second 20. This
    // needs the full sum, hence the two loops.
    for (UI_SoldierUnitForTransfer* row : all)
        row->resetMax(sum - row->getInputValue() * std::max(row->getSupplyWeight(), 0), !monsters_);
    showSupply(sum);
}

bool SoldierTransferPopup::checkOverflow() const {
    int free = freeSupply();
    for (UI_SoldierUnitForTransfer* row : rows()) {
        const int count = row->getInputValue();
        const int weight = baseTable()
                               .getSoldierTypeInfo(OM_BaseTable::Soldier(row->getSoldierType()))
                               .getInt(SoldierCol::SupplyWeight);
        if (row->getSoldierType() == 255 || count <= 0 || weight <= 0)
            continue;
        // Starting from 20 free, 4 soldiers of weight 3 leave 8, and 5 of weight 2 then leave -2,
        // which is an overflow. Ending at exactly 0 still fits.
        free -= count * weight;
        if (free < 0)
            return true;
    }
    return false;
}

TransferRows SoldierTransferPopup::getAddParams() const {
    TransferRows chosen;
    // Type 255 is left out here as it is in checkOverflow, so both pass over the same rows.
    for (UI_SoldierUnitForTransfer* row : rows())
        if (const int count = row->getValue(); row->getSoldierType() != 255 && count > 0)
            chosen.amounts.push_back({row->getSoldierType(), count});
    return chosen;
}

void SoldierTransferPopup::selectorTransfer() {
    // Only the human screen hides the tutorial's menu.
    if (!monsters_ && g_bNewTutorial)
        hideMenu();
    // The amounts are passed on even when they do not fit; the last argument carries the refusal's
    // text number, or 0 when there is none.
    transfer(monsters_ ? SystemScreen::MonsterSoldiers : SystemScreen::HumanSoldiers, getAddParams(),
             checkOverflow() ? kTooManySoldiers : 0);
}
