// The members of an alliance, one row each: the player's own alliance, or another opened from the join list or a
// ranking. In the new style a header tells of the alliance, and one chosen row unfolds its actions.
#pragma once

#include "screens/alliance/AllianceOpenModes.h"
#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;
class OM_AllianceMember;
class Sprite;
class UI_Button;
class UI_OMBadge;

class UI_FullPopupAllianceMember : public UI_FullPopup, public AllianceOpenModes {
public:
    static UI_FullPopupAllianceMember* allocUI_FullPopupAllianceMember(int mode, Node* target, MenuHandler back);

    int getMode() const override { return mode_; }
    void setMode(int mode);
    void refresh(std::int64_t memberId);
    void resetSelectForAllianceMemberList();
    void selectMemberForExpandMenu(Node* sender);
    void refreshWaitingListCountBadge();
    int getScrollLayerTouchPriority() const;

    void selectorWaitingList();
    void selectorLeave();
    void requestLeave();
    void hideAlert();

    void moveClippingRect(Point offset) override;

private:
    bool initUI_FullPopupAllianceMember(int mode, MenuHandler back);
    void initPage();
    void setPage(bool first, std::int64_t selectedId);
    // The rows may offer the members' management; a list opened from a ranking offers none.
    bool isManageableView() const;
    // A member's row at height y of the list, in the new style or the old; the new style's chosen row unfolds.
    Node* addRow(OM_AllianceMember* member, bool selected, bool manageable, float y);
    Node* addOldStyleRow(OM_AllianceMember* member, bool bottom, bool manageable, float y);
    // Above the new style's rows, which learn the choice: the alliance's header, or a margin; gives the new top.
    float addNewStyleTop(float y);
    float addHeader(float y);
    // Remembers the list's place, rebuilds the page and puts the clipping back.
    float rebuild(std::int64_t selectedId);

    int mode_ = 0;
    float listOriginY_ = 0;
    float listOriginX_ = 0;
    Size listBackgroundSize_;
    Point targetPosition_;
    Weak<ExClippingScrollLayer> list_;
    Weak<Sprite> headerShade_;
    Weak<OM_AllianceMember> selectedMember_;
    Weak<UI_Button> leaveButton_;
    Weak<UI_Button> waitingListButton_;
    Weak<UI_OMBadge> waitingListBadge_;
};
