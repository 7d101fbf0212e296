// How many of something the player chooses: a slider from 0 to the maximum, a number field and a Max button that
// sets the limit, the count that the player's stock pays for. A limit below the maximum is marked on the slider.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

#include <functional>

class ColorLayer;
class ExSlider;
class Sprite;
class UI_Button;
class UI_TextField;

class CountControl : public Node {
public:
    struct Setup {
        int maximum = 0;
        int limit = 0;
        int count = 1;
        int least = 1; // the smallest count that the slider and the field give, while the maximum allows it
        Node* scrollTarget = nullptr;
        ColorLayer* hostView = nullptr; // the rows of a list share one host for their inputs
        bool withMax = true;
        // A screen that marks a short limit elsewhere (beside a name) keeps the mark off the Max caption.
        bool limitMarkBesideMax = true;
        float sliderScale = 1;
        float sliderGap = 8;   // between the slider and the field's box
        bool boxFirst = false; // the field's box left of the slider, as in a list of members' shares
        int digits = 4;        // that the field takes
        // The field and the slider report to their owner through this; it is not called once the control is gone.
        std::function<void(int)> changed{};
        // Called after the Max button has set the count and moved the slider to the limit.
        std::function<void()> afterMax{};
    };

    static CountControl* allocCountControl(Setup setup);

    int count() const { return count_; }
    int maximum() const { return maximum_; }
    int limit() const { return limit_; }
    // Where the limit lies on the slider, 1 when it is the maximum.
    double limitFraction() const;

    // A slider value: the count is the maximum times it, rounded half up.
    void sliderMoved(double value);
    // Clamps the typed number and moves the slider to it.
    void applyTextFieldChange();
    void selectMax();
    // Shows the count in the field and on the slider, without telling the owner.
    void showCount(int count);
    // Shows the count in the field alone: the slider stays where it stands.
    void showCountInField(int count);
    // A new maximum, and the limit with it, that leaves the count as it is: the slider shows the count against it.
    void resetMaximum(int maximum);

    ExSlider* slider() const;
    UI_TextField* field() const;
    UI_Button* maxButton() const;
    Node* entryBox() const;

    void hideKeyPad(bool apply);
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();
    void setListPosition(Node* owner, std::function<void(Point)> handler, Point position);

private:
    void initCountControl(Setup setup);
    void changedTextField();
    int clamp(int count) const;
    void tell();

    int maximum_ = 0;
    int limit_ = 0;
    int count_ = 1;
    int least_ = 1;
    std::function<void(int)> changed_;
    std::function<void()> afterMax_;
    Weak<ExSlider> slider_;
    Weak<UI_TextField> field_;
    Weak<UI_Button> maxButton_;
    Weak<Node> maxCaption_;
    Weak<Sprite> entryBox_;
};
