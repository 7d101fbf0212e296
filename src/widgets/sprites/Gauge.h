// A bar that shows the left part of its picture. It is anchored at its left middle, so it grows to the right.
#pragma once

#include "engine/Sprite.h"

class Gauge : public Sprite {
public:
    // Full at first; null when the frame is missing.
    static Gauge* create(std::string_view frameName);
    // Centres a new gauge in its trough, as the trough's child. Null without either picture.
    static Gauge* addInto(Node* trough, std::string_view frameName);

    // Kept within 0 to 1.
    void setFraction(double fraction);
    // Empty when there is no maximum.
    void setProgress(double value, double maximum) { setFraction(maximum > 0 ? value / maximum : 0); }

    double fraction() const { return fraction_; }
    float fullWidth() const { return fullRect_.width; }

private:
    Rect fullRect_;
    double fraction_ = 1;
};
