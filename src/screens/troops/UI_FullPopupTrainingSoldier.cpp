/*
 * Shows a training building or the hospital: the production slots at the bottom, a sideways list
 * of soldier types at the top and a panel for the chosen type between them. The init method lays
 * these out from the slots upwards, keeps the rows for the list and picks a first type if a
 * tutorial or quest guide asks for one. A tap goes through selChangeSoldier to selectSoldier,
 * which moves the highlight, refills the panel and passes on the icon's error code as the training
 * button's status. Refresh calls from outside are forwarded to the slots and the panel, skipping
 * those that were not made.
 */
#include "screens/troops/UI_FullPopupTrainingSoldier.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/troops/TroopDoor.h"
#include "screens/troops/UI_CountControlContentForTrainingSoldier.h"
#include "screens/troops/UI_SoldierFactoryUnit.h"
#include "screens/troops/UI_TrainingSoldierInfoUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>
#include <cmath>

namespace {

using Popup = UI_FullPopupTrainingSoldier;

constexpr int kHospitalGuide = 15;
constexpr float kSlotBand = 890;
constexpr float kSlotWidth = 218;
constexpr float kSlotPadding = 6;
constexpr float kListWidth = 886;
constexpr float kIconOverlap = 2;
constexpr float kIconScale = 0.72f;
constexpr float kSelectedScale = 1.1f;
constexpr Opacity kErrorCover = 200;
constexpr int kNoWoundedSize = 20;
// Two values stand for no type: -1 for an empty selection and 255 in the byte that rows use.
// lowByte turns -1 into 255, so the first converts to the second.
constexpr int kNoSelection = -1;
constexpr int kNoSoldier = 255;
constexpr int kMissingRequirement = 7;
constexpr int kQuickGuideOfTraining = 4;
constexpr int kFirstTutorialSoldier = 1; // the first tutorial trains the first type

float margin() {
    return gbIPad ? 18 : 2;
}

int slotCount() {
    return g_nMaxSoldierFactorySlotCount;
}

int lowByte(int value) {
    return value & 0xff;
}

} // namespace

Popup* Popup::allocUI_FullPopupTrainingSoldier(OM_BuildingOfCity* building, Node* target, MenuHandler back,
                                               const MenuHandler& speedUp, const MenuHandler& activateSlot,
                                               const MenuHandler& complete, MenuHandler showCountControl) {
    auto* popup = make<Popup>();
    // A popup whose frame could not be made has no list to answer to, so it is not shown at all.
    if (!popup->initUI_FullPopupTrainingSoldier(building, target, std::move(back), speedUp, activateSlot, complete,
                                                std::move(showCountControl)))
        return nullptr;
    return popup;
}

