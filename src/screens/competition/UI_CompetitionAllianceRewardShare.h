// The alliance master shares out the prize of the alliance's part of a competition among the members: by hand, each
// line's count with its slider or typed, equally, or by each member's progress.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"
#include "wire/Row.h"

#include <cstdint>
#include <string>
#include <vector>

class AtlasLabel;
class CountControl;
class ExClippingScrollLayer;
class OM_Competition;
class UI_Button;
class UI_CompetitionAllianceRewardShare;

// One member's line: the name, the progress and the count given to the member.
class UI_CountryUnitForShare : public Node {
public:
    static UI_CountryUnitForShare* allocUI_CountryUnitForShare(ColorLayer* hostView,
                                                               UI_CompetitionAllianceRewardShare* owner,
                                                               OM_Competition* competition, Row row, int maximum);

    // The count, at most the maximum; with refresh the owner counts what is left again.
    void setUnitCount(int count, bool refresh);
    void setUnitCountAndMax(int count, int maximum);
    void resetMax(int maximum, bool force);
    // With apply unset, what is typed waits until the line takes typed text again.
    void hideKeyPad(bool apply);
    void resetCheckChange() { applyTypedText_ = true; }
    // The count, once a typed number is taken.
    int getValue();
    int getProgress() const { return progress_; }
    std::int64_t getCountryID() const { return countryId_; }
    const std::string& getName() const { return name_; }
    int getMaximum() const { return maximum_; }
    void setListPosition(Node* owner, std::function<void(Point)> handler, Point position);
    void sendPushNotificationRequest_NewPhpCallNoti_4();

private:
    void initUI_CountryUnitForShare(ColorLayer* hostView, UI_CompetitionAllianceRewardShare* owner,
                                    OM_Competition* competition, Row row, int maximum);
    void countChanged(int count);

    std::int64_t countryId_ = -1;
    std::string name_;
    int progress_ = 0;
    int count_ = 0;
    int maximum_ = -1; // until the first update
    bool applyTypedText_ = true;
    Weak<CountControl> control_;
    Weak<UI_CompetitionAllianceRewardShare> owner_;
};

class UI_CompetitionAllianceRewardShare : public ExLayer_ForClip {
public:
    static constexpr int kMostMembers = 500;

    static UI_CompetitionAllianceRewardShare* allocUI_CompetitionAllianceRewardShare(OM_Competition* competition,
                                                                                     Rows memberRows);

    // What the alliance's progress earns, of the kind of the first prize that holds; sets the reward's kind.
    int getSharedTotal(const OM_Competition* competition);
    float addSharePannel(float y, Node* parent);
    void setPage(bool page, Rows memberRows);
    void refreshRemainQty(bool force);

    // Tap handlers.
    void shareReset();
    void shareWithBalance();
    void shareWithWeight();
    void applyShare();
    void hideSelf();

    void sendPushNotificationRequest_NewPhpCallNoti_4();
    void moveClippingRect(Point offset) override;

    int total() const { return total_; }
    int rewardType() const { return rewardType_; }
    int rewardValue() const { return rewardValue_; }
    int memberCount() const { return static_cast<int>(lines_.size()); }
    UI_CountryUnitForShare* line(int index) const;
    int remaining() const { return remaining_; }
    bool isShareEnabled() const;

private:
    void initUI_CompetitionAllianceRewardShare(OM_Competition* competition, Rows memberRows);
    void setEach(const std::vector<int>& shares);

    int competitionId_ = -1;
    int total_ = 0;
    int rewardType_ = -1;
    int rewardValue_ = 0;
    int remaining_ = 0;
    std::vector<Weak<UI_CountryUnitForShare>> lines_;
    Weak<AtlasLabel> remainLabel_;
    Weak<UI_Button> shareButton_;
    Weak<Node> frame_;
    Weak<ExClippingScrollLayer> scroll_;
    Rect listArea_;
};
