// The choice of an alliance's two enemies for competitions, from the alliances of its zone in rank or name order.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExLayer_ForClip.h"
#include "wire/Row.h"
#include "wire/SFSArray.h"

#include <array>
#include <cstdint>

class ExClippingScrollLayer;
class ExLabelTTF;
class Sprite;
class UI_Button;

// Holds its nodes through weak references, so each may be gone and has to be tested before use.
// The rows and ids are plain members and outlast any rebuild of the list.
class UI_SetAllianceEnemy : public ExLayer_ForClip {
public:
    // Expects the rows in rank order, with the id in column 0 and the name in column 1.
    static UI_SetAllianceEnemy* allocUI_SetAllianceEnemy(Rows rows);

    // The pop-in of framed boxes (FrameNodeAni.h).
    static void showFrameNodeAni(Node* node);

    // Rebuilds the list in the current order; the argument is not used.
    void setPage(bool page);
    void refresh(int orderMode);
    void refreshButtonStatus();
    void addCheckMark(Node* parent);
    void setCheckMarkPosition(int slot, Point anchor, Point position);
    void resetEnemyAllianceInfoForRefresh(Node* box, std::int64_t allianceId);
    float addAllianceUnit(std::string_view text, std::int64_t allianceId, int index, Node* parent, Point anchor,
                          Point position);
    float addNemesesInfo(float y, Node* parent);

    // Tap handlers.
    void selectAlliance(Node* sender);
    void selectorRemoveAllianceName(Node* sender);
    void applyNemeses();
    void showToggleView(Node* sender);
    void hideSelf();
    void showNameOrder();
    void showRankOrder();

    void moveClippingRect(Point offset) override;
    void onExit() override;

    // The slot must be 0 or 1, as it is not checked.
    std::int64_t chosenEnemy(int slot) const { return chosen_[slot]; }
    int orderMode() const { return orderMode_; }
    bool isSwitchPending() const { return switchPending_; }
    bool isApplyEnabled() const;

private:
    void initUI_SetAllianceEnemy(Rows rows);
    // The 1 has to match kNameOrder in the source file.
    const SFSArray& rowsInOrder() const { return orderMode_ == 1 ? byName_ : byRank_; }
    void empty(int slot);
    void choose(int slot, Row row, Node* box);
    void endSwitch();

    // The enemies at opening, with -1 for an empty slot; isApplyEnabled compares against them.
    std::array<std::int64_t, 2> previous_{-1, -1};
    // The current choice, by slot, again with -1 for none.
    std::array<std::int64_t, 2> chosen_{-1, -1};
    SFSArray byRank_;
    SFSArray byName_;
    int candidateCount_ = 0;
    int orderMode_ = 0; // 0 rank order, 1 name order
    // True from the tap on an order button until the list has been switched; further taps are
    // ignored meanwhile.
    bool switchPending_ = false;
    Weak<Node> frame_;
    Weak<ExClippingScrollLayer> scroll_;
    Weak<Node> list_;
    // Set once during construction and used again by every rebuild.
    Rect listArea_;
    Weak<UI_Button> applyButton_;
    std::array<Weak<UI_Button>, 2> removeButtons_;
    std::array<Weak<ExLabelTTF>, 2> nameLabels_;
    // By slot, and replaced whenever the list is rebuilt.
    std::array<Weak<Sprite>, 2> checkMarks_;
    // Indexed by order, not by slot.
    std::array<Weak<UI_Button>, 2> orderButtons_;
};
