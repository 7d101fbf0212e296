// The members of the player's alliance, or of one of its two enemies, with each one's part in a competition, and for
// the alliance part the alliance's progress. Its static helpers draw a progress and a share as the popups show them.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"
#include "wire/Row.h"

class ExClippingScrollLayer;
class OM_Competition;

class UI_CompetitionAllianceDetail : public ExLayer_ForClip {
public:
    static UI_CompetitionAllianceDetail* allocUI_CompetitionAllianceDetail(int part, OM_Competition* competition,
                                                                           int kind, Rows progressRow, Rows memberRows);

    // The part's target, an arrow up or down and |value|; returns the x 88 right of the digits' start.
    static float addProgressValue(int value, Node* parent, Point position, int part, const OM_Competition* competition);
    // The value in digits ending at the position and the per cent sign after it; returns the x right of the sign.
    static float addPercentValue(int value, Node* parent, Point position);

    void setPage(bool page, Rows memberRows);
    float addMember(float y, Node* parent, Row row);
    float addProgressInfo(float y, Node* parent, Rows progressRow);
    float addAllianceNameInfo(float y, Node* parent);
    void hideSelf();
    void moveClippingRect(Point offset) override;

    int kind() const { return kind_; }
    int memberCount() const { return memberCount_; }

private:
    void initUI_CompetitionAllianceDetail(int part, OM_Competition* competition, int kind, Rows progressRow,
                                          Rows memberRows);

    int part_ = 0;
    int kind_ = -1; // -1 the player's own alliance, 0 or 1 an enemy slot
    int competitionId_ = -1;
    int memberCount_ = 0;
    Weak<Node> frame_;
    Weak<ExClippingScrollLayer> scroll_;
    Rect listArea_;
};
