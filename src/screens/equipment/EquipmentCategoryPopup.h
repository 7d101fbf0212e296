// A full popup that lists the city's pieces under a drop-down of categories on its title bar: the workshop's list and
// the equipment manager. A choice folds the list and shows that category; a touch anywhere folds it too.
#pragma once

#include "widgets/popups/TitleBarDropDown.h"
#include "widgets/popups/UI_FullPopup.h"

#include <string>
#include <vector>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_City;
class OM_Equipment;

class EquipmentCategoryPopup : public UI_FullPopup {
public:
    std::string getCategoryName(int choice) const;
    void moveClippingRect(Point offset) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    static std::vector<std::string> makeCategoryData();
    // The drop-down's list hangs from the list area's top left.
    void addCategoryControls(Point listTopLeft);
    void selectorCategory(Node* sender);
    void showAndHideCategoryList();
    void hideCategory();
    // Shows the rows of category_ afresh.
    virtual void refreshCategory() = 0;

    // The part of the list area that the rows scroll in.
    static Rect listClip(Rect area);
    // Makes the list for the first page, or empties it for another; where the list stood, 0 when it is new.
    float resetList(bool create, Rect clip);
    // The orders the lists sort the city's pieces in.
    enum class PieceOrder { Manage = 0, Workshop = 1 };
    // The city's pieces sorted in the order, from the lowest row up.
    static std::vector<OM_Equipment*> piecesFromTheBottom(OM_City& city, PieceOrder order);
    // Category 0 keeps every piece.
    static bool inCategory(const OM_Equipment& piece, int category);
    // The rows stand in a column so high; the list's bottom goes to y.
    void showRows(Rect clip, float height, float y);
    // The word that the list is empty, across the list's background, centred there.
    void addNoEquipmentNote(Node* background, Point centre, float fontSize);
    void showNoEquipmentNote(bool shown);

    Weak<ExClippingScrollLayer> list_;
    int category_ = 0;

private:
    TitleBarDropDown categories_;
    Weak<ExLabelTTF> noEquipmentLabel_;
};
