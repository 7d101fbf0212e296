/*
 * Builds the popup of buildings that produce a resource, and handles collecting, academy
 * synthesis, buying resources and visiting a helper. The building type sets the resource and the
 * rows: the academy gets hero slots and may combine collecting with synthesis, while others get a
 * plain collect button. Rows are made from the building's record, which the button handlers read
 * again at the tap. The same table lookup decides whether the button for using items appears and
 * which items it then offers.
 */
#include "screens/buildings/popups/UI_BuildingPopup_Production.h"

#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingPopupStyle.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/buildings/abilities/UI_ProductionBuildingAbility.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/research/ResearchDoor.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/menus/ExMenuItemSprite.h"

#include <array>
#include <cstdint>

namespace {

// The first and last entries serve as the bounds of an item range in getUseItemInfo(), so the
// order matters.
constexpr std::array kSpecialResources{Resource::Steel, Resource::Essence, Resource::Crystal};
constexpr float kHalfButtonWidth = 168;
constexpr float kCheckBoxRowHeight = 60;
constexpr float kSideBySideGap = 8;
constexpr float kButtonIconScale = 0.5f;
constexpr float kFirstButtonIcon = 24;
constexpr float kButtonIconGap = 8;
// Bonuses are kept in tenths of a percent.
constexpr int kPermillePerPercent = 10;
constexpr int kHelperNameSize = 22;
constexpr float kProductionPanelGap = 4;
// The helperId of a building that nobody has helped.
constexpr std::int64_t kNoHelper = -1;

// Returns where the next icon goes.
float addButtonIcon(UI_Button* button, Resource resource, float x) {
    // Measured from the left of the button: an icon at 24 that is 32 wide puts the next one at 24
    // + 32 + 8 = 64.
    const Sprite* icon =
        UI_Common::addResourceIcon(button, resource, kAnchorCentre, {x, heightOf(button) / 2}, kButtonIconScale);
    return x + widthOf(icon) + kButtonIconGap;
}

std::string warehouseFullText(Resource resource) {
    // When all resources share one storage rule, a single text does for each of them. With storage
    // per resource, gold has its own text and the others share another.
    if (!isOn(Setting::PerResourceStorage))
        return getStringForIPhone("tStringWaraning_WarehouseFull");
    return getStringForIPhone_DBFirst(resource == Resource::Gold ? "tST_20140901_001"
                                                                 : "tStringWaraning_WarehouseFull2");
}

} // namespace

UI_BuildingPopup_Production* UI_BuildingPopup_Production::allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                                MenuHandler speedUp,
                                                                                MenuHandler upgrade,
                                                                                const MenuHandler& assign) {
    return makeInit(&UI_BuildingPopup_Production::initUI_BuildingPopup_Production, building, std::move(help),
                    std::move(speedUp), std::move(upgrade), assign);
}

bool UI_BuildingPopup_Production::initUI_BuildingPopup_Production(OM_Building* building, MenuHandler help,
                                                                  MenuHandler speedUp, MenuHandler upgrade,
                                                                  const MenuHandler& assign) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // Must be set before the rows are made, since the synthesis buttons choose their icons by it.
    resource_ = getProductionResourceType(type_);
    const bool academy = type_ == BuildingType::Academy;

    if (level_ > 0) {
        // The academy's bonus line needs at least one manager slot; other buildings always have
        // the line once they are built.
        if (!academy || (record() && record()->managerSlots > 0))
            addBonusInfo();
        addHelperInfo();
        if (academy)
            addHeroPannel(assign);
        addProductionInfo();
    }
    if (!busy_)
        addCollectRows();
    // Shown even while the building is busy or at level 0, as long as the tables have an item for
    // it.
    if (!getBaseItemAryWithGroupForUseItemWithBuildingType(type_).empty())
        addPopupMenuButton("tButtonTextUseItem_ForProductionBuildingPopup",
                           {this, &UI_BuildingPopup_Production::selectorBuyResources});
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}

// ---- Rows

void UI_BuildingPopup_Production::addBonusInfo() {
    // With 125 from the building and a help setting of 5 percent, the sum is 125 + 5 * 10 = 175.
    // The text then receives 17 and 5, the whole percent and its tenth.
    auto permille = static_cast<int>(getBonusPermill(type_));
    if (record() && record()->helperId != kNoHelper)
        permille += setting(Setting::HelpBonusPercent) * kPermillePerPercent;

    const auto text = formatText(getStringForIPhone("tStringBonus_ForProductionBuildingPopup"),
                                 permille / kPermillePerPercent, permille % kPermillePerPercent);
    addRow(makeLabel(text, {.size = popupTextSize(), .colour = kYellow}), kRowGap);
    addPopupDivider();
}

