// Two or three tabs in the title area of a full-screen popup. A tap only calls the tab's handler; the owner then
// shows the tab as selected.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "widgets/Style.h"

#include <span>
#include <string>
#include <vector>

class MenuItem;

struct ToggleTab {
    std::string name; // the caption itself, or the stem of an icon's "_sel" and "_unsel" frames
    MenuHandler handler;
};

struct ToggleOptions {
    bool iconTabs = false;
    std::string_view selectedImage = "toggle_menu_selected.png";
    std::string_view unselectedImage = "toggle_menu_unselected.png";
    int priority = TouchPriority::Default;
};

class UI_ToggleMenu : public Node {
public:
    // The first tab starts selected. Three tabs need a narrower selected image than the default.
    static UI_ToggleMenu* allocUI_ToggleMenu(const std::vector<ToggleTab>& tabs, const ToggleOptions& options = {});

    void setSectedMenu(int index);
    // Three tabs only; a count below 1 removes the tab's badge.
    void setBadgeNumbersForMenu3(std::span<const int> counts);

    // The middle of the tab's lower edge, in world coordinates.
    Point getFocusHeroTabButtonPosition(int index) const;
    Size getFocusHeroTabButtonSize(int index) const;

private:
    struct Tab {
        Ref<Node> selectedFace;
        Ref<Node> unselectedFace;
        Ref<MenuItem> item; // always covers the face that shows
    };

    void initUI_ToggleMenu(const std::vector<ToggleTab>& tabs, const ToggleOptions& options);
    bool hasTab(int index) const { return index >= 0 && index < std::ssize(tabs_); }

    std::vector<Tab> tabs_;
};
