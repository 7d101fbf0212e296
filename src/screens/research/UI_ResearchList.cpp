/*
 * Shows the researches of one category under a heading and rebuilds them when the category
 * changes. Init makes the heading and works out listSize_, then setPage builds a page with
 * makeResearchPage and puts it in a scrolling window; refresh changes the heading and goes through
 * setPage again. makeResearchPage is static and hands the running unit back through a pointer,
 * which setPage uses to have the owner popup put a gauge on the category's tab.
 */
#include "screens/research/UI_ResearchList.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_Research.h"
#include "screens/research/UI_FullPopupResearchCenterWithCategory.h"
#include "screens/research/UI_ResearchCategory.h"
#include "screens/research/UI_ResearchUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/ExLabelTTF.h"

namespace {

constexpr float kListInset = 8;
constexpr float kHeaderInset = 4;
constexpr float kHeaderTop = 58;
constexpr float kHeaderTextLeft = 28;
constexpr int kHeaderSize = 24;
constexpr int kSoldierCategories = 1000;
constexpr int kLastSoldierCategory = 1254;
constexpr int kGeneralCategories = 6;

} // namespace

std::optional<std::string> UI_ResearchList::getResearchCategoryName(int category) {
    if (category >= 0 && category < kGeneralCategories)
        return getStringForIPhone(formatText("tString_ResearchCategory_%d", category));
    // 1254 asks for the text of soldier type 254.
    if (category >= kSoldierCategories && category <= kLastSoldierCategory)
        return baseTable().getSoldierTypeText(category % kSoldierCategories);
    return std::nullopt;
}

Node* UI_ResearchList::makeResearchPage(OM_BuildingOfCity* building, int category, UI_ResearchUnit** runningUnit) {
    Node* page = makeNode();
    *runningUnit = nullptr;
    // runningUnit has been cleared before this return, so the caller can test it even for an empty
    // page.
    if (!g_Country || !building)
        return page;
    const RowList rows = baseTable().getResearchList(building->type, category);
    const OM_Research* running = g_Country->getOnUpgradeResearch(building->type);
    float y = 0;
    bool first = true;
    const auto stack = [&](UI_ResearchUnit* unit) {
        y = topOf(place(page, unit, {0.5f, 0}, {UI_ResearchUnit::kWidth / 2, y}));
    };
    // Runs from the last row to the first, as y grows upward: the table's first row ends up
    // highest of those stacked here. The test comes before the decrement, so the unsigned index
    // stops at 0 and an empty table is skipped.
    for (auto index = rows.size(); index-- > 0;) {
        const Row row = rows[index];
        const int id = row.getShort(ResearchCol::Id);
        const int maxLevel = row.getUnsignedByte(ResearchCol::MaxLevel);
        const OM_Research* record = g_Country->getResearch(id);
        const int current = record ? record->level : 0;
        // Held back for the top of the page, and made once even if its row comes twice. It is
        // matched by address, so both lookups must return the same object.
        if (record && record == running) {
            if (!*runningUnit)
                *runningUnit = UI_ResearchUnit::allocUI_ResearchUnit(row, record, record, current, current + 1,
                                                                     maxLevel, false, building);
            continue;
        }
        // At the top level next equals current, which tells the unit to leave out its next-level
        // block: with 5 levels, 3 gives 4 and 5 stays 5.
        const int next = current < maxLevel ? current + 1 : current;
        stack(UI_ResearchUnit::allocUI_ResearchUnit(row, record, running, current, next, maxLevel, first, building));
        first = false;
    }
    if (*runningUnit)
        stack(*runningUnit);
    page->setContentSize({UI_ResearchUnit::kWidth, y});
    return page;
}

UI_ResearchList* UI_ResearchList::allocUI_ResearchList(Size size, int category,
                                                       UI_FullPopupResearchCenterWithCategory* owner,
                                                       OM_BuildingOfCity* building) {
    return makeInit(&UI_ResearchList::initUI_ResearchList, size, category, owner, building);
}

void UI_ResearchList::initUI_ResearchList(Size size, int category, UI_FullPopupResearchCenterWithCategory* owner,
                                          OM_BuildingOfCity* building) {
    owner_ = owner;
    building_ = building;
    setContentSize(size);
    Node* header = UI_Common::makeHorizonBox("ui_quest_category_2", size.width - 2 * kHeaderInset);
    place(this, header, kAnchorBottomLeft, {kHeaderInset, size.height - kHeaderTop});
    header_ = UI_Common::addLabel(header, getResearchCategoryName(category).value_or(""), kAnchorLeft,
                                  {kHeaderTextLeft, heightOf(header) / 2}, {.size = kHeaderSize, .colour = kYellow});
    // Must be set before setPage, which cuts the scrolling window from it.
    listSize_ = {size.width, size.height - heightOf(header) - kListInset};
    setPage(true, category);
}

void UI_ResearchList::setPage(bool /*first*/, int category) {
    if (list_)
        list_->removeFromParent();
    UI_ResearchUnit* runningUnit = nullptr;
    Node* page = makeResearchPage(building_.get(), category, &runningUnit);
    // Centred across; 8 is kept free below and above, and the height stops at 0 when the list is
    // too low for that.
    const Rect window{(listSize_.width - UI_ResearchUnit::kWidth) / 2, kListInset, UI_ResearchUnit::kWidth,
                      std::max(listSize_.height - 2 * kListInset, 0.0f)};
    list_ = ExClippingScrollLayer::addList(this, page, window);
    // The tab gets its gauge from here only when the page holds the running unit and that unit has
    // a time.
    if (runningUnit && runningUnit->getRemainTimeInfo())
        if (auto* owner = owner_.get())
            owner->addRemainGauge(runningUnit->getRemainTimeInfo(), category);
}

void UI_ResearchList::refresh(int category) {
    // A category without a name keeps the old heading, but the page is rebuilt all the same.
    if (header_)
        if (const auto name = getResearchCategoryName(category))
            header_->setText(*name);
    setPage(false, category);
}

void UI_ResearchList::moveClippingRect(Point offset) {
    if (list_)
        list_->moveClippingRect(offset);
}