bool Popup::initUI_FullPopupTrainingSoldier(OM_BuildingOfCity* building, Node* target, MenuHandler back,
                                            const MenuHandler& speedUp, const MenuHandler& activateSlot,
                                            const MenuHandler& complete, MenuHandler showCountControl) {
    // Without a building there is nothing to lay out, and the caller then returns null instead of
    // a popup.
    if (!building)
        return false;
    // Stored first, because isHospital reads it and the rest of the layout depends on the answer.
    building_ = building;
    buildingId_ = building->id;
    const bool hospital = isHospital();
    if (hospital)
        if (g_GameScene)
            startFirstScreenGuide(kHospitalGuide);
    initUI_FullPopup(getStringForIPhone(hospital ? "tTitleTextHeal" : "tTitleTextTraining"), std::move(back));
    UI_FullPopupFrame* frame = frameNode();
    if (!frame)
        return false;

    UI_FullPopupTitleBar* bar = titleBar();
    bar->addRightColumnButton("ui_2Dpop_topBtn_discharge", {this, &Popup::selectorGotoDischargeSoldier});

    // The slots stand in a band at the bottom of the content, the list and the chosen type's panel above them.
    const float m = margin();
    const float contentTop = frame->contentHeight() - titleBarHeight();
    // Heights count upwards from the frame's bottom: a frame of 700 with a title bar of 60 and a
    // popup height of 630 puts the content between 10 and 640.
    const float contentBottom = contentTop - popupHeight();
    const float centre = frame->contentWidth() / 2;
    std::vector<UI_SoldierFactoryUnit*> slots;
    // No more than four slots are made, whatever the setting says. With none, the band shrinks to
    // its padding.
    for (int slot = 0; slot < std::min(slotCount(), 4); ++slot) {
        UI_SoldierFactoryUnit* unit =
            slotCount() == 2
                ? UI_SoldierFactoryUnit::allocUI_SoldierFactoryUnitFor2Slot(target, speedUp, complete, building, slot)
                : UI_SoldierFactoryUnit::allocUI_SoldierFactoryUnit(target, speedUp, activateSlot, complete, building,
                                                                    slot);
        factoryUnits_[slot] = unit;
        slots.push_back(unit);
    }
    const float slotHeight = slots.empty() ? 0 : slots.back()->contentHeight();
    Node* slotBackground = makeNode();
    UI_Common::addFullPopupListBG(slotBackground, slotHeight + 2 * kSlotPadding);
    placeInside(frame, slotBackground, kAnchorBottom, {0, contentBottom + m});
    const float slotY = bottomOf(slotBackground) + kSlotPadding;
    // Two slots sit either side of the centre with 8 between them; other counts are spread over
    // the whole band.
    if (slotCount() == 2) {
        place(frame, slots[0], kAnchorBottomRight, {centre - 4, slotY}, 1);
        place(frame, slots[1], kAnchorBottomLeft, {centre + 4, slotY}, 1);
    } else if (!slots.empty()) {
        const int n = static_cast<int>(slots.size());
        // The free width is shared by the gaps between the slots and at both ends. Four slots
        // leave (890 - 872) / 5 = 3.6 each, three leave (890 - 654) / 4 = 59.
        const float spacing = (kSlotBand - kSlotWidth * static_cast<float>(n)) / static_cast<float>(n + 1);
        float x = centre - kSlotBand / 2 + spacing;
        for (UI_SoldierFactoryUnit* unit : slots) {
            place(frame, unit, kAnchorBottomLeft, {x, slotY}, 1);
            x += widthOf(unit) + spacing;
        }
    }

    // What is left between the title bar and the slot band, less one margin, so the slots have to
    // be placed first.
    const float listBackgroundHeight = contentTop - topOf(slotBackground) - m;
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, listBackgroundHeight);
    listBackground_ = placeInside(frame, background, kAnchorTop, {0, -titleBarHeight()});

    // The first choice: what a tutorial or a quest guide points at, else nothing.
    const OM_City* city = currentCity();
    int typeToSelect = kNoSoldier;
    if (city) {
        // These rows are kept in the popup, and refreshSoldierList builds the list from them
        // again.
        soldierRows_ = SFSArray{};
        if (hospital) {
            if (const auto healing = city->getHealingList())
                soldierRows_ = *healing;
        } else {
            for (Row row : baseTable().getTrainingList(building->type, city->cityType))
                soldierRows_.add(*row.array());
        }
        // The first case that applies wins: the new tutorial, then the old one, then a quest
        // guide, and that one only if its mode is training.
        if (g_bNewTutorial)
            typeToSelect = lowByte(g_nDForNewTutorial);
        else if (g_bTutorial)
            typeToSelect = kFirstTutorialSoldier;
        else if (g_nQuickQuestGuideNumber != -1 &&
                 getQuickQuestGuideMode(g_nQuickQuestGuideNumber) == kQuickGuideOfTraining)
            typeToSelect = lowByte(getQuickQuestGuideType(g_nQuickQuestGuideNumber));
    }
    Row shown;
    const Rows rows(soldierRows_);
    // Searches from the end, so the last of several rows with the type is taken. With nothing to
    // select the loop does not start, and the panel is made with an empty row.
    for (int index = static_cast<int>(soldierRows_.size()) - 1; index >= 0 && typeToSelect != kNoSoldier; --index)
        if (rows[index].getUnsignedByte(SoldierCol::Type) == typeToSelect) {
            shown = rows[index];
            break;
        }

    auto* unit = UI_TrainingSoldierInfoUnit::allocUI_TrainingSoldierInfoUnit(target, std::move(showCountControl), shown,
                                                                             building);
    const float dx = (background->contentWidth() - unit->contentWidth()) / 2;
    // On a phone the panel keeps the same gap below as at its sides; on an iPad the gap below is
    // the fixed margin.
    const float dy = gbIPad ? m : dx;
    infoUnit_ = place(frame, unit, kAnchorBottomLeft, {leftOf(background) + dx, bottomOf(background) + dy}, 1);
    // Despite its name this is measured from the background's bottom: the list begins above the
    // panel and its gaps, and takes the remaining height.
    listTopOffset_ = unit->contentHeight() + (gbIPad ? 2 * m : dy);
    listHeight_ = listBackgroundHeight - listTopOffset_;
    listWidth_ = kListWidth;

    setupSoldierListPage(soldierRows_, typeToSelect);
    // Needs the icons in place, as it finds them by tag. The panel was made with this type's row
    // already, so it is not refilled.
    selectSoldier(typeToSelect, false);
    setTrainingButtonStatus(0);
    if (g_nQuickQuestGuideNumber != -1)
        unit->setFocusSpriteForQuickQuestGuideOnTrainingButton();
    return true;
}

