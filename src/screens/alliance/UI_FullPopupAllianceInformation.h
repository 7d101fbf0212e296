// One alliance: its name and grade, leader, flag, rank, points, members and description. The player's own alliance
// carries the buttons that run it; one of the join list carries the apply button.
#pragma once

#include "screens/alliance/AllianceOpenModes.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/popups/UI_FullPopup.h"

#include <optional>
#include <string>

class ExClippingScrollLayer;
class OM_Alliance;

class UI_AllianceInformationContents : public ExNode_ForClip {
public:
    static UI_AllianceInformationContents* allocUI_AllianceInformationContents(int mode, float height,
                                                                               OM_Alliance* alliance);
    void initUI_AllianceInformationContents(int mode, float height, OM_Alliance* alliance);

    void setInfoView(bool create, OM_Alliance* alliance);
    // One title and its value; without a value the row shows the alliance's flag. Returns the row's height.
    float setInfoDetail(std::optional<std::string> title, std::optional<std::string> value, bool topAligned,
                        Node* parent, Point anchor, Point position);

    void selectorApply();
    void selectorMember();
    void selectorEdit();
    void selectorRank();
    void selectorChangeAllianceFlag();
    void selectorLeave();
    void requestLeave();
    void hideAlert();

    void moveClippingRect(Point offset) override;

private:
    // A button hung at the list's right edge, centred on a row.
    void addRowButton(Node* list, std::string_view textKey, MenuHandler handler, float middle);

    Weak<ExClippingScrollLayer> list_;
    Size innerSize_;
    float listBottom_ = 0;
    std::int64_t allianceId_ = -1;
    int mode_ = 0;
    Weak<OM_Alliance> alliance_;
};

class UI_FullPopupAllianceInformation : public UI_FullPopup, public AllianceOpenModes {
public:
    static UI_FullPopupAllianceInformation* allocUI_FullPopupAllianceInformation(int mode, Node* target,
                                                                                 MenuHandler back);

    int getMode() const override { return mode_; }
    void moveClippingRect(Point offset) override;

private:
    bool initUI_FullPopupAllianceInformation(int mode, MenuHandler back);

    int mode_ = 0;
    float paneY_ = 0;
    float paneHeight_ = 0;
    Size paneSize_;
    Weak<UI_AllianceInformationContents> contents_;
    Weak<OM_Alliance> alliance_;
};
