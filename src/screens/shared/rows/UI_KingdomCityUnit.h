// One city of a listed kingdom: the city button of the target list, which selects it, and the city line of the
// alliance screens, which offers a visit to an ally's city.
#pragma once

#include "engine/Node.h"

class ExLabelTTF;
class OM_AllianceMember;
class OM_City;
class OM_Country;
class Sprite;

class UI_KingdomCityUnit : public Node {
public:
    // Modes of the city line: the waiting list passes this one, whose lines have no Visit button.
    static constexpr int kWaitingListMode = 2;

    static UI_KingdomCityUnit* allocUI_KingdomCityUnitForNewPvpList(Node* owner, bool selectedLook, bool revenge,
                                                                    OM_Country* country, OM_City* city);
    // A city button of an ally in the member list, with its marks: help wanted in this city, help and trap allowed.
    static UI_KingdomCityUnit* allocUI_KingdomCityUnitForAllianceMemberList(const OM_AllianceMember* member,
                                                                            OM_Country* country, OM_City* city);
    static UI_KingdomCityUnit* allocUI_KingdomCityUnit(Node* parent, float margin, float width, float dividerWidth,
                                                       OM_Country* country, OM_City* city, int mode);

    OM_Country* getCountry() const { return country_.get(); }
    OM_City* getCity() const { return city_.get(); }
    bool isRevenge() const { return revenge_; }

    void selectCityForPvpList(bool on);
    void selectCityForAllianceMemberList(bool on) { selectCityForPvpList(on); }
    void selectorVisit();

private:
    void initUI_KingdomCityUnitForNewPvpList(Node* owner, bool selectedLook, bool revenge, OM_Country* country,
                                             OM_City* city);
    void initUI_KingdomCityUnitForAllianceMemberList(const OM_AllianceMember* member, OM_Country* country,
                                                     OM_City* city);
    void initUI_KingdomCityUnit(Node* parent, float margin, float width, float dividerWidth, OM_Country* country,
                                OM_City* city, int mode);

    bool revenge_ = false;
    Weak<OM_Country> country_;
    Weak<OM_City> city_;
    Weak<Node> owner_;
    Weak<ExLabelTTF> nameLabel_;
    Weak<Node> nameBanner_;
    Weak<Sprite> selectionFrame_;
};
