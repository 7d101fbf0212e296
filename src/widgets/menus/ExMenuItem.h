// An invisible item that makes a row or a help area tappable, and can draw a focus frame around itself.
#pragma once

#include "engine/Menu.h"
#include "widgets/menus/ButtonInfo.h"

class ExSprite_ForZZZAni;

inline constexpr int kNoClickHelp = -1;

class ExMenuItem : public MenuItem, public ButtonInfoHolder {
public:
    using MenuItem::MenuItem;
    static ExMenuItem* itemWithTarget(MenuHandler handler);

    void setClickHelpID(int id) { clickHelpID_ = id; }
    int getClickHelpID() const { return clickHelpID_; }

    // In the parent's coordinates, ignoring scale.
    Rect rect() const;

    // The focus frame is four corner brackets. It lives in the node that holds the item's menu.
    void setFocusEnable() { focusEnabled_ = true; }
    void initFocusSprite();
    void setSelectedFocusSprite();
    void addFocusSprite(std::string_view frameName);
    void setFocusVisible(bool visible);
    void removeFocusSprite();

    void activate() override;

private:
    int clickHelpID_ = kNoClickHelp;
    bool focusEnabled_ = false;
    Weak<ExSprite_ForZZZAni> focusSprite_;
};