bool Popup::isHospital() const {
    // False as well when the building is gone.
    return building_ && building_->type == BuildingType::Hospital;
}

OM_BuildingOfCity* Popup::getBuildingOfCity() const {
    return building_.get();
}

UI_SoldierFactoryUnit* Popup::getFactoryUnit(int slot) const {
    // Null for a slot number out of range and for a slot that was not made, such as slot 3 when
    // there are two.
    return slot >= 0 && slot < static_cast<int>(factoryUnits_.size()) ? factoryUnits_[slot].get() : nullptr;
}

// --- The list of types ---

void Popup::setupSoldierListPage(const SFSArray& rows, int typeToSelect) {
    // The layer is made once and reused; a later call fills it again after refreshSoldierList has
    // emptied it.
    if (!listLayer_) {
        auto* layer = ExClippingScrollLayer::allocExClippingScrollLayer();
        layer->setHorizonScrollMode();
        layer->setMenuScrollMode(true);
        listLayer_ = place(this, layer, kAnchorBottomLeft, {}, 1);
    }
    ExClippingScrollLayer* layer = listLayer_;
    // Forgets the old choice; it is set again below if the wanted type is among the rows.
    selectedType_ = kNoSelection;
    const Node* background = listBackground_;
    const Point origin = toLocal(background->toWorld({}));
    // Inset by 10 on both sides, so a list width of 886 gives a window of 866.
    const Rect viewport{origin.x + 10, origin.y + listTopOffset_, listWidth_ - 20, listHeight_};
    layer->setBoundaryRect(viewport);
    layer->setAnchor(kAnchorBottomLeft);
    if (!g_Country)
        return;

    const OM_City* city = currentCity();
    const OM_BuildingOfCity* building = building_.get();
    float x = 0;
    float centre = -1;
    for (Row row : Rows(rows)) {
        const int type = row.getUnsignedByte(SoldierCol::Type);
        // 255 means no soldier, so such a row gets no icon and takes up no room.
        if (type == kNoSoldier)
            continue;
        auto* icon = UI_TrainingSoldierIconUnit::allocUI_TrainingSoldierIconUnit(this, {this, &Popup::selChangeSoldier},
                                                                                 row, building);
        // selectSoldier finds the icon by this tag, so it must be the soldier type.
        icon->setTag(type);
        const Size size = icon->contentSize();
        place(layer, icon, kAnchorCentre, {x + size.width / 2, listHeight_ / 2});
        // In the hospital each type with a record also gets its wounded shown at the bottom of its
        // icon.
        if (isHospital() && city && city->soldiers)
            if (const OM_SoldierOfCity* record = city->soldiers->getSoldier(type))
                UI_CountControlContentForTrainingSoldier::addWoundedInfo(
                    layer, kAnchorBottom, {x + size.width / 2, 2}, city, record, building ? building->level : 0, false);
        if (type == typeToSelect) {
            // Remembers the middle of the wanted icon, so that the list can be scrolled to it at
            // the end. It stays -1 when no row matches.
            centre = x + std::floor(size.width / 2);
            selectedType_ = type;
        }
        // Neighbours overlap by 2: icons 92 wide start at 0, 90 and 180, and the third has its
        // middle at 226.
        x += std::floor(size.width) - kIconOverlap;
    }
    // Takes back the last overlap and adds 8. Three icons of 92 leave x at 270 and give 276, which
    // is 4 past the last icon's right edge; an empty list is 8 wide.
    const float contentWidth = x > 0 ? x - kIconOverlap + 8 : 8;
    // Made anew with each fill, since emptying the layer removes it too. It stays hidden until
    // selectSoldier puts it on an icon.
    selection_ = addSprite(layer, "ui_iconBox_contentsSelect_Btn_sel.png", kAnchorCentre, {}, 0);
    callIf(selection_, &Node::setVisible, false);

    if (isHospital() && rows.empty()) {
        if (!noWoundedLabel_)
            noWoundedLabel_ = UI_Common::addLabel(
                layer, getStringForIPhone("tWarningMsg_NoWounded"), kAnchorCentre, {listWidth_ / 2, listHeight_ / 2},
                {.size = kNoWoundedSize, .colour = kLightGrey, .width = listWidth_ - 50, .align = Align::Centre});
        noWoundedLabel_->setVisible(true);
    } else if (noWoundedLabel_) {
        noWoundedLabel_->setVisible(false);
    }

    layer->setContentSize({contentWidth, listHeight_});
    if (centre < 0)
        layer->setPosition(viewport.origin());
    else
        layer->setPosition({viewport.x + viewport.width / 2 - centre, viewport.y});
    layer->fixPosition();
    layer->clipToBoundary();
}

