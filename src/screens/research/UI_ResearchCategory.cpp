/*
 * Builds the row of category tabs, marks the chosen one and shows on a tab how far the running
 * research has come. Init filters the categories into tabs_, lays out a box, icon and name for
 * each, then picks the starting tab. A tap does not change the bar: it passes the category to the
 * owner popup, and the marking moves when refresh is called with that category. refresh and
 * addRemainGauge take category numbers, which getIndexWithCategory turns into positions in tabs_.
 * The gauge and badge are found again by tag, so adding a pair first removes the old one.
 */
#include "screens/research/UI_ResearchCategory.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_Research.h"
#include "screens/research/UI_FullPopupResearchCenterWithCategory.h"
#include "screens/research/UI_ResearchList.h"
#include "screens/shared/costs/UI_RemainGauge.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/text/ExLabelTTF.h"

namespace {

constexpr float kBarWidth = 886;
constexpr float kMargin = 8;
constexpr float kSoldierFaceWidth = 66;
constexpr int kLabelSize = 16;
constexpr int kLongLabelSize = 14;
constexpr int kGaugeTag = 4000;
constexpr int kBadgeTag = 4001;
constexpr float kBadgeScale = 0.5f;
constexpr float kGaugeInset = 32;
// The same three limits stand in UI_ResearchList.cpp, where they decide which categories have a
// name. Change both together, or a tab may come up without a label.
constexpr int kGeneralCategories = 6;
constexpr int kSoldierCategories = 1000;
constexpr int kLastSoldierCategory = 1254;

// Takes 0 to 5 and 1000 to 1254, both ends included; 6, 999 and 1255 get no tab.
bool hasTab(int category) {
    return (category >= 0 && category < kGeneralCategories) ||
           (category >= kSoldierCategories && category <= kLastSoldierCategory);
}

} // namespace

UI_ResearchCategory*
UI_ResearchCategory::allocUI_ResearchCategory(UI_FullPopupResearchCenterWithCategory* owner,
                                              const std::vector<OM_BaseTable::ResearchCategory>& categories,
                                              OM_BuildingOfCity* building) {
    return makeInit(&UI_ResearchCategory::initUI_ResearchCategory, owner, categories, building);
}

void UI_ResearchCategory::initUI_ResearchCategory(UI_FullPopupResearchCenterWithCategory* owner,
                                                  const std::vector<OM_BaseTable::ResearchCategory>& categories,
                                                  OM_BuildingOfCity* building) {
    owner_ = owner;
    building_ = building;
    buildingType_ = building ? static_cast<int>(building->type) : -1;

    // Categories without a tab are dropped before counting, so they don't use up one of the nine
    // places. The order is kept, and entries past the ninth are left out.
    std::vector<OM_BaseTable::ResearchCategory> shown;
    for (const auto& entry : categories)
        if (static_cast<int>(shown.size()) < kMostTabs && hasTab(entry.category))
            shown.push_back(entry);

    Node* container = makeNode();
    container_ = container;
    // Measured only, not placed: the layout needs the box size before the first tab is made. If
    // the frame can't be had, 84 is used.
    Sprite* probe = Sprite::fromFrame(kItemBoxFrame);
    const float boxWidth = probe ? probe->contentWidth() : 84;
    const float boxHeight = probe ? probe->contentHeight() : 84;
    const auto count = static_cast<float>(shown.size());
    // Nine boxes of 84 give (886 - 756 - 16) / 10 = 11.4 between them, five give 75. Dividing by
    // count + 1 also keeps an empty bar from dividing by zero.
    const float gap = (kBarWidth - boxWidth * count - 2 * kMargin) / (count + 1);
    const int labelSize = g_bLanguageLengthStyleIsNormal ? kLabelSize : kLongLabelSize;
    const float labelHeight = heightOf(makeLabel("Ag", {.size = labelSize}));
    float x = kMargin;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const int category = shown[index].category;
        Tab tab{.category = category};
        const Point centre{x + boxWidth / 2, kMargin + labelHeight + boxHeight / 2};
        Sprite* box = addSprite(container, kItemBoxFrame, kAnchorCentre, centre, 1);
        box->setTag(static_cast<int>(3000 + index));
        tab.box = box;
        // The tap area carries the plain index, which selectorChangeCategory reads back as a
        // position in tabs_. That holds because each pass of the loop adds exactly one tab, even
        // if its icon or label is missing.
        UI_Common::addTapArea(box, {this, &UI_ResearchCategory::selectorChangeCategory},
                              {.tag = static_cast<int>(index)});
        // Soldier categories are 1000 plus the soldier type, so 1003 asks for the face of type 3.
        if (category >= kSoldierCategories) {
            tab.icon = addSprite(box, getSoldierIconResourceNameWithSoldierType(category % kSoldierCategories),
                                 kAnchorCentre, box->contentSize().centre(), 1);
            if (tab.icon)
                shrinkToWidth(tab.icon.get(), kSoldierFaceWidth);
        } else {
            tab.icon = addSprite(box, formatText("%d_research icon.png", shown[index].icon), kAnchorCentre,
                                 box->contentSize().centre(), 1);
        }
        if (const auto name = UI_ResearchList::getResearchCategoryName(category)) {
            tab.label = UI_Common::addLabel(container, *name, {0.5f, 1}, {centre.x, centre.y - boxHeight / 2},
                                            {.size = labelSize, .width = boxWidth + gap - 12, .align = Align::Centre});
            tab.label->setTag(static_cast<int>(5000 + index));
        }
        tabs_.push_back(tab);
        x += boxWidth + gap;
    }
    container->setContentSize({kBarWidth - 2 * kMargin, kMargin + labelHeight + boxHeight});
    if (!tabs_.empty())
        focus_ = addSprite(container, kItemBoxSelectedFrame, kAnchorCentre, tabs_.front().box->position(), 2);

    // The bar opens on the category being researched. Without a running research the first tab is
    // chosen, and also when its category has no tab, as -1 is raised to 0.
    const OM_Research* running = g_Country ? g_Country->getOnUpgradeResearch(buildingType_) : nullptr;
    selected_ = running ? std::max(getIndexWithCategory(running->category), 0) : 0;
    setContentSize({kBarWidth, heightOf(container) + 2 * kMargin});
    place(this, container, kAnchorCentre, contentSize().centre());
    resetFocusSprite();
}

