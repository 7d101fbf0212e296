// One slot of a barracks, monster tower or hospital in the training popup: its job with the time left and a button
// to collect or hurry it, or why it stands idle, or the button that opens it.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "widgets/actions/Ticker.h"

#include <string_view>

class OM_BuildingOfCity;
class OM_SoldierFactoryOfCity;
class UI_Button;
class UI_RemainTime;

class UI_SoldierFactoryUnit : public Node {
public:
    static UI_SoldierFactoryUnit* allocUI_SoldierFactoryUnit(Node* target, MenuHandler speedUp, MenuHandler activate,
                                                             MenuHandler complete, OM_BuildingOfCity* building,
                                                             unsigned slot);
    // The wide form of a building with two slots, which no item opens.
    static UI_SoldierFactoryUnit* allocUI_SoldierFactoryUnitFor2Slot(Node* target, MenuHandler speedUp,
                                                                     MenuHandler complete, OM_BuildingOfCity* building,
                                                                     unsigned slot);
    static std::string getGroundImageResource(std::string_view state, int buildingType);

    void refresh(unsigned slot);
    void refreshFor2Slot(unsigned slot);
    void registAction();
    void refreshTrainingRemainTime();
    void stopSoldierFactoryAction();

    int getSlotIndex() const { return slot_; }
    OM_BuildingOfCity* getBuildingOfCity() const;
    UI_Button* getButton() const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Point getFocusTrainingSpeedupButtonPosition() const;
    Size getFocusTrainingSpeedupButtonSize() const;

private:
    void init(MenuHandler speedUp, MenuHandler activate, MenuHandler complete, OM_BuildingOfCity* building,
              unsigned slot, bool twoSlots);
    OM_SoldierFactoryOfCity* record() const;
    void addBG();
    void addBGFor2Slot(bool inUse);
    // The wide slot's frame with its job's icon; gives where its button stands, beside the frame.
    Point addWideJob(const OM_SoldierFactoryOfCity& slot, bool done);
    bool setGetNode(const OM_SoldierFactoryOfCity& slot);
    bool setTrainingNode(const OM_SoldierFactoryOfCity& slot);
    bool setWaitingNode(const OM_SoldierFactoryOfCity& slot);
    bool setNeedSupervisorNode(const OM_SoldierFactoryOfCity& slot);
    bool setLockedNode(const OM_SoldierFactoryOfCity& slot);
    bool setGetNodeFor2Slot(const OM_SoldierFactoryOfCity& slot);
    bool setTrainingNodeFor2Slot(const OM_SoldierFactoryOfCity& slot);
    bool setWaitingNodeFor2Slot(const OM_SoldierFactoryOfCity& slot);
    bool setNeedSupervisorNodeFor2Slot(const OM_SoldierFactoryOfCity& slot);
    // The ground of an idle slot with its caption on a dark band.
    void addIdleNote(Node* parent, std::string_view state, std::string_view textKey, Color3B colour, Point ground,
                     Point groundAnchor, float labelY);
    void addJobIcon(Node* parent, const OM_SoldierFactoryOfCity& slot, bool done, Point anchor, Point position,
                    float scale);
    bool isIdleOpen(const OM_SoldierFactoryOfCity& slot) const;
    bool needsSupervisor(const OM_SoldierFactoryOfCity& slot) const;
    void dealloc() {}

    MenuHandler speedUp_;
    MenuHandler activate_;
    MenuHandler complete_;
    Weak<OM_BuildingOfCity> building_;
    int buildingId_ = -1;
    Weak<UI_Button> button_;
    int slot_ = 0;
    Weak<UI_RemainTime> remainTime_;
    Ticker repeat_;
    bool stopped_ = false;
    bool running_ = false;
    bool twoSlots_ = false;
    Weak<Node> contentFrame_;
};
