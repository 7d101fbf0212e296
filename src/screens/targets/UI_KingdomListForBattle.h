// The kingdoms that the selected city may attack: one row a kingdom with its figures and its cities, the sort switch
// above them, and the Attack and Scout pair under the city that the player chose. The rows are rebuilt whole from the
// selected city's target list on every refresh; the revenge popup shows the same list without a header.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

// The scroll position of a list that was not saved.
inline constexpr double kNoScrollPosition = 4294967295.0;

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_City;
class OM_Country;
class OM_CountryHeader;
class UI_Button;
class UI_KingdomCityUnit;
class UI_KingdomListSearchSwitch;

class UI_KingdomUnit : public Node {
public:
    static UI_KingdomUnit* allocUI_KingdomUnit(Node* list, int playerWarMedalClass, bool revenge, bool firstRow,
                                               OM_Country* kingdom);

    OM_Country* getCountry() const { return kingdom_.get(); }
    void setListPosition(double position) { listPosition_ = position; }
    double getListPosition() const { return listPosition_; }

    void selectCityForPvpList(OM_Country* country, OM_City* city);
    void resetSelectForPvpList();

    void selectorNewAttack();
    void selectorAskAttack();
    void selectorGoAheadAttack();
    void selectorCloseConfirm();
    void selectorNewScout();

    Point getFocusAttackCityButtonPosition() const;
    Size getFocusAttackCityButtonSize() const;
    Point getFocusScoutCityButtonPosition() const;
    Size getFocusScoutCityButtonSize() const;

private:
    void initUI_KingdomUnit(Node* list, int playerWarMedalClass, bool revenge, bool firstRow, OM_Country* kingdom);
    float addNamePlate(Point corner, float height);
    void addFigures(Point corner, float width, float height, int playerWarMedalClass);
    void addAlliancePlate(float right, float top);
    void addNewCityInfo(Point point);
    void addAttackButton(Point point);
    // The city that the pair stands under, while it is still in the kingdom's list.
    OM_City* selectedCity() const;

    bool revenge_ = false;
    Weak<OM_Country> kingdom_;
    Weak<Node> list_;
    Weak<Node> overlay_;
    double listPosition_ = 0;
    float cityBaseLine_ = 0;
    Weak<UI_Button> attackButton_;
    Weak<UI_Button> scoutButton_;
    Weak<Node> buttonGroup_;
    Weak<UI_KingdomCityUnit> selectedCityRow_;
    Weak<OM_City> initialCity_;
};

class UI_KingdomListForBattle : public ExNode_ForClip {
public:
    static UI_KingdomListForBattle* allocUI_KingdomListForBattle(Size size, double scroll);

    // Rebuilds the rows; the list is scrolled to bring the kingdom into view, or to the top when it is not listed.
    void refresh(std::int64_t focusCountry, bool keepOpen, bool keepClip);
    void selectCityForPvpList(OM_Country* country, OM_City* city);
    void resetSelectForPvpList();
    void setAllFold(bool fold) { foldAll_ = fold; }

    void moveClippingRect(Point offset) override;
    int getScrollLayerPosition() const;
    int getScrollLayerTouchPriority() const;

    Point getFocusAttackCityButtonPosition() const;
    Size getFocusAttackCityButtonSize() const;
    Point getFocusScoutCityButtonPosition() const;
    Size getFocusScoutCityButtonSize() const;
    Point getFocusBattlePvpRefreshButtonPosition() const;
    Size getFocusBattlePvpRefreshButtonSize() const;
    Point getFocusBattlePvpFilter2Position() const;

private:
    void initUI_KingdomListForBattle(Size size, double scroll);
    void setPage(bool isNew, double scroll, std::int64_t focusCountry, bool keepOpen);
    // The kingdoms that the page lists, sorted as the switch says; a list of one shows its cities.
    std::vector<OM_Country*> shownKingdoms(OM_CountryHeader& kingdoms, bool keepOpen) const;
    // Where a row goes: the page's build, the player's war medal class, the rows made before it and the kingdoms
    // listed (the last few slide in), its height in the list and the list's clipping.
    struct RowPlace {
        bool isNew = false;
        int playerClass = 0;
        int made = 0;
        int listed = 0;
        float y = 0;
        Rect clip;
    };
    // A kingdom's row at its place; apart from the page's loop, so that the loop is short.
    UI_KingdomUnit* addRow(ExClippingScrollLayer* layer, OM_Country* kingdom, bool last, const RowPlace& at);
    std::vector<UI_KingdomUnit*> rows() const;

    Weak<ExLabelTTF> emptyLabel_;
    Weak<ExClippingScrollLayer> scrollLayer_;
    Size listArea_;
    Weak<UI_KingdomListSearchSwitch> sortSwitch_;
    Weak<UI_KingdomUnit> tutorialRow_;
    bool revenge_ = false;
    bool openLast_ = false;
    bool foldAll_ = false;
};
