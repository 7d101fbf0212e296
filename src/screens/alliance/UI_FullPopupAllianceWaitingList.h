// The kingdoms that have applied to join the player's alliance: one row each, with an accept and a refuse button and a
// fold that shows the kingdom's cities. The rows are rebuilt from the country's applicant list whenever an answer
// changes it; whether the player may accept or refuse is the server's to say.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"
#include "widgets/popups/UI_FullPopup.h"

#include <cstdint>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_Applicant;

class UI_UnitForAllianceWaitingList : public ExLayer_ForClip {
public:
    static UI_UnitForAllianceWaitingList* allocUI_UnitForAllianceWaitingList(Node* list, bool first,
                                                                             OM_Applicant* applicant, float width);

    OM_Applicant* getApplicant() const;

    void selectorInvite();
    void selectorReject();
    void selectorFold();
    void selectorExpand();
    void requestInvite();
    void requestReject();

private:
    void initUI_UnitForAllianceWaitingList(Node* list, bool first, OM_Applicant* applicant, float width);
    // The applicant's cities from y upwards; returns the y above them.
    float addCityInfo(float y, float margin, float width, float dividerWidth);
    void refreshList();

    Weak<OM_Applicant> applicant_;
    Weak<Node> list_;
};

class UI_FullPopupAllianceWaitingList : public UI_FullPopup {
public:
    // Back leads to the alliance again when the list took the member list's place.
    enum BackMode { ToCity = 0, ToAlliance = 1 };

    static UI_FullPopupAllianceWaitingList* allocUI_FullPopupAllianceWaitingList(MenuHandler back);

    // From the top, after an answer changed the list.
    void refreshContent();
    // Where the player left the list, sliding to the applicant's row unless the id is -1.
    void refresh(std::int64_t focusId);
    void setApplicantListVisible();
    void setBackMode(int mode) { backMode_ = mode; }
    int getBackMode() const override { return backMode_; }

private:
    bool initUI_FullPopupAllianceWaitingList(MenuHandler back);
    void initPage();
    void setPage(bool create, std::int64_t focusId);
    Rect listArea() const;

    Rect paneRect_; // the list background, in the popup
    Size listSize_; // what the header leaves of it
    Weak<ExClippingScrollLayer> scrollList_;
    Weak<ExLabelTTF> emptyLabel_;
    Weak<ExLabelTTF> countLabel_;
    int backMode_ = ToCity;
};
