// One member of an alliance in the member list, with what may be done for or about that member: mail, a visit to one
// of its cities, promotion or demotion, expulsion and the hand-over of the alliance. The new style is one line that
// unfolds when its row is chosen; the old style is a tall row that folds and unfolds by its own button.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class OM_AllianceMember;
class Sprite;
class UI_Button;
class UI_KingdomCityUnit;

class UI_UnitForAllianceMember : public ExLayer_ForClip {
public:
    static UI_UnitForAllianceMember* allocUI_UnitForAllianceMember(Node* owner, bool bottom, OM_AllianceMember* member,
                                                                   bool manageableView, bool checkRights);
    static UI_UnitForAllianceMember* allocUI_UnitForAllianceMemberNewStyle(Node* owner, OM_AllianceMember* member,
                                                                           bool manageableView, bool checkRights);

    OM_AllianceMember* getMember() const { return member_.get(); }
    bool isSelectable() const;
    void selectMember(const OM_AllianceMember* selected);

    void selectorMail();
    void selectorPromotion();
    void selectorKick();
    void selectorSuccession();
    void requestPromotion();
    void requestKick();
    void requestSuccession();
    void hideAlert();
    void selectorFold();
    void selectorExpand();
    void selectorShowOtherMenu();
    void selectCity(Node* sender);
    void selectorVisitMember();

private:
    struct Rights {
        bool master = false;
        bool manager = false;
    };

    void initUI_UnitForAllianceMember(Node* owner, bool bottom, OM_AllianceMember* member, bool manageableView,
                                      bool checkRights);
    void initUI_UnitForAllianceMemberNewStyle(Node* owner, OM_AllianceMember* member, bool manageableView,
                                              bool checkRights);
    Rights viewerRights(bool checkRights) const;
    bool isOwnRow() const;
    bool isFellowMember() const; // another member of the player's alliance
    float addCityInfo(float y, float x, float width, float innerWidth);
    void addNewCityInfoForAllianceMember(Point start);
    // The master's or the manager's mark, if the member has one.
    Sprite* addRoleMark(Point anchor, Point position, float scale);
    void addLastLogin(Point position);
    int listPriority() const;

    Weak<OM_AllianceMember> member_;
    Weak<Node> owner_;
    bool manageableView_ = false;
    Weak<Sprite> dimCover_;
    Weak<UI_Button> visitButton_;
    Weak<Node> actionPane_;
    Weak<UI_KingdomCityUnit> selectedCity_;
};