// Gives 0 when there are no tabs, which is also a real category, so the result alone doesn't tell
// the two apart.
int UI_ResearchCategory::getCategoryGroup() const {
    return selected_ >= 0 && selected_ < tabCount() ? tabs_[selected_].category : 0;
}

int UI_ResearchCategory::getIndexWithCategory(int category) const {
    for (int index = 0; index < tabCount(); ++index)
        if (tabs_[index].category == category)
            return index;
    return -1;
}

// Moves the frame and colours the new label yellow, but leaves the earlier label alone; refresh
// whitens that one before it changes selected_.
void UI_ResearchCategory::resetFocusSprite() {
    if (selected_ < 0 || selected_ >= tabCount())
        return;
    const Tab& tab = tabs_[selected_];
    if (focus_ && tab.box)
        focus_->setPosition(tab.box->position());
    if (tab.label)
        tab.label->setColor(kYellow);
}

void UI_ResearchCategory::refresh(int category) {
    const int index = getIndexWithCategory(category);
    if (index < 0 || index == selected_)
        return;
    if (selected_ >= 0 && selected_ < tabCount() && tabs_[selected_].label)
        tabs_[selected_].label->setColor(kWhite);
    selected_ = index;
    resetFocusSprite();
}

void UI_ResearchCategory::selectorChangeCategory(Node* sender) {
    const int index = sender ? sender->tag() : -1;
    if (index < 0 || index >= tabCount())
        return;
    if (auto* owner = owner_.get())
        owner->refreshResearchListWithCategory(tabs_[index].category);
}

// Puts the gauge on the tab of the category and greys the icons of all tabs. Without a time, a tab
// or a container nothing is added, and the icons end up white.
void UI_ResearchCategory::addRemainGauge(const OM_RemainTimeInfo* time, int category) {
    removeRemainGauge();
    const int index = getIndexWithCategory(category);
    Node* container = container_.get();
    if (index < 0 || !container || !time || !tabs_[index].box) {
        tintIcons(kWhite);
        return;
    }
    const Sprite* box = tabs_[index].box.get();
    UI_RemainGauge* gauge = UI_RemainGauge::allocUI_RemainGaugeOnlyGauge(time, GaugeStyle::Grows);
    // Fits the gauge to the box less 32: with a box of 84 and a gauge 104 wide the scale is 0.5
    // across and 1 in height. The lower limit of 1 avoids a division by zero for a gauge without
    // width.
    const float across = (box->contentWidth() - kGaugeInset) / std::max(gauge->contentWidth(), 1.0f);
    gauge->setScaleX(across);
    gauge->setScaleY(2 * across);
    gauge->setTag(kGaugeTag);
    const Point below{box->position().x, box->position().y - box->contentHeight() / 3};
    place(container, gauge, {0.5f, 0}, below, 3);
    // contentHeight leaves out the scale, hence the factor 2 * across: the foot of the badge then
    // meets the top of the gauge.
    Sprite* badge = addSprite(container, "onResearchBadge.png", {0.5f, 0},
                              {below.x, below.y + gauge->contentHeight() * 2 * across}, 3);
    if (badge) {
        badge->setScale(kBadgeScale);
        badge->setTag(kBadgeTag);
    }
    tintIcons(kGrey);
}

// Also turns the icons white again, so the grey lasts as long as the gauge.
void UI_ResearchCategory::removeRemainGauge() {
    if (Node* container = container_.get()) {
        for (const int tag : {kGaugeTag, kBadgeTag})
            container->removeChildByTag(tag);
    }
    tintIcons(kWhite);
}

void UI_ResearchCategory::tintIcons(Color3B colour) {
    for (const Tab& tab : tabs_)
        if (tab.icon)
            tab.icon->setColor(colour);
}
