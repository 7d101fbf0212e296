// The seller's side of the market: the player's sale slots beside his inventory, from which he puts resources and
// pieces up for sale, cancels what has not sold, collects what has, and buys more slots.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/popups/UI_FullPopup.h"

#include <cstdint>
#include <memory>

class OM_Equipment;
class OM_EquipmentMarketForSellerHeader;
class OM_ResourceMarketForSellerHeader;
class UI_BlacksmithInvenListContents;
class UI_CommonInfoPopup;
class UI_ConfirmWithTitle;
class UI_EquipmentInfoPopup;
class UI_MarketMySaleList;
class UI_MarketRegistEquipment;
class UI_MarketRegistResource;

// The pane inside the popup. It holds the two lists, at most one slot popup and one piece's popup,
// and the state of a registration in progress. The selector methods are the handlers given to the
// lists, popups and confirmations.
class UI_MySaleListContents final : public ExNode_ForClip {
public:
    // Fixed width, shared out between the inventory, a gap and the sale list; the height comes
    // from the popup.
    static constexpr float kWidth = 894;
    // Result of checkMissingResource when the fee items are short; 0 means the registration can go
    // ahead.
    static constexpr int kMissingCosts = 92;

    static UI_MySaleListContents*
    allocUI_MySaleListContents(float height, std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                               std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);

    // The refresh methods take over the headers and close an open confirmation, so what was being
    // entered there is lost.
    void refreshList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                     std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);
    void refreshListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment, std::int64_t highlightId);
    void refreshListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);
    void refreshInventory();

    UI_MarketMySaleList* saleList() const;
    UI_MarketRegistEquipment* equipmentView() const;
    UI_MarketRegistResource* resourceView() const;
    // Takes 1 for resource slots and anything else for equipment slots.
    bool isUsableSlot(int kind) const;
    // Although const, it adds the missing fee to a list kept outside this class, so that list must
    // be emptied before each call.
    int checkMissingResource() const;

    void selectorMySaleList(Node* sender);
    void selectorInventory(Node* sender);
    void selectorRegistEquipmentPopup(Node* sender);
    void selectorRegistResourcePopup();
    void selectorRegEquipment();
    void selectorRegEquipmentForNewMarket();
    void selectorRegResource();
    void selectorCancelRegistEquipment(Node* sender);
    void selectorCancelRegistResource(Node* sender);
    void selectorCancelResourceYES(Node* sender);
    void selectorCancelResourceNO();
    void selectorCollectingEquipment(Node* sender);
    void selectorCollectingResource(Node* sender);
    void selectorCloseInfoPopup();
    void selectorCloseConfirm();
    void removeEquipmentInfo();
    void removeMySaleListInfo();
    // Hides the confirmation and drops its views, but keeps registeringId_; selectorCloseConfirm
    // resets that as well.
    void closeConfirm();
    // False when neither a stall's nor a piece's popup was open.
    bool closeInfoPopup();

    void moveClippingRect(Point offset) override;
    void onExit() override;

private:
    void initUI_MySaleListContents(float height, std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                   std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);
    void closeInfoPopups();
    void showSlotPopup(UI_CommonInfoPopup* popup);
    Node* setMySaleListEquipmentDesc(int index);
    Node* setMySaleListResourceDesc(int index);
    // The piece being registered, if the city still has it.
    OM_Equipment* registeredPiece() const;
    // Gives true when there is no slot popup, so it must be called while that popup is still open.
    bool hasRoomForGold(std::int64_t payment) const;

    // Weak references: the nodes belong to the tree they are placed in and can go away first, so
    // each use has to allow for null.
    Weak<UI_BlacksmithInvenListContents> inventory_;
    Weak<UI_MarketMySaleList> saleList_;
    Weak<UI_EquipmentInfoPopup> equipmentInfo_;
    Weak<UI_CommonInfoPopup> slotInfo_;
    // One of these two views at most is in use, the one inside the current confirmation.
    Weak<UI_MarketRegistEquipment> equipmentView_;
    Weak<UI_MarketRegistResource> resourceView_;
    Weak<UI_ConfirmWithTitle> confirm_;
    // Id of the piece being registered, -1 for none. An id is kept rather than a pointer because
    // the piece may leave the city before the player confirms.
    std::int64_t registeringId_ = -1;
};

// The frame around the pane, with title and back button. Its refresh methods pass the new headers
// straight on.
class UI_FullPopupMarketMySaleList final : public UI_FullPopup {
public:
    static UI_FullPopupMarketMySaleList*
    allocUI_FullPopupMarketMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                      std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);

    void refreshList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                     std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);
    void refreshListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment, std::int64_t highlightId);
    void refreshListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);
    void refreshInventory();
    // Null if the init failed before the pane was made, or once the pane is gone.
    UI_MySaleListContents* contents() const { return contents_.get(); }

    bool closeInnerPopup() override;
    void moveClippingRect(Point offset) override;

private:
    bool initUI_FullPopupMarketMySaleList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                          std::unique_ptr<OM_ResourceMarketForSellerHeader> resources);

    Weak<UI_MySaleListContents> contents_;
};