void Popup::selectSoldier(int type, bool refreshInfo) {
    ExClippingScrollLayer* layer = listLayer_;
    callIf(selection_, &Node::setVisible, false);
    // Has to run before selectedType_ changes, because the old icon is found through it.
    if (Node* previous = layer && selectedType_ != kNoSelection ? layer->childByTag(selectedType_) : nullptr)
        previous->setScale(1);

    // Stored even if the list has no icon for the type; the highlight then stays hidden and the
    // status is 0.
    selectedType_ = type;
    int status = 0;
    auto* icon =
        layer && type != kNoSelection ? dynamic_cast<UI_TrainingSoldierIconUnit*>(layer->childByTag(type)) : nullptr;
    if (icon) {
        icon->setScale(kSelectedScale);
        if (Sprite* selection = selection_) {
            // The highlight takes the icon's anchor, position and scale so that it lines up with
            // the enlarged icon.
            selection->setAnchor(icon->anchor());
            selection->setPosition(icon->position());
            selection->setScale(kSelectedScale);
            selection->setVisible(true);
        }
        status = icon->getErrorCode();
    }
    // An empty selection gives the panel an empty row; otherwise the row comes from the soldier
    // table by the type's low byte.
    if (refreshInfo && infoUnit_)
        infoUnit_->refresh(type == kNoSelection ? Row() : baseTable().getSoldierTypeInfo(lowByte(type)));
    // Set after the panel has been refilled, so it is the newly chosen type's status that reaches
    // the button.
    setTrainingButtonStatus(status);
}

void Popup::selChangeSoldier(Node* sender) {
    // Tapping the type that is already chosen does nothing.
    if (sender && sender->tag() != selectedType_)
        selectSoldier(sender->tag(), true);
}

void Popup::refreshSoldierList() {
    ExClippingScrollLayer* layer = listLayer_;
    if (!layer)
        return;
    // The clipping region and the position are read before the list is emptied, because filling it
    // again sets both anew.
    const Rect region = layer->getClippingRegion();
    const Point position = layer->position();
    layer->removeAllChildren();
    // The label was a child of the layer and went with the others; clearing the pointer lets the
    // fill make a new one.
    noWoundedLabel_ = nullptr;
    // Saved in a local, since setupSoldierListPage resets selectedType_ before selectSoldier can
    // use it.
    const int selected = selectedType_;
    setupSoldierListPage(soldierRows_, selected == kNoSelection ? kNoSoldier : lowByte(selected));
    selectSoldier(selected, true);
    layer->setClippingRegion(region);
    // A training list goes back to where the player had scrolled it; the hospital's stays where
    // the fill put it, centred on the chosen type if it has an icon.
    if (!isHospital()) {
        layer->setPosition(position);
        layer->fixPosition();
    }
}

// --- What the HUD forwards ---

void Popup::refreshSoldierFactory() {
    for (int slot = 0; slot < std::min(slotCount(), 4); ++slot)
        callIf(factoryUnits_[slot], &UI_SoldierFactoryUnit::refresh, static_cast<unsigned>(slot));
}

void Popup::stopSoldierFactoryAction() {
    for (int slot = 0; slot < std::min(slotCount(), 4); ++slot)
        callIf(factoryUnits_[slot], &UI_SoldierFactoryUnit::stopSoldierFactoryAction);
}

void Popup::refreshOwnedMagicStone() {
    callIf(infoUnit_, &UI_TrainingSoldierInfoUnit::refreshOwnedMagicStone);
}

void Popup::setTrainingButtonStatus(int status) {
    callIf(infoUnit_, &UI_TrainingSoldierInfoUnit::setTrainingButtonStatus, status);
}

