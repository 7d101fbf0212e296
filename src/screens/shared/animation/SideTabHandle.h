// A pair of tabs on a side edge of the screen. Tapped, it slides away and leaves the edge to the window it opens.
#pragma once

#include "engine/Node.h"
#include "scene/ScreenModes.h"
#include "screens/shared/animation/SideSlide.h"
#include "widgets/tabs/UI_TabBG.h"

class SideTabHandle : public Node {
public:
    void setOriginPos(Point position);
    Point getOriginPos() const { return origin_; }
    void show();
    void hide();
    bool isAnimationProgress() const { return slide_.isSliding(); }

protected:
    enum class Edge { Left, Right };
    static constexpr int kLength = 190;

    void initSideTabHandle(Edge edge, SubWindow window, const std::vector<std::string>& pictures);
    UI_TabBG* tabs() const { return tabs_; }
    void forgetSlide() { slide_.end(); }

    virtual void onShown() {}
    virtual void onHiding() {}
    virtual void openWindow(int tab) = 0;

private:
    void selectorTab(Node* sender);
    Point outwards() const;

    Edge edge_ = Edge::Left;
    SubWindow window_ = SubWindow::None;
    Weak<UI_TabBG> tabs_;
    Point origin_;
    int currentTab_ = -1;
    SideSlide slide_;
};
