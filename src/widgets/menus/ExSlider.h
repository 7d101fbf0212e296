// The horizontal slider: a track, a fill and a thumb. What the player sets is posted as a notification, whose
// text is the value (two decimals while dragging, all of them on release) and whose sender is the slider.
#pragma once

#include "widgets/menus/Slider.h"

#include <functional>
#include <optional>
#include <string>

class Gauge;
struct Notification;

class ExSlider : public Slider {
public:
    static constexpr std::string_view kDefaultKey = "value";

    // What a slider's notification carries.
    static float valueOf(const Notification& note);
    static int tagOf(const Notification& note);

    // Anchored at its centre. The scale is that of track and fill. A missing picture is reported and left out.
    static ExSlider* sliderWithBackgroundSpriteFrameName(std::string_view track, std::string_view thumb,
                                                         std::string_view fill, float scale = 1);
    void initWithBackgroundSpriteFrameName(std::string_view track, std::string_view thumb, std::string_view fill,
                                           float scale);
    void initWithBackgroundSprite(Sprite* track, MenuItem* thumb, Gauge* fill);

    void setValue(double value) override;
    // The name of its notification. A slider with a key posts nothing when the finger comes down.
    void setValueKey(std::string_view key) { valueKey_ = key; }
    const std::optional<std::string>& getValueKey() const { return valueKey_; }
    // For an owner that wants this slider's values alone: called with every value that is posted.
    void setValueHandler(std::function<void(float)> handler) { valueHandler_ = std::move(handler); }

    void setEnabled(bool enabled);
    // In scissor units; a scroll list sets it for the sliders in its rows.
    void setClippingRect(Rect scissor) { clippingRect_ = scissor; }

    // Dims the bar beyond a limit (0 to 1) and marks the place. The value may still pass it.
    void addLimitSprite(Sprite* overlay, Sprite* marker, double limit);
    float getInnerSpriteWidth() const;
    Point getInnerSpritePosition() const;
    // How far below the slider's own box the thumb reaches, where it is taller than the track.
    float getThumbOverhang() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void dragTo(const Touch& touch);
    void post(std::string_view format);

    Ref<Gauge> fill_;
    Rect clippingRect_;
    std::optional<std::string> valueKey_;
    std::function<void(float)> valueHandler_;
};
