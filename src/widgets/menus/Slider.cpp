/*
 * Keeps a clamped value and the thumb's place in step, and converts between the two along the
 * thumb's path. initSlider has to come first, as it sets the path's ends and the thumb that
 * setValue moves.
 */
#include "widgets/menus/Slider.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "widgets/Style.h"
#include "widgets/layout/Layout.h"

#include <algorithm>

void Slider::initSlider(Sprite* track, MenuItem* thumb) {
    listenForTouch(TouchPriority::Control);
    setContentSize(track->scaledSize());
    setAnchor(kAnchorCentre);
    setPositionedByAnchor(true);

    // The thumb's centre stays half a thumb inside each end: on a track of 200 with a thumb of 40
    // it runs from 20 to 180, and 0.25 puts it at 60.
    minX_ = thumb->contentWidth() * 0.5;
    maxX_ = contentWidth() - minX_;
    track_ = placeInside(this, track, kAnchorCentre);
    thumb_ = place(this, thumb, kAnchorCentre, {minX_, contentHeight() / 2}, 1);
}

// A value that is not a number, such as 0 of 0, counts as 0.
void Slider::setValue(double value) {
    value_ = value > 0 ? std::min(value, 1.0) : 0;
    thumb_->setPositionX(static_cast<float>(minX_ + (maxX_ - minX_) * value_));
}

double Slider::valueAt(double x) const {
    // The result is not clamped. A thumb as wide as the track has no path, and the test avoids
    // dividing by zero.
    return maxX_ > minX_ ? (x - minX_) / (maxX_ - minX_) : 0;
}

Sprite* Slider::track() const {
    return track_;
}

MenuItem* Slider::thumb() const {
    return thumb_;
}
