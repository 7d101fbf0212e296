// Kingdoms looked up by name to be invited into the player's alliance: a name field and a search button over the
// kingdoms found, one row each with its figures, its alliance and an Invite button. A single kingdom found shows its
// cities too. The results are the selected city's kingdom list, which the search answer fills.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

#include <string>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_Country;
class UI_TextField;

class UI_KingdomUnitForAlliance : public Node {
public:
    static constexpr float kWidth = 886;

    static UI_KingdomUnitForAlliance* allocUI_KingdomUnitForAlliance(Node* popup, bool first, OM_Country* kingdom,
                                                                     int cityRowKind);

    OM_Country* getKingdom() const;
    void selectorInvite();
    void requestInvite();

private:
    void initUI_KingdomUnitForAlliance(Node* popup, bool first, OM_Country* kingdom, int cityRowKind);
    // The kingdom's cities from y upwards; returns the y above them.
    float addCityInfo(float y, float left, float width, float textWidth, int cityRowKind);

    Weak<OM_Country> kingdom_;
    Weak<Node> popup_;
};

class UI_FullPopupAllianceInviteMembers : public UI_FullPopup {
public:
    static UI_FullPopupAllianceInviteMembers* allocUI_FullPopupAllianceInviteMembers(MenuHandler back);

    // After a search answer.
    void refreshList();
    void refresh();
    void selectorSearchByName();
    void changedTextField(UI_TextField* field);
    // Closes the keyboard and reads the name typed.
    std::string getData();

    void moveClippingRect(Point offset) override;

private:
    bool initUI_FullPopupAllianceInviteMembers(MenuHandler back);
    void initPage();
    void setPage(bool first);
    Rect listClip() const;

    Rect listRect_; // the list background, in the popup
    Size listArea_; // what the header leaves of it
    Weak<ExClippingScrollLayer> scrollList_;
    Weak<UI_TextField> nameField_;
    Weak<ExLabelTTF> guideLabel_;
    Weak<ExLabelTTF> noResultLabel_;
    std::string typedName_;
};
