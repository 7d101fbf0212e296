/*
 * Lays out the pages of the resource bar inside one clipping window and shows one of them at a
 * time. The page constructors fill their rows through addUnits, which gives every page the same
 * size whatever its number of units. The switch makes all pages at the start and only changes
 * their visibility, with page_ remembering the one on show. Refreshes reach hidden pages too, so
 * turning to a page needs no refresh.
 */
#include "screens/city/resources/UI_CityResourceSwitch.h"

#include "engine/Engine.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/city/CityDoor.h"
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"
#include "screens/shared/costs/UI_ResourceDigitControl.h"
#include "widgets/layers/ClippingNode.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr float kRestOfTheBar = 460; // jewels, gold and the page button
constexpr float kPageStart = 8;
// Between the units of a page: the fewer the units, the wider apart.
constexpr float kBasicGap = 14;
constexpr float kSpecialGap = 30;
constexpr float kSoldierGap = 50;
// Supplies show how much of their limit is used.
constexpr bool kWithCapacity = true;

} // namespace

void CityResourcePage::addUnits(std::initializer_list<Resource> resources, float gap, bool withCapacity) {
    using Unit = UI_NewResourceUnitWithCapa;
    const auto count = static_cast<float>(resources.size());
    const float width = windowSize().width - kRestOfTheBar;
    // The gaps come off first, the rest is shared equally, and the icon's width comes off each
    // share. In a window 1002 wide the page has 542; four units with gaps of 14 leave 500, so 125
    // each, and the bar gets 125 less the icon.
    const float barWidth = (width - (count - 1) * gap) / count - Unit::kIconWidth;
    const auto makeUnit = withCapacity ? Unit::allocUI_NewResourceUnitWithCapaWithLimitWithSelector
                                       : Unit::allocUI_NewResourceUnitWithCapaWithSelector;
    const MenuHandler onTap = withScene(&selectorShowUseItemFromResourceBar);

    float x = kPageStart;
    for (const Resource resource : resources) {
        Unit* unit =
            place(this, makeUnit(onTap, resource, kMaxShownAmount, barWidth), kAnchorLeft, {x, kResourceBarLine});
        units_.emplace_back(unit);
        // The next unit starts from the real right edge of this one, not from a calculated share.
        x = rightOf(unit) + gap;
    }
    // The size comes from the window and not from the units, so pages with different gaps and
    // counts still match.
    setContentSize({kPageStart + width, kResourceBarHeight});
}

void CityResourcePage::refresh() {
    for (const auto& unit : units_)
        unit->refresh();
}

UI_CityResource_Basic::UI_CityResource_Basic() {
    addUnits({Resource::Stone, Resource::Iron, Resource::Wood, Resource::Food}, kBasicGap, !kWithCapacity);
}

UI_CityResource_Special::UI_CityResource_Special() {
    addUnits({Resource::Steel, Resource::Essence, Resource::Crystal}, kSpecialGap, !kWithCapacity);
}

UI_CityResource_Soldier::UI_CityResource_Soldier() {
    // The order matters: getIconPosition takes the first unit for the soldiers and the last for
    // the monsters.
    addUnits({Resource::HumanSupply, Resource::MonsterSupply}, kSoldierGap, kWithCapacity);
}

Point UI_CityResource_Soldier::getIconPosition(bool soldiers) const {
    return (soldiers ? units_.front() : units_.back())->getIconPosition();
}

UI_CityResourceSwitch* UI_CityResourceSwitch::allocUI_CityResourceSwitch() {
    return makeInit(&UI_CityResourceSwitch::initUI_CityResourceSwitch);
}

void UI_CityResourceSwitch::initUI_CityResourceSwitch() {
    window_ = place(this, ClippingNode::create(), kAnchorBottomLeft, {});
    pages_[Basic] = place(window_, make<UI_CityResource_Basic>(), kAnchorBottomLeft, {});
    pages_[Special] = place(window_, make<UI_CityResource_Special>(), kAnchorBottomLeft, {});
    pages_[Soldier] = place(window_, make<UI_CityResource_Soldier>(), kAnchorBottomLeft, {});
    showPage(Basic);
    // Any page would do for the size, as addUnits makes them all equally large.
    setContentSize(pages_[Basic]->contentSize());
    window_->setContentSize(contentSize());
}

// The window is cut in scene coordinates, so it is told where the bar has got to.
void UI_CityResourceSwitch::visit(Renderer& renderer) {
    // This has to come before Node::visit, which draws the pages through the window.
    window_->setClippingRegion(worldBox());
    Node::visit(renderer);
}

// The page must be below PageCount; any other value would hide them all.
void UI_CityResourceSwitch::showPage(int page) {
    page_ = page;
    for (int index = 0; index < PageCount; ++index)
        pages_[index]->setVisible(index == page);
}

void UI_CityResourceSwitch::switchResourcePage() {
    // Goes from Basic to Special to Soldier and round again: after Soldier, (2 + 1) % 3 gives 0,
    // which is Basic.
    showPage((page_ + 1) % PageCount);
}

void UI_CityResourceSwitch::showSoldierLimitBar() {
    // This also moves page_, so the next turn of the page leads to Basic, wherever the player was
    // before.
    showPage(Soldier);
}

void UI_CityResourceSwitch::refreshResources() {
    pages_[Basic]->refresh();
    pages_[Special]->refresh();
}

void UI_CityResourceSwitch::refreshSoldier() {
    pages_[Soldier]->refresh();
}

Point UI_CityResourceSwitch::getSoldierLimitIconPosition(bool soldiers) const {
    return callIf(pages_[Soldier], &UI_CityResource_Soldier::getIconPosition, soldiers);
}
