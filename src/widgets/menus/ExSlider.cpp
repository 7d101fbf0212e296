/*
 * Turns touches on the track or thumb into a value from 0 to 1 and reports it as text. Each touch
 * that is accepted goes through dragTo, which converts the finger's place and calls setValue to
 * move thumb and fill together; post then formats the value for the notification and for the
 * handler. The two formats separate a passing value from a final one, and the key decides which of
 * the passing ones are sent. An init must have run before any other method, as they use the track,
 * thumb and fill without a test.
 */
#include "widgets/menus/ExSlider.h"

#include "core/Format.h"
#include "engine/Menu.h"
#include "engine/system/NotificationCentre.h"
#include "widgets/layers/Clipping.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/sprites/Gauge.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::string_view kWhileDragging = "%0.2f";
constexpr std::string_view kOnRelease = "%.60f";
constexpr Opacity kLimitOpacity = 125;

// The volumes are applied, with a sound, only when the finger lifts.
bool isVolumeKey(const std::optional<std::string>& key) {
    // A slider without a key matches neither name, so it reports while it is dragged.
    return key == "value_5000" || key == "value_5001";
}

// Makes a new sprite from the same frame, so the original keeps its colour. Null gives null, which
// lets a missing thumb picture pass through.
Sprite* greyed(const Sprite* original) {
    if (!original)
        return nullptr;
    Sprite* copy = Sprite::fromFrame(original->spriteFrame());
    copy->setColor(kGrey);
    return copy;
}

} // namespace

float ExSlider::valueOf(const Notification& note) {
    // Text that does not start with a number reads as 0.
    return std::strtof(note.text.c_str(), nullptr);
}

int ExSlider::tagOf(const Notification& note) {
    // The leading colons are needed: without them the name would find this member, which takes a
    // notification and not a sender.
    return ::tagOf(note.sender);
}

ExSlider* ExSlider::sliderWithBackgroundSpriteFrameName(std::string_view track, std::string_view thumb,
                                                        std::string_view fill, float scale) {
    return makeInit(&ExSlider::initWithBackgroundSpriteFrameName, track, thumb, fill, scale);
}

void ExSlider::initWithBackgroundSpriteFrameName(std::string_view track, std::string_view thumb, std::string_view fill,
                                                 float scale) {
    Sprite* trackSprite = Sprite::fromFrame(track);
    Sprite* thumbSprite = Sprite::fromFrame(thumb);
    Gauge* fillGauge = Gauge::create(fill);
    // Track and fill are scaled and measured further on, so an empty node takes the place of a
    // missing one.
    if (!trackSprite)
        trackSprite = make<Sprite>();
    if (!fillGauge)
        fillGauge = make<Gauge>();
    trackSprite->setScale(scale);
    fillGauge->setScale(scale);
    initWithBackgroundSprite(trackSprite, make<SpriteMenuItem>(thumbSprite, greyed(thumbSprite), greyed(thumbSprite)),
                             fillGauge);
}

void ExSlider::initWithBackgroundSprite(Sprite* track, MenuItem* thumb, Gauge* fill) {
    initSlider(track, thumb);
    // The track has its place only after initSlider. The fill hangs by its left edge, half its
    // scaled width left of the track's centre: a fill 200 wide at scale 1.5 starts 150 to the
    // left. It must exist before setValue, which uses it.
    fill_ = place(this, fill, kAnchorLeft, track->position() - Point(fill->fullWidth() * track->scale() / 2, 0));
    setValue(0);
}

void ExSlider::setValue(double value) {
    Slider::setValue(value);
    // Reads the value back after the base has clamped it, so that 1.3 fills the bar to 1 and no
    // further.
    fill_->setFraction(getValue());
}

void ExSlider::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    // A thumb that is held at this moment loses its selected look.
    thumb()->unselected();
    thumb()->setEnabled(enabled);
}

// Without an overlay nothing is added, not even the marker.
void ExSlider::addLimitSprite(Sprite* overlay, Sprite* marker, double limit) {
    if (!overlay)
        return;
    const float width = fill_->fullWidth();
    const Point halfBar{width * track()->scale() / 2, 0};
    const auto allowed = static_cast<float>(limit * width);

    const Rect picture = overlay->textureRect();
    // Cuts the allowed part off the left of the overlay's picture. With a width of 200 and a limit
    // of 0.75, the first 150 are dropped and the last 50 stay, to be placed against the right end
    // of the bar.
    overlay->setTextureRect({picture.x + allowed, picture.y, width - allowed, picture.height});
    overlay->setOpacity(kLimitOpacity);
    place(this, overlay, kAnchorRight, track()->position() + halfBar);
    place(this, marker, kAnchorCentre, track()->position() - halfBar + Point(allowed, 0));
}

float ExSlider::getInnerSpriteWidth() const {
    return fill_->fullWidth();
}

Point ExSlider::getInnerSpritePosition() const {
    return fill_->position();
}

float ExSlider::getThumbOverhang() const {
    // The thumb is centred on the track, so half of its extra height lies below: a thumb 40 high
    // on a track 30 high reaches 5 out. A lower thumb gives 0.
    return std::max(heightOf(thumb()) - contentHeight(), 0.0f) / 2;
}

bool ExSlider::onTouchBegan(const Touch& touch) {
    const Point local = toLocal(touch.location);
    const bool onSlider = track()->boundingBox().contains(local) || thumb()->boundingBox().contains(local);
    // The boxes are tested in the slider's own space, but the clip takes the touch's location
    // unconverted. Returning false leaves the touch unclaimed and the value as it was.
    if (!isVisibleInTree() || !onSlider || !passesClip(clippingRect_, touch.location))
        return false;

    thumb()->selected();
    // The value jumps to the finger at once, even for a slider with a key, whose listeners and
    // handler hear of it only later.
    dragTo(touch);
    if (!valueKey_)
        post(kWhileDragging);
    return true;
}

void ExSlider::onTouchMoved(const Touch& touch) {
    dragTo(touch);
    if (!isVolumeKey(valueKey_))
        post(kWhileDragging);
}

void ExSlider::onTouchEnded(const Touch&) {
    // The place of the lift is not read: what is posted is the value that the last drag step left.
    thumb()->unselected();
    post(kOnRelease);
}

// The thumb has moved all the same, so its owner must hear where it stopped.
void ExSlider::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

void ExSlider::dragTo(const Touch& touch) {
    // A finger beyond either end gives a value outside 0 to 1, which setValue clamps, so the thumb
    // waits at the end.
    setValue(valueAt(toLocal(touch.location).x));
}

void ExSlider::post(std::string_view format) {
    // The handler gets the number parsed back from the text, so it agrees with the notification: a
    // value of 0.1234 reaches both as 0.12 during a drag.
    const std::string text = formatText(format, getValue());
    notificationCentre().post(valueKey_.value_or(std::string(kDefaultKey)), text, this);
    // Called through a copy, so that a handler may set another one on this slider while it runs.
    if (const auto handler = valueHandler_)
        handler(std::strtof(text.c_str(), nullptr));
}
