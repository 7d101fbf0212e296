/*
 * Narrows the texture rectangle instead of scaling, so the picture is cut off and not squeezed.
 */
#include "widgets/sprites/Gauge.h"

#include "widgets/layout/Layout.h"

#include <algorithm>

Gauge* Gauge::create(std::string_view frameName) {
    auto* gauge = make<Gauge>();
    if (!gauge->showFrame(frameName))
        return nullptr;
    gauge->fullRect_ = gauge->textureRect();
    gauge->setAnchor(kAnchorLeft);
    return gauge;
}

Gauge* Gauge::addInto(Node* trough, std::string_view frameName) {
    Gauge* gauge = trough ? create(frameName) : nullptr;
    if (!gauge)
        return nullptr;
    // A gauge 180 wide in a trough of 200 starts 10 from the left.
    return placeInside(trough, gauge, kAnchorLeft, {(trough->contentWidth() - gauge->fullWidth()) / 2, 0});
}

void Gauge::setFraction(double fraction) {
    // A fraction that is not a number fails the comparison and counts as 0.
    fraction_ = fraction > 0 ? std::min(fraction, 1.0) : 0;
    setTextureRect({fullRect_.origin(), {fullRect_.width * fraction_, fullRect_.height}});
}
