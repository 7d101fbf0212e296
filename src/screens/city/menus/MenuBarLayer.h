// What the city's menu bars share: a clear layer over the window with a bar of captioned buttons at its foot.
#pragma once

#include "widgets/layers/ExLayer.h"

#include <string>

class UI_Button;

class MenuBarLayer : public ExLayer {
public:
    // Takes only the touches on its buttons; the others are the map's.
    bool onTouchBegan(const Touch& touch) override;
    // How high the bar and its buttons reach in the world: what a window over the city must keep clear of.
    float getCoverTop() const;

protected:
    void initMenuBar(float barWidth);
    Node* bar() const { return bar_; }
    // The buttons are tagged and counted in the order of adding.
    UI_Button* addMenuButton(Node* parent, std::string_view image, float x, const MenuHandler& handler);
    UI_Button* buttonAt(int index) const;
    // True when the language had changed.
    bool refreshCaptions();

private:
    struct MenuButton {
        std::string image;
        Weak<UI_Button> button;
    };

    Weak<Node> bar_;
    std::vector<MenuButton> buttons_;
    int language_ = 0;
};

// The language that the menus' caption pictures follow.
int menuLanguage();