void UI_BuildingPopup_Production::addHelperInfo() {
    // A helper without a name gets no row here, though the bonus line above still counts the help.
    if (!record() || record()->helperId == kNoHelper || record()->helperName.empty())
        return;
    Node* name = makeLabel(record()->helperName, {.size = kHelperNameSize});
    // The tap area covers the name alone, not the badge beside it.
    UI_Common::addTapArea(name, {this, &UI_BuildingPopup_Production::selectorVisitGuild});

    RowStack* row = RowStack::create(kInnerWidth);
    row->addSideBySide({Sprite::fromFrame("Help_Rainbow_badge.png"), name}, kSideBySideGap);
    addRow(row, kRowGap);
}

void UI_BuildingPopup_Production::addProductionInfo() {
    addRow(UI_ProductionBuildingAbility::allocUI_ProductionBuildingAbility(*building(), false, false, kInnerWidth),
           kProductionPanelGap);
}

void UI_BuildingPopup_Production::addCollectRows() {
    // A plain collect button serves other buildings, an academy at level 0 and one without
    // synthesis. Otherwise the AcademySynthesis setting chooses between two separate buttons and
    // the check box form. Each branch must set collectButton_, because the line after them uses
    // it.
    if (type_ != BuildingType::Academy || level_ == 0 || !isAcademySynthesisEnabled())
        collectButton_ =
            addPopupMenuButton("tButtonTextCollect", {this, &UI_BuildingPopup_Production::selectorCollect});
    else if (isOn(Setting::AcademySynthesis))
        addSynthesisAsSeparateButtons();
    else
        addSynthesisWithCheckBox();
    // With no record or nothing produced, the button is visible but cannot be pressed.
    collectButton_->setEnabled(record() && record()->getProducedQty() > 0);
}

void UI_BuildingPopup_Production::addSynthesisAsSeparateButtons() {
    collectButton_ = addPopupMenuButton("tButtonTextCollect", {this, &UI_BuildingPopup_Production::selectorCollect});
    // An academy that has no resource chosen yet gets a collect button without an icon.
    if (resource_ != Resource::None)
        addButtonIcon(collectButton_, resource_, kFirstButtonIcon);

    UI_Button* synthesis =
        addPopupMenuButton("tButtonText_Academy_Synthesis", {this, &UI_BuildingPopup_Production::selectorSynthesis});
    float x = kFirstButtonIcon;
    // Shows the special resources apart from the one being produced. With Steel in production, the
    // icons are Essence and Crystal; with none, all three appear.
    for (const Resource other : kSpecialResources)
        if (other != resource_)
            x = addButtonIcon(synthesis, other, x);
}

void UI_BuildingPopup_Production::addSynthesisWithCheckBox() {
    // Shared by the box and its caption, so a tap on either one toggles the choice.
    const MenuHandler toggle{this, &UI_BuildingPopup_Production::selectorCheckBox_ForSynthesis};
    Node* option = addRow(makeNode({2 * kHalfButtonWidth, kCheckBoxRowHeight}));
    checkBox_ = UI_Common::addButton(option, "ui_Mail_list_checkbox", toggle, kAnchorLeft, {0, kCheckBoxRowHeight / 2});
    // The caption takes what width the box leaves, so its tap area does not overlap the box.
    const Size rest{option->contentWidth() - widthOf(checkBox_), kCheckBoxRowHeight};
    Node* caption = placeInside(option, makeNode(rest), kAnchorRight);
    UI_Common::addLabel(caption, getStringForIPhone("tStringCheckBox_ForSynthesis"), kAnchorLeft,
                        {kSideBySideGap, rest.height / 2}, {.width = rest.width - kSideBySideGap});
    UI_Common::addTapArea(caption, toggle);
    // checkBox_ must exist by now, as the call ticks or clears it at once.
    setCheckBox_ForSynthesis(getPreferenceConfig(Preference::AcademySynthesis) != 0);

    // Made apart from the popup's usual menu buttons, so that the two can share one row at half
    // width.
    collectButton_ = makeMenuButton(getStringForIPhone("tButtonTextCollect"), kHalfButtonWidth,
                                    {this, &UI_BuildingPopup_Production::selectorCollect});
    UI_Button* synthesis = makeMenuButton(getStringForIPhone("tButtonText_Academy_Synthesis"), kHalfButtonWidth,
                                          {this, &UI_BuildingPopup_Production::selectorSynthesis});
    RowStack* buttons = RowStack::create(kInnerWidth);
    buttons->addSideBySide({collectButton_, synthesis}, kSideBySideGap);
    addRow(buttons);
}

