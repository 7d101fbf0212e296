// The base of the slider: a value from 0 to 1 and the thumb that shows it.
#pragma once

#include "engine/Layer.h"

class MenuItem;
class Sprite;

class Slider : public Layer {
public:
    // Clamps the value and moves the thumb. Nothing is posted.
    virtual void setValue(double value);
    double getValue() const { return value_; }

protected:
    void initSlider(Sprite* track, MenuItem* thumb);

    double valueAt(double x) const;
    Sprite* track() const;
    MenuItem* thumb() const;

private:
    double value_ = 0;
    double minX_ = 0;
    double maxX_ = 0;
    Ref<MenuItem> thumb_;
    Ref<Sprite> track_;
};
