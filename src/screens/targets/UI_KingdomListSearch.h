// The sort switch above the kingdom list: three sort items that choose the order of the rows and its direction, and
// a Refresh button that asks for a new list. The choice survives restarts in two preference slots.
#pragma once

#include "engine/Node.h"

#include <array>

class Sprite;
class UI_Button;

class UI_KingdomListSearch_Filter : public Node {
public:
    static UI_KingdomListSearch_Filter* allocUI_KingdomListSearch_Filter(Size size);

    int getSortByMode() const { return sortKey_; }
    bool isAscending() const { return ascending_; }
    void resetSelectedSortByPosition();

    void selChangeForSortBy(Node* sender);
    void selectorRefreshList();

    Point getFocusBattlePvpRefreshButtonPosition() const;
    Size getFocusBattlePvpRefreshButtonSize() const;
    Point getFocusBattlePvpFilter2Position() const;

private:
    static constexpr int kItems = 3;

    void initUI_KingdomListSearch_Filter(Size size);

    int sortKey_ = 0;
    Weak<Sprite> selectionMark_;
    float cellWidth_ = 0;
    float firstCentre_ = 0;
    Point secondItemFocus_;
    // The down arrows of the three items, then their up arrows.
    std::array<Weak<Sprite>, static_cast<std::size_t>(2 * kItems)> arrows_{};
    Weak<UI_Button> refreshButton_;
    bool ascending_ = false;
};

class UI_KingdomListSearchSwitch : public Node {
public:
    static UI_KingdomListSearchSwitch* allocUI_KingdomListSearchSwitch(Size headerSize);

    int getSortByMode() const;
    bool isAscending() const;
    Point getFocusBattlePvpRefreshButtonPosition() const;
    Size getFocusBattlePvpRefreshButtonSize() const;
    Point getFocusBattlePvpFilter2Position() const;

private:
    Weak<UI_KingdomListSearch_Filter> filter_;
};
