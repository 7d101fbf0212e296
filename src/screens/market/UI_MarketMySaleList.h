// The player's own sale slots: a row of resource lots and a row of pieces, each slot locked, open, on sale or sold.
// A tap on a locked slot offers the item that opens it; one on an occupied slot asks what to do with the lot.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <cstdint>
#include <memory>

class OM_EquipmentMarketForSeller;
class OM_EquipmentMarketForSellerHeader;
class OM_ResourceMarketForSeller;
class OM_ResourceMarketForSellerHeader;
class UI_EquipmentBoxBase;

class UI_MarketMySaleList final : public ExNode_ForClip {
public:
    static UI_MarketMySaleList* allocUI_MarketMySaleList(float width, float height, MenuHandler onSlot,
                                                         MenuHandler onRegister,
                                                         std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                                         std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);

    void refreshList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                     std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);
    void refreshListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment, std::int64_t highlightId);
    void refreshListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);

    OM_EquipmentMarketForSeller* getEquipmentSlot(int index) const;
    OM_ResourceMarketForSeller* getResourceSlot(int index) const;
    OM_EquipmentMarketForSellerHeader* getEquipmentHeader() const { return equipment_.get(); }
    OM_ResourceMarketForSellerHeader* getResourceHeader() const { return resources_.get(); }
    UI_EquipmentBoxBase* equipmentBox() const;
    UI_EquipmentBoxBase* resourceBox() const;
    void unselectedEffect();

    void selectorExpandEquipmentSlot(Node* sender);
    void selectorExpandResourceSlot(Node* sender);

private:
    void initUI_MarketMySaleList(float width, float height, MenuHandler onRegister);
    void setEquipmentList(std::int64_t highlightId);
    void setResourceList();
    // A row of many slots is drawn smaller, so that it fits the pane.
    void fitToWidth(Node* box) const;

    std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment_;
    std::unique_ptr<OM_ResourceMarketForSellerHeader> resources_;
    Weak<UI_EquipmentBoxBase> equipmentBox_;
    Weak<UI_EquipmentBoxBase> resourceBox_;
    MenuHandler onSlot_;
    Size area_; // of the equipment row
    float width_ = 0;
};