void Popup::selectorGotoDischargeSoldier() {
    OM_BuildingOfCity* building = building_;
    if (!g_GameScene || !building)
        return;
    // Written before the troop popup opens, since that popup reads its first category from this
    // preference: 1 for monsters, 0 for humans.
    setPreferenceConfig(Preference::TroopCategory, building->type == BuildingType::MonsterTower ? 1 : 0);
    showFullPopupManageTroopsFromTrainingBuilding(building);
}

Point Popup::getFocusTrainingButtonPosition() const {
    // An empty point when there is no panel, so callers need no check of their own.
    return infoUnit_ ? infoUnit_->getFocusTrainingButtonPosition() : Point();
}

Size Popup::getFocusTrainingButtonSize() const {
    return infoUnit_ ? infoUnit_->getFocusTrainingButtonSize() : Size();
}

Point Popup::getFocusTrainingSpeedupButtonPosition() const {
    // Looks at the first slot alone, and gives an empty point if it was not made.
    return factoryUnits_[0] ? factoryUnits_[0]->getFocusTrainingSpeedupButtonPosition() : Point();
}

Size Popup::getFocusTrainingSpeedupButtonSize() const {
    return factoryUnits_[0] ? factoryUnits_[0]->getFocusTrainingSpeedupButtonSize() : Size();
}

void Popup::moveClippingRect(Point offset) {
    callIf(listLayer_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// --- One type of the list ---

UI_TrainingSoldierIconUnit*
UI_TrainingSoldierIconUnit::allocUI_TrainingSoldierIconUnit(Node*, MenuHandler handler, Row soldier,
                                                            const OM_BuildingOfCity* building) {
    // The node argument is not used; taps go to the handler.
    return makeInit(&UI_TrainingSoldierIconUnit::initUI_TrainingSoldierIconUnit, std::move(handler), soldier, building);
}

void UI_TrainingSoldierIconUnit::initUI_TrainingSoldierIconUnit(MenuHandler handler, Row soldier,
                                                                const OM_BuildingOfCity* building) {
    const int type = soldier.getUnsignedByte(SoldierCol::Type);
    const Sprite* box = addSprite(this, "ui_iconBox_contentsSelect_Btn.png", kAnchorBottomLeft, {0, 4});
    // If the box image can't be loaded, 92 by 92 stands in, so the icon still has a size to be
    // laid out by.
    const Size boxSize = box ? box->contentSize() : Size{92, 92};
    UI_SoldierIcon* icon =
        UI_Common::addSoldierIcon(this, type, kAnchorCentre, {boxSize.width / 2, 4 + boxSize.height / 2});
    if (icon)
        icon->setScale(kIconScale);
    // Kept for selectSoldier, which reads it when the type is chosen.
    errorCode_ = getTrainingErrorCode(soldier, building);
    if (errorCode_ != 0 && icon)
        UI_Common::addBlackBoxWithWidth(this, {widthOf(icon), heightOf(icon)}, kErrorCover, kAnchorCentre,
                                        icon->position(), 2);
    setContentSize({boxSize.width, boxSize.height + 4});
    // Added whatever the error code is, so a darkened type can still be chosen and looked at.
    UI_Common::addTapArea(this, std::move(handler), {.tag = type});
}

int UI_TrainingSoldierIconUnit::getTrainingErrorCode(Row soldier, const OM_BuildingOfCity* building) {
    const OM_City* city = currentCity();
    // Healing has no building requirement, so the hospital's icons are not darkened. Missing data
    // also counts as no error.
    if (!g_Country || !city || !soldier || (building && building->type == BuildingType::Hospital))
        return 0;
    const int type = soldier.getShort(SoldierCol::RequiredBuilding);
    const int level = UI_TrainingSoldierInfoUnit::requiredLevelOf(soldier, static_cast<int>(city->cityType));
    // A level of 0 or a building type of -1 means that nothing is required. A type that needs
    // building 5 at level 3 gets code 7 as long as the city does not report such a building.
    return level != 0 && type != -1 && !city->isConstraintBuildingExist(type, level) ? kMissingRequirement : 0;
}

std::string UI_TrainingSoldierIconUnit::getTrainingErrorMessage(Row soldier, const OM_BuildingOfCity* building) {
    return UI_TrainingSoldierInfoUnit::getTrainingErrorMessage(soldier, building);
}

UI_TrainingSoldierInfoUnit* UI_FullPopupTrainingSoldier::getInfoUnit() const {
    // Null until the init method has placed the panel.
    return infoUnit_.get();
}
