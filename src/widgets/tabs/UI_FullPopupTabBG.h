// The strip of text tabs under a full-screen popup's title bar. The owner moves the highlight.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class UI_FullPopupTabBG : public Node {
public:
    // The tag of the handler's sender is the tab's index. Without a handler the strip is only a row of headings.
    static UI_FullPopupTabBG* allocUI_FullPopupTabBG(const std::vector<std::string>& names, int width, int fontSize,
                                                     const MenuHandler& onTab = {});
    // The strip's background alone, for the heading of a list.
    static Size addHeaderBar(Node* parent, float width, Point anchor, Point position);

    void setSelectedEffect(int index);
    int selectedIndex() const { return selectedIndex_; }
    // One count a tab; a count below 1 removes its badge.
    void setBadgeNumbers(std::span<const int> counts);
    int getLastTabLength() const { return tabWidth_; }

private:
    void initUI_FullPopupTabBG(const std::vector<std::string>& names, int width, int fontSize,
                               const MenuHandler& onTab);
    void addMenu(const MenuHandler& onTab);
    float labelX(int index) const;

    static constexpr int kMostBadges = 10; // tabs beyond these get none

    int tabCount_ = 0;
    int tabWidth_ = 0;
    int selectedIndex_ = 0;
    Weak<Node> selectedSprite_;
    std::array<Point, kMostBadges> badgePositions_{};
};