void UI_BuildingPopup_Production::setCheckBox_ForSynthesis(bool ticked) {
    // The box and the stored preference are changed together here, which keeps them in step. The
    // first display passes through here too and writes the preference back.
    if (ticked)
        checkBox_->setSelected();
    else
        checkBox_->setUnslected();
    setPreferenceConfig(Preference::AcademySynthesis, ticked);
}

void UI_BuildingPopup_Production::setCollectBtnEnable(bool enable, const OM_BuildingOfCity* building) {
    // Changes meant for another building are ignored, and so are calls to a popup built while
    // busy, which has no collect button.
    if (collectButton_ && building == record() && collectButton_->isEnabled() != enable)
        collectButton_->setEnabled(enable);
}

// ---- What the tables offer

UI_BuildingPopup_Production::ResourceRange UI_BuildingPopup_Production::getUseItemInfo(IdOf<BuildingType> type) {
    // The academy's items are looked up from Steel to Crystal. Any other building has its one
    // product at both ends of the range.
    if (type.named() == BuildingType::Academy)
        return {kSpecialResources.front(), kSpecialResources.back()};
    const Resource produced = getProductionResourceType(type);
    return {produced, produced};
}

RowList UI_BuildingPopup_Production::getBaseItemAryWithGroupForUseItem(IdOf<Resource> first, IdOf<Resource> last) {
    // An empty list also stands for a building without a product or a missing user, and the
    // callers then leave out the button or do nothing.
    if (first.named() == Resource::None || last.named() == Resource::None || !g_User)
        return {};
    // The user's grade is part of the lookup, so two players may be offered different items for
    // the same building.
    return baseTable().getBaseItemAryWithGroupForUseItem(ItemGroup::OneReward, first, last, g_User->getUserGrade());
}

RowList UI_BuildingPopup_Production::getBaseItemAryWithGroupForUseItemWithBuildingType(IdOf<BuildingType> type) {
    const auto [first, last] = getUseItemInfo(type);
    return getBaseItemAryWithGroupForUseItem(first, last);
}

// ---- Buttons

void UI_BuildingPopup_Production::selectorCollect() {
    const OM_City* city = currentCity();
    if (!g_GameScene || !city || !record())
        return;
    // Tested before the status changes, so a full warehouse leaves the produce in the building and
    // the button enabled.
    if (city->isWarehouseFull(resource_, true)) {
        showSimpleAnimationMessage(warehouseFullText(resource_), ToastStyle::Warning);
        return;
    }
    // The status and the button change before the request goes out, so a second tap cannot collect
    // again while the first is under way.
    record()->setStatus(BuildingStatus::Collecting);
    collectButton_->setEnabled(false);
    getResourceWithBuildingOfCity(record());
}

void UI_BuildingPopup_Production::selectorBuyResources() {
    const auto [first, last] = getUseItemInfo(type_);
    // Looked up afresh, since the list may have become empty since the popup was built.
    const RowList items = getBaseItemAryWithGroupForUseItem(first, last);
    if (!g_GameScene || items.empty())
        return;
    showUseItem(getStringForIPhone("tStringBuyResources_ForProductionBuildingPopup"), items, UseItemType::Resources,
                static_cast<int>(first), static_cast<int>(last));
    // The building is deselected once the item popup has been asked for; the early return above
    // leaves it selected.
    deselectBuilding();
}

void UI_BuildingPopup_Production::selectorSynthesis() {
    deselectBuilding();
    // The amount is read at the tap and not when the popup was built, so it includes what has been
    // produced in the meantime.
    if (record())
        showConfirmAcademySynthesis(record()->getProducedQty());
}

void UI_BuildingPopup_Production::selectorCheckBox_ForSynthesis() {
    // Toggles from the stored preference, not from the look of the box: a stored 0 ticks it and
    // any other value clears it.
    setCheckBox_ForSynthesis(getPreferenceConfig(Preference::AcademySynthesis) == 0);
}

void UI_BuildingPopup_Production::selectorVisitGuild() {
    // A player without an alliance gets no reaction from the tap, and the building stays selected.
    if (!g_GameScene || !g_Country || !g_Country->hasAlliance())
        return;
    deselectBuilding();
    const OM_BuildingOfCity* helped = record();
    // The helper must still be recorded and named, and must not be the player's own country, which
    // cannot be visited as another one.
    if (helped && helped->helperId != kNoHelper && helped->helperId != g_Country->id && !helped->helperName.empty())
        showConfirmVisitOtherCountry(helped->helperId, helped->helperName);
}
