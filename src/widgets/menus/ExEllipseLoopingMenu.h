// A carousel: items on an ellipse seen in perspective, turned in timed steps. Angles run clockwise from the back,
// so 180 is the front. An item's tag is its index; the owner puts the items at their starting places.
#pragma once

#include "widgets/Style.h"
#include "widgets/actions/Ticker.h"
#include "widgets/menus/LoopingMenu.h"

#include <array>
#include <vector>

class ExEllipseLoopingMenu : public LoopingMenu {
public:
    static constexpr int kMaxItems = 10;
    using TouchTest = std::function<bool(const Touch&)>;

    static ExEllipseLoopingMenu* menuWithPriority(int priority, std::span<MenuItem* const> items);
    static ExEllipseLoopingMenu* menuWithItems(std::span<MenuItem* const> items);

    // The angles by tag of `count` items spread evenly round the ellipse, the item `front` at the front.
    static std::vector<int> spreadFrom(int front, int count);
    // The ellipse about the middle of the window, raised by `rise`, with its items' starting angles; the front is
    // the selected angle.
    void setRing(float rise, double a, double b, std::span<const int> angles);
    // Puts each item where its starting angle puts it, at its scale there (the item `front` unsqueezed), and spreads
    // the menu over the window.
    void placeItemsAtStart(int front);

    void setEllipseInfo(Point centre, double a, double b);
    // The items' scales at the front, at the sides and at the back; a fourth level is kept beside them.
    void setElipseScaleLevel(double front, double side, double back, double fourth);
    std::array<double, 4> scaleLevels() const { return {frontScale_, sideScale_, backScale_, fourthScale_}; }
    // The items' angles by tag. The first becomes the selected angle.
    void setInitPosition(std::span<const int> angles);
    void setLoopingSpeed(double secondsPerStep) { stepDelay_ = static_cast<float>(secondsPerStep); }
    void setSelectedDegree(int angle) { selectedAngle_ = angle; }
    void setSelectedItemWithLandType(int landType);

    // Drags turn the menu while the start handler's target lives, unless they are on one of the owner's own items.
    void setMoveActionInvoke(MenuHandler onStart, MenuHandler onEnd, TouchTest isOnOwnersItem);
    // Only calls turn the menu.
    void setMoveActionInvokeFor6thLand(MenuHandler onStart, MenuHandler onEnd);

    // Ignored during a turn and without a front item. Left raises the angles.
    void moveItemsLeftBy(int degrees) { turn(degrees, 1); }
    void moveItemsRightBy(int degrees) { turn(degrees, -1); }
    bool isMovingMenu() const { return moving_; }

    // The item at the selected angle.
    MenuItem* getSelectedItem() const override { return frontItem_; }
    // Disables that item and enables all others.
    void resetMenuItemStatus();
    int getUnitDegreeForMoveItem() const { return count_ < 2 ? 0 : 360 / count_; }
    int getPositionByDegree(int index) const;
    double getOffsetY() const { return centre_.y; }
    double getB() const { return b_; }
    bool isDragonLand(int index) const { return index == count_ - 1; }

    // Offsets from the centre. The squeeze pulls the items near the ends outwards, to make room at the front.
    static double getEllipseXWithDegree(int angle, bool squeeze, double a, double b);
    static double getEllipseYWithDegree(int angle, bool squeeze, double a, double b);
    double getMenuPositionScale(int angle) const;

    void setOpacity(Opacity opacity) override { setOpacityForChildren(opacity); }
    void setOpacityForChildren(Opacity opacity);

    void onTouchMoved(const Touch& touch) override;

private:
    static double adjustX(int angle, bool squeeze, double a, double xSquared);
    static bool hasAngle(int tag) { return tag >= 0 && tag < kMaxItems; }

    bool dragBy(float dx) override;
    void turn(int degrees, int direction);
    void rotateMenu();
    void rotateItem(Node* item);
    void setMoveEnd();

    Point centre_;
    double a_ = 0;
    double b_ = 0;
    double frontScale_ = 0;
    double sideScale_ = 0;
    double backScale_ = 0;
    double fourthScale_ = 0;

    int count_ = 0;
    std::array<int, kMaxItems> angles_{};
    int selectedAngle_ = 0;
    Weak<MenuItem> frontItem_;

    bool moving_ = false;
    int remaining_ = 0;
    int step_ = 0;
    float stepDelay_ = 0;
    Ticker ticker_;

    MenuHandler onStart_;
    MenuHandler onEnd_;
    TouchTest isOnOwnersItem_;
};
